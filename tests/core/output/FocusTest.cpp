/*
 * Tests the nutrient focus pipeline: the per-patient reference cells and notes, the formatted
 * value row and group colour, the daily averages, and the numeric summary that rates each average
 * against its reference. The `Focus` fixture seeds foods and composite dishes in `s.riferimento`
 * and plan rows in `s.lavoro`. `Dati` reads the patient header from those rows, so each test must
 * insert rows before calling `Dati` or `Bromat`. The summary tests then check that
 * `CalcolaRiepilogo` agrees, entry by entry, with the per-nutrient path that `Calcola_Bromat` and
 * `RisultatoNutriente` produce.
 */
#include "core/output/Focus.h"
#include "core/output/FocusRiepilogo.h"

#include "core/app/Sessione.h"
#include "core/store/Database.h"
#include "core/ui/Testo.h"
#include "support/RigaStampa.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace alvora {
namespace {

// Expected footnotes that go with the starred cells. Internal runs of blanks are part of the
// expected text, because `EXPECT_EQ` compares the whole string.
constexpr const char* kNotaCalcio = "* Nelle donne in età post-menopausale si consiglia un apporto di calcio      da "
                                    "1200 a 1500 mg in assenza di terapia con estrogeni.";
constexpr const char* kNotaFerro = " * Il livello di assunzione raccomandato di ferro è di 18 mg nelle                   "
                                   "adolescenti mestruate e di 12 mg nelle altre.";

// Throws with the caption instead of returning a null reference, so a misspelt caption fails the
// test with a readable message.
const Nutriente& N(const char* didascalia)
{
    const Nutriente* n = TrovaNutriente(didascalia);
    if (!n)
        throw std::runtime_error(std::string("nutriente assente: ") + didascalia);
    return *n;
}

// A week's plan for a patient of that age and sex.
DatiFocus Paziente(int eta, const char* sesso, double calorie, double peso = 0)
{
    // Seven days, matching a week's plan. A weight of 0 leaves per-kilogram references with
    // nothing to compare against, as `RiferimentoLettoInCifre` checks.
    DatiFocus d;
    d.Day_Focus = 7;
    d.Eta_Focus = static_cast<int16_t>(eta);
    d.Sesso_Focus = sesso;
    d.Calorie_Focus = calorie;
    d.Peso = peso;
    return d;
}

// One expectation: sex, age, flag (blank, `G`, `A` or an unknown letter), nutrient caption,
// expected reference text and expected note. `nota` defaults to empty, so most rows leave it out.
struct CasoRiferimento {
    const char* sesso;
    int eta;
    const char* allGrav;
    const char* nutriente;
    const char* testo;
    const char* nota = "";
};

// Boundaries are paired on purpose: women 49 against 50, men 59 against 60, iron at 12 against 15,
// zinc at 17 against 18. An empty sex or an unknown flag such as `X` gives no calcium text at all.
// A man flagged `G` gets 60 mg of vitamin C, not the 70 mg given to a pregnant woman.
const CasoRiferimento kRiferimenti[] = {
    {"M", 45, " ", "CALCIO", "L.A.R.N. : 800 mg"},
    {"F", 45, " ", "CALCIO", "L.A.R.N. : 800 mg"},
    {"F", 55, " ", "CALCIO", "L.A.R.N. : 1200-1500(*) mg", kNotaCalcio},
    {"F", 50, " ", "CALCIO", "L.A.R.N. : 1200-1500(*) mg", kNotaCalcio},
    {"F", 49, " ", "CALCIO", "L.A.R.N. : 800 mg"},
    {"F", 55, "G", "CALCIO", "L.A.R.N. : 1200 mg"},
    {"M", 59, " ", "CALCIO", "L.A.R.N. : 800 mg"},
    {"M", 60, " ", "CALCIO", "L.A.R.N. : 1000 mg"},
    {"M", 0, " ", "CALCIO", "L.A.R.N. : 600 mg"},
    {"M", 2, " ", "CALCIO", "L.A.R.N. : 800 mg"},
    // Pregnancy and lactation take their column whatever the age.
    {"F", 30, "G", "VITAMINA C", "L.A.R.N. : 70 mg"},
    {"F", 16, "G", "VITAMINA C", "L.A.R.N. : 70 mg"},
    {"F", 30, "A", "VITAMINA C", "L.A.R.N. : 90 mg"},
    {"M", 30, "G", "VITAMINA C", "L.A.R.N. : 60 mg"},
    {"F", 12, " ", "FERRO", "L.A.R.N. : 12/18(*) mg", kNotaFerro},
    {"F", 15, " ", "FERRO", "L.A.R.N. : 18 mg"},
    {"M", 12, " ", "FERRO", "L.A.R.N. : 12 mg"},
    {"F", 12, "A", "FERRO", "L.A.R.N. : 18 mg"},
    // Cells printed with an extra blank.
    {"F", 5, " ", "POTASSIO", "L.A.R.N. :  1100 mg"},
    {"M", 5, " ", "POTASSIO", "L.A.R.N. : 1100 mg"},
    {"F", 4, " ", "CALCIO", "L.A.R.N. :  800 mg"},
    {"F", 6, " ", "FOSFORO", "L.A.R.N. :  800 mg"},
    {"M", 17, " ", "ZINCO", "L.A.R.N. : 9 mg"},
    {"M", 18, " ", "ZINCO", "L.A.R.N. : 10 mg"},
    {"F", 1, " ", "VITAMINA D", "L.A.R.N. : 10-25 µg"},
    {"M", 70, " ", "VITAMINA B1", "L.A.R.N. : 0,8 mg"},
    {"F", 30, "G", "VITAMINA A", "L.A.R.N. : 700 µg RE"},
    {"", 45, " ", "CALCIO", ""},
    {"F", 45, "X", "CALCIO", ""},
    // RDA-USA.
    {"M", 16, " ", "MAGNESIO", "RDA-USA : 400 mg"},
    {"F", 16, " ", "MAGNESIO", "RDA-USA : 300 mg"},
    {"F", 16, "G", "MAGNESIO", "RDA-USA : 320 mg"},
    {"F", 40, "A", "MAGNESIO", "RDA-USA : 355 mg"},
    {"M", 0, " ", "MAGNESIO", "RDA-USA : 40 mg"},
    {"M", 1, " ", "MAGNESIO", "RDA-USA : 60 mg"},
    {"F", 30, " ", "VITAMINA E", "RDA-USA : 8 mg TE"},
    {"F", 30, "A", "VITAMINA E", "RDA-USA : 12 mg TE"},
    {"M", 24, " ", "VITAMINA K", "RDA-USA : 70 µg"},
    {"M", 25, " ", "VITAMINA K", "RDA-USA : 80 µg"},
    // Sodium by age only.
    {"F", 0, " ", "SODIO", ""},
    {"M", 1, " ", "SODIO", "RDA-USA : 225 mg"},
    {"F", 2, "G", "SODIO", "RDA-USA : 300 mg"},
    {"M", 5, " ", "SODIO", "RDA-USA : 300 mg"},
    {"M", 6, " ", "SODIO", "RDA-USA : 400 mg"},
    {"F", 9, " ", "SODIO", "RDA-USA : 400 mg"},
    {"", 10, " ", "SODIO", "RDA-USA : 500 mg"},
    // Children of 1 to 10 years against everybody else.
    {"M", 5, " ", "FIBRA", "L.A.R.N. : 0,5 gr/Kg di peso corporeo"},
    {"F", 10, " ", "FIBRA", "L.A.R.N. : 0,5 gr/Kg di peso corporeo"},
    {"F", 11, " ", "FIBRA", "L.A.R.N. : 30 Gr"},
    {"M", 0, " ", "FIBRA", "L.A.R.N. : 30 Gr"},
    {"M", 1, " ", "COLESTEROLO", "L.A.R.N. 100mg/1000Kcal"},
    {"F", 45, " ", "COLESTEROLO", "L.A.R.N. < 300 mg"},
    {"F", 45, " ", "CROMO", "L.A.R.N. : 0,05-0,2 mg"},
    {"M", 3, " ", "FLUORO", "L.A.R.N. : 1500-4000 µg"},
    {"F", 60, "A", "BIOTINA", "L.A.R.N. : 15-100 µg"},
    {"M", 45, " ", "LISINA", ""},
    {"M", 45, " ", "A-TOCOFEROLO", ""},
    {"M", 45, " ", "ACGPI/ACGS", ""},
};

TEST(RiferimentoFocus, TestoENotaPerPaziente)
{
    for (const CasoRiferimento& c : kRiferimenti) {
        // The flag is quoted so that a blank flag stays visible in the failure trace.
        SCOPED_TRACE(std::string(c.sesso) + " " + std::to_string(c.eta) + " '" + c.allGrav + "' " + c.nutriente);
        const Nutriente& n = N(c.nutriente);
        EXPECT_EQ(TestoRiferimento(n, c.eta, c.sesso, c.allGrav), c.testo);
        EXPECT_EQ(NotaRiferimento(n, c.eta, c.sesso, c.allGrav), c.nota);
    }
}

// The value row keeps two decimals with a comma: 612.345 prints as 612,35 and 0.004 as 0,00. The
// nutrient's unit follows the number, except for the ratio, which reads "Rapporto" and has no
// unit. A missing value prints "dato non disponibile".
TEST(RiferimentoFocus, RigaValoreEColoreDelGruppo)
{
    const struct {
        const char* nutriente;
        std::optional<double> valore;
        const char* riga;
        ColoreRgb colore;
    } casi[] = {
        {"CALCIO", 800, "Valore Medio Giornaliero = 800,00 mg", {128, 0, 128}},
        {"IODIO", 1.5, "Valore Medio Giornaliero = 1,50 µg", {128, 0, 128}},
        {"VITAMINA A", 612.345, "Valore Medio Giornaliero = 612,35 µg RE", {0, 64, 0}},
        {"VITAMINA B12", 0.004, "Valore Medio Giornaliero = 0,00 µg", {0, 64, 0}},
        {"TRIPTOFANO", 1234.5, "Valore Medio Giornaliero = 1234,50 mg", {0, 0, 128}},
        {"PROTEINE ANIMALI", 41.2, "Valore Medio Giornaliero = 41,20 Gr", {128, 0, 0}},
        {"ACGPI/ACGS", 0.456, "Rapporto Medio Giornaliero = 0,46", {128, 0, 0}},
        {"ACGPI/ACGS", std::nullopt, "Rapporto Medio Giornaliero = dato non disponibile", {128, 0, 0}},
        {"CROMO", std::nullopt, "Valore Medio Giornaliero = dato non disponibile", {128, 0, 128}},
    };
    const DatiFocus dati = Paziente(45, "M", 2000);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nutriente);
        const RisultatoFocus r = RisultatoNutriente(N(c.nutriente), dati, c.valore);
        EXPECT_EQ(r.titolo, c.nutriente);
        EXPECT_EQ(r.valore, c.riga);
        // The channels are compared as tuples of references, so `ColoreRgb` needs no equality
        // operator.
        EXPECT_EQ(std::tie(r.colore.r, r.colore.g, r.colore.b), std::tie(c.colore.r, c.colore.g, c.colore.b));
    }
}

