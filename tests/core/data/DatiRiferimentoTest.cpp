// Invariants of the shipped food table (ALVORA.MDB as the build generates it from data/).
#include "core/store/Csv.h"
#include "core/store/Database.h"
#include "support/Interroga.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace alvora {
namespace {

// Opens the built food database read-only and checks the shipped food table with SQL. GoogleTest
// builds a new fixture for each test, so each test gets its own connection. Each check either
// counts offending rows and expects zero, or collects the offending codes and prints them with
// Elenco so that one failure names every culprit. VerificaMiscela recomputes a dish's protein,
// carbohydrate and fat as the gram-weighted mean of its components. Two tests share it: one feeds
// it rows of the composites table, the other feeds it rows read from a CSV recipe list in the
// source tree.
class DatiRiferimento : public ::testing::Test {
protected:
    // Opening read-only means no test can change the table another test reads; the file comes from
    // the application directory that the build defines.
    DatiRiferimento() : db(ApriDatabase(fs::path(ALVORA_APP_DIR) / "ALVORA.MDB", ModoApertura::Lettura)) {}

    // Every query passed here yields a single number, a count(*); the optional strings are the
    // values for its ? placeholders.
    long long Conta(const std::string& sql, const std::vector<std::string>& parametri = {})
    {
        return prova::Conta(db, sql, parametri);
    }

    // Returns one column of codes; tests use it for offender lists, so a failing check can print
    // them all.
    std::vector<std::string> Codici(const std::string& sql) { return prova::Colonna(db, sql); }

    // Protein, carbohydrate and fat of a dish per 100 g of the mix of its components.
    void VerificaMiscela(const std::string& codice, const std::vector<std::pair<std::string, double>>& parti)
    {
        // Each macronutrient is checked on its own; the column name is pasted into the SQL because
        // a column cannot be a bound parameter, so only these three fixed names ever go in.
        for (const char* campo : {"Protidi", "Glucidi", "Lipidi"}) {
            // grammi sums component weights and somma the nutrient grams they bring: 60 g at 10
            // per 100 g plus 40 g at 20 per 100 g gives somma 6 + 8 = 14 over 100 g, so the dish
            // must read 14.
            double grammi = 0, somma = 0;
            for (const auto& [componente, g] : parti) {
                SQLite::Statement v(db, std::string("SELECT ") + campo + " FROM Alimenti WHERE CodiceAlimento = ?");
                v.bind(1, componente);
                // An ASSERT in a void helper returns only from the helper, so a missing component
                // ends this dish's check while the caller goes on to the next dish.
                ASSERT_TRUE(v.executeStep()) << codice << " " << componente;
                grammi += g;
                somma += g * v.getColumn(0).getDouble() / 100;
            }
            SQLite::Statement d(db, std::string("SELECT ") + campo + " FROM Alimenti WHERE CodiceAlimento = ?");
            d.bind(1, codice);
            ASSERT_TRUE(d.executeStep()) << codice;
            // 100 * somma / grammi rescales the mix to 100 g; an empty parti gives 0/0, a NaN that
            // EXPECT_NEAR always fails.
            EXPECT_NEAR(d.getColumn(0).getDouble(), 100 * somma / grammi, 0.002) << codice << " " << campo;
        }
    }

    SQLite::Database db;
};

// Each code is followed by a space, so an empty list gives an empty message.
std::string Elenco(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& x : v)
        s += x + " ";
    return s;
}

