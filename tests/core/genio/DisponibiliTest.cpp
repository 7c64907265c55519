/*
 * Tests CostruisciDisponibili, which fills the working table alimentidisponibili from the
 * reference foods, the user's preferenze and esclusioni lists, the patient's stored pathologies
 * and the session state. Each test seeds rows with the fixture helpers and the inherited
 * AlimentoPatologia, RiduzionePatologia and PrescriviAlimento, then builds for a month. It reads
 * the result back by counting a food's rows or reading a field of its first row. Messages shown
 * during a build are recorded in avvisi.messaggi, which tests check for emptiness or an exact
 * text.
 */
#include "core/app/Sessione.h"
#include "core/genio/Disponibili.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <vector>

namespace alvora {
namespace {

// A session whose association tables hold only the rows of each test.
class Disponibili : public ::testing::Test, public prova::SessioneProva<> {
protected:
    // Sets the state fields that several rules read, so each test only changes the fields it is
    // about.
    Disponibili()
    {
        // Both association tables live in the reference database. Without emptying them, the
        // shipped pathology rules and reductions would add or remove foods in every test.
        s.riferimento->exec("DELETE FROM alimentipatologia; DELETE FROM riduzionixpatologie;");
        s.stato.CalorieTotali = 1800;
        s.stato.Sesso = "M";
        s.stato.Eta = 40;
        s.stato.CodiceTipoDieta = 2;
    }
    // Order matters: several rules below look only at the first stored pathology that has a rule
    // or reduction rows.
    void Patologie(const std::vector<int>& codici) { prova::PatologieMemorizzate(s, codici); }
    // Appends a food or category code to a user list in the working database. The table name goes
    // into the SQL text, while the code is bound.
    void Lista(const char* tabella, const char* alimento)
    {
        SQLite::Statement q(*s.lavoro, std::string("INSERT INTO ") + tabella + " (CodiceAlimento) VALUES (?)");
        q.bind(1, alimento);
        q.exec();
    }
    // Season months are inclusive. An end above 12 wraps past December: 11 to 14 admits months 11,
    // 12, 1 and 2. suRichiesta 'S' marks the food as on request.
    void Stagione(const char* alimento, int inizio, int fine, const char* suRichiesta = "N")
    {
        SQLite::Statement q(*s.riferimento, "UPDATE Alimenti SET InizioStagione = ?, FineStagione = ?, surichiesta = ? "
                                            "WHERE CodiceAlimento = ?");
        q.bind(1, inizio);
        q.bind(2, fine);
        q.bind(3, suRichiesta);
        q.bind(4, alimento);
        q.exec();
    }
    // A food can have more than one row, as a prescription of an already available food shows, so
    // this is a count rather than a yes or no.
    int Righe(const char* alimento)
    {
        SQLite::Statement q(*s.lavoro, "SELECT count(*) FROM alimentidisponibili WHERE CodiceAlimento = ?");
        q.bind(1, alimento);
        q.executeStep();
        return q.getColumn(0).getInt();
    }
    // Counts the rows of a whole category by the first two characters of the code.
    int RighePrefisso(const char* prefisso)
    {
        SQLite::Statement q(*s.lavoro, "SELECT count(*) FROM alimentidisponibili WHERE substr(CodiceAlimento, 1, 2) = ?");
        q.bind(1, prefisso);
        q.executeStep();
        return q.getColumn(0).getInt();
    }
    // A field of the first row of a food; -1 when the food is not available.
    double Campo(const char* alimento, const char* campo)
    {
        // ORDER BY rowid LIMIT 1 reads the first inserted row when a food appears twice. The field
        // name is pasted into the SQL text.
        SQLite::Statement q(*s.lavoro, std::string("SELECT ") + campo +
                                           " FROM alimentidisponibili WHERE CodiceAlimento = ? ORDER BY rowid LIMIT 1");
        q.bind(1, alimento);
        // The -1 fallback lets a test tell a missing food from a stored zero.
        return q.executeStep() ? q.getColumn(0).getDouble() : -1;
    }
    std::string Testo(const char* alimento, const char* campo)
    {
        SQLite::Statement q(*s.lavoro, std::string("SELECT ") + campo +
                                           " FROM alimentidisponibili WHERE CodiceAlimento = ? ORDER BY rowid LIMIT 1");
        q.bind(1, alimento);
        // The "?" fallback plays the same role for text fields.
        return q.executeStep() ? q.getColumn(0).getString() : "?";
    }
    // Meat and fish whose minimum is not `minimo`.
    int CarneEPesceDiversi(double minimo)
    {
        // Only the CF and PF prefixes are counted, since those are the rows the minimum-quantity
        // rules rewrite. Fruit is checked separately.
        SQLite::Statement q(*s.lavoro, "SELECT count(*) FROM alimentidisponibili "
                                       "WHERE substr(CodiceAlimento, 1, 2) IN ('CF', 'PF') AND QTAMINIMA <> ?");
        q.bind(1, minimo);
        q.executeStep();
        return q.getColumn(0).getInt();
    }
};

// FF03 spans the new year, CN01 runs May to September, FF01 is on request all year and FF04 keeps
// its reference season. So month 3 and month 10 admit neither seasonal food.
TEST_F(Disponibili, StagioneACavalloDellAnno)
{
    Stagione("FF03", 11, 14); // November to February
    Stagione("CN01", 5, 9);
    Stagione("FF01", 1, 12, "S");
    struct Caso {
        int mese;
        int arancia, zucchine;
    };
    // Each case lists the month and the expected row counts. Month 5, for example, gives no FF03
    // row and one CN01 row.
    for (const Caso& c : {Caso{1, 1, 0}, Caso{2, 1, 0}, Caso{3, 0, 0}, Caso{5, 0, 1}, Caso{9, 0, 1}, Caso{10, 0, 0},
                          Caso{11, 1, 0}, Caso{12, 1, 0}}) {
        // The build repeats for every month on the same session, so each build must replace the
        // rows of the previous one rather than add to them.
        CostruisciDisponibili(s, c.mese);
        EXPECT_EQ(Righe("FF03"), c.arancia) << "mese " << c.mese;
        EXPECT_EQ(Righe("CN01"), c.zucchine) << "mese " << c.mese;
        EXPECT_EQ(Righe("FF01"), 0) << "su richiesta, mese " << c.mese;
        EXPECT_EQ(Righe("FF04"), 1) << "tutto l'anno, mese " << c.mese;
    }
    // The template holds the table: dropping it is no failure to report.
    EXPECT_TRUE(avvisi.messaggi.empty());
}

// A missing working table produces exactly one message with the SQLite error text and no icon. The
// build then goes on and creates the rows, with FF02 at the default Frequenza of 1.
TEST_F(Disponibili, TabellaMancanteSegnalataEPoiCostruita)
{
    s.lavoro->exec("DROP TABLE alimentidisponibili");
    CostruisciDisponibili(s, 3);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Alvora");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Nessuna);
    EXPECT_NE(avvisi.messaggi[0].testo.find("no such table"), std::string::npos) << avvisi.messaggi[0].testo;
    EXPECT_EQ(Righe("FF02"), 1);
    EXPECT_EQ(Campo("FF02", "Frequenza"), 1);
}

// PN35 is on request, out of season in January, excluded by the user and linked to pathology 20
// with AlimentoPatologia's default type. Being a preference still keeps one row, but with
// Frequenza 0, while an ordinary food such as PN01 keeps 1.
TEST_F(Disponibili, PreferitoSuRichiestaFuoriStagioneEdEscluso)
{
    Stagione("PN35", 6, 7, "S");
    Lista("preferenze", "PN35");
    Lista("esclusioni", "PN35");
    AlimentoPatologia(20, "PN35");
    Patologie({20});
    CostruisciDisponibili(s, 1);
    EXPECT_EQ(Righe("PN35"), 1);
    EXPECT_EQ(Campo("PN35", "Frequenza"), 0);
    EXPECT_EQ(Campo("PN01", "Frequenza"), 1);
    EXPECT_EQ(Testo("PN35", "surichiesta"), "S"); // the planner's own queries still skip it
}

TEST_F(Disponibili, CategoriaPreferitaPortaTuttiISuoiAlimenti)
{
    // Counts the egg foods in the reference data. The strict > 'UV00' leaves out the category row
    // itself.
    SQLite::Statement suRichiesta(*s.riferimento, "SELECT count(*) FROM Alimenti WHERE CodiceAlimento > 'UV00' "
                                                  "AND CodiceAlimento <= 'UV99'");
    suRichiesta.executeStep();
    const int uova = suRichiesta.getColumn(0).getInt();
    CostruisciDisponibili(s, 3);
    // Without the preference, the on-request eggs are missing, so the count must be below the full
    // one for the later equality to mean something.
    ASSERT_LT(RighePrefisso("UV"), uova); // some eggs are on request
    // Preferring the category code brings in every UV food, on-request ones included.
    Lista("preferenze", "UV00");
    CostruisciDisponibili(s, 3);
    EXPECT_EQ(RighePrefisso("UV"), uova);
    EXPECT_EQ(Righe("UV00"), 0); // the category row itself is no food
}

// Rows of type 'P' act as prescriptions. FF01 and CN02 come in despite the user's exclusions of
// FF01 and of the whole CN00 category, and PN30 comes in with surichiesta reset to N. The
// prescription of pathology 21, which the patient lacks, changes nothing for FF02.
TEST_F(Disponibili, PrescrizioneVinceLEsclusioneDellUtente)
{
    Lista("esclusioni", "FF01");
    Lista("esclusioni", "CN00");
    AlimentoPatologia(20, "FF01", "P");
    AlimentoPatologia(20, "CN02", "P");
    AlimentoPatologia(20, "PN30", "P"); // on request
    AlimentoPatologia(21, "FF02", "P"); // not the patient's
    Patologie({20});
    CostruisciDisponibili(s, 3);
    EXPECT_EQ(Righe("FF01"), 1);
    EXPECT_EQ(Righe("CN02"), 1);
    // Only the prescribed CN02 comes back from the excluded CN category.
    EXPECT_EQ(RighePrefisso("CN"), 1);
    EXPECT_EQ(Righe("PN30"), 1);
    EXPECT_EQ(Testo("PN30", "surichiesta"), "N");
    EXPECT_EQ(Righe("FF02"), 1); // available anyway, and only once
}

// A prescription wins over a whole-category exclusion, not over a rule of the
// patient's on the food itself (an allergy must never be overridden).
TEST_F(Disponibili, PrescrizioneENonControLaRegolaSullAlimento)
{
    // The untyped PN00 row of pathology 84 removes the PN category, and 84's own prescription
    // lifts PN35 back, leaving exactly one PN row.
    AlimentoPatologia(84, "PN00");
    AlimentoPatologia(84, "PN35", "P");
    AlimentoPatologia(84, "PR01", "P");
    // PR01 is prescribed by 84 but carries an untyped row of 41. With both pathologies the food
    // stays out. After 41 is dropped, the prescription lets it in.
    AlimentoPatologia(41, "PR01");
    Patologie({84, 41});
    CostruisciDisponibili(s, 3);
    EXPECT_EQ(Righe("PN35"), 1);
    EXPECT_EQ(RighePrefisso("PN"), 1);
    EXPECT_EQ(Righe("PR01"), 0);
    Patologie({84});
    CostruisciDisponibili(s, 3);
    EXPECT_EQ(Righe("PR01"), 1);
}

TEST_F(Disponibili, PrescrizioneDiUnAlimentoGiaDisponibileLoRaddoppia)
{
    // PrescriviAlimento runs after a build and acts on the rows already there.
    CostruisciDisponibili(s, 3);
    PrescriviAlimento(s, "PN35");
    PrescriviAlimento(s, "FF02");
    EXPECT_EQ(Righe("PN35"), 1);
    EXPECT_EQ(Testo("PN35", "surichiesta"), "N");
    // An already available FF02 gains a second row instead of being merged. The on-request PN35,
    // absent before, gets one row with surichiesta N.
    EXPECT_EQ(Righe("FF02"), 2);
}

// Excluding a category code, whether by the user (CF00) or by a pathology (PF00), removes every
// food with that prefix. A pathology row on a single food removes just that food, so FF02, CC and
// PC foods stay.
TEST_F(Disponibili, EsclusioneDiCategoriaToglieLIntervallo)
{
    Lista("esclusioni", "CF00");
    AlimentoPatologia(20, "PF00");
    AlimentoPatologia(20, "FF01");
    Patologie({20});
    CostruisciDisponibili(s, 3);
    EXPECT_EQ(RighePrefisso("CF"), 0);
    EXPECT_EQ(RighePrefisso("PF"), 0);
    EXPECT_EQ(Righe("FF01"), 0);
    EXPECT_EQ(Righe("FF02"), 1);
    EXPECT_GT(RighePrefisso("CC"), 0);
    EXPECT_GT(RighePrefisso("PC"), 0);
    EXPECT_GT(RighePrefisso("FF"), 0);
}

// Codes 500 to 506 are each tied to one food. For each calorie total, the test expects only the
// code whose band holds CalorieTotali to remove its food.
TEST_F(Disponibili, FasciaEnergeticaConZeroCompreso)
{
    struct Fascia {
        int codice;
        const char* alimento;
    };
    const std::vector<Fascia> fasce{{505, "FF01"}, {500, "FF02"}, {506, "CN02"}, {501, "FL01"},
                                    {502, "UV01"}, {503, "PC12"}, {504, "CC09"}};
    for (const Fascia& f : fasce)
        AlimentoPatologia(f.codice, f.alimento);
    struct Caso {
        double calorie;
        int codice;
    };
    // Zero and negative totals fall in the same band as 1199 (504). The edges read from the cases:
    // 1200 gives 503, 1399 gives 502, 1400 gives 501, 1650 gives 506, 1999 gives 500 and 2000
    // gives 505.
    for (const Caso& c : {Caso{0, 504}, Caso{-10, 504}, Caso{1199, 504}, Caso{1200, 503}, Caso{1399, 502},
                          Caso{1400, 501}, Caso{1650, 506}, Caso{1999, 500}, Caso{2000, 505}}) {
        s.stato.CalorieTotali = c.calorie;
        CostruisciDisponibili(s, 3);
        for (const Fascia& f : fasce)
            EXPECT_EQ(Righe(f.alimento), f.codice == c.codice ? 0 : 1) << c.calorie << " kcal, " << f.alimento;
    }
}

// The first build, with diet type 1 and both fast flags, removes the foods of 361, 360 and 351 but
// keeps CN02 of 359. It also keeps PN30, which 360 prescribes.
TEST_F(Disponibili, OpzioniTipoDiDietaECodiciPseudoPatologici)
{
    AlimentoPatologia(361, "FF01");
    AlimentoPatologia(360, "FF02");
    AlimentoPatologia(360, "PN30", "P");
    AlimentoPatologia(359, "CN02");
    AlimentoPatologia(362, "FL01");
    AlimentoPatologia(363, "UV01");
    AlimentoPatologia(11, "PC12");
    AlimentoPatologia(351, "CC09"); // slimming diet
    s.stato.CodiceTipoDieta = 1;
    s.stato.DietaFastHard = s.stato.DietaFastSoft = 'S'; // both, unlike the insertion check
    CostruisciDisponibili(s, 3);
    EXPECT_EQ(Righe("FF01"), 0);
    EXPECT_EQ(Righe("FF02"), 0);
    EXPECT_EQ(Righe("PN30"), 1);
    EXPECT_EQ(Righe("CN02"), 1);
    EXPECT_EQ(Righe("CC09"), 0);

    // Four more flags and diet type 2 remove the foods of 359, 362, 363 and 11. The food of 351
    // returns, since its code no longer applies.
    s.stato.DietaEconomica = s.stato.Cancro = s.stato.Omeop = s.stato.OssOz = 'S';
    s.stato.CodiceTipoDieta = 2;
    CostruisciDisponibili(s, 3);
    for (const char* alimento : {"CN02", "FL01", "UV01", "PC12"})
        EXPECT_EQ(Righe(alimento), 0) << alimento;
    EXPECT_EQ(Righe("CC09"), 1);
}

TEST_F(Disponibili, RegoleRenaliEGottaSuCarneEPesce)
{
    struct Caso {
        std::vector<int> patologie;
        double creatinina, urici;
        const char* sesso;
        double minimo; // 0: every food keeps its own
        bool applicata;
    };
    const std::vector<Caso> casi{
        {{84, 74}, 1.0, 9, "M", 70, true},  // only the first pathology with a rule
        {{74, 84}, 1.0, 9, "M", 60, true},
        {{74, 84}, 1.0, 6, "M", 70, true},  // no gout rule at 6: the walk goes on
        {{83}, 1.5, 0, "F", 60, true},
        {{83}, 2.5, 0, "F", 40, true},
        {{79}, 8.1, 0, "F", 40, true},
        {{79}, 8.0, 0, "F", 0, false},
        {{74}, 0, 8, "M", 70, true},
        {{74}, 0, 8.5, "M", 70, true},
        {{74}, 0, 8.51, "M", 60, true},
        {{74}, 0, 7.2, "M", 0, false},
        {{74}, 0, 8.2, "F", 60, true},
        {{74}, 0, 7.0, "F", 70, true},
        {{74}, 0, 6.8, "F", 0, false},
        {{20}, 3.0, 9, "M", 0, false},
    };
    // Per case: the first pathology code in the list, creatinine and uric acid set the single
    // minimum of every CF and PF row. The cases show that the pathologies are walked in order
    // until one rule applies, e.g. 74 at uric acid 6 gives none, so 84 gives 70.
    for (const Caso& c : casi) {
        Patologie(c.patologie);
        s.stato.Creatinemia = c.creatinina;
        s.stato.AcidiUrici = c.urici;
        s.stato.Sesso = c.sesso;
        const EsitoDisponibili esito = CostruisciDisponibili(s, 3);
        const std::string nome = std::to_string(c.patologie.front()) + "/" + std::to_string(c.creatinina) + "/" +
                                 std::to_string(c.urici) + c.sesso;
        // Guards against a vacuous pass, since with no meat or fish rows CarneEPesceDiversi
        // returns 0 for any minimum.
        ASSERT_GT(RighePrefisso("CF") + RighePrefisso("PF"), 0);
        // A minimo of 0 means no rule applied, so PF01 keeps its reference minimum of 100.
        if (c.minimo != 0)
            EXPECT_EQ(CarneEPesceDiversi(c.minimo), 0) << nome;
        else
            EXPECT_EQ(Campo("PF01", "QTAMINIMA"), 100) << nome;
        EXPECT_EQ(Campo("FF01", "QTAMINIMA"), 100) << nome; // fruit is no meat
        EXPECT_EQ(esito.riduzioneApplicata, c.applicata) << nome;
    }
}

// Reductions come only from the first stored pathology that has reduction rows. 6 has none, so
// 20's rows apply and 21's do not.
TEST_F(Disponibili, RiduzioniDellaPrimaPatologiaSoltanto)
{
    RiduzionePatologia(20, "FF01", 50, 0);   // a 0 keeps the food's own maximum
    RiduzionePatologia(20, "CN02", 0, 90);
    RiduzionePatologia(20, "PN35", 10, 20);  // not available: nothing to reduce
    RiduzionePatologia(21, "FF02", 40, 60);  // second pathology with rows: not applied
    Patologie({6, 20, 21});
    EXPECT_TRUE(CostruisciDisponibili(s, 3).riduzioneApplicata);
    // FF01 takes the minimum 50 from its row, and the 0 maximum keeps the food's 200. CN02's 0
    // minimum keeps its own 50, and it takes the maximum 90 from its row.
    EXPECT_EQ(Campo("FF01", "QTAMINIMA"), 50);
    EXPECT_EQ(Campo("FF01", "QTAMASSIMA"), 200);
    EXPECT_EQ(Campo("CN02", "QTAMINIMA"), 50);
    EXPECT_EQ(Campo("CN02", "QTAMASSIMA"), 90);
    EXPECT_EQ(Campo("FF02", "QTAMINIMA"), 100);
    // A reduction row adds no food: PN35 is still not available.
    EXPECT_EQ(Righe("PN35"), 0);
}

TEST_F(Disponibili, RiduzioneDellaPrimaPatologiaFermaLaRegolaRenale)
{
    // With a reduction of the first pathology only that one is examined by the renal rules.
    RiduzionePatologia(20, "FF01", 50, 0);
    Patologie({20, 84});
    s.stato.Creatinemia = 1;
    EXPECT_TRUE(CostruisciDisponibili(s, 3).riduzioneApplicata);
    // With 84 and creatinine 1, the renal test sets 70. Here PF01 keeps 100 and PaneAutomatico
    // stays 'S', so neither the minimum nor the bread rule of 84 runs.
    EXPECT_EQ(Campo("PF01", "QTAMINIMA"), 100);
    EXPECT_EQ(s.stato.PaneAutomatico, 'S');
}

TEST_F(Disponibili, AumentoDiPesoEAltoApportoEnergetico)
{
    // The reduction rows of 5 and 261 are reached without the patient holding either code. The
    // case table shows that 5 raises FF01's minimum only for diet type 4. Whether 261 raises
    // FF02's maximum depends on age, diet type, the cancer flag, the pathology and the calories of
    // budget index 4.
    RiduzionePatologia(5, "FF01", 150, 300);
    RiduzionePatologia(261, "FF02", 130, 350);
    struct Caso {
        int eta, tipo;
        char cancro;
        int patologia;
        double calorie;
        bool aumento, alta;
    };
    for (const Caso& c : {Caso{30, 2, 'N', 0, 2300, false, true}, Caso{30, 2, 'N', 0, 2200, false, false},
                          Caso{8, 1, 'N', 0, 1500, false, true}, Caso{3, 2, 'N', 259, 1500, false, true},
                          Caso{12, 2, 'S', 0, 1500, false, true}, Caso{30, 1, 'N', 0, 2300, false, false},
                          Caso{30, 2, 'S', 0, 2300, false, false}, Caso{30, 2, 'N', 259, 2300, false, false},
                          Caso{30, 2, 'N', 50, 2300, false, false}, Caso{2, 2, 'N', 0, 2300, false, true},
                          Caso{2, 1, 'N', 0, 2300, false, false}, Caso{13, 4, 'N', 0, 1500, true, false},
                          Caso{30, 4, 'N', 0, 2300, true, true}}) {
        s.stato.Eta = c.eta;
        s.stato.CodiceTipoDieta = c.tipo;
        s.stato.Cancro = c.cancro;
        Patologie(c.patologia ? std::vector<int>{c.patologia} : std::vector<int>{});
        // Every day is set to 1500 and only index 4 gets the case's calories. A single day
        // therefore decides between the 2200 case (no raise) and the 2300 case (raise).
        for (auto& g : s.stato.ApportiGiornalieri)
            g.Calorie = 1500;
        s.stato.ApportiGiornalieri[4].Calorie = c.calorie;
        const EsitoDisponibili esito = CostruisciDisponibili(s, 3);
        const std::string nome = std::to_string(c.eta) + " anni, tipo " + std::to_string(c.tipo) + ", " +
                                 std::to_string(c.patologia) + ", " + std::to_string(c.calorie);
        EXPECT_EQ(Campo("FF01", "QTAMINIMA"), c.aumento ? 150 : 100) << nome;
        EXPECT_EQ(Campo("FF02", "QTAMASSIMA"), c.alta ? 350 : 200) << nome;
        // riduzioneApplicata stays false here, since no reduction came from the patient's own
        // pathologies.
        EXPECT_FALSE(esito.riduzioneApplicata) << nome; // no rule of the patient's own pathologies
    }
}

TEST_F(Disponibili, PaneSpecialeDelleRegoleRenaleECeliaca)
{
    struct Caso {
        std::vector<int> patologie;
        char automatico;
        char atteso;
        const char* pane;
        double minimo;
    };
    const std::vector<Caso> casi{
        {{84}, 'S', 'N', "PN35", 70},
        {{41}, 'S', 'N', "PN30", 100},
        {{41, 84}, 'S', 'N', "PN30", 70}, // the coeliac rule sets no limit: the walk reaches 84
        {{84, 41}, 'S', 'N', "PN35", 70},
        {{84}, 'N', 'N', "PN01", 70},
        {{20}, 'S', 'S', "PN01", 100},
    };
    // With PaneAutomatico 'S', the first pathology whose rule picks a bread sets
    // CodiceAlimentoPane and turns PaneAutomatico off. 41 picks PN30 without a minimum, and 84
    // picks PN35 and sets 70. With 'N' the bread stays PN01 while the minimum still applies, and
    // 20 changes nothing.
    for (const Caso& c : casi) {
        Patologie(c.patologie);
        s.stato.Creatinemia = 1;
        s.stato.PaneAutomatico = c.automatico;
        s.stato.CodiceAlimentoPane = "PN01";
        CostruisciDisponibili(s, 3);
        EXPECT_EQ(s.stato.PaneAutomatico, c.atteso) << c.patologie.front();
        EXPECT_EQ(s.stato.CodiceAlimentoPane, c.pane) << c.patologie.front();
        // Creatinemia 1 is the value at which 84 gives a minimum of 70 in these cases.
        EXPECT_EQ(Campo("PF01", "QTAMINIMA"), c.minimo) << c.patologie.front();
    }
}

TEST_F(Disponibili, UsoDelleCategorie)
{
    Lista("esclusioni", "PF00");
    Lista("preferenze", "CF02");
    // The build reports one UsoCategoria per category row of Alimenti.
    const EsitoDisponibili esito = CostruisciDisponibili(s, 3);
    // A category row is a code ending in 00, and '__00' matches any two-letter prefix. rowid order
    // is the order esito.categorie is expected to follow.
    SQLite::Statement q(*s.riferimento, "SELECT CodiceAlimento FROM Alimenti WHERE CodiceAlimento LIKE '__00' ORDER BY rowid");
    std::vector<std::string> attese;
    while (q.executeStep())
        attese.push_back(q.getColumn(0).getString().substr(0, 2));
    ASSERT_EQ(esito.categorie.size(), attese.size());
    EXPECT_EQ(RighePrefisso("PF"), 0);
    for (size_t i = 0; i < attese.size(); ++i) {
        const UsoCategoria& u = esito.categorie[i];
        EXPECT_EQ(u.prefisso, attese[i]);
        EXPECT_EQ(u.massimoUsato, 0);
        // After a build massimoUsato is 0. minimoDisponibile is 999 for a category left empty (PF
        // here), 0 for CF, which holds the preferred CF02, and 1 for any other category.
        const int atteso = RighePrefisso(u.prefisso.c_str()) == 0 ? 999 : (u.prefisso == "CF" ? 0 : 1);
        EXPECT_EQ(u.minimoDisponibile, atteso) << u.prefisso;
    }
    // Before any build the counters are not there: nothing is available yet.
    s.lavoro->exec("DROP TABLE alimentidisponibili");
    // CostruisciUsoCategorie still returns one entry per category, each at 999, instead of failing
    // on the missing table.
    for (const UsoCategoria& u : CostruisciUsoCategorie(s))
        EXPECT_EQ(u.minimoDisponibile, 999) << u.prefisso;
}

} // namespace
} // namespace alvora