TEST(RiferimentoFocus, PulsantiPerGruppo)
{
    // Indexed by the enum's integer value, so this array holds four groups with values 0 to 3. The
    // expected counts add up to 55 nutrients.
    int conti[4] = {};
    for (const Nutriente& n : Nutrienti())
        ++conti[static_cast<int>(n.gruppo)];
    EXPECT_EQ(conti[static_cast<int>(GruppoNutriente::Macro)], 8);
    EXPECT_EQ(conti[static_cast<int>(GruppoNutriente::Minerali)], 14);
    EXPECT_EQ(conti[static_cast<int>(GruppoNutriente::Vitamine)], 15);
    EXPECT_EQ(conti[static_cast<int>(GruppoNutriente::Aminoacidi)], 18);
}

// The patient and the day's balanced totals on a print-table row.
struct Testata {
    const char* sesso = "M";
    int eta = 45;
    const char* allGrav = " ";
    // Grams of protein, carbohydrate and fat. They feed the energy figure 4·p + 3.9·g + 9·l, so
    // the defaults give 280 + 975 + 540 = 1795 kcal.
    double p = 70, g = 250, l = 60;
};

// `s` comes from `SessioneProva`. Food figures are inserted into `s.riferimento`, while plan rows
// and the header go into `s.lavoro`.
class Focus : public ::testing::Test, public prova::SessioneProva<> {
protected:
    Focus()
    {
        // Calcium, iron and the fatty acids per 100 g; ZZ09 was never measured.
        Alimento("ZZ01", {{"Calcio", 120}, {"Ferro", 2}, {"AcidiGrassiPoliInsaturi", 10}, {"AcidiGrassiSaturi", 5}});
        // Saturated fat 0 means a plan made only of ZZ02 has a zero denominator, which gives no
        // ratio in `RapportoPoliinsaturiSaturi`.
        Alimento("ZZ02", {{"Calcio", 50}, {"Ferro", 1}, {"AcidiGrassiPoliInsaturi", 4}, {"AcidiGrassiSaturi", 0}});
        // The tests expect this calcium figure to add nothing and to be counted as missing, while
        // the iron figure of 3 is summed.
        Alimento("ZZ09", {{"Calcio", 9999}, {"Ferro", 3}});
        // Both B6 columns are filled with different numbers, so the results show which one is
        // read: `RisVitaminaB6` comes out as 2.
        Alimento("ZZ10", {{"Piridossina", 2}, {"VitaminaB6", 7}, {"Cistina", 30}, {"Tocoferolo", 4}, {"Fibra", 6}});
    }

