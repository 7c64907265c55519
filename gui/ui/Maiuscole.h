#pragma once
#include <QValidator>

namespace alvora {

// Food codes and diet names are capitals whatever the keyboard says: a
// field with this validator upper-cases what is typed into it.
class Maiuscole : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& testo, int&) const override
    {
        testo = testo.toUpper();
        return Acceptable;
    }
};

} // namespace alvora
