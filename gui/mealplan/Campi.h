#pragma once
#include "gui/ui/Maiuscole.h"

#include <Qt>

namespace alvora {

// The focus left a field for another control of the window: its entry is
// validated. Not for a message box, a menu or another window taking it.
inline bool UscitaDalCampo(Qt::FocusReason motivo)
{
    return motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason ||
           motivo == Qt::OtherFocusReason || motivo == Qt::ShortcutFocusReason;
}

} // namespace alvora
