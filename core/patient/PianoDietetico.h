#pragma once
#include <string>

namespace alvora {

struct Sessione;
struct StatoDieta;

// The list of Secondi that must not meet on one day.
void CostruisciCoppieEscluse(StatoDieta& stato);

// Resets the form and the shared state to a new patient. Unless the diet is
// being reloaded (or a new plan is asked for from the window) the patient's
// exclusions and preferences are emptied too.
void SetDefVal(Sessione& sessione, bool nuovoPianoRichiesto);

// "Nuovo" of the diet-plan window, once confirmed: the stored activity
// levels go, the form and the shared state start again as a new plan (the
// patient's exclusions and preferences emptied too), the needs' grams and
// total kcal are 0.
void NuovoPianoDietetico(Sessione& sessione);

// A non-numeric age, height or weight becomes "0", an empty sex "F"; the
// activity list follows the age.
void SetDatiForm(Sessione& sessione);

// The window loads again while its data are in use: the form refilled from
// the shared state.
void ripristina_dati(Sessione& sessione);

// What the diet-plan window does with the data as it loads: refill or
// start clean, then the settings and the list of Secondi.
void CaricaPianoDietetico(Sessione& sessione);

// Reloads the stored patient record into the form ("&Modifica Dati"): fields,
// combos' texts, results, options, regimes, anthropometry; the stored needs
// become the overrides of the next display.
void CaricaDatiPaziente(Sessione& sessione);

// Renames the patient of the elaborated plan. Returns false (and changes
// nothing) when the trimmed name is the same.
bool ModName(Sessione& sessione, const std::string& nuovoNome);

} // namespace alvora