    // Column names are spliced into the SQL and the values are bound. Parameter 1 is the code, and
    // figure i binds at i + 2. Columns that are not listed stay unset.
    void Alimento(const char* codice, const std::vector<std::pair<std::string, double>>& figure)
    {
        std::string colonne = "CodiceAlimento", segnaposto = "?";
        for (const auto& f : figure) {
            colonne += ", " + f.first;
            segnaposto += ", ?";
        }
        SQLite::Statement q(*s.riferimento, "INSERT INTO alimenti (" + colonne + ") VALUES (" + segnaposto + ")");
        q.bind(1, codice);
        for (size_t i = 0; i < figure.size(); ++i)
            q.bind(static_cast<int>(i + 2), figure[i].second);
        q.exec();
    }

    // A composite dish: one row per component, grammi1..12 = passo × level.
    void Composto(const char* codice, const std::vector<std::pair<const char*, double>>& componenti)
    {
        // `prgcomp` numbers the components from 1 in the order given.
        int prg = 0;
        for (const auto& [componente, passo] : componenti) {
            SQLite::Statement q(*s.riferimento,
                                "INSERT INTO AlimentiComposti (CodiceComposto, prgcomp, CodiceComponente, grammi1, "
                                "grammi2, grammi3, grammi4, grammi5, grammi6, grammi7, grammi8, grammi9, grammi10, "
                                "grammi11, grammi12) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            q.bind(1, codice);
            q.bind(2, ++prg);
            q.bind(3, componente);
            // Levels 1 to 12 bind placeholders 4 to 15. A step of 50 fills 50, 100, …, 600.
            for (int k = 1; k <= 12; ++k)
                q.bind(3 + k, passo * k);
            q.exec();
        }
    }

    // The patient header is repeated on every row, and `LeggiDatiFocus` takes it from the last
    // day, as `TestataDallUltimoGiorno` shows.
    void Riga(int giorno, const char* codice, double grammi, int pasto = 3, const Testata& t = {})
    {
        prova::InserisciRigaStampa(*s.lavoro, {.giorno = giorno, .codice = codice, .grammi = grammi, .pasto = pasto,
                                               .sesso = t.sesso, .eta = t.eta, .allGrav = t.allGrav, .protidi = t.p,
                                               .glucidi = t.g, .lipidi = t.l});
    }

    DatiFocus Dati()
    {
        const auto d = LeggiDatiFocus(*s.lavoro);
        // An empty print table gives no plan. Throwing here makes a test that forgot its rows fail
        // at once.
        if (!d)
            throw std::runtime_error("nessun piano");
        return *d;
    }

    // Re-reads the header on each call, so it always sees the rows present at that moment.
    std::optional<double> Bromat(std::string_view campo) { return Calcola_Bromat(*s.lavoro, *s.riferimento, Dati(), campo); }
};

TEST_F(Focus, SenzaPianoNonSiApre)
{
    EXPECT_FALSE(LeggiDatiFocus(*s.lavoro));
}

TEST_F(Focus, TestataDallUltimoGiorno)
{
    // Days 1 to 6 carry the default header and only day 7 differs, so every expected field can
    // only come from day 7: 320 + 780 + 450 = 1550 kcal.
    for (int d = 1; d <= 6; ++d)
        Riga(d, "ZZ01", 100);
    Riga(7, "ZZ01", 100, 3, {"F", 33, "G", 80, 200, 50});
    const DatiFocus d = Dati();
    EXPECT_EQ(d.Day_Focus, 7);
    EXPECT_EQ(d.Eta_Focus, 33);
    EXPECT_EQ(d.Sesso_Focus, "F");
    EXPECT_EQ(d.AllGrav, "G");
    EXPECT_DOUBLE_EQ(d.Calorie_Focus, 4 * 80 + 3.9 * 200 + 9 * 50);
}

TEST_F(Focus, MediaGiornalieraDelCalcio)
{
    // 600 + 200 mg a day for a week, meals and free foods alike: 5600 mg.
    for (int d = 1; d <= 7; ++d) {
        // Meal numbers 1, 6 and 5 are summed alike. ZZ01 gives (300 + 200) × 1,2 = 600 mg and ZZ02
        // gives 400 × 0,5 = 200 mg.
        Riga(d, "ZZ01", 300, 1);
        Riga(d, "ZZ01", 200, 6);
        Riga(d, "ZZ02", 400, 5);
        Riga(d, "ZZ09", 150, 3); // unknown calcium: adds nothing
        Riga(d, "QQ99", 500, 3); // not in the food table: adds nothing
    }
    const DatiFocus dati = Dati();
    const RisultatoFocus r = RisultatoNutriente(N("CALCIO"), dati, Bromat("calcio"));
    EXPECT_EQ(r.valore, "Valore Medio Giornaliero = 800,00 mg");
    // The default header (a man of 45 with no flag) selects the 800 mg cell.
    EXPECT_EQ(r.riferimento, "L.A.R.N. : 800 mg");
    EXPECT_EQ(r.nota, "");
    // Iron of the same week: (5 × 2 + 4 × 1 + 1,5 × 3) mg a day.
    EXPECT_NEAR(*Bromat("ferro"), 18.5, 1e-9);
}

TEST_F(Focus, CompostiPerLivello)
{
    // Level k of ZC01: ZZ01 up to 50·k g, then 5·k g of ZZ02; QQ98 is unknown.
    Composto("ZC01", {{"ZZ01", 50}, {"ZZ02", 5}, {"QQ98", 10}});
    Alimento("ZC01", {{"Calcio", 5000}}); // the dish's own figure is not used
    const struct {
        double grammi;
        double calcio;
    } casi[] = {
        {120, 120 * 1.2 + 15 * 0.5}, // level 3
        {100, 100 * 1.2 + 10 * 0.5}, // exactly the second level
        {30, 30 * 1.2 + 5 * 0.5},    // first level
        {700, 700 * 1.2 + 60 * 0.5}, // above every level: the twelfth
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.grammi);
        // Each case starts from an empty table, so one single-day row is the whole average.
        s.lavoro->exec("DELETE FROM dietastampa");
        // Lower case on purpose: the dish code must still match ZC01.
        Riga(1, "zc01", c.grammi);
        EXPECT_NEAR(*Bromat("Calcio"), c.calcio, 1e-9);
    }
}

