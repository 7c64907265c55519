#pragma once
#include "core/foodtools/Ricerca.h"
#include "core/output/MisureCasalinghe.h"

#include <string>
#include <string_view>
#include <vector>

namespace alvora {

struct Sessione;

// One rule of the correlazione table: whenever the main food (or a category,
// code ending "00") is served, serve the associated food too.
struct RigaCorrelazione {
    long long id = 0; // the row in the working store; 0 for a rule not stored yet
    std::string CodicePrincipale, DescrPrincipale, CodiceAssociato, DescrAssociato;
    std::string Quantita; // grams as text; 0 is a free quantity
};

// The rules as the window lists them, by main code.
std::vector<RigaCorrelazione> ElencoCorrelazioni(Sessione& sessione);

// The quantity column: the grams and " Gr.", or "Q.tà libera" for 0.
std::string TestoQuantitaCorrelazione(std::string_view quantita);

// The two choosers, by description: the main foods and categories of the
// lunch and dinner courses, and the foods and drinks that may go with them.
VociAlimenti AlimentiPrincipali(Sessione& sessione);
VociAlimenti AlimentiAssociabili(Sessione& sessione);

// The household unit shown beside the associated food: "fetta 1 = 30 gr.",
// "n° = 50 gr." for counted pieces, "1 bicchiere" for a unit without weight,
// nothing for a food measured in grams.
std::string UnitaAssociato(const UnitaStandard& unita);
std::string UnitaAssociato(Sessione& sessione, const std::string& codice);

enum class EsitoCorrelazione {
    Salvata,
    Duplicata,      // the pair is in the table already (the message was shown)
    Incompleta,     // a code missing, or not among its chooser's foods
    QuantitaErrata, // the grams are not a number, or below 0
    NonSalvata      // the working store refused it (logged)
};

// "OK": the codes and the grams typed ("" is a free quantity) become a new
// rule, or replace the rule `regola.id` loaded for editing. The descriptions
// come from the food table; on success `regola` holds what was stored.
EsitoCorrelazione SalvaCorrelazione(Sessione& sessione, RigaCorrelazione& regola);

// "Elimina": asks first; true when the rule went.
bool EliminaCorrelazione(Sessione& sessione, const RigaCorrelazione& regola);

// Menu "&Nuovo": no rule left.
void SvuotaCorrelazioni(Sessione& sessione);

} // namespace alvora
