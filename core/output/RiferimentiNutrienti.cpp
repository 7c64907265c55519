/*
 * Holds the catalogue of nutrients and turns each one's reference rule into the text shown for a
 * patient. TestoRiferimento dispatches on the nutrient's rule. For the L.A.R.N. and RDA-USA rules
 * it looks up the table row by the nutrient's caption, then picks a cell by sex, by age band or by
 * the pregnancy and lactation code. Sodium goes by age alone, and the remaining rules give the
 * nutrient's own fixed texts. NotaRiferimento adds a footnote only when the chosen L.A.R.N. cell
 * carries an asterisk. Every table is a compile-time constant, so no mutable state is shared.
 */
#include "core/output/RiferimentiNutrienti.h"

#include <algorithm>
#include <array>
#include <climits>

namespace alvora {

namespace {

using G = GruppoNutriente;
using R = RegolaRiferimento;

// Put in front of a cell only when the cell is non-empty. Sodium's cell also takes the RDA-USA
// prefix, so "500 mg" reads "RDA-USA : 500 mg".
constexpr std::string_view kPrefissoLarn = "L.A.R.N. : ";
constexpr std::string_view kPrefissoRda = "RDA-USA : ";

// Footnote for calcium. It appears only through NotaRiferimento, when the patient's L.A.R.N. cell
// contains "(*)"; in the table that is the female band above 49 years, "1200-1500(*) mg". The runs
// of blanks are part of the printed text.
constexpr std::string_view kNotaCalcio = "* Nelle donne in età post-menopausale si consiglia un apporto di calcio      "
                                         "da 1200 a 1500 mg in assenza di terapia con estrogeni.";
// Footnote for iron, shown under the same rule. Only the female band of 11 to 14 years holds
// "12/18(*) mg", so a 12-year-old girl gets it and a pregnant woman, whose cell is "30 mg", does
// not.
constexpr std::string_view kNotaFerro = " * Il livello di assunzione raccomandato di ferro è di 18 mg nelle"
                                        "                   adolescenti mestruate e di 12 mg nelle altre.";

// Nutrienti() returns the nutrients in this order, with each group kept together. A nutrient's
// caption, the upper-case name, is the key that finds its row in the L.A.R.N. and RDA-USA tables,
// so it must match the table's caption exactly. Only the Larn and RdaUsa rules ever consult those
// tables.
constexpr std::array kNutrienti{
    // Proteins, fats, fibre and cholesterol.
    Nutriente{"ProteineAnimali", "PROTEINE ANIMALI", "proteineanimali", " Gr", G::Macro},
    Nutriente{"ProteineVegetali", "PROTEINE VEGETALI", "proteinevegetali", " Gr", G::Macro},
    Nutriente{"AcidiGrassiMonoinsaturi", "ACIDI GRASSI MONOINSATURI", "acidigrassimonoinsaturi", " Gr", G::Macro},
    Nutriente{"AcidiGrassiPoliinsaturi", "ACIDI GRASSI POLIINSATURI", "acidigrassipoliinsaturi", " Gr", G::Macro},
    Nutriente{"AcidiGrassiSaturi", "ACIDI GRASSI SATURI", "acidigrassisaturi", " Gr", G::Macro},
    Nutriente{"ACGPI_ACGS", "ACGPI/ACGS", CampoRapporto, "", G::Macro},
    Nutriente{"Colesterolo", "COLESTEROLO", "colesterolo", " mg", G::Macro, R::PerEta, "L.A.R.N. < 300 mg",
              "L.A.R.N. 100mg/1000Kcal"},
    Nutriente{"Fibra", "FIBRA", "Fibra", " Gr", G::Macro, R::PerEta, "L.A.R.N. : 30 Gr",
              "L.A.R.N. : 0,5 gr/Kg di peso corporeo"},
    // Minerals.
    Nutriente{"Calcio", "CALCIO", "calcio", " mg", G::Minerali, R::Larn, {}, {}, kNotaCalcio},
    Nutriente{"Cromo", "CROMO", "cromo", " mg", G::Minerali, R::Fissa, "L.A.R.N. : 0,05-0,2 mg"},
    Nutriente{"Ferro", "FERRO", "ferro", " mg", G::Minerali, R::Larn, {}, {}, kNotaFerro},
    Nutriente{"Fluoro", "FLUORO", "fluoro", " µg", G::Minerali, R::Fissa, "L.A.R.N. : 1500-4000 µg"},
    Nutriente{"Fosforo", "FOSFORO", "fosforo", " mg", G::Minerali, R::Larn},
    Nutriente{"Iodio", "IODIO", "iodio", " µg", G::Minerali, R::Larn},
    Nutriente{"Magnesio", "MAGNESIO", "magnesio", " mg", G::Minerali, R::RdaUsa},
    Nutriente{"Manganese", "MANGANESE", "manganese", " mg", G::Minerali, R::Fissa, "L.A.R.N. : 1-10 mg"},
    Nutriente{"Molibdeno", "MOLIBDENO", "molibdeno", " µg", G::Minerali, R::Fissa, "L.A.R.N. : 50-100 µg"},
    Nutriente{"Potassio", "POTASSIO", "potassio", " mg", G::Minerali, R::Larn},
    Nutriente{"Rame", "RAME", "rame", " mg", G::Minerali, R::Larn},
    Nutriente{"Selenio", "SELENIO", "selenio", " µg", G::Minerali, R::Larn},
    Nutriente{"Sodio", "SODIO", "sodio", " mg", G::Minerali, R::Sodio},
    Nutriente{"Zinco", "ZINCO", "zinco", " mg", G::Minerali, R::Larn},
    // Vitamins.
    Nutriente{"ATocoferolo", "A-TOCOFEROLO", "tocoferolo", " mg", G::Vitamine},
    Nutriente{"AcidoPantotenico", "ACIDO PANTOTENICO", "acidopantotenico", " mg", G::Vitamine, R::Fissa,
              "L.A.R.N. : 3-12 mg"},
    Nutriente{"Betacarotene", "BETACAROTENE", "betacarotene", " µg", G::Vitamine},
    Nutriente{"Biotina", "BIOTINA", "biotina", " µg", G::Vitamine, R::Fissa, "L.A.R.N. : 15-100 µg"},
    Nutriente{"Folati", "FOLATI", "folati", " µg", G::Vitamine, R::Larn},
    Nutriente{"Niacina", "NIACINA", "niacina", " mg", G::Vitamine, R::Larn},
    Nutriente{"VitaminaA", "VITAMINA A", "vitaminaa", " µg RE", G::Vitamine, R::Larn},
    Nutriente{"VitaminaB1", "VITAMINA B1", "vitaminab1", " mg", G::Vitamine, R::Larn},
    Nutriente{"VitaminaB2", "VITAMINA B2", "vitaminab2", " mg", G::Vitamine, R::Larn},
    Nutriente{"VitaminaB6", "VITAMINA B6", "piridossina", " mg", G::Vitamine, R::Larn},
    Nutriente{"VitaminaB12", "VITAMINA B12", "vitaminab12", " µg", G::Vitamine, R::Larn},
    Nutriente{"VitaminaC", "VITAMINA C", "vitaminac", " mg", G::Vitamine, R::Larn},
    Nutriente{"VitaminaD", "VITAMINA D", "vitaminad", " µg", G::Vitamine, R::Larn},
    Nutriente{"VitaminaE", "VITAMINA E", "vitaminae", " mg", G::Vitamine, R::RdaUsa},
    Nutriente{"VitaminaK", "VITAMINA K", "vitaminak", " µg", G::Vitamine, R::RdaUsa},
    // Amino acids: no reference.
    Nutriente{"AcidoAspartico", "ACIDO ASPARTICO", "acidoaspartico", " mg", G::Aminoacidi},
    Nutriente{"AcidoGlutamico", "ACIDO GLUTAMICO", "acidoglutamico", " mg", G::Aminoacidi},
    Nutriente{"Alanina", "ALANINA", "alanina", " mg", G::Aminoacidi},
    Nutriente{"Arginina", "ARGININA", "arginina", " mg", G::Aminoacidi},
    Nutriente{"Cisteina", "CISTEINA", "cistina", " mg", G::Aminoacidi},
    Nutriente{"Fenilalanina", "FENILALANINA", "fenilalanina", " mg", G::Aminoacidi},
    Nutriente{"Glicina", "GLICINA", "glicina", " mg", G::Aminoacidi},
    Nutriente{"Isoleucina", "ISOLEUCINA", "isoleucina", " mg", G::Aminoacidi},
    Nutriente{"Istidina", "ISTIDINA", "istidina", " mg", G::Aminoacidi},
    Nutriente{"Leucina", "LEUCINA", "leucina", " mg", G::Aminoacidi},
    Nutriente{"Lisina", "LISINA", "lisina", " mg", G::Aminoacidi},
    Nutriente{"Metionina", "METIONINA", "metionina", " mg", G::Aminoacidi},
    Nutriente{"Prolina", "PROLINA", "prolina", " mg", G::Aminoacidi},
    Nutriente{"Serina", "SERINA", "serina", " mg", G::Aminoacidi},
    Nutriente{"Tirosina", "TIROSINA", "tirosina", " mg", G::Aminoacidi},
    Nutriente{"Treonina", "TREONINA", "treonina", " mg", G::Aminoacidi},
    Nutriente{"Triptofano", "TRIPTOFANO", "triptofano", " mg", G::Aminoacidi},
    Nutriente{"Valina", "VALINA", "valina", " mg", G::Aminoacidi},
};

// Upper ages of the bands; the last one takes every age above.
constexpr std::array<int, 9> kFasceLarnMaschi{1, 3, 6, 10, 14, 17, 29, 59, INT_MAX};
// The female bands differ from the male ones only in the eighth limit, 49 instead of 59. A
// 55-year-old man falls in index 7, while a 55-year-old woman falls in index 8.
constexpr std::array<int, 9> kFasceLarnFemmine{1, 3, 6, 10, 14, 17, 29, 49, INT_MAX};
// RDA-USA has ten bands starting at 0, so age 0 is index 0 and age 1 is index 1. A 45-year-old
// falls in index 8, the band up to 50.
constexpr std::array<int, 10> kFasceRda{0, 1, 3, 6, 10, 14, 18, 24, 50, INT_MAX};

// Women: the nine age bands, then pregnancy and lactation. A cell that
// starts with a blank is printed with it, after the colon's own blank.
constexpr size_t kGravidanza = 9, kAllattamento = 10;

// One L.A.R.N. row has nine male cells, one per band of kFasceLarnMaschi. It has eleven female
// cells: the nine bands of kFasceLarnFemmine, then pregnancy at kGravidanza and lactation at
// kAllattamento.
struct RigaLarn {
    std::string_view didascalia;
    std::array<std::string_view, 9> maschi;
    std::array<std::string_view, 11> femmine;
};

// Cells are kept as the text to print, unit included, and may hold a range or a "(*)" mark. A girl
// of 4 to 6 years has the potassium cell " 1100 mg", so it prints with two blanks after the colon.
constexpr std::array kTabellaLarn{
    RigaLarn{"RAME",
             {"0,3 mg", "0,4 mg", "0,6 mg", "0,7 mg", "0,8 mg", "1 mg", "1,2 mg", "1,2 mg", "1,2 mg"},
             {"0,3 mg", "0,4 mg", "0,6 mg", "0,7 mg", "0,8 mg", "1 mg", "1,2 mg", "1,2 mg", "1,2 mg", "1,2 mg",
              "1,5 mg"}},
    RigaLarn{"POTASSIO",
             {"800 mg", "800 mg", "1100 mg", "2000 mg", "3100 mg", "3100 mg", "3100 mg", "3100 mg", "3100 mg"},
             {"800 mg", "800 mg", " 1100 mg", "2000 mg", "3100 mg", "3100 mg", "3100 mg", "3100 mg", "3100 mg",
              "3100 mg", "3100 mg"}},
    RigaLarn{"FOSFORO",
             {"500 mg", "800 mg", "800 mg", "1000 mg", "1200 mg", "1200 mg", "1000 mg", "800 mg", "1000 mg"},
             {"600 mg", "800 mg", " 800 mg", "1000 mg", "1200 mg", "1200 mg", "1000 mg", "800 mg", "1000 mg",
              "1200 mg", "1200 mg"}},
    RigaLarn{"IODIO",
             {"50 µg", "70 µg", "90 µg", "120 µg", "150 µg", "150 µg", "150 µg", "150 µg", "150 µg"},
             {"50 µg", "70 µg", "90 µg", "120 µg", "150 µg", "150 µg", "150 µg", "150 µg", "150 µg", "175 µg",
              "200 µg"}},
    RigaLarn{"ZINCO",
             {"4 mg", "4 mg", "6 mg", "7 mg", "9 mg", "9 mg", "10 mg", "10 mg", "10 mg"},
             {"4 mg", "4 mg", "6 mg", "7 mg", "9 mg", "7 mg", "7 mg", "7 mg", "7 mg", "7 mg", "12 mg"}},
    RigaLarn{"SELENIO",
             {"8 µg", "10 µg", "15 µg", "25 µg", "35 µg", "45 µg", "55 µg", "55 µg", "55 µg"},
             {"8 µg", "10 µg", "15 µg", "25 µg", "35 µg", "45 µg", "55 µg", "55 µg", "55 µg", "55 µg", "70 µg"}},
    RigaLarn{"FOLATI",
             {"50 µg", "100 µg", "130 µg", "150 µg", "180 µg", "200 µg", "200 µg", "200 µg", "200 µg"},
             {"50 µg", "100 µg", "130 µg", "150 µg", "180 µg", "200 µg", "200 µg", "200 µg", "200 µg", "400 µg",
              "350 µg"}},
    RigaLarn{"NIACINA",
             {"5 mg", "9 mg", "11 mg", "13 mg", "15 mg", "18 mg", "18 mg", "18 mg", "18 mg"},
             {"5 mg", "9 mg", "11 mg", "13 mg", "14 mg", "14 mg", "14 mg", "14 mg", "14 mg", "14 mg", "16 mg"}},
    RigaLarn{"VITAMINA D",
             {"10 µg", "10 µg", "0-10 µg", "0-10 µg", "0-15 µg", "0-15 µg", "0-10 µg", "0-10 µg", "10 µg"},
             {"10-25 µg", "10 µg", "0-10 µg", "0-10 µg", "0-15 µg", "0-15 µg", "0-10 µg", "0-10 µg", "10 µg",
              "10 µg", "10 µg"}},
    RigaLarn{"VITAMINA C",
             {"35 mg", "40 mg", "45 mg", "45 mg", "50 mg", "60 mg", "60 mg", "60 mg", "60 mg"},
             {"35 mg", "40 mg", "45 mg", "45 mg", "50 mg", "60 mg", "60 mg", "60 mg", "60 mg", "70 mg", "90 mg"}},
    RigaLarn{"VITAMINA B2",
             {"0,4 mg", "0,8 mg", "1 mg", "1,2 mg", "1,4 mg", "1,6 mg", "1,6 mg", "1,6 mg", "1,6 mg"},
             {"0,4 mg", "0,8 mg", "1 mg", "1,2 mg", "1,2 mg", "1,3 mg", "1,3 mg", "1,3 mg", "1,3 mg", "1,6 mg",
              "1,7 mg"}},
    RigaLarn{"VITAMINA A",
             {"350 µg RE", "400 µg RE", "400 µg RE", "500 µg RE", "600 µg RE", "700 µg RE", "700 µg RE",
              "700 µg RE", "700 µg RE"},
             {"350 µg RE", "400 µg RE", "400 µg RE", "500 µg RE", "600 µg RE", "600 µg RE", "600 µg RE",
              "600 µg RE", "600 µg RE", "700 µg RE", "950 µg RE"}},
    RigaLarn{"VITAMINA B1",
             {"0,4 mg", "0,6 mg", "0,7 mg", "0,9 mg", "1,1 mg", "1,2 mg", "1,2 mg", "1,2 mg", "0,8 mg"},
             {"0,4 mg", "0,6 mg", "0,7 mg", "0,9 mg", "0,9 mg", "0,9 mg", "0,9 mg", "0,9 mg", "0,8 mg", "1 mg",
              "1,1 mg"}},
    RigaLarn{"VITAMINA B12",
             {"0,5 µg", "0,7 µg", "1 µg", "1,4 µg", "2 µg", "2 µg", "2 µg", "2 µg", "2 µg"},
             {"0,5 µg", "0,7 µg", "1 µg", "1,4 µg", "2 µg", "2 µg", "2 µg", "2 µg", "2 µg", "2,2 µg", "2,6 µg"}},
    RigaLarn{"VITAMINA B6",
             {"0,4 mg", "0,7 mg", "0,9 mg", "1,1 mg", "1,3 mg", "1,5 mg", "1,5 mg", "1,5 mg", "1,5 mg"},
             {"0,4 mg", "0,7 mg", "0,9 mg", "1,1 mg", "1,1 mg", "1,1 mg", "1,1 mg", "1,1 mg", "1,1 mg", "1,3 mg",
              "1,4 mg"}},
    RigaLarn{"CALCIO",
             {"600 mg", "800 mg", "800 mg", "1000 mg", "1200 mg", "1200 mg", "1000 mg", "800 mg", "1000 mg"},
             {"600 mg", "800 mg", " 800 mg", "1000 mg", "1200 mg", "1200 mg", "1000 mg", "800 mg",
              "1200-1500(*) mg", "1200 mg", "1200 mg"}},
    RigaLarn{"FERRO",
             {"7 mg", "7 mg", "9 mg", "9 mg", "12 mg", "12 mg", "10 mg", "10 mg", "10 mg"},
             {"7 mg", "7 mg", "9 mg", "9 mg", "12/18(*) mg", "18 mg", "18 mg", "18 mg", "10 mg", "30 mg", "18 mg"}},
};

// Both sexes by the ten age bands; pregnancy and lactation apart.
struct RigaRda {
    std::string_view didascalia;
    std::array<std::string_view, 10> maschi;
    std::array<std::string_view, 10> femmine;
    // Female cells follow the same kFasceRda bands as the male ones. Pregnancy and lactation are
    // separate fields here rather than extra array slots.
    std::string_view gravidanza, allattamento;
};

// Only magnesium, vitamin E and vitamin K have RDA-USA rows. A RdaUsa nutrient whose caption is
// absent here gets an empty cell, and so no text.
constexpr std::array kTabellaRda{
    RigaRda{"MAGNESIO",
            {"40 mg", "60 mg", "80 mg", "120 mg", "170 mg", "270 mg", "400 mg", "350 mg", "350 mg", "350 mg"},
            {"40 mg", "60 mg", "80 mg", "120 mg", "170 mg", "280 mg", "300 mg", "280 mg", "280 mg", "280 mg"},
            "320 mg", "355 mg"},
    RigaRda{"VITAMINA E",
            {"3 mg TE", "4 mg TE", "6 mg TE", "7 mg TE", "7 mg TE", "10 mg TE", "10 mg TE", "10 mg TE", "10 mg TE",
             "10 mg TE"},
            {"3 mg TE", "4 mg TE", "6 mg TE", "7 mg TE", "7 mg TE", "8 mg TE", "8 mg TE", "8 mg TE", "8 mg TE",
             "8 mg TE"},
            "10 mg TE", "12 mg TE"},
    RigaRda{"VITAMINA K",
            {"5 µg", "10 µg", "15 µg", "20 µg", "30 µg", "45 µg", "65 µg", "70 µg", "80 µg", "80 µg"},
            {"5 µg", "10 µg", "15 µg", "20 µg", "30 µg", "45 µg", "55 µg", "60 µg", "65 µg", "65 µg"},
            "65 µg", "65 µg"},
};

// Sodium by age whatever the sex; nothing for a baby under one year.
struct FasciaSodio {
    // The band's upper age, inclusive. The first band whose finoA is not below the age is chosen.
    int finoA;
    std::string_view valore;
};
// Age 0, or any negative age, takes the empty first cell, which ConPrefisso turns into no text.
// Age 1 gives 225 mg, ages 2 to 5 give 300 mg and ages 6 to 9 give 400 mg. From age 10 on, the
// INT_MAX band gives 500 mg.
constexpr std::array<FasciaSodio, 5> kSodio{{{0, ""}, {1, "225 mg"}, {5, "300 mg"}, {9, "400 mg"}, {INT_MAX, "500 mg"}}};

// Indexed by GruppoNutriente's underlying value, so the order of these four colours, and of the
// titles below, follows that enumeration.
constexpr std::array<ColoreRgb, 4> kColori{{{128, 0, 0}, {128, 0, 128}, {0, 64, 0}, {0, 0, 128}}};
constexpr std::array<std::string_view, 4> kTitoli{"Proteine, grassi, fibra e colesterolo", "Sali minerali", "Vitamine",
                                                  "Aminoacidi"};

// Returns the index of the first band whose upper age is at least eta. The INT_MAX last limit
// gives every age a band, and any age up to the first limit, negative ages included, gets index 0.
template <size_t N>
size_t Fascia(const std::array<int, N>& limiti, int eta)
{
    return static_cast<size_t>(std::find_if(limiti.begin(), limiti.end(), [&](int l) { return eta <= l; }) -
                               limiti.begin());
}

// Linear search by exact caption. It returns nullptr when the table has no such row, and the
// callers turn that into an empty cell.
template <class Riga, size_t N>
const Riga* Cerca(const std::array<Riga, N>& tabella, std::string_view didascalia)
{
    const auto it = std::find_if(tabella.begin(), tabella.end(),
                                 [&](const Riga& r) { return r.didascalia == didascalia; });
    return it == tabella.end() ? nullptr : &*it;
}

// The cell of the L.A.R.N. table for the patient; empty when there is none.
std::string_view CellaLarn(std::string_view didascalia, int eta, std::string_view sesso, std::string_view allGrav)
{
    const RigaLarn* r = Cerca(kTabellaLarn, didascalia);
    if (!r)
        return {};
    // Only "M" and "F" select a column; any other sex text yields no cell. For men, allGrav is
    // never consulted.
    if (sesso == "M")
        return r->maschi[Fascia(kFasceLarnMaschi, eta)];
    if (sesso != "F")
        return {};
    if (allGrav == "G")
        return r->femmine[kGravidanza];
    if (allGrav == "A")
        return r->femmine[kAllattamento];
    // A woman who is neither pregnant nor lactating must carry exactly one blank in allGrav. An
    // empty or any other code yields no cell instead of the age band.
    return allGrav == " " ? r->femmine[Fascia(kFasceLarnFemmine, eta)] : std::string_view{};
}

std::string_view CellaRda(std::string_view didascalia, int eta, std::string_view sesso, std::string_view allGrav)
{
    const RigaRda* r = Cerca(kTabellaRda, didascalia);
    if (!r)
        return {};
    // Same dispatch as CellaLarn, except that both sexes share the ten kFasceRda bands and
    // pregnancy or lactation read the row's own fields.
    if (sesso == "M")
        return r->maschi[Fascia(kFasceRda, eta)];
    if (sesso != "F")
        return {};
    if (allGrav == "G")
        return r->gravidanza;
    if (allGrav == "A")
        return r->allattamento;
    return allGrav == " " ? r->femmine[Fascia(kFasceRda, eta)] : std::string_view{};
}

// An empty cell gives an empty text instead of a bare prefix, so callers can test the result for
// emptiness.
std::string ConPrefisso(std::string_view prefisso, std::string_view cella)
{
    return cella.empty() ? std::string() : std::string(prefisso) + std::string(cella);
}

} // namespace

ColoreRgb ColoreGruppo(GruppoNutriente gruppo)
{
    return kColori[static_cast<size_t>(gruppo)];
}

std::string_view TitoloGruppo(GruppoNutriente gruppo)
{
    return kTitoli[static_cast<size_t>(gruppo)];
}

// A view over the static catalogue, valid for the whole program.
std::span<const Nutriente> Nutrienti()
{
    return kNutrienti;
}

// Accepts either the internal name or the caption, so "Calcio" and "CALCIO" both find calcium. The
// first match wins, and nullptr means neither matched.
const Nutriente* TrovaNutriente(std::string_view nome)
{
    const auto it = std::find_if(kNutrienti.begin(), kNutrienti.end(),
                                 [&](const Nutriente& n) { return n.nome == nome || n.didascalia == nome; });
    return it == kNutrienti.end() ? nullptr : &*it;
}

std::string TestoRiferimento(const Nutriente& n, int eta, std::string_view sesso, std::string_view allGrav)
{
    // Larn and RdaUsa depend on sex, age and allGrav. Sodio and PerEta depend on age alone, and
    // Fissa on nothing.
    switch (n.regola) {
    case R::Nessuna:
        return {};
    case R::Larn:
        return ConPrefisso(kPrefissoLarn, CellaLarn(n.didascalia, eta, sesso, allGrav));
    case R::RdaUsa:
        return ConPrefisso(kPrefissoRda, CellaRda(n.didascalia, eta, sesso, allGrav));
    case R::Sodio:
        // Always finds a band because the last limit is INT_MAX. For ages up to 0 the cell is
        // empty, so no text results.
        return ConPrefisso(kPrefissoRda, std::find_if(kSodio.begin(), kSodio.end(), [&](const FasciaSodio& f) {
                                     return eta <= f.finoA;
                                 })->valore);
    case R::PerEta:
        // Ages 1 to 10 inclusive take testoBambini. Age 0 and ages from 11 on take testo.
        return std::string(eta >= 1 && eta <= 10 ? n.testoBambini : n.testo);
    case R::Fissa:
        return std::string(n.testo);
    }
    // Reached only if regola holds a value that none of the cases names.
    return {};
}

std::string NotaRiferimento(const Nutriente& n, int eta, std::string_view sesso, std::string_view allGrav)
{
    // Only Larn nutrients that have a footnote qualify; in this catalogue those are calcium and
    // iron.
    if (n.nota.empty() || n.regola != R::Larn)
        return {};
    // The note explains the cell's asterisk.
    return CellaLarn(n.didascalia, eta, sesso, allGrav).find("(*)") != std::string_view::npos ? std::string(n.nota)
                                                                                              : std::string();
}

} // namespace alvora