TEST_F(Focus, RapportoPoliinsaturiSaturi)
{
    // 40 g over 15 g in two days: the ratio is not divided by the days.
    Riga(1, "ZZ01", 200);
    Riga(2, "ZZ01", 100);
    Riga(2, "ZZ02", 250);
    EXPECT_NEAR(*Bromat(CampoRapporto), 40.0 / 15, 1e-9);
    EXPECT_EQ(RigaValore(N("ACGPI/ACGS"), Bromat(CampoRapporto)), "Rapporto Medio Giornaliero = 2,67");

    // Only ZZ02 is left: saturated fat sums to 0, so there is no ratio.
    s.lavoro->exec("DELETE FROM dietastampa");
    Riga(1, "ZZ02", 250);
    EXPECT_FALSE(Bromat(CampoRapporto));
    EXPECT_EQ(RigaValore(N("ACGPI/ACGS"), Bromat(CampoRapporto)), "Rapporto Medio Giornaliero = dato non disponibile");
}

TEST_F(Focus, TuttiIRisultatiInsieme)
{
    for (int d = 1; d <= 3; ++d) {
        // ZZ01 totals 600 g over 3 days, so calcium is 720 / 3 = 240 mg. The fatty acids give 60 g
        // over 30 g, a ratio of 2.
        Riga(d, "ZZ01", 100.0 * d);
        Riga(d, "ZZ10", 100);
    }
    const auto tutti = CalcolaFocus(*s.lavoro, *s.riferimento, Dati());
    EXPECT_EQ(tutti.size(), Nutrienti().size());
    for (const Nutriente& n : Nutrienti()) {
        SCOPED_TRACE(n.nome);
        // Map keys are "Ris" plus `nome`, not the caption, so the ratio's key becomes
        // `RisACGPI_ACGS`.
        const auto it = tutti.find("Ris" + std::string(n.nome));
        ASSERT_NE(it, tutti.end());
        // Every map entry must equal what `Calcola_Bromat` gives for that single field, including
        // an empty value.
        EXPECT_EQ(it->second, Bromat(n.campo));
    }
    const struct {
        const char* chiave;
        double valore;
    } attesi[] = {
        {"RisCalcio", 600 * 1.2 / 3},
        {"RisFerro", 600 * 0.02 / 3},
        {"RisACGPI_ACGS", 2},
        {"RisVitaminaB6", 2}, // from piridossina
        {"RisCisteina", 30},
        {"RisATocoferolo", 4},
        {"RisFibra", 6},
    };
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.chiave);
        ASSERT_TRUE(tutti.at(a.chiave));
        EXPECT_NEAR(*tutti.at(a.chiave), a.valore, 1e-9);
    }
    // Neither food has lysine: no average at all, not an intake of 0.
    EXPECT_FALSE(tutti.at("RisLisina"));
}

