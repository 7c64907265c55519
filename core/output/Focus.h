#pragma once
// FOCUS: the average daily intake of one nutrient over every elaborated day
// of the print table, beside the recommended intake for the patient.
#include "core/output/RiferimentiNutrienti.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace alvora {

// The patient and the plan as the last row of dietastampa gives them.
struct DatiFocus {
    int Day_Focus = 0;          // elaborated days
    int16_t Eta_Focus = 0;      // whole years
    std::string Sesso_Focus;    // "M" or "F"
    std::string AllGrav = " ";  // " ", "A" (lactation) or "G" (pregnancy)
    double Calorie_Focus = 0;   // balanced energy of that day
    std::string NomeCognome;    // for the printed summary
    double Peso = 0;            // kg; 0 when never given
};

// nullopt when the print table has no rows (no elaborated plan) or cannot be read.
std::optional<DatiFocus> LeggiDatiFocus(SQLite::Database& lavoro);

// The average daily amount of the food-table field `campo` over the plan of the
// working store, composite dishes through their components at the portion's
// level; for CampoRapporto the ratio of the polyunsaturated to the saturated
// fatty acids of the whole plan. nullopt when there is nothing to divide by
// or no food of the plan has the figure.
// Foods and components missing from the food table add nothing.
std::optional<double> Calcola_Bromat(SQLite::Database& lavoro, SQLite::Database& riferimento,
                                     const DatiFocus& dati, std::string_view campo);

// What the result window shows for one nutrient.
struct RisultatoFocus {
    std::string titolo;       // the caption
    ColoreRgb colore;         // the group's colour
    std::string valore;       // "Valore Medio Giornaliero = 800,00 mg"
    std::string riferimento;  // "L.A.R.N. : 800 mg"; empty when none
    std::string nota;         // footnote; empty: hidden
};

// What FOCUS says of a nutrient that no food of the diet has a figure for.
inline constexpr std::string_view kDatoNonDisponibile = "dato non disponibile";

std::string RigaValore(const Nutriente& n, std::optional<double> risultato);
RisultatoFocus RisultatoNutriente(const Nutriente& n, const DatiFocus& dati, std::optional<double> risultato);

// Every nutrient at once: "Ris" + Nutriente::nome -> Calcola_Bromat's result
// (RisCalcio, RisACGPI_ACGS, …).
std::map<std::string, std::optional<double>> CalcolaFocus(SQLite::Database& lavoro, SQLite::Database& riferimento,
                                                          const DatiFocus& dati);

// Calcola_Bromat's result with how far the food table covers it: the sums
// skip an unknown figure (9999), so with foods lacking it the average is
// only a lower bound.
struct MediaFocus {
    std::optional<double> valore; // exactly Calcola_Bromat's result
    int alimenti = 0;             // distinct foods eaten (dishes by their components), grams above 0
    int senzaDato = 0;            // of these, the ones without the figure or missing from the food table
};

// Every nutrient at once, by Nutriente::nome, in one pass over the plan.
std::map<std::string, MediaFocus, std::less<>> MedieFocus(SQLite::Database& lavoro, SQLite::Database& riferimento,
                                                          const DatiFocus& dati);

} // namespace alvora
