#pragma once
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace alvora {

// The small dialogs open in the middle of the screen, wherever their owner is.
inline void CentraSulloSchermo(QWidget& finestra)
{
    if (const QScreen* schermo = finestra.screen()) {
        QRect r = finestra.frameGeometry();
        r.moveCenter(schermo->availableGeometry().center());
        finestra.move(r.topLeft());
    }
}

} // namespace alvora
