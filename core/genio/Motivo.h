#pragma once
// Why a planned day misses the weekday's targets: the whole day as the
// patient eats it (other meals, correlated and added foods, the condiment as
// served) against the weekday's balanced protein, carbohydrate and fat, and,
// for each one more than 5 % away, what kept the plan from closing the gap.
#include "core/genio/PianoGiorni.h"

#include <array>
#include <functional>
#include <string>

namespace alvora {

struct Sessione;
class ArchivioNutrienti;

// Beyond this many per cent from a target a day carries its reason.
inline constexpr double kScartoAmmesso = 5;

// Protein, carbohydrate and fat of day d (1..40) against the weekday's
// targets, per cent, positive when above; 0 for a target of 0 g.
std::array<double, 3> ScartiGiorno(const Sessione& sessione, const ArchivioNutrienti& archivio, const GiornoPiano& g,
                                   int giorno);

// The Italian name of a food code (the code itself when unknown).
using NomeAlimento = std::function<std::string(const std::string& codice)>;

// One sentence per nutrient more than 5 % away, e.g. "Carboidrati -12 %: Pane
// comune e Pasta di semola al massimo della porzione; nessun alimento
// disponibile per la frutta della cena."; empty when the day is within.
std::string MotivoGiorno(const Sessione& sessione, const ArchivioNutrienti& archivio, const GiornoPiano& g, int giorno,
                         const NomeAlimento& nome);

} // namespace alvora