TEST_F(Focus, OgniCampoEUnaColonnaDegliAlimenti)
{
    std::vector<std::string> colonne;
    for (const std::string& c : ColonneTabella(*s.riferimento, "alimenti"))
        colonne.push_back(Maiuscolo(c));
    for (const Nutriente& n : Nutrienti()) {
        // The ratio field is computed from two columns and has no column of its own.
        if (n.campo == CampoRapporto)
            continue;
        EXPECT_NE(std::find(colonne.begin(), colonne.end(), Maiuscolo(n.campo)), colonne.end()) << n.campo;
    }
}

TEST(RiepilogoFocus, RiferimentoLettoInCifre)
{
    using R = RiferimentoNumerico;
    // 2150 kcal and 25 kg drive the two derived cells: 100 mg per 1000 kcal becomes a 215 mg
    // limit, and 0,5 g/kg becomes 12,5 g.
    const DatiFocus dati = Paziente(5, "M", 2150, 25);
    const struct {
        const char* cella;
        R::Tipo tipo;
        double minimo, massimo;
    } casi[] = {
        {"800 mg", R::Valore, 800, 800},
        {"1,2 mg", R::Valore, 1.2, 1.2},
        {"700 µg RE", R::Valore, 700, 700},
        {"8 mg TE", R::Valore, 8, 8},
        {"0,05-0,2 mg", R::Intervallo, 0.05, 0.2},
        {"1200-1500(*) mg", R::Intervallo, 1200, 1500},
        {"12/18(*) mg", R::Intervallo, 12, 18},
        {"0-10 µg", R::Intervallo, 0, 10},
        {"< 300 mg", R::Limite, 0, 300},
        {"100mg/1000Kcal", R::Limite, 0, 215},
        {"0,5 gr/Kg di peso corporeo", R::Valore, 12.5, 12.5},
        {"30 Gr", R::Valore, 30, 30},
        {"", R::Nessuno, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cella);
        // Decimal commas are read, "(*)" is ignored, "-" and "/" both make an interval, and "<"
        // makes a limit from 0.
        const R r = LeggiRiferimento(c.cella, dati);
        EXPECT_EQ(r.tipo, c.tipo);
        EXPECT_NEAR(r.minimo, c.minimo, 1e-9);
        EXPECT_NEAR(r.massimo, c.massimo, 1e-9);
    }
    // Without the energy or the weight there is nothing to compare with.
    EXPECT_EQ(LeggiRiferimento("100mg/1000Kcal", Paziente(5, "M", 0, 25)).tipo, R::Nessuno);
    EXPECT_EQ(LeggiRiferimento("0,5 gr/Kg di peso corporeo", Paziente(5, "M", 2000, 0)).tipo, R::Nessuno);
}

