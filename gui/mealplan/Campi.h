#pragma once
#include <QValidator>

namespace alvora {

// Food codes are capitals whatever the keyboard says: a field with this
// validator upper-cases what is typed into it.
class Maiuscole : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& testo, int&) const override
    {
        testo = testo.toUpper();
        return Acceptable;
    }
};

// The focus left a field for another control of the window: its entry is
// validated. Not for a message box, a menu or another window taking it.
inline bool UscitaDalCampo(Qt::FocusReason motivo)
{
    return motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason ||
           motivo == Qt::OtherFocusReason || motivo == Qt::ShortcutFocusReason;
}

} // namespace alvora