// Codes the program itself names: the planner, the household measures, the renal rules, the settings.
TEST_F(DatiRiferimento, OgniCodiceNominatoEsisteEdEAdatto)
{
    struct Caso {
        const char* codice;
        int posizioneuno; // -1: not checked
    };
    // Each code must exist in Alimenti; a non-negative second value also pins its posizioneuno.
    const Caso casi[] = {
        {"CF08", 3}, {"CF09", 3}, {"PC07", 3}, {"FL01", 3}, {"FL02", 3}, {"FL06", 3}, {"FL13", 3},
        {"FL15", 3}, {"FL16", 3}, {"FL18", 3}, {"FL21", 3}, {"FL26", 3}, {"FL27", 3}, {"FL29", 3},
        {"PF20", 3}, {"UV00", 3}, {"CN55", 5}, {"MI04", 1}, {"BV13", 99}, {"BV29", 99}, {"BV30", 99},
        {"SP02", -1}, {"SP03", -1}, {"PN30", 12}, {"PN35", 12}, {"PR00", 1}, {"PN00", 12},
        {"OL01", 17}, {"PN01", 12}, {"CF00", 3},
    };
    for (const auto& c : casi) {
        SQLite::Statement q(db, "SELECT posizioneuno FROM Alimenti WHERE CodiceAlimento = ?");
        q.bind(1, c.codice);
        // A missing code ends the whole test here, leaving the remaining codes unchecked.
        ASSERT_TRUE(q.executeStep()) << c.codice;
        if (c.posizioneuno >= 0) {
            EXPECT_EQ(q.getColumn(0).getInt(), c.posizioneuno) << c.codice;
        }
    }
    // The settings name foods too.
    for (const char* campo : {"CodiceCondimento", "CodiceAssegnaSempre", "CodiceAlimentoIperGlu", "CodiceAlimentoPane"}) {
        // With a single settings row, the join yields 1 only when the named code exists in
        // Alimenti; a dangling code gives 0.
        EXPECT_EQ(Conta(std::string("SELECT count(*) FROM Impostazioni i JOIN Alimenti a ON a.CodiceAlimento = i.") + campo), 1)
            << campo;
    }
}

TEST_F(DatiRiferimento, SecondiCheNonSiIncontranoSonoIPiuGrassi)
{
    // Eggs are the whole UV category; the others are single foods, each at least 10 g fat per 100 g.
    const auto magri = Codici(
        "SELECT CodiceAlimento FROM Alimenti WHERE CodiceAlimento IN ('CF08','CF09','PC07','FL15','FL29','FL02',"
        "'FL26','FL06','FL27','FL16','FL01','FL18','PF20','FL21','FL13') AND NOT (Lipidi >= 10 AND Lipidi <> 9999)");
    // A food with NULL Lipidi makes the NOT yield NULL and is not listed, while a 9999 figure is
    // listed as not proven fatty.
    EXPECT_TRUE(magri.empty()) << Elenco(magri);
}

TEST_F(DatiRiferimento, IntestazioniDiCategoria)
{
    // Every two-letter prefix must have a header row prefix || '00'; senza lists the prefixes that
    // lack one.
    const auto senza = Codici("SELECT DISTINCT substr(CodiceAlimento,1,2) FROM Alimenti a WHERE NOT EXISTS "
                              "(SELECT 1 FROM Alimenti h WHERE h.CodiceAlimento = substr(a.CodiceAlimento,1,2) || '00')");
    EXPECT_TRUE(senza.empty()) << Elenco(senza);
    // A header carries no protein or fat, is on request only, sits at posizionetre 999 and has
    // zero portion limits; any header that departs from this is listed.
    const auto storte = Codici("SELECT CodiceAlimento FROM Alimenti WHERE substr(CodiceAlimento,3,2) = '00' AND NOT "
                               "(Protidi IS NULL AND Lipidi IS NULL AND surichiesta = 'S' AND posizionetre = 999 "
                               "AND QTAMINIMA = 0 AND QTAMASSIMA = 0)");
    EXPECT_TRUE(storte.empty()) << Elenco(storte);
    // At least 450 non-header foods.
    EXPECT_GE(Conta("SELECT count(*) FROM Alimenti WHERE substr(CodiceAlimento,3,2) <> '00'"), 450);
    // Codes are exactly four characters, the last two digits; GLOB is case-sensitive and each
    // bracket matches one character.
    EXPECT_EQ(Conta("SELECT count(*) FROM Alimenti WHERE length(CodiceAlimento) <> 4 "
                    "OR substr(CodiceAlimento,3,2) NOT GLOB '[0-9][0-9]'"), 0);
}