TEST(RiepilogoFocus, SoglieDellaValutazione)
{
    using R = RiferimentoNumerico;
    using C = ClasseRiepilogo;
    // Percentages are taken against the minimum, or against the maximum when the minimum is 0 or
    // the reference is a limit.
    const R valore{R::Valore, 800, 800}, intervallo{R::Intervallo, 1200, 1500}, daZero{R::Intervallo, 0, 10},
        limite{R::Limite, 0, 300};
    const struct {
        const char* caso;
        std::optional<double> media;
        bool completa;
        R rif;
        std::optional<double> percentuale;
        C classe;
    } casi[] = {
        {"sotto il 70%", 559.9, true, valore, 69.9875, C::Sotto},
        {"al 70%", 560, true, valore, 70, C::Adeguato},
        {"al 200%", 1600, true, valore, 200, C::Adeguato},
        {"oltre il 200%", 1601, true, valore, 200.125, C::Sopra},
        {"intervallo: 70% del minimo", 840, true, intervallo, 70, C::Adeguato},
        {"intervallo: sotto", 839, true, intervallo, 839.0 / 12, C::Sotto},
        {"intervallo: al massimo", 1500, true, intervallo, 125, C::Adeguato},
        {"intervallo: oltre il massimo", 1501, true, intervallo, 1501.0 / 12, C::Sopra},
        {"da zero: sul massimo", 2.5, true, daZero, 25, C::Adeguato},
        {"limite rispettato", 300, true, limite, 100, C::Adeguato},
        {"limite superato", 301, true, limite, 301.0 / 3, C::Sopra},
        {"dati mancanti: sotto diventa incerto", 100, false, valore, 12.5, C::Incerta},
        {"dati mancanti: adeguato diventa incerto", 800, false, valore, 100, C::Incerta},
        {"dati mancanti: sopra resta sopra", 2000, false, valore, 250, C::Sopra},
        {"senza media", std::nullopt, true, valore, std::nullopt, C::Incerta},
        {"senza riferimento", 12, true, R{}, std::nullopt, C::Nessuna},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const Valutazione v = Valuta(c.media, c.completa, c.rif);
        ASSERT_EQ(v.percentuale.has_value(), c.percentuale.has_value());
        if (c.percentuale) {
            EXPECT_NEAR(*v.percentuale, *c.percentuale, 1e-9);
        }
        EXPECT_EQ(v.classe, c.classe);
    }
}

