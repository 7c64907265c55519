#pragma once
#include "core/mealplan/Griglia.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace alvora {

struct Sessione;

// "Impostazioni Alimento": the minimum, maximum and increment of the food of
// one grid cell, pre-filled from the cell. "OK" takes three amounts of grams
// (a decimal comma or dot, never negative); a field that holds no amount beeps
// and keeps the focus.
class ImpostazioniAlimento : public QDialog {
    Q_OBJECT

public:
    ImpostazioniAlimento(Sessione& sessione, const QString& alimento, const LimitiAlimento& limiti,
                         QWidget* genitore = nullptr);

    // The values confirmed with "OK".
    const LimitiAlimento& limiti() const { return limiti_; }

private:
    void Conferma();

    Sessione& s_;
    LimitiAlimento limiti_;
    std::array<QLineEdit*, 3> campi_{};
};

} // namespace alvora
