// Household measures: the texts beside every food of the plan and of the other meals.
#include "core/output/MisureCasalinghe.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace alvora {
namespace {

// Blanks are the layout: spell their number out.
std::string B(int n)
{
    return std::string(n, ' ');
}

// A 50 g standard unit whose singular and plural names differ, so the expected text shows whether
// one unit or several was counted.
UnitaStandard Fetta()
{
    return {50, "fetta", "fette"};
}

// The name "n°" marks a food counted in pieces; the tests expect its count after the sign, padded,
// not a word after the number. Pezzo(1.5) exercises a unit weight that is not a whole number.
UnitaStandard Pezzo(double grammi = 50)
{
    return {grammi, "n°", "n°"};
}

// A 200 g household row. mezzo allows parts below one unit, and "D" puts the number before the
// name.
RigaVisualWeight Bicchiere(bool mezzo = true, std::string primaDopo = "D")
{
    return {200, "bicchiere", "bicchieri", mezzo, std::move(primaDopo)};
}

// Leaves the standard unit empty, so only the household row and the special flag decide the text.
MisureAlimento ConRiga(RigaVisualWeight riga, bool speciale = false)
{
    return {{}, std::move(riga), speciale};
}

// One amount in grams and the exact text expected for it, blanks included.
struct Caso {
    int grammi;
    std::string atteso;
};

// Zero grams gives the free-quantity text for every kind of food, including a special-measure food
// whose row weighs nothing.
TEST(MisureTest, ZeroGrammiEQuantitaLiberaPerOgniAlimento)
{
    const std::vector<MisureAlimento> alimenti = {
        {},
        {Fetta(), std::nullopt, false},
        {Pezzo(), Bicchiere(), false},
        ConRiga(Bicchiere()),
        ConRiga(Bicchiere(), true),
        ConRiga({0, "", "", false, ""}, true),
    };
    for (size_t i = 0; i < alimenti.size(); ++i) {
        // The streamed index names the entry that failed.
        EXPECT_EQ(GetNormalWeight(alimenti[i].standard, 0), "Q.tà libera") << i;
        EXPECT_EQ(GetVisualWeight(alimenti[i], 0), "Q.tà libera") << i;
    }
}

// Without a standard unit or a household row both texts count grams, padded so
// that the digits line up.
TEST(MisureTest, GrammiAllineatiSenzaUnita)
{
    // The grams get two blanks for each digit short of four, with at least one blank after "Gr.".
    // For 150 (three digits) that is 2 × 1 + 1 = 3 blanks; for 7 it is 2 × 3 + 1 = 7; 1200 and
    // 32767 get one.
    const std::vector<Caso> casi = {
        {1200, "Gr. 1200"},
        {150, "Gr." + B(3) + "150"},
        {50, "Gr." + B(5) + "50"},
        {7, "Gr." + B(7) + "7"},
        {12000, "Gr. 12000"},
        {32767, "Gr. 32767"},
    };
    // Names that do not make a standard unit: empty, an unfilled field, a unit weighing nothing.
    const std::vector<UnitaStandard> senzaUnita = {{}, {50, B(10), B(10)}, {0, "fetta", "fette"}};
    for (const auto& unita : senzaUnita)
        for (const auto& c : casi) {
            EXPECT_EQ(GetNormalWeight(unita, c.grammi), c.atteso) << c.grammi;
            // With no household row, the visual text falls back to the same padded grams.
            EXPECT_EQ(GetVisualWeight({unita, std::nullopt, false}, c.grammi), c.atteso) << c.grammi;
        }
}

// A remainder of half a unit shows as a half, a smaller one rounds up.
TEST(MisureTest, UnitaStandardInteriEMezzi)
{
    struct CasoUnita {
        UnitaStandard unita;
        int grammi;
        std::string atteso;
    };
    // Worked cases: 80 g of a 50 g slice is one whole with 30 g over. Since 30 reaches half of 50,
    // the text is "1 fetta e ½". 60 g leaves only 10 g over and rounds up to "2 fette". Pieces get
    // two blanks after "n° " for each digit short of four: six for 1 digit, two for 100, none for
    // 21844. The piece form follows whichever name is used for the count, so a "pezzi" plural
    // reads "3 pezzi" and a "n°" plural is padded.
    const std::vector<CasoUnita> casi = {
        {Fetta(), 50, "1 fetta"},
        {Fetta(), 60, "2 fette"},
        {Fetta(), 80, "1 fetta e ½"},
        {Fetta(), 100, "2 fette"},
        {Fetta(), 110, "3 fette"},
        {Fetta(), 125, "2 fette e ½"},
        {Fetta(), 20, "1 fetta"},
        {Fetta(), 25, "½ fetta"},  // the half is the whole text: no " e ½"
        {Fetta(), 30, "½ fetta"},
        {Pezzo(), 150, "n° " + B(6) + "3"},
        {Pezzo(), 50, "n° " + B(6) + "1"},
        {Pezzo(), 10, "n° " + B(6) + "1"},
        {Pezzo(), 75, "n° " + B(6) + "1 e ½"},
        {Pezzo(), 25, "n° " + B(6) + "½"}, // half a piece, never "0 e ½"
        {Pezzo(), 5000, "n° " + B(2) + "100"},
        {Pezzo(1.5), 3, "n° " + B(6) + "2"},
        {Pezzo(1.5), 32766, "n° 21844"},
        {{50, "n°", "pezzi"}, 150, "3 pezzi"},
        {{50, "pezzo", "n°"}, 150, "n° " + B(6) + "3"},
        {{50, "pezzo", "n°"}, 50, "1 pezzo"},
    };
    for (const auto& c : casi) {
        // The plural name is streamed with the grams, so a failure shows which unit was used.
        EXPECT_EQ(GetNormalWeight(c.unita, c.grammi), c.atteso) << c.unita.UniMisStdP << " " << c.grammi;
        // The standard unit wins over a household row.
        EXPECT_EQ(GetVisualWeight({c.unita, Bicchiere(), true}, c.grammi), c.atteso) << c.grammi;
    }
}

TEST(MisureTest, VisualWeightAQuartiPerGliAltriAlimenti)
{
    // With mezzo set, the part over the wholes rounds up to the next quarter. 140 g is 0.7 of 200
    // and shows 3/4; 260 g is 1.3 and shows "e ½"; 151 g is 0.755 and becomes a whole. Below one
    // unit only the part is written, so 1 g reads as a quarter.
    const std::vector<Caso> conMezzo = {
        {50, "1/4 di bicchiere"},   {100, "1/2 bicchiere"},        {140, "3/4 di bicchiere"},
        {151, "1 bicchiere"},       {200, "1 bicchiere"},          {240, "1 bicchiere e 1/4"},
        {250, "1 bicchiere e 1/4"}, {260, "1 bicchiere e ½"},      {350, "1 bicchiere e 3/4"},
        {351, "2 bicchieri"},       {400, "2 bicchieri"},          {420, "2 bicchieri e 1/4"},
        {500, "2 bicchieri e ½"},   {550, "2 bicchieri e 3/4"},    {590, "3 bicchieri"},
        {1, "1/4 di bicchiere"},
    };
    for (const auto& c : conMezzo) {
        // The row with "P" must give the same text, because a food that is not special-measure
        // ignores the place of the name.
        EXPECT_EQ(GetVisualWeight(ConRiga(Bicchiere()), c.grammi), c.atteso) << c.grammi;
        // The place of the name is for special-measure foods only.
        EXPECT_EQ(GetVisualWeight(ConRiga(Bicchiere(true, "P")), c.grammi), c.atteso) << c.grammi;
    }
    // An undivided unit has no parts below one unit; above, quarters still show.
    const std::vector<Caso> senzaMezzo = {
        {50, "1 bicchiere"}, {100, "1 bicchiere"}, {240, "1 bicchiere e 1/4"}, {420, "2 bicchieri e 1/4"},
    };
    // Without mezzo, any amount under one unit reads as one whole. 240 g (1.2 units) still reads
    // "1 bicchiere e 1/4".
    for (const auto& c : senzaMezzo)
        EXPECT_EQ(GetVisualWeight(ConRiga(Bicchiere(false)), c.grammi), c.atteso) << c.grammi;
}

// Unit weights with decimals: 261 g of a 34.8 g unit are exactly seven and a half,
// and 148 g of a 29.6 g unit exactly five, though no double holds 34.8 or 29.6.
TEST(MisureTest, UnitaConDecimaliSenzaErroriDiArrotondamento)
{
    EXPECT_EQ(GetVisualWeight(ConRiga({34.8, "cucchiaio", "cucchiai", true, "D"}), 261), "7 cucchiai e ½");
    // The same exact five is checked on the plain row, on the special-measure row and through the
    // standard unit, since each takes its own path.
    EXPECT_EQ(GetVisualWeight(ConRiga({29.6, "tazzina", "tazzine", true, "D"}), 148), "5 tazzine");
    EXPECT_EQ(GetVisualWeight(ConRiga({29.6, "tazzina", "tazzine", true, "D"}, true), 148), "5 tazzine");
    EXPECT_EQ(GetNormalWeight({29.6, "tazzina", "tazzine"}, 148), "5 tazzine");
}

// Special-measure foods, all with a 250 g cup. Only wholes and halves may appear.
TEST(MisureTest, MisuraSpecialeSoloInteriEMezzi)
{
    struct CasoSpeciale {
        bool mezzo;
        std::string primaDopo;
        int grammi;
        std::string atteso;
    };
    // Over one cup, the remainder rule matches the standard units. 400 g is one cup with 150 g
    // over, at least half of 250, so it reads "1 tazza e ½". 300 g leaves 50 g and rounds up to "2
    // tazze". With mezzo off, 400 g rounds up to 2. Below one cup, 60 and 125 g read "½ tazza"
    // while 126 g reads "1 tazza". An empty primaDopo acts like "P", with the name first and the
    // count padded like grams: 2600 g is 11 cups, so two digits get four blanks.
    const std::vector<CasoSpeciale> casi = {
        {true, "D", 300, "2 tazze"},
        {false, "D", 300, "2 tazze"},
        {true, "D", 400, "1 tazza e ½"},
        {false, "D", 400, "2 tazze"},
        {true, "D", 375, "1 tazza e ½"},
        {true, "D", 500, "2 tazze"},
        {true, "D", 625, "2 tazze e ½"},
        {true, "D", 60, "½ tazza"},
        {true, "D", 125, "½ tazza"},
        {true, "D", 126, "1 tazza"},
        {false, "D", 60, "1 tazza"},
        {true, "D", 250, "1 tazza"},
        // Name first, the number padded like the grams.
        {true, "P", 100, "tazza " + B(6) + "½"},
        {true, "P", 250, "tazza " + B(6) + "1"},
        {true, "P", 400, "tazze " + B(6) + "1 e ½"},
        {true, "P", 300, "tazze " + B(6) + "2"},
        {true, "P", 2600, "tazze " + B(4) + "11"},
        {true, "", 300, "tazze " + B(6) + "2"},
        {true, "", 100, "tazza " + B(6) + "½"},
    };
    for (const auto& c : casi) {
        // Built inside the loop so mezzo and primaDopo vary per case while the weight and names
        // stay fixed.
        const RigaVisualWeight tazza{250, "tazza", "tazze", c.mezzo, c.primaDopo};
        EXPECT_EQ(GetVisualWeight(ConRiga(tazza, true), c.grammi), c.atteso)
            << c.grammi << " Mezzo " << c.mezzo << " '" << c.primaDopo << "'";
    }
}

// No household unit: the food is counted in grams, each gram one "Gr." unit.
TEST(MisureTest, RigaSenzaQuantitaUnitariaContaGrammi)
{
    struct CasoGrammi {
        bool speciale;
        std::string primaDopo;
        int grammi;
        std::string atteso;
    };
    // A row with no unit weight counts grams, number first. The exception is a special-measure
    // food placed with "P": it uses the padded "Gr." form of the grams text. A food that is not
    // special-measure ignores "P".
    const std::vector<CasoGrammi> casi = {
        {false, "D", 150, "150 Gr."},
        {false, "P", 150, "150 Gr."},
        {false, "D", 1, "1 Gr."},
        {true, "D", 150, "150 Gr."},
        {true, "P", 150, "Gr." + B(3) + "150"},
        {true, "P", 1200, "Gr. 1200"},
        {true, "P", 1, "Gr." + B(7) + "1"},
    };
    // Both zero and a negative unit weight must give the gram count.
    for (double qta : {0.0, -5.0}) {
        for (const auto& c : casi) {
            const RigaVisualWeight vuota{qta, "bicchiere", "bicchieri", true, c.primaDopo};
            EXPECT_EQ(GetVisualWeight(ConRiga(vuota, c.speciale), c.grammi), c.atteso) << c.grammi;
        }
    }
}

TEST(MisureTest, CodiciAMisuraSpeciale)
{
    // Lower-case codes pass, so case is ignored. All listed LT and SF codes pass, while BV and SP
    // pass only for the numbers listed here.
    for (const char* codice : {"BV30", "BV29", "SP02", "SP03", "BV13", "LT01", "LT99", "SF00", "SF10", "lt05", "bv30"})
        EXPECT_TRUE(MisuraSpeciale(codice)) << codice;
    // "XLT1" fails even though it contains LT, so only the leading letters count.
    for (const char* codice : {"BV31", "BV03", "SP01", "SP04", "CF08", "PN01", "L", "", "XLT1", "BV3"})
        EXPECT_FALSE(MisuraSpeciale(codice)) << codice;
}

// One call of EtichettaUnita: the label expected and, when set, the amount the quantity box is
// rewritten to.
struct CasoEtichetta {
    double quantita;
    double unita;
    std::string singolare;
    std::string plurale;
    PassoUnita passo;
    // nullopt means the label is left as it is; an empty string clears it.
    std::optional<std::string> etichetta;
    // nullopt means the typed amount stands unchanged.
    std::optional<double> riscritta;
};

std::vector<CasoEtichetta> CasiEtichetta()
{
    using P = PassoUnita;
    // Amounts off the step snap down to it. 199 g of a 50 g slice in quarters is 3.98 units, shown
    // as 3 and rewritten to 150. 60 g of a 29.6 g unit in wholes is about 2.03, rewritten to 2 ×
    // 29.6 = 59.2. Below one unit, quarters print 2/4 as "1/2". Blanks around the plural are
    // trimmed.
    return {
        {75, 50, "fetta", "fette", P::Mezzi, "1 fetta e 1/2", std::nullopt},
        {60, 50, "fetta", "fette", P::Mezzi, "1 fetta", 50},
        {50, 50, "fetta", "fette", P::Mezzi, "1 fetta", std::nullopt},
        {100, 50, "fetta", "fette", P::Interi, "2 fette", std::nullopt},
        {125, 50, "fetta", "fette", P::Mezzi, "2 fette e 1/2", std::nullopt},
        {125, 50, "fetta", "fette", P::Quarti, "2 fette e 1/2", std::nullopt},
        {125, 50, "fetta", "fette", P::Interi, "2 fette", 100},
        {62.5, 50, "fetta", "fette", P::Quarti, "1 fetta e 1/4", std::nullopt},
        {62.5, 50, "fetta", "fette", P::Mezzi, "1 fetta", 50},
        {87.5, 50, "fetta", "fette", P::Quarti, "1 fetta e 3/4", std::nullopt},
        {199, 50, "fetta", "fette", P::Quarti, "3 fette", 150},
        {110, 50, "fetta", " fette  ", P::Mezzi, "2 fette", 100},
        // Less than one unit: a fraction, or nothing at all.
        {25, 50, "fetta", "fette", P::Mezzi, "1/2 fetta", std::nullopt},
        {12.5, 50, "fetta", "fette", P::Quarti, "1/4 fetta", std::nullopt},
        {37.5, 50, "fetta", "fette", P::Quarti, "3/4 di fetta", std::nullopt},
        {25, 50, "fetta", "fette", P::Quarti, "1/2 fetta", std::nullopt},
        {12.5, 50, "fetta", "fette", P::Mezzi, "", 0},
        {25, 50, "fetta", "fette", P::Interi, "", 0},
        {10, 50, "fetta", "fette", P::Quarti, "", 0},
        {-10, 50, "fetta", "fette", P::Quarti, "", 0},
        // Pieces are counted with their number after the sign.
        {150, 50, "n°", "n°", P::Mezzi, "n° 3", std::nullopt},
        {175, 50, "n°", "n°", P::Mezzi, "n° 3 e 1/2", std::nullopt},
        {160, 50, "n°", " n° ", P::Mezzi, "n° 3", 150},
        {50, 50, "n°", "n°", P::Mezzi, "n° 1", std::nullopt},
        {25, 50, "n°", "n°", P::Mezzi, "n° 1/2", std::nullopt}, // never "n° 0 e 1/2"
        // Decimal unit weights.
        {37, 29.6, "tazzina", "tazzine", P::Quarti, "1 tazzina e 1/4", std::nullopt},
        {60, 29.6, "tazzina", "tazzine", P::Interi, "2 tazzine", 59.2},
        // Nothing typed empties the label; no unit leaves it alone.
        {0, 50, "fetta", "fette", P::Mezzi, "", std::nullopt},
        {0, 0, "fetta", "fette", P::Mezzi, "", std::nullopt},
        {75, 0, "fetta", "fette", P::Mezzi, std::nullopt, std::nullopt},
    };
}

TEST(MisureTest, EtichettaDegliAltriPasti)
{
    for (const auto& c : CasiEtichetta()) {
        const auto esito = EtichettaUnita(c.quantita, c.unita, c.singolare, c.plurale, c.passo);
        EXPECT_EQ(esito.etichetta, c.etichetta) << c.quantita << " / " << c.unita;
        // ASSERT stops the case before the dereference below when only one side holds a value.
        ASSERT_EQ(esito.quantita.has_value(), c.riscritta.has_value()) << c.quantita << " / " << c.unita;
        if (c.riscritta) {
            EXPECT_DOUBLE_EQ(*esito.quantita, *c.riscritta) << c.quantita << " / " << c.unita;
        }
    }
}

// The rewritten box fires its handler again: the snapped amount must be stable
// and keep the label already shown.
TEST(MisureTest, QuantitaRiscrittaNonCambiaPiu)
{
    for (const auto& c : CasiEtichetta()) {
        const auto prima = EtichettaUnita(c.quantita, c.unita, c.singolare, c.plurale, c.passo);
        // Cases with no rewrite, or snapped to zero, have no amount to feed back.
        if (!prima.quantita || *prima.quantita == 0)
            continue;
        // Feeding back 150 (from 199) gives exactly three slices. It must ask for no further
        // rewrite and give the same label, or the handler would keep firing.
        const auto dopo = EtichettaUnita(*prima.quantita, c.unita, c.singolare, c.plurale, c.passo);
        EXPECT_FALSE(dopo.quantita.has_value()) << c.quantita << " / " << c.unita;
        EXPECT_EQ(dopo.etichetta, prima.etichetta) << c.quantita << " / " << c.unita;
    }
}

TEST(MisureTest, UnitaSceltaPerGliAltriPasti)
{
    struct CasoScelta {
        MisureAlimento alimento;
        bool visualWeight;
        double u;
        std::string singolare;
        PassoUnita passo;
    };
    // A standard unit wins, with halves. Otherwise the household row sets the step: halves with
    // mezzo, wholes without, and quarters for a special-measure food without mezzo. With
    // visualWeight false, with no row, or with a row weighing nothing, u is 0 and the step is
    // wholes.
    const std::vector<CasoScelta> casi = {
        {{Fetta(), Bicchiere(), true}, true, 50, "fetta", PassoUnita::Mezzi},
        {{Fetta(), std::nullopt, false}, false, 50, "fetta", PassoUnita::Mezzi},
        {ConRiga(Bicchiere(true)), true, 200, "bicchiere", PassoUnita::Mezzi},
        {ConRiga(Bicchiere(false)), true, 200, "bicchiere", PassoUnita::Interi},
        {ConRiga(Bicchiere(false), true), true, 200, "bicchiere", PassoUnita::Quarti},
        {ConRiga(Bicchiere(true)), false, 0, "", PassoUnita::Interi},
        {ConRiga({0, "bicchiere", "bicchieri", true, "D"}), true, 0, "", PassoUnita::Interi},
        {{}, true, 0, "", PassoUnita::Interi},
    };
    for (size_t i = 0; i < casi.size(); ++i) {
        const auto scelta = UnitaAltroPasto(casi[i].alimento, casi[i].visualWeight);
        // u is compared with EXPECT_EQ, so it must be exactly the stored weight.
        EXPECT_EQ(scelta.u, casi[i].u) << i;
        EXPECT_EQ(scelta.singolare, casi[i].singolare) << i;
        EXPECT_EQ(scelta.passo, casi[i].passo) << i;
    }
}

// The readers on a database of our own: the first row of a food counts, empty
// fields read as nothing, a missing table falls back to grams.
TEST(MisureDatabase, LettoriSuTabelleMinime)
{
    // A private in-memory database holding only the columns the readers query.
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The NOCASE collation lets the lower-case "bv03" lookup below find BV03.
    db.exec("CREATE TABLE Alimenti (CodiceAlimento TEXT COLLATE NOCASE, GrammiXUm REAL, UniMisStdS TEXT, UniMisStdP TEXT);"
            "CREATE TABLE VisualWeight (CodiceAlimento TEXT COLLATE NOCASE, QtaUnitaria REAL, UniMisSing TEXT,"
            " UniMisPlur TEXT, Mezzo INTEGER, PrimaDopo TEXT);"
            "INSERT INTO Alimenti VALUES ('BV03', NULL, NULL, NULL), ('LT01', 0, '', ''), ('PN01', 20, 'fetta', 'fette');"
            "INSERT INTO VisualWeight VALUES ('BV03', 237, 'bicchiere', 'bicchieri', -1, 'D'),"
            " ('BV03', 500, 'bottiglia', 'bottiglie', 0, 'D'), ('LT01', NULL, NULL, NULL, NULL, NULL);");

    // BV03 has two household rows, and the 237 g glass comes first. So 474 g is exactly 2 × 237.
    const auto bv03 = LeggiMisureAlimento(db, "bv03");
    ASSERT_TRUE(bv03);
    EXPECT_FALSE(HaUnitaStandard(bv03->standard));
    EXPECT_FALSE(bv03->misuraSpeciale);
    EXPECT_EQ(GetVisualWeight(*bv03, 474), "2 bicchieri");
    // 100 / 237 is about 0.42 of a glass, which rounds up to the half.
    EXPECT_EQ(GetVisualWeight(*bv03, 100), "1/2 bicchiere");  // Mezzo stored as -1 is still yes

    // LT01 is special-measure by its code. Its household row is all NULL, read as no unit weight,
    // so grams show.
    const auto lt01 = LeggiMisureAlimento(db, "LT01");
    ASSERT_TRUE(lt01);
    EXPECT_TRUE(lt01->misuraSpeciale);
    ASSERT_TRUE(lt01->visualWeight);
    EXPECT_EQ(GetVisualWeight(*lt01, 150), "Gr." + B(3) + "150");  // empty PrimaDopo: name first

    const auto pn01 = LeggiMisureAlimento(db, "PN01");
    ASSERT_TRUE(pn01);
    EXPECT_FALSE(pn01->visualWeight);
    // 50 g of a 20 g slice is two slices with 10 g over, exactly half of 20, so it reads "2 fette
    // e ½".
    EXPECT_EQ(GetNormalWeight(pn01->standard, 50), "2 fette e ½");

    // A code with no Alimenti row gives no result.
    EXPECT_FALSE(LeggiMisureAlimento(db, "ZZ99"));

    std::vector<std::string> log;
    // The sink captures by reference every diagnostic line written while the table is missing.
    ImpostaUscitaDiagnostica([&](std::string_view riga) { log.emplace_back(riga); });
    db.exec("DROP TABLE VisualWeight");
    const auto senzaTabella = LeggiMisureAlimento(db, "BV03");
    // The sink is cleared before log goes out of scope, so no later diagnostic reaches a destroyed
    // vector.
    ImpostaUscitaDiagnostica({});
    ASSERT_TRUE(senzaTabella);
    EXPECT_EQ(GetVisualWeight(*senzaTabella, 150), "Gr." + B(3) + "150");
    // Reading a food without the VisualWeight table writes exactly one diagnostic line.
    EXPECT_EQ(log.size(), 1u);
}

// The shipped reference database: foods picked by what they are, not by code.
class MisureDatiSpediti : public ::testing::Test {
protected:
    // Opens the shipped database for reading only; every test gets its own connection.
    MisureDatiSpediti() : db(ApriDatabase(fs::path(ALVORA_APP_DIR) / "ALVORA.MDB", ModoApertura::Lettura)) {}

