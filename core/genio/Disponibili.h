#pragma once
#include <string>
#include <vector>

namespace alvora {

struct Sessione;

// One category of the food table as the planner's variety rule sees it.
struct UsoCategoria {
    std::string prefisso;        // the two letters of the XX00 code
    int massimoUsato = 0;        // highest Frequenza of a food of the category used so far
    int minimoDisponibile = 999; // lowest Frequenza among its available foods (999: none)
};

struct EsitoDisponibili {
    // A portion rule of the patient's own pathologies changed a limit (the
    // reductions of the first pathology that has some, or the renal, gout
    // and coeliac rules): the print table then uses the pathology notes.
    bool riduzioneApplicata = false;
    std::vector<UsoCategoria> categorie; // the category usage table, as after the build
};

// Rebuilds alimentidisponibili in the working store: the foods of the
// reference table in season in month `mese` (1–12) and not on request, less
// the patient's exclusions, the pathology, option, diet-type and energy-band
// exclusions, plus the prescribed and the preferred foods, with the portion
// limits reduced for the pathologies and a usage counter Frequenza (1; 0 for
// the preferred foods). Every step runs on its own: a failing one is skipped,
// and only the drop, the creation and the reductions report their error.
// The renal and coeliac rules may switch the automatic bread off in the state.
EsitoDisponibili CostruisciDisponibili(Sessione& sessione, int mese);

// Applies one pseudo-pathology code to the table: its 'E' rows remove their
// food or category range, then its 'P' rows are prescribed.
void EscludiPatologia(Sessione& sessione, int codice);

// Copies one food of the reference table into alimentidisponibili and marks
// the first row of that code as not on request (an available food is then
// present twice).
void PrescriviAlimento(Sessione& sessione, const std::string& codice);

// One row per category code (XX00) of the reference food table, in table
// order; the lowest Frequenza is read from the available foods of the range
// above XX00 up to XX99 (999 when none, or before the table is built).
std::vector<UsoCategoria> CostruisciUsoCategorie(Sessione& sessione);

} // namespace alvora
