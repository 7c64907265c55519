#pragma once

namespace alvora {

struct StatoDieta;
struct ModuloPaziente;

// Reads the patient fields of the form into the state: age, weight, sex,
// name, height, target weight, diet code and structure.
void LeggiModulo(const ModuloPaziente& modulo, StatoDieta& stato);

// The daily protein need and energy: one pass for a maintenance diet
// without slimming, otherwise a maintenance pass (which leaves its energy
// and the derived pathology entries behind) and a pass with the real diet.
// Unless UsaApportiGiornalieri is on the form is read first. Ends with the
// split into grams and percentages.
void Fabbisogni(StatoDieta& stato, ModuloPaziente& modulo);

// The activity factor of step "energy = factor × basal metabolism".
double FattoreAttivita(bool maschio, int eta, int codiceAttivita, bool auspicabili);

// The divisor of a slimming diet.
double DivisoreDimagrante(bool maschio, int codiceAttivita, int eta, double peso);

// The protein need before the pathologies (grams, unrounded).
double ProteineBase(const StatoDieta& stato, int codiceTipoDieta);

} // namespace alvora
