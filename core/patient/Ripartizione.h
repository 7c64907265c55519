#pragma once

namespace alvora {

struct StatoDieta;

// Splits the energy into whole grams of protein, carbohydrate and lipid:
// carbohydrate and lipid energy stand in the ratio Rapporto : 1; kcal,
// percentages (carbohydrate absorbing the rounding remainder) and the daily
// total follow from the rounded grams. Energia is left as it was.
void RipartisciEnergia(StatoDieta& stato);

// Energy of a gram: 4 kcal protein, 3.9 carbohydrate, 9 lipid.
inline constexpr double kKcalProtidi = 4, kKcalGlucidi = 3.9, kKcalLipidi = 9;

} // namespace alvora
