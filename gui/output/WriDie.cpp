/*
 * A progress window for saving the diet, with one caption and two fixed messages.
 */
#include "gui/output/WriDie.h"

namespace alvora {

WriDie::WriDie(QWidget* genitore)
    : FinestraAvanzamento("Salvataggio dieta", {"Salvataggio dieta in corso...", "Attendere..."}, genitore)
{
    setObjectName("WriDie");
}

} // namespace alvora
