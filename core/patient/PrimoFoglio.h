#pragma once
#include "core/patient/StatoDieta.h"

#include <array>
#include <string>

namespace alvora {

struct Sessione;

// primofoglio's per-weekday columns (protein, carbohydrate, fat, kcal), Monday first.
inline constexpr std::array<std::array<const char*, 4>, 7> kColonnePrimoFoglio{{
    {"protidilun", "glucidilun", "lipidilun", "calorielun"},
    {"protidimar", "glucidimar", "lipidimar", "caloriemar"},
    {"ProtidiMer", "GlucidiMer", "LipidiMer", "calorieMer"},
    {"protidigio", "glucidigio", "lipidigio", "caloriegio"},
    {"protidiven", "glucidiven", "lipidiven", "calorieven"},
    {"protidisab", "glucidisab", "lipidisab", "caloriesab"},
    {"protididom", "glucididom", "lipididom", "caloriedom"},
}};

// Today's date as the printed sheets store it ("2026-03-09").
std::string DataElaborazione(const Sessione& sessione);

// Rewrites the one row of primofoglio: the given needs per weekday, the
// patient summary, today's date and Monday's energies with their whole sum.
// Opens no transaction: the callers write it alone or inside a longer one.
void ScriviPrimoFoglio(Sessione& sessione, const std::array<ApportoGiorno, 7>& giorni);

} // namespace alvora
