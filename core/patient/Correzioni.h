#pragma once

namespace alvora {

struct StatoDieta;
struct ModuloPaziente;

// Pregnancy and lactation, after the activity energy is known. Sets the
// physiological-state switch of the form when the first state is one of them.
void BilFisio(StatoDieta& stato, ModuloPaziente& modulo);

// The pathologies, after the 1240 kcal floor: the first pathology may change
// protein, energy and ratio; every pathology of the list may add derived
// entries (low-sodium diet, controlled phosphorus, …) to the list.
void Bilpat(StatoDieta& stato, const ModuloPaziente& modulo);

// Writes a derived entry into the first slot that is empty or already holds
// one of `codici` (the entry's own codes); a full list receives nothing.
// `nonSopra` (if not 0) is a code the entry must not overwrite.
void PonEntrataDerivata(StatoDieta& stato, int codice, const char* nome, int altroCodice = 0, int nonSopra = 0);

} // namespace alvora
