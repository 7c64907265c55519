#pragma once
#include <QDialog>

class QLabel;
class QRadioButton;

namespace alvora {

struct Sessione;

// "Tipo di Attività": does the patient perform desirable physical
// activities? The answer is Auspicabili, which the needs read. Not modal:
// the diet-plan window stays usable while it is up.
class Auspic : public QDialog {
    Q_OBJECT

public:
    Auspic(Sessione& sessione, QWidget* genitore);

    // The question by the form's sex, the answer as it stands; centred and shown.
    void Apri();

private:
    Sessione& s_;
    QLabel* domanda_;
    QRadioButton* si_;
    QRadioButton* no_;
};

} // namespace alvora
