#pragma once

namespace alvora {

struct Sessione;

// Rebuilds ListaFisiologie and ListaPatologie from the form's state list and
// pathology grid, looking the names up in Patologie (a pregnancy takes 258,
// 259 or 260 by its month; another month gives code 0, which ends the list).
// A name the catalogue does not know is skipped with a diagnostic line.
void Ver_NumPatologie(Sessione& sessione);

// Restores the state list, the pathology grid and the clinical values from
// patologiepaziente. Derived entries (codes above 100) are not restored.
void ApriPat(Sessione& sessione);

} // namespace alvora
