#pragma once
#include <QLineEdit>
#include <QObject>

namespace alvora {

class Avvisi;

// What a field of the patient's form accepts from the keyboard.
enum class RegolaCampo {
    Libera,
    Maiuscole, // upper-cased as typed
    Cifre,     // digits only
    Decimale   // digits and a decimal comma: '.' and ',' both give ','; any other key beeps
};

// A text field of the diet-plan window and its dialogs: the keys its rule
// refuses are dropped (with the beep of the message seam for a decimal
// field), pasted text is cleaned the same way, and entering the field
// selects its whole content.
class CampoPaziente : public QLineEdit {
    Q_OBJECT

public:
    CampoPaziente(RegolaCampo regola, Avvisi& avvisi, QWidget* genitore = nullptr);

    RegolaCampo regola() const { return regola_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;

private:
    void Pulisci(const QString& testo);

    RegolaCampo regola_;
    Avvisi& avvisi_;
};

// Upper-cases what is typed into a widget that has no rule of its own (the
// editable combos): the key is sent on again with its text upper-cased, so
// completion and the other key handling go on as usual.
class FiltroMaiuscole : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    void Applica(QWidget* campo) { campo->installEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

} // namespace alvora
