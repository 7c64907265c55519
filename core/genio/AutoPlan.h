#pragma once

#include "core/genio/Nutrienti.h"

#include <string>

namespace alvora {

struct Sessione;
class Avanzamento;

// The progress window of the automatic start: its caption and its text.
inline constexpr const char* kTitoloSceltaAutomatica = "Scelta automatica del piano alimentare";
inline constexpr const char* kTestoSceltaAutomatica = "Analisi del piano alimentare in corso";

// The automatic start of "Genio": refused for a family diet; in automatic
// mode it runs only with the setting GenioAttivo on, otherwise after asking.
// It derives each weekday's budget for lunch and dinner from the weekday's
// needs less its other meals, builds the available foods for the current
// month, proposes the week pattern and writes it into the 56 grid cells
// (white, no limits), then gives its advice. Returns true when the grid was
// written. `concluso`, when given, tells whether the analysis ran to its end,
// written or not: the plan window then clears its automatic-mode and
// intakes-changed flags.
bool AutoPlan(Sessione& sessione, bool modoAutomatico, Avanzamento* avanzamento, bool* concluso = nullptr);

// What lunch and dinner of a weekday (1–7) have to give: the weekday's needs
// less its other meals as they stand in the working store, with no carry-over.
TotaliMacro BudgetPastiPrincipali(Sessione& sessione, const ArchivioNutrienti& archivio, int giornoSettimana);

// The line of the plan window's hidden day display: the weekday's budgets and
// their ratios, "Giorno 1 --- Glucidi: 180,0       Protidi: …".
std::string TestoBudgetGiorno(int giornoSettimana, const TotaliMacro& budget);

} // namespace alvora
