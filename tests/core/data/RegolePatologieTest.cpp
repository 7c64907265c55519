// Invariants of the shipped pathology rules, settings and body-fat tables
// (ALVORA.MDB as the build generates it from data/).
#include "core/store/Csv.h"
#include "core/store/Database.h"
#include "support/Interroga.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace alvora {
namespace {

// Checks the shipped pathology catalogue, its food rules, portion reductions, settings row,
// patient lists and body-fat tables against the read-only database, opened anew for each test.
// Escluso tells whether a pathology excludes a food, either directly or through the food's
// category header row, and most rule tests rest on it. Fonte reads a CSV from the source data
// directory into maps keyed by the header row. Parole splits a field into a set of words.
// SoglieRispettate combines the two to rebuild each threshold rule from its sources and confirm
// the table excludes every food over it.
class RegolePatologie : public ::testing::Test {
protected:
    RegolePatologie() : db(ApriDatabase(fs::path(ALVORA_APP_DIR) / "ALVORA.MDB", ModoApertura::Lettura)) {}

    long long Conta(const std::string& sql, const std::vector<std::string>& parametri = {})
    {
        return prova::Conta(db, sql, parametri);
    }

    // 'E' row on the food itself or on its category header, as the food check reads them.
    bool Escluso(int codice, const std::string& cibo)
    {
        // The three bound values are the code as text, the food and its header: the first two
        // characters plus '00'. A rule on CC00 therefore excludes CC13 as well.
        return Conta("SELECT count(*) FROM alimentipatologia WHERE codpatologia = ? AND tipotrattamento = 'E'"
                     " AND CodiceAlimento IN (?, ?)",
                     {std::to_string(codice), cibo, cibo.substr(0, 2) + "00"}) > 0;
    }

    // Rows of a source list of fonti/, each by column name.
    static std::vector<std::map<std::string, std::string>> Fonte(const std::string& file)
    {
        // Binary mode hands LeggiCsv the line endings as stored on every platform.
        std::ifstream in(fs::path(ALVORA_SOURCE_DIR) / "data" / "ALVORA.MDB" / "fonti" / file, std::ios::binary);
        const auto righe = LeggiCsv(in);
        std::vector<std::map<std::string, std::string>> esito;
        // Row 0 is the header. A cell beyond the header's width is dropped and a short row omits
        // the missing keys, which then read as empty through operator[] and throw through at().
        for (size_t r = 1; r < righe.size(); ++r) {
            std::map<std::string, std::string> riga;
            for (size_t c = 0; c < righe[0].size() && c < righe[r].size(); ++c)
                riga[righe[0][c].testo] = righe[r][c].testo;
            esito.push_back(riga);
        }
        return esito;
    }

    // Order and repeats collapse into the set; an empty text gives an empty set.
    static std::set<std::string> Parole(const std::string& testo)
    {
        std::istringstream in(testo);
        std::set<std::string> parole;
        for (std::string p; in >> p;)
            parole.insert(p);
        return parole;
    }