TEST_F(Focus, RiepilogoComeIPulsanti)
{
    // ZZ09 has no calcium figure, QQ99 is missing from the food table.
    for (int d = 1; d <= 7; ++d) {
        // A woman of 55 with no flag, so calcium uses the starred 1200-1500 cell together with its
        // note.
        Riga(d, "ZZ01", 300, 1, {"F", 55});
        Riga(d, "ZZ02", 400, 5, {"F", 55});
        Riga(d, "ZZ09", 150, 3, {"F", 55});
        Riga(d, "QQ99", 500, 3, {"F", 55});
        // Zero grams keep ZZ10 out of the four foods counted in `alimenti`.
        Riga(d, "ZZ10", 0, 3, {"F", 55}); // no grams: nothing it lacks matters
    }
    const DatiFocus dati = Dati();
    const RiepilogoFocus r = CalcolaRiepilogo(*s.lavoro, *s.riferimento, dati);
    ASSERT_EQ(r.voci.size(), Nutrienti().size());
    for (size_t i = 0; i < r.voci.size(); ++i) {
        const VoceRiepilogo& v = r.voci[i];
        SCOPED_TRACE(v.nutriente->nome);
        // Entries follow the order of `Nutrienti()` and point into it.
        EXPECT_EQ(v.nutriente, &Nutrienti()[i]);
        EXPECT_EQ(v.media.valore, Bromat(v.nutriente->campo));
        // The popup's reference line is the summary's cell behind its prefix.
        const std::string riga = RisultatoNutriente(*v.nutriente, dati, v.media.valore).riferimento;
        // Each entry fills either the LARN cell or the RDA cell, and the popup line carries that
        // cell after its own prefix.
        const std::string& cella = v.larn.empty() ? v.rda : v.larn;
        EXPECT_TRUE(riga.empty() ? cella.empty() : riga.ends_with(cella)) << riga << " / " << cella;
        EXPECT_EQ(v.media.alimenti, 4);
    }
    auto voce = [&](const char* didascalia) {
        return *std::find_if(r.voci.begin(), r.voci.end(),
                             [&](const VoceRiepilogo& v) { return v.nutriente->didascalia == didascalia; });
    };
    // (300 × 1,2 + 400 × 0,5) mg a day, a lower bound: two foods say nothing.
    const VoceRiepilogo calcio = voce("CALCIO");
    // 360 + 200 mg, divided by the 1200 mg minimum, is 46,7%. It prints as "≥ 47 %" and is rated
    // uncertain, because missing data could still raise it.
    EXPECT_NEAR(*calcio.media.valore, 560, 1e-9);
    EXPECT_EQ(calcio.media.senzaDato, 2);
    EXPECT_EQ(TestoMedia(calcio), "≥ 560,00");
    EXPECT_EQ(calcio.larn, "1200-1500(*) mg");
    EXPECT_EQ(calcio.rda, "");
    EXPECT_EQ(TestoPercentuale(calcio), "≥ 47 %");
    EXPECT_EQ(calcio.valutazione.classe, ClasseRiepilogo::Incerta);
    EXPECT_EQ(TestoSenzaDato(calcio), "2 su 4");
    EXPECT_EQ(calcio.nota, kNotaCalcio);
    // Iron: ZZ09 has it, QQ99 does not.
    const VoceRiepilogo ferro = voce("FERRO");
    // Iron is 6 + 2 + 4,5 mg a day. Only QQ99 lacks a figure.
    EXPECT_EQ(TestoMedia(ferro), "≥ 14,50");
    EXPECT_EQ(TestoSenzaDato(ferro), "1 su 4");
    // The ratio of partial sums is only an estimate.
    const VoceRiepilogo rapporto = voce("ACGPI/ACGS");
    // Polyunsaturated fat is 30 + 16 g and saturated fat is 15 + 0 g. A ratio gets no percentage
    // and no unit.
    EXPECT_EQ(TestoMedia(rapporto), "≈ 3,07"); // 46 g over 15 g a day
    EXPECT_EQ(rapporto.valutazione.classe, ClasseRiepilogo::Nessuna);
    EXPECT_EQ(TestoPercentuale(rapporto), "");
    EXPECT_EQ(rapporto.unita, "");
    // Nobody measured magnesium of these foods: no figure at all.
    const VoceRiepilogo magnesio = voce("MAGNESIO");
    EXPECT_EQ(magnesio.media.senzaDato, 4);
    EXPECT_EQ(TestoMedia(magnesio), "dato non disponibile");
    // The RDA cell is still shown even though there is no average to rate against it.
    EXPECT_EQ(magnesio.rda, "280 mg");
    EXPECT_EQ(magnesio.valutazione.classe, ClasseRiepilogo::Incerta);
    EXPECT_FALSE(magnesio.valutazione.percentuale);
}

