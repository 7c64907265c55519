#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace alvora {

struct Sessione;

// "Fisiologie Speciali": none, a pregnancy (its month, and whether the
// patient's activity is reduced) or a lactation (its month and kind). The
// states the patient cannot have are offered disabled, with the reason.
// "OK" puts the choice into the form; a change asks for the needs again.
class FisiologieSpeciali : public QDialog {
    Q_OBJECT

public:
    FisiologieSpeciali(Sessione& sessione, QWidget* genitore);

    void accept() override;

private:
    void Abilita();

    Sessione& s_;
    QRadioButton *nessuna_, *gravidanza_, *allattamento_;
    QSpinBox *meseGravidanza_, *meseAllattamento_;
    QCheckBox* diminuzioneAttivita_;
    QComboBox* tipoAllattamento_;
    QLabel* notaTipo_;
};

} // namespace alvora