    SQLite::Database db;
};

// Every code the program handles by number, with the kind and (where the program matches it) the name.
TEST_F(RegolePatologie, CodiciGestitiPerNumero)
{
    struct Caso {
        int codice;
        int tipo; // 0 state, 1 pathology, 2 pseudo-code
        const char* nome; // nullptr: any name
        const char* grado;
    };
    // grado is the expected HARDSOFT value, with '' standing for none.
    const Caso casi[] = {
        {20, 1, "DIABETE MELLITO", ""},
        {21, 1, "DIABETE INSULINO-DIPENDENTE", ""},
        {25, 1, "DISLIPID. IIA (IPERCOLESTEROL)", ""},
        {30, 1, "CIRROSI", ""},
        {35, 1, "IPOTIROIDISMO", ""},
        {40, 1, "ANEMIA FERRO CARENZIALE", ""},
        {41, 1, nullptr, ""},
        {45, 1, "IPOSIDEREMIA", ""},
        {49, 1, nullptr, "S"},
        {50, 1, nullptr, "H"},
        {51, 1, nullptr, ""},
        {74, 1, "IPERURICEMIA", ""},
        {79, 1, "NEFROSI GLOMERULOPATICA", ""},
        {83, 1, "INSUFFICIENZA RENALE", "S"},
        {84, 1, "INSUFFICIENZA RENALE", "H"},
        {257, 0, "ALLATTAMENTO", ""},
        {258, 0, "GRAVIDANZA", ""},
        {259, 0, "GRAVIDANZA", ""},
        {260, 0, "GRAVIDANZA", ""},
        {201, 2, "DIETA IPOSODICA", ""},
        {202, 2, "DIETA IPOSODICA", ""},
        {203, 2, "PRESENZA DI VARICI ESOFAGEE", ""},
        {204, 2, "PRESENZA DI METEORISMO", ""},
        {205, 2, "COLESTEROLO SOFT", ""},
        {510, 2, "FOSFORO CONTROLLATO", ""},
        {511, 2, "POTASSIO CONTROLLATO", ""},
        {5, 2, nullptr, ""},
        {11, 2, nullptr, ""},
        {261, 2, nullptr, ""},
        {359, 2, nullptr, ""},
        {360, 2, nullptr, ""},
        {361, 2, nullptr, ""},
        {362, 2, nullptr, ""},
        {363, 2, nullptr, ""},
        {500, 2, nullptr, ""},
        {501, 2, nullptr, ""},
        {502, 2, nullptr, ""},
        {503, 2, nullptr, ""},
        {504, 2, nullptr, ""},
        {505, 2, nullptr, ""},
        {506, 2, nullptr, ""},
    };
    for (const Caso& c : casi) {
        // coalesce turns a NULL grade into '' so it compares with an empty grado.
        SQLite::Statement q(db, "SELECT Patologia, TipoPatologia, coalesce(HARDSOFT, '') FROM Patologie"
                                " WHERE codpatologia = ?");
        q.bind(1, c.codice);
        ASSERT_TRUE(q.executeStep()) << c.codice;
        if (c.nome) {
            EXPECT_EQ(q.getColumn(0).getString(), c.nome) << c.codice;
        }
        EXPECT_EQ(q.getColumn(1).getInt(), c.tipo) << c.codice;
        EXPECT_EQ(q.getColumn(2).getString(), c.grado) << c.codice;
        // A second row would mean the code is listed twice.
        EXPECT_FALSE(q.executeStep()) << "codice ripetuto " << c.codice;
    }
}

TEST_F(RegolePatologie, CatalogoCoerente)
{
    // Pathologies proper use codes 1 to 100, at least 40 of them, and none above.
    EXPECT_GE(Conta("SELECT count(*) FROM Patologie WHERE TipoPatologia = 1 AND codpatologia <= 100"), 40);
    EXPECT_EQ(Conta("SELECT count(*) FROM Patologie WHERE TipoPatologia = 1 AND codpatologia > 100"), 0);
    // States such as pregnancy use only codes 257 to 260.
    EXPECT_EQ(Conta("SELECT count(*) FROM Patologie WHERE TipoPatologia = 0 AND codpatologia NOT BETWEEN 257 AND 260"), 0);
    // count(DISTINCT) skips NULLs, so the difference is zero only when every value is present and
    // none repeats.
    EXPECT_EQ(Conta("SELECT count(*) - count(DISTINCT progre) FROM Patologie"), 0);
    EXPECT_EQ(Conta("SELECT count(*) - count(DISTINCT codpatologia) FROM Patologie"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM Patologie WHERE coalesce(HARDSOFT, '') NOT IN ('', 'S', 'H')"), 0);
    // The selection window finds a pathology by name and grade: that pair must be unique.
    EXPECT_EQ(Conta("SELECT count(*) FROM (SELECT 1 FROM Patologie WHERE TipoPatologia = 1"
                    " GROUP BY Patologia, coalesce(HARDSOFT, '') HAVING count(*) > 1)"),
              0);
    // A name given twice is a soft and a hard form.
    EXPECT_EQ(Conta("SELECT count(*) FROM (SELECT 1 FROM Patologie WHERE TipoPatologia = 1 GROUP BY Patologia"
                    " HAVING count(*) > 1 AND (min(HARDSOFT) <> 'H' OR max(HARDSOFT) <> 'S' OR count(*) <> 2))"),
              0);
}

TEST_F(RegolePatologie, UnaRegolaPerTipoDieta)
{
    // Each of diet types 1 to 4 has exactly one rule, and that rule points at a type-2 entry.
    for (int tipo = 1; tipo <= 4; ++tipo) {
        EXPECT_EQ(Conta("SELECT count(*) FROM DietaPatologie WHERE CodiceTipoDieta = ?", {std::to_string(tipo)}), 1)
            << tipo;
        EXPECT_EQ(Conta("SELECT count(*) FROM DietaPatologie d JOIN Patologie p ON p.codpatologia = d.codicepatologia"
                        " WHERE d.CodiceTipoDieta = ? AND p.TipoPatologia = 2",
                        {std::to_string(tipo)}),
                  1)
            << tipo;
    }
}

TEST_F(RegolePatologie, CodiciDelleRegoleEsistono)
{
    struct Tabella {
        const char* nome;
        const char* colonnaPatologia;
    };
    // The three rule tables name the pathology column differently, so each comes with its own
    // column name; each table must be non-empty, and every unknown food or pathology is reported
    // on its own.
    for (const Tabella& t : {Tabella{"alimentipatologia", "codpatologia"},
                             Tabella{"riduzionixpatologie", "codicepatologia"},
                             Tabella{"CADPatologie", "CodicePatologia"}}) {
        const std::string nome = t.nome;
        EXPECT_GT(Conta("SELECT count(*) FROM " + nome), 0) << nome;
        SQLite::Statement cibi(db, "SELECT DISTINCT CodiceAlimento FROM " + nome +
                                       " WHERE CodiceAlimento NOT IN (SELECT CodiceAlimento FROM Alimenti)");
        while (cibi.executeStep())
            ADD_FAILURE() << nome << ": alimento sconosciuto " << cibi.getColumn(0).getString();
        SQLite::Statement patologie(db, "SELECT DISTINCT " + std::string(t.colonnaPatologia) + " FROM " + nome +
                                            " WHERE " + t.colonnaPatologia +
                                            " NOT IN (SELECT codpatologia FROM Patologie)");
        while (patologie.executeStep())
            ADD_FAILURE() << nome << ": patologia sconosciuta " << patologie.getColumn(0).getInt();
    }
    // A food rule either excludes (E) or prescribes (P).
    EXPECT_EQ(Conta("SELECT count(*) FROM alimentipatologia WHERE tipotrattamento NOT IN ('E', 'P')"), 0);
    // A prescription copies one row: on a category header it would copy the header.
    EXPECT_EQ(Conta("SELECT count(*) FROM alimentipatologia WHERE tipotrattamento = 'P'"
                    " AND substr(CodiceAlimento, 3, 2) = '00'"),
              0);
    // The planner cannot work without fresh meat.
    EXPECT_EQ(Conta("SELECT count(*) FROM alimentipatologia WHERE CodiceAlimento = 'CF00'"), 0);
    // No pathology lists the same food twice.
    EXPECT_EQ(Conta("SELECT count(*) FROM (SELECT 1 FROM alimentipatologia GROUP BY codpatologia, CodiceAlimento"
                    " HAVING count(*) > 1)"),
              0);
}

TEST_F(RegolePatologie, OgniControlloHaRegole)
{
    // Operating options, energy bands, derived entries and diet types are applied to every
    // patient who has them: each must exclude something.
    const int codici[] = {11, 359, 360, 361, 362, 363, 500, 501, 502, 503, 504, 505, 506,
                          201, 202, 203, 204, 205, 510, 511, 257, 258, 259, 260};
    for (int codice : codici)
        EXPECT_GT(Conta("SELECT count(*) FROM alimentipatologia WHERE codpatologia = ? AND tipotrattamento = 'E'",
                        {std::to_string(codice)}),
                  0)
            << codice;
    // Every pathology a diet type points to must have at least one food rule.
    EXPECT_EQ(Conta("SELECT count(*) FROM DietaPatologie d WHERE NOT EXISTS (SELECT 1 FROM alimentipatologia a"
                    " WHERE a.codpatologia = d.codicepatologia)"),
              0);
    // Fast hard is checked instead of fast soft: it must cover it.
    EXPECT_EQ(Conta("SELECT count(*) FROM alimentipatologia s WHERE s.codpatologia = 360 AND NOT EXISTS"
                    " (SELECT 1 FROM alimentipatologia h WHERE h.codpatologia = 361 AND h.CodiceAlimento = s.CodiceAlimento)"),
              0);
    // Codes 5 and 261 must have at least one portion reduction.
    for (int codice : {5, 261})
        EXPECT_GT(Conta("SELECT count(*) FROM riduzionixpatologie WHERE codicepatologia = ?", {std::to_string(codice)}), 0)
            << codice;
}

TEST_F(RegolePatologie, RegoleCliniche)
{
    struct Caso {
        int codice;
        const char* cibo;
        bool escluso;
    };
    // Each case names a pathology, a food and whether Escluso must find it; a true result may come
    // from the header row.
    const Caso casi[] = {
        {20, "SP02", true},  {21, "SP03", true},  {20, "CF01", false}, {41, "PA01", true},  {41, "PN01", true},
        {41, "PI05", true},  {41, "RI01", false}, {41, "PA05", false}, {84, "PA01", true},  {84, "PR01", false},
        {83, "PA01", false}, {74, "CF24", true},  {74, "CF01", false}, {25, "FL16", true},  {25, "FL01", false},
        {201, "CC13", true}, {202, "CC09", true}, {201, "CF01", false}, {511, "FF04", true}, {511, "FF01", false},
        {504, "DO03", true}, {505, "DO03", false}, {258, "BV30", true}, {362, "CC13", true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Escluso(c.codice, c.cibo), c.escluso) << c.codice << ' ' << c.cibo;

    struct Prescrizione {
        int codice;
        const char* cibo;
    };
    // Each prescription must appear exactly once as a P row.
    for (const Prescrizione& p : {Prescrizione{41, "PN30"}, Prescrizione{83, "PN35"}, Prescrizione{84, "PN35"},
                                  Prescrizione{83, "PR01"}, Prescrizione{84, "PR01"}})
        EXPECT_EQ(Conta("SELECT count(*) FROM alimentipatologia WHERE codpatologia = ? AND CodiceAlimento = ?"
                        " AND tipotrattamento = 'P'",
                        {std::to_string(p.codice), p.cibo}),
                  1)
            << p.codice << ' ' << p.cibo;
}

// Every food over a threshold of fonti/soglie.csv (or in an excluding class) is excluded by its
// pathology, over the whole food table; a food with an unknown figure (9999) is not judged.
TEST_F(RegolePatologie, SoglieRispettate)
{
    // Class lists are keyed by file name, so a rule whose colonna is purine or zuccheri is judged
    // by class; any other colonna is read as an Alimenti column.
    std::map<std::string, std::map<std::string, std::string>> classi;
    for (const char* nome : {"purine", "zuccheri"})
        for (auto& riga : Fonte(std::string(nome) + ".csv"))
            classi[nome][riga["CodiceAlimento"]] = riga["classe"];
    const auto soglie = Fonte("soglie.csv");
    // At least 20 rules are expected, so an empty or misread file fails here.
    ASSERT_GE(soglie.size(), 20u);
    std::set<std::string> patologie;
    for (const auto& regola : soglie) {
        const std::string codice = regola.at("codpatologia");
        const std::string colonna = regola.at("colonna");
        patologie.insert(codice);
        const std::set<std::string> categorie = Parole(regola.at("categorie"));
        // A word -XX removes a category and * takes them all: '* -CC' covers every category but
        // CC, while 'FL PC' covers only those two.
        const auto nelleCategorie = [&](const std::string& cibo) {
            const std::string cat = cibo.substr(0, 2);
            return !categorie.count("-" + cat) && (categorie.count("*") || categorie.count(cat));
        };
        int esclusi = 0;
        // Class rules fetch only the code; other rules also fetch the column the CSV names, pasted
        // into the SQL.
        SQLite::Statement q(db, "SELECT CodiceAlimento" + (classi.count(colonna) ? std::string() : ", " + colonna) +
                                    " FROM Alimenti WHERE substr(CodiceAlimento, 3, 2) <> '00'");
        while (q.executeStep()) {
            const std::string cibo = q.getColumn(0).getString();
            if (!nelleCategorie(cibo))
                continue;
            bool oltre;
            if (classi.count(colonna)) {
                const auto& tabella = classi[colonna];
                auto c = tabella.find(cibo);
                // Falling back to the header means a class set on XX00 applies to every food of
                // that category without its own entry.
                if (c == tabella.end())
                    c = tabella.find(cibo.substr(0, 2) + "00");
                // For class rules the threshold is a list of class words, and a food is over it
                // when its class is one of them.
                oltre = c != tabella.end() && Parole(regola.at("soglia")).count(c->second);
            } else {
                const double valore = q.getColumn(1).getDouble();
                // NULL and 9999 are never over; the comparison is strict, so a food exactly at the
                // threshold need not be excluded.
                oltre = !q.getColumn(1).isNull() && valore != 9999 && valore > std::stod(regola.at("soglia"));
            }
            if (oltre) {
                ++esclusi;
                EXPECT_TRUE(Escluso(std::stoi(codice), cibo)) << codice << ' ' << colonna << ' ' << cibo;
            }
        }
        // A rule that catches no food would test nothing.
        EXPECT_GT(esclusi, 0) << codice << ' ' << colonna << ' ' << regola.at("categorie");
    }
    // Each of these codes, compared as text from the CSV, must own at least one threshold rule.
    for (const char* codice : {"1", "2", "201", "202", "83", "84", "510", "511", "20", "21", "22", "24", "25", "26",
                               "51", "74", "205"})
        EXPECT_TRUE(patologie.count(codice)) << codice;
}

// What a dietitian forbids by name: hypertension in its hard form and the strict low-sodium diet
// drop every cured meat, canned fish and salted snack, the salty cheeses, stock cubes and olives.
TEST_F(RegolePatologie, IpertensioneSenzaCibiSalati)
{
    const char* cibi[] = {"FL05", "FL12", "FL14", "FL16", "FL29", "SA11", "SA17", "SA18", "SK01", "SA29", "SA31"};
    for (int codice : {2, 202}) {
        // Every row of these categories, header included, must be excluded; LIKE matches ASCII
        // letters regardless of case.
        for (const char* categoria : {"CC", "PC", "SK"})
            for (const std::string& cibo : prova::Colonna(db, std::string("SELECT CodiceAlimento FROM Alimenti WHERE"
                                                                          " CodiceAlimento LIKE '") +
                                                                  categoria + "%'"))
                EXPECT_TRUE(Escluso(codice, cibo)) << codice << ' ' << cibo;
        for (const char* cibo : cibi)
            EXPECT_TRUE(Escluso(codice, cibo)) << codice << ' ' << cibo;
    }
    // The soft form keeps the moderately salted foods.
    for (const char* cibo : {"CF01", "PF01", "FL02", "PN04", "PC12"})
        EXPECT_FALSE(Escluso(1, cibo)) << cibo;
}

TEST_F(RegolePatologie, RiduzioniCoerenti)
{
    // A zero bound means no replacement, as the query below shows, so only negatives are wrong.
    EXPECT_EQ(Conta("SELECT count(*) FROM riduzionixpatologie WHERE grammimin < 0 OR grammimax < 0"), 0);
    // The order of the bounds is checked only when both replace the food's own limits.
    EXPECT_EQ(Conta("SELECT count(*) FROM riduzionixpatologie WHERE grammimin > 0 AND grammimax > 0"
                    " AND grammimin > grammimax"),
              0);
    EXPECT_GT(Conta("SELECT count(*) FROM riduzionixpatologie WHERE grammimin = 0 AND grammimax > 0"), 0);
    // After replacement the food's own limits must still hold a portion.
    SQLite::Statement q(db, "SELECT r.codicepatologia, r.CodiceAlimento,"
                            " CASE WHEN r.grammimin <> 0 THEN r.grammimin ELSE a.QTAMINIMA END,"
                            " CASE WHEN r.grammimax <> 0 THEN r.grammimax ELSE a.QTAMASSIMA END"
                            " FROM riduzionixpatologie r JOIN Alimenti a ON a.CodiceAlimento = r.CodiceAlimento");
    int righe = 0;
    while (q.executeStep()) {
        ++righe;
        EXPECT_LE(q.getColumn(2).getDouble(), q.getColumn(3).getDouble())
            << q.getColumn(0).getInt() << ' ' << q.getColumn(1).getString();
    }
    // Equal counts show the inner join dropped no row, so every reduced food exists.
    EXPECT_EQ(righe, Conta("SELECT count(*) FROM riduzionixpatologie"));
    // Renal insufficiency limits meat, more in its hard form.
    EXPECT_LT(Conta("SELECT grammimax FROM riduzionixpatologie WHERE codicepatologia = 84 AND CodiceAlimento = 'CF01'"),
              Conta("SELECT grammimax FROM riduzionixpatologie WHERE codicepatologia = 83 AND CodiceAlimento = 'CF01'"));
}

TEST_F(RegolePatologie, Impostazioni)
{
    // Exactly one settings row, so each join below can count at most one.
    ASSERT_EQ(Conta("SELECT count(*) FROM Impostazioni"), 1);
    // Four groups of three columns in inf, sup, act order; group tipo starts at 3 * tipo, so tipo
    // 2 reads columns 6 to 8, the second Man group.
    SQLite::Statement q(db, "SELECT LimInfDim, LimSupDim, ActTvlDim, LimInfMan1, LimSupMan1, ActTvlMan1,"
                            " LimInfMan2, LimSupMan2, ActTvlMan2, LimInfIng, LimSupIng, ActTvlIng FROM Impostazioni");
    ASSERT_TRUE(q.executeStep());
    for (int tipo = 0; tipo < 4; ++tipo) {
        const double inf = q.getColumn(3 * tipo).getDouble();
        const double sup = q.getColumn(3 * tipo + 1).getDouble();
        const double act = q.getColumn(3 * tipo + 2).getDouble();
        EXPECT_LT(inf, 0) << tipo;
        EXPECT_GT(sup, 0) << tipo;
        EXPECT_GT(act, 1.1 * sup) << tipo; // room to widen before asking
    }
    // Every code named in the settings must be a real food, not a category header.
    for (const char* colonna : {"CodiceCondimento", "CodiceAssegnaSempre", "CodiceAlimentoIperGlu", "CodiceAlimentoPane"})
        EXPECT_EQ(Conta(std::string("SELECT count(*) FROM Impostazioni i JOIN Alimenti a ON a.CodiceAlimento = i.") +
                        colonna + " WHERE substr(a.CodiceAlimento, 3, 2) <> '00'"),
                  1)
            << colonna;
    EXPECT_EQ(Conta("SELECT count(*) FROM Impostazioni WHERE CodiceCondimento = 'OL01' AND CodiceAlimentoPane = 'PN01'"
                    " AND Assegnasempre IN ('S', 'N') AND AssegnaiperGlu IN ('S', 'N') AND PaneAutomatico IN ('S', 'N')"
                    " AND PaneDiviso IN ('S', 'N') AND DietaSenzaPane IN ('S', 'N')"),
              1);
}

TEST_F(RegolePatologie, ListeDelPaziente)
{
    struct Voce {
        const char* tabella;
        int progressivo;
        char iniziale;
    };
    // Each entry gives a list code, its progressivo and the expected first letter of the
    // upper-cased description.
    const Voce voci[] = {{"SF", 1, 'E'}, {"SF", 2, 'N'}, {"SF", 3, 'R'}, {"TA", 1, 'N'}, {"TA", 2, 'N'},
                         {"TA", 3, 'S'}, {"TA", 4, 'L'}, {"TA", 5, 'M'}, {"TA", 6, 'P'}, {"TD", 1, 'D'},
                         {"TD", 2, 'M'}, {"TD", 3, 'M'}, {"TD", 4, 'I'}};
    for (const Voce& v : voci) {
        SQLite::Statement q(db, "SELECT upper(descrizionetabella) FROM tabelleAlvora WHERE codicetabella = ?"
                                " AND progressivotabella = ?");
        q.bind(1, v.tabella);
        q.bind(2, v.progressivo);
        ASSERT_TRUE(q.executeStep()) << v.tabella << v.progressivo;
        const std::string testo = q.getColumn(0).getString();
        EXPECT_EQ(testo.front(), v.iniziale) << testo;
        // The activity and diet codes are read from the 7th and the 14th character.
        if (std::string(v.tabella) == "TA" && v.progressivo <= 2) {
            EXPECT_EQ(testo.at(6), v.progressivo == 1 ? 'D' : 'N') << testo;
        }
        if (std::string(v.tabella) == "TD" && v.progressivo >= 2 && v.progressivo <= 3) {
            EXPECT_EQ(testo.at(13), v.progressivo == 2 ? 'D' : 'S') << testo;
        }
    }
}

// Durnin-Womersley density of the column's age band, then Siri.
TEST_F(RegolePatologie, TabelleMassaGrassa)
{
    struct Colonna {
        const char* tabella;
        const char* colonna;
        double a, b;
    };
    // a and b are each age band's density coefficients; the loop turns them into percent fat with
    // 4.95 / density - 4.5.
    const Colonna colonne[] = {
        {"bodyfatbaseduomini", "Eta17_29", 1.1631, 0.0632}, {"bodyfatbaseduomini", "Eta30_39", 1.1422, 0.0544},
        {"bodyfatbaseduomini", "Eta40_49", 1.1620, 0.0700}, {"bodyfatbaseduomini", "Eta50_60", 1.1715, 0.0779},
        {"bodyfatbaseddonne", "Eta16_29", 1.1599, 0.0717},  {"bodyfatbaseddonne", "Eta30_39", 1.1423, 0.0632},
        {"bodyfatbaseddonne", "Eta40_49", 1.1333, 0.0612},  {"bodyfatbaseddonne", "Eta50_60", 1.1339, 0.0645},
    };
    for (const Colonna& c : colonne) {
        SQLite::Statement q(db, std::string("SELECT Somma, ") + c.colonna + " FROM " + c.tabella + " ORDER BY Somma");
        // Sums start at 15 and step by 5; reaching 205 proves the last row is 200, i.e. 38 rows in
        // order with no gap.
        int attesa = 15;
        double precedente = 0;
        while (q.executeStep()) {
            const int somma = q.getColumn(0).getInt();
            const double grasso = q.getColumn(1).getDouble();
            EXPECT_EQ(somma, attesa) << c.tabella;
            // Men 17 to 29 at sum 100: density 1.1631 - 0.0632 * 2 = 1.0367, fat 100 * (4.95 /
            // 1.0367 - 4.5), about 27.5.
            const double densita = c.a - c.b * std::log10(static_cast<double>(somma));
            // A tolerance of 0.051 accepts a value stored to one decimal.
            EXPECT_NEAR(grasso, 100.0 * (4.95 / densita - 4.5), 0.051) << c.tabella << ' ' << c.colonna << ' ' << somma;
            // Fat must rise strictly with the sum; precedente starts at 0 for the first row.
            EXPECT_GT(grasso, precedente) << c.tabella << ' ' << c.colonna << ' ' << somma;
            EXPECT_GT(grasso, 2.0);
            EXPECT_LT(grasso, 60.0);
            precedente = grasso;
            attesa += 5;
        }
        EXPECT_EQ(attesa, 205) << c.tabella << ' ' << c.colonna;
    }
}

} // namespace
} // namespace alvora
