#pragma once
#include "core/output/Focus.h"

#include <QDialog>

namespace alvora {

struct Sessione;

// "FOCUS": one button per nutrient, grouped and coloured as minerals,
// vitamins, amino acids and proteins/fats/fibre/cholesterol; a button shows
// the nutrient's daily average over the elaborated plan in RisFocus.
// "Riepilogo" shows every nutrient at once in FocusRiepilogo; "Chiudi" closes it.
class Focus : public QDialog {
    Q_OBJECT

public:
    Focus(Sessione& sessione, DatiFocus dati, QWidget* genitore = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Mostra(const Nutriente& nutriente);
    void MostraRiepilogo();

    Sessione& s_;
    DatiFocus dati_;
};

// Opens FOCUS modally over `genitore` for the elaborated plan of the working
// store. False, with nothing shown, when there is no elaborated plan.
bool MostraFocus(Sessione& sessione, QWidget* genitore);

} // namespace alvora
