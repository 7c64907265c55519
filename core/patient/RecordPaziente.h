#pragma once

namespace alvora {

struct Sessione;

// Stores the patient record: datipaziente and its twin datipaziente1 from
// the form and the shown results, then patologiepaziente from the two lists
// (states first) with the clinical values on the first row. Each table is
// emptied and rewritten in its own transaction.
void Inserisci_Dati(Sessione& sessione);

// Whether the form differs from the stored record (or the pathologies or
// the fat-free mass changed since the last computation). A record that
// cannot be read counts as unchanged.
bool Chk_UgualeBil(Sessione& sessione);

// The physiological print flag: 'A' for a state 257, 'G' for 258 to 260
// (the last one found wins), ' ' otherwise.
char CalcolaFlagFisiologia(const struct StatoDieta& stato);

} // namespace alvora
