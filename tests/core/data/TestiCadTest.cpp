// Invariants of the shipped advice texts (CAD) and of the codes that print them beside the foods
// (ALVORA.MDB as the build generates it from data/): the advice must never contradict the plan.
#include "core/store/Database.h"
#include "support/Interroga.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace alvora {
namespace {

class TestiCad : public ::testing::Test {
protected:
    TestiCad() : db(ApriDatabase(fs::path(ALVORA_APP_DIR) / "ALVORA.MDB", ModoApertura::Lettura))
    {
        SQLite::Statement q(db, "SELECT Codice, Descrizione FROM CAD");
        while (q.executeStep())
            testi[q.getColumn(0).getInt()] = q.getColumn(1).getString();
    }

    long long Conta(const std::string& sql, const std::vector<std::string>& parametri = {})
    {
        return prova::Conta(db, sql, parametri);
    }

    static std::vector<std::string> Righe(const std::string& testo)
    {
        std::vector<std::string> righe;
        size_t inizio = 0;
        for (size_t p = testo.find("\r\n"); p != std::string::npos; p = testo.find("\r\n", inizio)) {
            righe.push_back(testo.substr(inizio, p - inizio));
            inizio = p + 2;
        }
        righe.push_back(testo.substr(inizio));
        return righe;
    }