TEST_F(DatiRiferimento, FlagTestualiSempreSN)
{
    // NULL is tested explicitly because NULL NOT IN ('S','N') yields NULL, not true, and would
    // slip through.
    for (const char* campo : {"surichiesta", "legume", "PrimaColazione", "SecondaColazione", "BromaVisibile"})
        EXPECT_EQ(Conta(std::string("SELECT count(*) FROM Alimenti WHERE ") + campo + " IS NULL OR " + campo +
                        " NOT IN ('S','N')"), 0) << campo;
    // Every non-header food of the LF and LS categories must be flagged as a legume.
    EXPECT_EQ(Conta("SELECT count(*) FROM Alimenti WHERE substr(CodiceAlimento,1,2) IN ('LF','LS') "
                    "AND substr(CodiceAlimento,3,2) <> '00' AND legume <> 'S'"), 0);
}

TEST_F(DatiRiferimento, NessunAlimentoSuperaCentoGrammi)
{
    // Published analyses round each figure, so a sum may pass 100 by a few tenths.
    const auto oltre = Codici(
        "SELECT CodiceAlimento FROM Alimenti WHERE substr(CodiceAlimento,3,2) <> '00' AND "
        "(CASE WHEN Protidi = 9999 THEN 0 ELSE Protidi END + CASE WHEN Glucidi = 9999 THEN 0 ELSE Glucidi END + "
        " CASE WHEN Lipidi = 9999 THEN 0 ELSE Lipidi END + CASE WHEN Acqua = 9999 THEN 0 ELSE Acqua END + "
        " CASE WHEN Alcol = 9999 THEN 0 ELSE Alcol END + CASE WHEN Fibra = 9999 THEN 0 ELSE Fibra END) > 100.5");
    EXPECT_TRUE(oltre.empty()) << Elenco(oltre);
    // The three main macronutrients must be known for every food, so only water, alcohol and fibre
    // can be 9999 and count as 0 in the sum above; a NULL among them makes the whole sum NULL, and
    // that row is not listed.
    EXPECT_EQ(Conta("SELECT count(*) FROM Alimenti WHERE substr(CodiceAlimento,3,2) <> '00' AND "
                    "(Protidi IS NULL OR Glucidi IS NULL OR Lipidi IS NULL OR Protidi = 9999 OR Glucidi = 9999 "
                    "OR Lipidi = 9999)"), 0);
}

