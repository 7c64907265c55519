#pragma once
// The core's texts and colours as Qt wants them, for the FOCUS windows.
#include "core/output/RiferimentiNutrienti.h"

#include <QColor>
#include <QString>

#include <string_view>

namespace alvora {

inline QString Testo(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

inline QColor Colore(const ColoreRgb& c)
{
    return QColor(c.r, c.g, c.b);
}

} // namespace alvora
