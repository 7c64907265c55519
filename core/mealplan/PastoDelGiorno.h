#pragma once
#include "core/output/MisureCasalinghe.h"

#include <string>
#include <vector>

namespace alvora {

struct Sessione;

// One food of a weekday's other meal, as the day-selection window lists it.
struct AlimentoDelGiorno {
    std::string codice;
    std::string descrizione; // empty when the food table does not know the code
    std::string quantita;    // the quantity text (TestoQuantitaGiorno)
};

// The foods a weekday (0 = Monday) holds for an other meal, in stored order.
std::vector<AlimentoDelGiorno> PastoDelGiorno(Sessione& sessione, int giorno, int pasto);

// The quantity of a stored row: "Q.tà Libera" for none; with the Visual Weight
// option off the grams and " Gr."; with it on the Visual Weight text of the
// food (grams as the plan keeps them: whole numbers).
std::string TestoQuantitaGiorno(const MisureAlimento& alimento, double grammi, bool visualWeight);

// The household unit shown beside a food entered in the other-meals editor:
// its standard unit ("fetta 1 = gr. 30"; counted pieces "n° = gr. 50"), else,
// with the Visual Weight option on, its household unit; else nothing.
std::string UnitaDellAlimento(const MisureAlimento& alimento, bool visualWeight);

// The measure beside a quantity of the other-meals editor. The grams typed
// are what the meal holds; the household measure only describes them: an
// amount its fractions say exactly is said so ("1/2 tazza", "n° 1 e 1/2"),
// any other as the plan prints it, after "circa". No quantity: the unit of
// the food; no household unit: nothing, the grams say it.
std::string MisuraDellaQuantita(const MisureAlimento& alimento, double grammi, bool visualWeight);

} // namespace alvora
