#pragma once

// Household measures: a gram amount of a food as the patient reads it
// ("2 fette", "1 bicchiere e ½", "Gr.   150"). The formatters are pure functions
// over what the reference database says about the food; the readers at the
// bottom fetch those facts from ALVORA.MDB.
//
// Every text is laid out for a proportional font: two blanks stand for one
// missing digit. The texts are UTF-8 ("½", "°", "à").

#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>
#include <string_view>

namespace alvora {

// The food's own standard unit (table Alimenti).
struct UnitaStandard {
    double GrammiXUm = 0;    // grams of one unit; 0 when the food has none
    std::string UniMisStdS;  // singular name; "n°" counts pieces
    std::string UniMisStdP;  // plural name
};

// The first VisualWeight row of a food.
struct RigaVisualWeight {
    double QtaUnitaria = 0;  // grams of one household unit; 0 stands for empty too
    std::string UniMisSing;
    std::string UniMisPlur;
    bool Mezzo = false;      // the unit may be divided
    std::string PrimaDopo;   // "D": number before the name; "P" or anything else: name first
};

// Everything the formatters need to know about one food.
struct MisureAlimento {
    UnitaStandard standard;
    std::optional<RigaVisualWeight> visualWeight;  // nullopt: the food has no row
    bool misuraSpeciale = false;                   // see MisuraSpeciale
};

// Espresso, beer, red wine, sugar, honey, the milk and the fruit-juice categories:
// their Visual Weight counts whole and half units only, and only for them does
// PrimaDopo matter; in the other-meals window they go by quarters.
// Codes compare without regard to case, as everywhere in the database.
bool MisuraSpeciale(std::string_view codiceAlimento);

// A food has a standard unit when its singular name is neither empty nor the
// ten blanks of an unfilled fixed-width field, and one unit weighs something
// (a zero weight could not express any amount).
bool HaUnitaStandard(const UnitaStandard& unita);

// Grams in these functions are the 16-bit amounts of the plan: 0..32767. The
// blank fills shrink to nothing for amounts of five digits; a negative amount
// is formatted by the same rules and never fails.

// The standard-unit text: halves are kept, a smaller remainder rounds up to the
// next unit ("1 fetta e ½", "3 fette", "n°       3"). Requires HaUnitaStandard.
std::string TestoUnitaStandard(const UnitaStandard& unita, int grammi);

// The "weight" text: "Q.tà libera" for 0 g, the standard unit when the food has
// one, otherwise grams ("Gr.   150").
std::string GetNormalWeight(const UnitaStandard& unita, int grammi);

// The "Visual Weight" text: "Q.tà libera" for 0 g, the standard unit when the
// food has one, otherwise the household unit of its VisualWeight row with
// quarters and halves ("3/4 di bicchiere"), otherwise grams.
std::string GetVisualWeight(const MisureAlimento& alimento, int grammi);

// The fractions a quantity of the other-meals window may show beside whole units.
enum class PassoUnita {
    Interi,  // whole units only
    Mezzi,   // "1/2"
    Quarti   // "1/4": quarters, halves and three quarters
};

// The label beside a quantity of the other-meals window, and the quantity the
// box must be given when the typed one cannot be said in the allowed fractions.
struct EtichettaQuantita {
    std::optional<std::string> etichetta;  // nullopt: the label stays as it is
    std::optional<double> quantita;        // set: rewrite the box with this amount
};

// Quantity q and unit grams u in grams; the names as the data give them.
// A quantity that is not a whole number of units plus an allowed fraction
// snaps down to whole units (to 0 below one unit), and the label describes the
// snapped amount; a negative quantity snaps to 0.
//
// Rewriting the box fires its change handler again. The caller sets a flag
// before it writes `quantita`, and the handler that finds the flag set clears
// it and returns without calling this function: the label returned here
// already belongs to the snapped amount.
EtichettaQuantita EtichettaUnita(double quantita, double unita, std::string_view singolare,
                                 std::string_view plurale, PassoUnita passo);

// How the other-meals window measures a food: its standard unit in halves when
// it has one (GrammiXUm not 0); otherwise, with the Visual Weight option on, its
// household unit in quarters (special-measure foods), halves (Mezzo) or whole
// units. u = 0 when neither applies: EtichettaUnita then changes nothing.
struct UnitaEtichetta {
    double u = 0;
    std::string singolare;
    std::string plurale;
    PassoUnita passo = PassoUnita::Interi;
};
UnitaEtichetta UnitaAltroPasto(const MisureAlimento& alimento, bool visualWeight);

// Readers over an open ALVORA.MDB. Without a readable Alimenti there is no food
// to speak of: that failure throws SQLite::Exception.

// The standard unit of a food; nullopt when the code is not in Alimenti.
std::optional<UnitaStandard> LeggiUnitaStandard(SQLite::Database& db, std::string_view codiceAlimento);

// The first VisualWeight row of a food (insertion order); nullopt when it has
// none. A failing read is logged and taken as no row, so the text falls back to grams.
std::optional<RigaVisualWeight> LeggiVisualWeight(SQLite::Database& db, std::string_view codiceAlimento);

// Both, plus the special-measure rule; nullopt when the code is not in Alimenti.
std::optional<MisureAlimento> LeggiMisureAlimento(SQLite::Database& db, std::string_view codiceAlimento);

} // namespace alvora