TEST_F(Focus, RiepilogoConDatiCompleti)
{
    // A 5-year-old boy of 20 kg on 2000 kcal: references on his weight and energy.
    Alimento("ZZ20", {{"Calcio", 200}, {"Ferro", 1}, {"Fibra", 3}, {"Colesterolo", 50}, {"Magnesio", 40}});
    for (int d = 1; d <= 2; ++d)
        Riga(d, "ZZ20", 500, 3, {"M", 5, " ", 100, 300, 50});
    // `Riga` has no weight field, so the weight is set on every row afterwards.
    s.lavoro->exec("UPDATE dietastampa SET Peso = 20");
    const RiepilogoFocus r = CalcolaRiepilogo(*s.lavoro, *s.riferimento, Dati());
    // 4 × 100 + 3,9 × 300 + 9 × 50 = 2020 kcal, so the cholesterol limit is 202 mg and 250 mg is
    // 124%, which is above. The fibre reference is 0,5 × 20 = 10 g, so 15 g is 150%.
    EXPECT_NEAR(r.dati.Calorie_Focus, 400 + 1170 + 450, 1e-9);
    const struct {
        const char* didascalia;
        const char* media;
        const char* larn;
        const char* rda;
        const char* percentuale;
        ClasseRiepilogo classe;
    } attesi[] = {
        {"CALCIO", "1000,00", "800 mg", "", "125 %", ClasseRiepilogo::Adeguato},
        {"FERRO", "5,00", "9 mg", "", "56 %", ClasseRiepilogo::Sotto},
        {"MAGNESIO", "200,00", "", "120 mg", "167 %", ClasseRiepilogo::Adeguato},
        {"FIBRA", "15,00", "0,5 gr/Kg di peso corporeo (10 Gr)", "", "150 %", ClasseRiepilogo::Adeguato},
        {"COLESTEROLO", "250,00", "100mg/1000Kcal (202 mg)", "", "124 %", ClasseRiepilogo::Sopra},
        {"SODIO", "dato non disponibile", "", "300 mg", "", ClasseRiepilogo::Incerta},
        {"LISINA", "dato non disponibile", "", "", "", ClasseRiepilogo::Nessuna},
    };
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.didascalia);
        const auto v = std::find_if(r.voci.begin(), r.voci.end(),
                                    [&](const VoceRiepilogo& x) { return x.nutriente->didascalia == a.didascalia; });
        ASSERT_NE(v, r.voci.end());
        EXPECT_EQ(TestoMedia(*v), a.media);
        EXPECT_EQ(v->larn, a.larn);
        EXPECT_EQ(v->rda, a.rda);
        // Percentages are rounded to whole numbers: iron is 5 / 9 = 55,6%, printed as 56 % and
        // rated below 70%.
        EXPECT_EQ(TestoPercentuale(*v), a.percentuale);
        EXPECT_EQ(v->valutazione.classe, a.classe);
    }
}

} // namespace
} // namespace alvora