TEST_F(DatiRiferimento, CompostiConLivelliCrescentiEComponentiPresenti)
{
    // At least 20 dishes are built from components.
    EXPECT_GE(Conta("SELECT count(DISTINCT CodiceComposto) FROM AlimentiComposti"), 20);
    // The LEFT JOIN with IS NULL finds components missing from Alimenti; a component also may not
    // be a category header.
    EXPECT_EQ(Conta("SELECT count(*) FROM AlimentiComposti c LEFT JOIN Alimenti a ON a.CodiceAlimento = c.CodiceComponente "
                    "WHERE a.CodiceAlimento IS NULL OR substr(c.CodiceComponente,3,2) = '00'"), 0);
    EXPECT_EQ(Conta("SELECT count(DISTINCT CodiceComposto) FROM AlimentiComposti WHERE CodiceComposto NOT IN "
                    "(SELECT CodiceAlimento FROM Alimenti)"), 0);
    // Every dish has a component with prgcomp 1: the count of such dishes must equal the count of
    // all dishes.
    EXPECT_EQ(Conta("SELECT count(DISTINCT CodiceComposto) FROM AlimentiComposti c WHERE prgcomp = 1"),
              Conta("SELECT count(DISTINCT CodiceComposto) FROM AlimentiComposti"));

    // Ordering by dish, then prgcomp, lets the loop check that the numbering runs 1, 2, 3 with no
    // gap.
    SQLite::Statement q(db, "SELECT * FROM AlimentiComposti ORDER BY CodiceComposto, prgcomp");
    std::map<std::string, std::vector<std::pair<std::string, double>>> livello6;
    while (q.executeStep()) {
        const std::string codice = q.getColumn("CodiceComposto").getString();
        const int prg = q.getColumn("prgcomp").getInt();
        double prima = 0;
        // grammi1 to grammi12 must rise strictly for each component; prima starts at 0, so grammi1
        // must be positive.
        for (int k = 1; k <= 12; ++k) {
            const double g = q.getColumn(("grammi" + std::to_string(k)).c_str()).getDouble();
            EXPECT_GT(g, prima) << codice << " prgcomp " << prg << " grammi" << k;
            prima = g;
        }
        // prgcomp must be one more than the number of components already collected for the dish,
        // e.g. the third row seen for a dish must carry prgcomp 3.
        EXPECT_EQ(static_cast<int>(livello6[codice].size()) + 1, prg) << codice;
        livello6[codice].emplace_back(q.getColumn("CodiceComponente").getString(), q.getColumn("grammi6").getDouble());
    }
    // The dish's own figures are its components' at level 6, per 100 g of the mix.
    for (const auto& [codice, parti] : livello6)
        VerificaMiscela(codice, parti);
}

TEST_F(DatiRiferimento, RicetteCalcolateDaiComponenti)
{
    // Recipe foods (soups weighed cooked, breads of a fixed dough) are listed outside the database.
    std::ifstream f(fs::path(ALVORA_SOURCE_DIR) / "data" / "ALVORA.MDB" / "fonti" / "ricette.csv");
    // Without the source list the test stops at once instead of passing on zero recipes.
    ASSERT_TRUE(f.good());
    const auto righe = LeggiCsv(f);
    // Besides the header there must be at least one data row.
    ASSERT_GT(righe.size(), 1u);
    std::map<std::string, std::vector<std::pair<std::string, double>>> ricette;
    // Row 0 is the header; the columns are dish, component and grams. at() throws on a short row
    // and stod throws on a non-numeric weight, and GoogleTest reports either as a failure.
    for (size_t i = 1; i < righe.size(); ++i)
        ricette[righe[i].at(0).testo].emplace_back(righe[i].at(1).testo, std::stod(righe[i].at(2).testo));
    for (const auto& [codice, parti] : ricette) {
        // A dish left among the composites would be counted in grams of its first ingredient.
        EXPECT_EQ(Conta("SELECT count(*) FROM AlimentiComposti WHERE CodiceComposto = ?", {codice}), 0) << codice;
        VerificaMiscela(codice, parti);
    }
}

TEST_F(DatiRiferimento, StagioniPosizioniEPorzioniNeiLimiti)
{
    // A season starts in month 1 to 12 and may end past 12 to wrap into the next year, at most 11
    // months after its start: start 10 and end 14 spans October to February.
    const auto stagioni = Codici("SELECT CodiceAlimento FROM Alimenti WHERE NOT (InizioStagione BETWEEN 1 AND 12 "
                                 "AND FineStagione BETWEEN InizioStagione AND InizioStagione + 11)");
    EXPECT_TRUE(stagioni.empty()) << Elenco(stagioni);
    // Each position column admits only this fixed set of values.
    const auto posizioni = Codici("SELECT CodiceAlimento FROM Alimenti WHERE posizioneuno NOT IN (0,1,3,5,7,12,17,98,99) "
                                  "OR posizionedue NOT IN (0,2,4,6,8) OR posizionetre NOT IN (0,98,99,999)");
    EXPECT_TRUE(posizioni.empty()) << Elenco(posizioni);
    // A real food needs a positive minimum portion no larger than its maximum, and a positive
    // step.
    const auto porzioni = Codici("SELECT CodiceAlimento FROM Alimenti WHERE substr(CodiceAlimento,3,2) <> '00' AND NOT "
                                 "(QTAMINIMA > 0 AND QTAMINIMA <= QTAMASSIMA AND INCREMENTO > 0)");
    EXPECT_TRUE(porzioni.empty()) << Elenco(porzioni);
}

