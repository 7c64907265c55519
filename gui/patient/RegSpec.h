#pragma once
#include <QDialog>

namespace alvora {

struct Sessione;

// "Regimi Dietetici Speciali": cancer prevention, homeopathic therapy,
// oxygen-ozone therapy. Each box sets its flag at once; "Annulla" (or
// closing the dialog) puts back the flags it found.
class RegSpec : public QDialog {
    Q_OBJECT

public:
    RegSpec(Sessione& sessione, QWidget* genitore);

    void reject() override;

private:
    Sessione& s_;
    char cancro_, omeop_, ossOz_;
};

} // namespace alvora
