#pragma once
#include <QDialog>

namespace alvora {

struct Sessione;
class CampoPaziente;

// "Modifica Nome del Paziente", opened from the plan viewer: the patient's
// name on the elaborated plan, up to 50 characters, upper-cased as typed.
// Confirming a different name renames the plan through the core.
class DialogoModName : public QDialog {
    Q_OBJECT

public:
    DialogoModName(Sessione& sessione, const QString& nomeAttuale, QWidget* genitore = nullptr);

    void accept() override;

    // Whether the last confirmation renamed the plan, and the name it has now.
    bool Rinominato() const { return rinominato_; }
    QString Nome() const;

private:
    Sessione& s_;
    CampoPaziente* nome_;
    bool rinominato_ = false;
};

} // namespace alvora