TEST_F(DatiRiferimento, OgniPortataHaAlmenoOttoCandidatiOgniMese)
{
    // A patient without pathologies: what the planner may draw for each course position.
    const std::string sql =
        "SELECT count(*) FROM Alimenti WHERE substr(CodiceAlimento,3,2) <> '00' AND surichiesta = 'N' "
        "AND posizionetre <> 999 AND ((InizioStagione <= ?1 + 12 AND FineStagione >= ?1 + 12) OR "
        "(InizioStagione <= ?1 AND FineStagione >= ?1)) AND (posizioneuno = ?2 OR posizionedue = ?2) "
        "AND (?2 > 4 OR substr(CodiceAlimento,1,2) NOT IN ('LF','LS'))";
    // 8 positions times 12 months gives 96 queries, each of which must find at least 8 foods.
    for (int posizione = 1; posizione <= 8; ++posizione)
        for (int mese = 1; mese <= 12; ++mese) {
            SQLite::Statement q(db, sql);
            q.bind(1, mese);
            q.bind(2, posizione);
            q.executeStep();
            EXPECT_GE(q.getColumn(0).getInt(), 8) << "posizione " << posizione << " mese " << mese;
        }
}

TEST_F(DatiRiferimento, MisureCasalinghe)
{
    // At least 150 foods have a household measure.
    EXPECT_GE(Conta("SELECT count(DISTINCT CodiceAlimento) FROM VisualWeight"), 150);
    // Each measure must name a real food, have a positive unit quantity, P or D placement, a Mezzo
    // of 0 or 1 and a non-empty singular unit name.
    EXPECT_EQ(Conta("SELECT count(*) FROM VisualWeight v LEFT JOIN Alimenti a ON a.CodiceAlimento = v.CodiceAlimento "
                    "WHERE a.CodiceAlimento IS NULL OR NOT (v.QtaUnitaria > 0) OR v.PrimaDopo NOT IN ('P','D') "
                    "OR v.Mezzo NOT IN (0,1) OR coalesce(v.UniMisSing,'') = ''"), 0);
    // Foods measured in whole and half units must have a unit.
    for (const char* codice : {"BV13", "BV29", "BV30", "SP02", "SP03", "LT01", "OL01"})
        EXPECT_EQ(Conta("SELECT count(*) FROM VisualWeight WHERE CodiceAlimento = ?", {codice}), 1) << codice;
    // A positive GrammiXUm must come with a standard unit name and vice versa; SQLite compares the
    // two conditions as 0 or 1.
    EXPECT_EQ(Conta("SELECT count(*) FROM Alimenti WHERE (GrammiXUm > 0) <> (coalesce(UniMisStdS,'') <> '')"), 0);
    // Pieces are counted (eggs, rusks, breadsticks); bread and fruit are weighed and told
    // in slices and fruits by the quarter, so a remainder is never rounded up to a whole one.
    EXPECT_EQ(Conta("SELECT count(*) FROM Alimenti WHERE CodiceAlimento IN ('UV01','PN04','PN07') AND GrammiXUm > 0"), 3);
    EXPECT_EQ(Conta("SELECT count(*) FROM Alimenti a JOIN VisualWeight v ON v.CodiceAlimento = a.CodiceAlimento "
                    "WHERE a.CodiceAlimento IN ('PN01','FF01') AND a.GrammiXUm = 0 AND v.Mezzo = 1 "
                    "AND v.UniMisSing IN ('fetta', 'frutto medio')"),
              2);
}

} // namespace
} // namespace alvora
