#pragma once
// The printed diet as blocks of rich text: the cover sheet (patient, needs of
// the week, notes), then every day on a page of its own, one block per meal
// so that a meal is never split, the day's totals and its advice.
#include "stampa/Impaginatore.h"

#include <vector>

namespace alvora {

struct DietaDaStampare;

std::vector<Blocco> BlocchiDieta(const DietaDaStampare& dieta);
Cornice CorniceDieta(const DietaDaStampare& dieta);

} // namespace alvora
