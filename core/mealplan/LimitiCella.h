#pragma once
#include "core/mealplan/Griglia.h"

namespace alvora {

struct Sessione;

// "Impostazioni Alimento" of the cell menu. The limits can only be set for a
// food the food table knows: a missing code gives "Alimento non presente in
// archivio" (title "Attenzione") and the cell gets its previous content back.
// Returns whether the settings may open.
bool ApriImpostazioniAlimento(Sessione& sessione, GrigliaSettimanale& griglia, int indice);

// The settings confirmed: the cell takes the three values as they were entered.
void ImpostaLimitiCella(GrigliaSettimanale& griglia, int indice, const LimitiAlimento& limiti);

} // namespace alvora
