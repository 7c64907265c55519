#pragma once
// The nutrients FOCUS analyses and the recommended intakes it compares them
// with: the Italian L.A.R.N. levels and, for a few nutrients, the American
// RDA. Everything here is data; Focus.h reads the plan and picks from it.
#include <span>
#include <string>
#include <string_view>

namespace alvora {

// The button groups, each with its own colour.
enum class GruppoNutriente { Macro, Minerali, Vitamine, Aminoacidi };

struct ColoreRgb {
    int r, g, b;
};
ColoreRgb ColoreGruppo(GruppoNutriente gruppo);
// The group's heading: "Sali minerali", "Vitamine", …
std::string_view TitoloGruppo(GruppoNutriente gruppo);

// How the reference line of a nutrient is chosen.
enum class RegolaRiferimento {
    Nessuna,
    Larn,   // the L.A.R.N. table, by sex and age (pregnancy and lactation columns for women)
    RdaUsa, // the RDA-USA table, same choice
    Sodio,  // RDA-USA by age only
    PerEta, // one text for children of 1 to 10 years, another for everybody else
    Fissa   // the same text for everybody
};

struct Nutriente {
    std::string_view nome;       // result key without "Ris" and button name: "Calcio" -> RisCalcio
    std::string_view didascalia; // the button's caption, the row of the tables
    std::string_view campo;      // column of alimenti, or CampoRapporto
    std::string_view unita;      // appended to the value; empty for the ratio
    GruppoNutriente gruppo;
    RegolaRiferimento regola = RegolaRiferimento::Nessuna;
    std::string_view testo = {};        // Fissa; PerEta: the adults' text
    std::string_view testoBambini = {}; // PerEta: from 1 to 10 years
    std::string_view nota = {};         // shown with a table cell marked (*)
};

// Not a column: polyunsaturated over saturated fatty acids.
inline constexpr std::string_view CampoRapporto = "ACGRAP";

// Every nutrient in button order, grouped.
std::span<const Nutriente> Nutrienti();
// By name ("Calcio") or caption ("CALCIO"); nullptr when unknown.
const Nutriente* TrovaNutriente(std::string_view nomeODidascalia);

// The reference line for a patient: sex "M" or "F", AllGrav " ", "G"
// (pregnancy) or "A" (lactation). Empty when the nutrient has none or no
// rule applies.
std::string TestoRiferimento(const Nutriente& n, int eta, std::string_view sesso, std::string_view allGrav);
// The footnote that goes with that line, empty when none.
std::string NotaRiferimento(const Nutriente& n, int eta, std::string_view sesso, std::string_view allGrav);

} // namespace alvora
