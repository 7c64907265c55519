#pragma once
// A PDF file written whole or not at all.
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace alvora {

// Writes the pages that `disegna` paints (it sets the page layout and returns
// the pages painted, 0 on failure) to a PDF file through a temporary file in
// the same folder, so that a failure leaves any earlier file as it was. On
// failure returns false and says why in `errore`.
bool ScriviPdf(const QString& file, const QString& titolo, const std::function<int(QPagedPaintDevice&)>& disegna,
               QString* errore = nullptr);

} // namespace alvora
