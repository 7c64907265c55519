/*
 * Backs a cell's food settings: opening reads the code's limits from the food table and, when none
 * are found, warns and restores the previous content; confirming copies the three entered values
 * onto the cell unchanged.
 */
#include "core/mealplan/LimitiCella.h"

#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"

namespace alvora {

bool ApriImpostazioniAlimento(Sessione& s, GrigliaSettimanale& g, int i)
{
    CellaPiano& c = g.celle[static_cast<size_t>(i)];
    LimitiAlimento limiti;
    if (LeggiLimiti(s, c.testo, limiti))
        return true;
    s.avvisi.Mostra("Alimento non presente in archivio", "Attenzione", Icona::Attenzione, Pulsanti::Ok);
    c.testo = c.precedente;
    return false;
}

void ImpostaLimitiCella(GrigliaSettimanale& g, int i, const LimitiAlimento& limiti)
{
    CellaPiano& c = g.celle[static_cast<size_t>(i)];
    c.minimo = limiti.minimo;
    c.massimo = limiti.massimo;
    c.incremento = limiti.incremento;
}

} // namespace alvora