    // Code and one text column of the first row of a query.
    std::optional<std::pair<std::string, std::string>> Primo(const std::string& sql)
    {
        SQLite::Statement q(db, sql);
        // No matching row gives nullopt, which the callers assert against.
        if (!q.executeStep())
            return std::nullopt;
        // Both columns are read as strings, so the second column may be any text.
        return std::pair{q.getColumn(0).getString(), q.getColumn(1).getString()};
    }

    SQLite::Database db;
};

TEST_F(MisureDatiSpediti, PezziDelCatalogo)
{
    // Foods counted by the piece name their unit ("frutto medio", "fetta biscottata"), never "n°".
    EXPECT_FALSE(Primo("SELECT CodiceAlimento, UniMisStdS FROM Alimenti WHERE GrammiXUm > 0 "
                       "AND 'n°' IN (trim(UniMisStdS), trim(UniMisStdP))"));
    // A whole-gram unit weight keeps 3 × grammi an exact multiple and fits the int that
    // GetNormalWeight takes.
    SQLite::Statement q(db, "SELECT CodiceAlimento, GrammiXUm, UniMisStdP FROM Alimenti WHERE GrammiXUm > 0 "
                            "AND GrammiXUm = CAST(GrammiXUm AS INTEGER) ORDER BY CodiceAlimento LIMIT 1");
    ASSERT_TRUE(q.executeStep()) << "no food counted in pieces";
    const std::string codice = q.getColumn(0).getString();
    const int grammi = q.getColumn(1).getInt();
    const std::string plurale = q.getColumn(2).getString();
    const auto alimento = LeggiMisureAlimento(db, codice);
    ASSERT_TRUE(alimento) << codice;
    // Exactly three units must read as the plural with the number first, through both texts.
    EXPECT_EQ(GetNormalWeight(alimento->standard, 3 * grammi), "3 " + plurale) << codice;
    EXPECT_EQ(GetVisualWeight(*alimento, 3 * grammi), "3 " + plurale) << codice;
}

TEST_F(MisureDatiSpediti, UnitaCasalingheDelCatalogo)
{
    // A special-measure food with a divisible household unit of whole grams.
    const auto speciale = Primo(
        "SELECT v.CodiceAlimento, v.UniMisSing FROM VisualWeight v JOIN Alimenti a USING (CodiceAlimento) "
        "WHERE substr(v.CodiceAlimento, 1, 2) IN ('LT', 'SF') AND ifnull(a.GrammiXUm, 0) = 0 AND v.Mezzo <> 0 "
        "AND v.QtaUnitaria = CAST(v.QtaUnitaria AS INTEGER) AND CAST(v.QtaUnitaria AS INTEGER) % 2 = 0 "
        "ORDER BY v.CodiceAlimento LIMIT 1");
    ASSERT_TRUE(speciale);
    const auto s = LeggiMisureAlimento(db, speciale->first);
    ASSERT_TRUE(s && s->visualWeight) << speciale->first;
    EXPECT_TRUE(s->misuraSpeciale);
    const int q = static_cast<int>(s->visualWeight->QtaUnitaria);
    EXPECT_EQ(GetVisualWeight(*s, q + q / 2), "1 " + speciale->second + " e ½") << speciale->first;
    // With no standard unit, the normal text is the padded grams.
    EXPECT_EQ(GetNormalWeight(s->standard, 150), "Gr." + B(3) + "150") << speciale->first;

    // A food with neither a standard unit nor a household row: grams in both texts.
    const auto nessuna = Primo(
        "SELECT CodiceAlimento, '' FROM Alimenti a WHERE ifnull(GrammiXUm, 0) = 0 AND substr(CodiceAlimento, 3) <> '00' "
        "AND NOT EXISTS (SELECT 1 FROM VisualWeight v WHERE v.CodiceAlimento = a.CodiceAlimento) "
        "ORDER BY CodiceAlimento LIMIT 1");
    ASSERT_TRUE(nessuna);
    const auto n = LeggiMisureAlimento(db, nessuna->first);
    ASSERT_TRUE(n) << nessuna->first;
    EXPECT_EQ(GetVisualWeight(*n, 150), "Gr." + B(3) + "150") << nessuna->first;
}

} // namespace
} // namespace alvora