    static std::string Minuscolo(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    SQLite::Database db;
    std::map<int, std::string> testi;
};

// The line-break repair of "Gestione CAD" joins every line that does not end with a period, and
// the print runs the lines on as sentences: a line is a whole sentence.
TEST_F(TestiCad, RigheFrasiIntere)
{
    EXPECT_GE(testi.size(), 30u);
    EXPECT_EQ(Conta("SELECT count(*) FROM CAD WHERE Codice NOT BETWEEN 1 AND 999"), 0);
    for (const auto& [codice, testo] : testi) {
        SCOPED_TRACE(codice);
        for (size_t p = testo.find_first_of("\r\n"); p != std::string::npos; p = testo.find_first_of("\r\n", p + 2))
            ASSERT_EQ(testo.substr(p, 2), "\r\n") << "a lone carriage return or line feed";
        const std::vector<std::string> righe = Righe(testo);
        EXPECT_GE(righe.size(), 2u);
        for (const std::string& riga : righe) {
            ASSERT_FALSE(riga.empty()) << "empty line";
            const auto prima = static_cast<unsigned char>(riga.front());
            EXPECT_FALSE(std::islower(prima) || std::isspace(prima) || std::ispunct(prima))
                << "a line broken in the middle of a sentence: " << riga;
            EXPECT_EQ(riga.back(), '.') << riga;
            EXPECT_EQ(riga.find("  "), std::string::npos) << riga;
        }
    }
}

// What the plan prints, and the household measures of the food base, that no advice may deny.
TEST_F(TestiCad, NessunConsiglioContraddiceIlPiano)
{
    const std::regex grammi(R"((\d+(?:,\d+)?)\s*(?:g|grammi)\b)");
    const std::regex numero(R"(\d+(?:,\d+)?)");
    auto cifre = [](const std::string& riga, const std::regex& r) {
        std::vector<double> v;
        for (auto i = std::sregex_iterator(riga.begin(), riga.end(), r); i != std::sregex_iterator(); ++i) {
            std::string n = (*i)[(*i).size() > 1 && (*i)[1].matched ? 1 : 0].str();
            for (char& c : n)
                if (c == ',')
                    c = '.';
            v.push_back(std::stod(n));
        }
        return v;
    };
    auto ha = [](const std::string& riga, const char* espressione) {
        return std::regex_search(riga, std::regex(espressione, std::regex::icase));
    };
    struct Regola {
        const char* nome;
        std::function<bool(const std::string&)> violata;
    };
    const Regola regole[] = {
        // The plan serves the fruit as the last course of lunch and dinner.
        {"frutta lontano dai pasti", [&](const std::string& r) { return ha(r, R"(lontan\w* da\w* pasti|fuori pasto)"); }},
        // One cucchiaio of oil is 10 g in the household measures; figures are written as figures.
        {"cucchiaio d'olio diverso da 10 g",
         [&](const std::string& r) {
             if (!ha(r, R"(\bolio\b)") || !ha(r, R"(\bcucchiai[o]?\b)"))
                 return false;
             for (double g : cifre(r, grammi))
                 if (g != 10)
                     return true;
             return false;
         }},
        {"grammi scritti in lettere", [&](const std::string& r) { return ha(r, R"(\b(dieci|tredici|quindici|venti|cinque) grammi)"); }},
        // The oil is a whole-day item of the plan, not a dose per course.
        {"olio dosato per porzione",
         [&](const std::string& r) { return ha(r, R"(\bolio\b)") && ha(r, R"(\b(per|a) (porzione|pasto|piatto)\b)"); }},
        // Salt: less than 5 g a day in all (healthy-eating guidelines).
        {"sale diverso da 5 g al giorno",
         [&](const std::string& r) {
             if (!ha(r, R"(\bsale\b)"))
                 return false;
             for (double g : cifre(r, grammi))
                 if (g != 5)
                     return true;
             return false;
         }},
        // Water: 1.5 to 2 litres a day.
        {"acqua fuori da 1,5-2 litri",
         [&](const std::string& r) {
             if (!ha(r, R"(\blitr[oi]\b)"))
                 return false;
             for (double l : cifre(r, numero))
                 if (l < 1.5 || l > 2)
                     return true;
             return false;
         }},
        // Salty additions are never advised: the texts also reach hypertensive patients.
        {"aggiungere sale, dado o formaggio grattugiato",
         [&](const std::string& r) {
             return ha(r, R"(\baggiung\w*)") && ha(r, R"(\bsale\b|\bdado\b|parmigiano|grattugiato)") &&
                    !ha(r, R"(\bnon\b|\bsenza\b|\bsolo\b)");
         }},
    };
    for (const auto& [codice, testo] : testi)
        for (const std::string& riga : Righe(testo))
            for (const Regola& regola : regole)
                EXPECT_FALSE(regola.violata(riga)) << codice << " (" << regola.nome << "): " << riga;
}

// Every number a food or a pathology row prints exists, speaks of that food, and every food of a
// category with advice has its own (a new food added without one would print nothing).
TEST_F(TestiCad, CodiciDegliAlimenti)
{
    const std::map<std::string, const char*> argomento{
        {"PA", "pasta"}, {"PR", "pasta"}, {"RI", "riso"},    {"MI", "minestr"}, {"CF", "carne"},  {"PF", "pesce"},
        {"PC", "pesce"}, {"UV", "uov"},   {"FL", "formagg"}, {"CN", "verdur"},  {"FF", "frutt"},  {"PN", "pane"},
        {"LT", "latte"}, {"OL", "olio"},  {"SP", "zucchero"}, {"LS", "legumi"}, {"LF", "legumi"},
    };
    std::set<std::string> categorieConConsiglio;
    SQLite::Statement q(db, "SELECT CodiceAlimento, CodiceNota, CodiceNota2, CodiceNota3, CodiceNota4 FROM Alimenti");
    std::vector<std::pair<std::string, int>> senza;
    while (q.executeStep()) {
        const std::string cibo = q.getColumn(0).getString();
        const std::string categoria = cibo.substr(0, 2);
        if (cibo.substr(2) == "00")
            continue;
        if (q.getColumn(1).getInt() == 0)
            senza.emplace_back(cibo, 0);
        else
            categorieConConsiglio.insert(categoria);
        for (int colonna = 1; colonna <= 4; ++colonna) {
            const int codice = q.getColumn(colonna).getInt();
            if (codice == 0)
                continue;
            const auto testo = testi.find(codice);
            ASSERT_NE(testo, testi.end()) << cibo << ": CAD " << codice << " assente";
            const auto parola = argomento.find(categoria);
            if (parola != argomento.end()) {
                EXPECT_NE(Minuscolo(testo->second).find(parola->second), std::string::npos)
                    << cibo << ": il CAD " << codice << " non parla di " << parola->second;
            }
        }
    }
    for (const auto& [cibo, codice] : senza)
        EXPECT_EQ(categorieConConsiglio.count(cibo.substr(0, 2)), 0u) << cibo << " senza consiglio";

    for (const char* colonna : {"CADPatologia", "CADPatologiaVW"})
        EXPECT_EQ(Conta(std::string("SELECT count(*) FROM CADPatologie WHERE ") + colonna +
                        " NOT IN (SELECT Codice FROM CAD)"),
                  0)
            << colonna;
    EXPECT_EQ(Conta("SELECT count(*) FROM (SELECT 1 FROM CADPatologie GROUP BY CodiceAlimento, CodicePatologia"
                    " HAVING count(*) > 1)"),
              0);
}

// A pathology's own texts agree with its rules: the coeliac patient reads of gluten-free pasta
// and bread, the renal patient of protein-free ones, the salt-restricted patient of salt.
TEST_F(TestiCad, TestiDellePatologie)
{
    struct Caso {
        std::set<int> patologie;
        const char* prefisso; // "" every food
        const char* parole;
    };
    const Caso casi[] = {
        {{41}, "", "glutine"},
        {{41}, "PA", "pasta senza glutine"},
        {{41}, "PN", "senza glutine"},
        {{83, 84}, "PR", "pasta aproteica"},
        {{83, 84}, "PN", "pane aproteico"},
        {{1, 2, 4, 201, 202}, "", "sale"},
    };
    size_t controllate = 0;
    SQLite::Statement q(db, "SELECT CodiceAlimento, CodicePatologia, CADPatologia, CADPatologiaVW FROM CADPatologie");
    while (q.executeStep()) {
        const std::string cibo = q.getColumn(0).getString();
        const int patologia = q.getColumn(1).getInt();
        for (const Caso& c : casi) {
            if (!c.patologie.count(patologia) || cibo.rfind(c.prefisso, 0) != 0)
                continue;
            for (int colonna : {2, 3}) {
                ++controllate;
                const int codice = q.getColumn(colonna).getInt();
                EXPECT_NE(Minuscolo(testi[codice]).find(c.parole), std::string::npos)
                    << cibo << " (patologia " << patologia << "): il CAD " << codice << " non dice " << c.parole;
            }
        }
    }
    EXPECT_GT(controllate, 20u);

    // The bread text of everyone speaks of ordinary bread: a bread left to a coeliac patient
    // needs a coeliac text of its own.
    SQLite::Statement pani(db, "SELECT CodiceAlimento FROM Alimenti WHERE CodiceAlimento LIKE 'PN%'"
                               " AND CodiceAlimento <> 'PN00' AND NOT EXISTS (SELECT 1 FROM alimentipatologia a"
                               " WHERE a.codpatologia = 41 AND a.tipotrattamento = 'E'"
                               " AND a.CodiceAlimento IN (Alimenti.CodiceAlimento, 'PN00'))");
    size_t pane = 0;
    while (pani.executeStep()) {
        ++pane;
        const std::string cibo = pani.getColumn(0).getString();
        EXPECT_EQ(Conta("SELECT count(*) FROM CADPatologie WHERE CodicePatologia = 41 AND CodiceAlimento = ?", {cibo}),
                  1)
            << cibo << ": pane senza consiglio per la celiachia";
    }
    EXPECT_GT(pane, 0u);
}

} // namespace
} // namespace alvora
