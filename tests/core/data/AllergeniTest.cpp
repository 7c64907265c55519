// Allergens of the shipped foods and the allergy rules made from them (ALVORA.MDB as the build
// generates it, with the hand-kept lists of data/ALVORA.MDB/fonti).
#include "core/store/Csv.h"
#include "core/store/Database.h"
#include "support/Interroga.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace alvora {
namespace {

using Insieme = std::set<std::string>;

const fs::path Fonti = fs::path(ALVORA_SOURCE_DIR) / "data" / "ALVORA.MDB" / "fonti";

// Rows of a source list after its header; a missing file has none.
std::vector<RigaCsv> Righe(const std::string& nome)
{
    std::ifstream in(Fonti / nome, std::ios::binary);
    if (!in)
        return {};
    auto righe = LeggiCsv(in);
    if (!righe.empty())
        righe.erase(righe.begin());
    return righe;
}

std::string Elenco(const Insieme& v)
{
    std::string s;
    for (const auto& x : v)
        s += x + "; ";
    return s;
}

class Allergeni : public ::testing::Test {
protected:
    Allergeni() : db(ApriDatabase(fs::path(ALVORA_APP_DIR) / "ALVORA.MDB", ModoApertura::Lettura))
    {
        SQLite::Statement q(db, "SELECT upper(CodiceAlimento), Allergene FROM AllergeniAlimenti");
        while (q.executeStep())
            perCibo[q.getColumn(0).getString()].insert(q.getColumn(1).getString());
    }

    Insieme Di(const std::string& cibo) const
    {
        const auto it = perCibo.find(cibo);
        return it == perCibo.end() ? Insieme{} : it->second;
    }

    // The first column of every row, with an optional pathology code bound to the query.
    Insieme Colonna(const std::string& sql, int codice = 0)
    {
        Insieme valori;
        SQLite::Statement q(db, sql);
        if (codice)
            q.bind(1, codice);
        while (q.executeStep())
            valori.insert(q.getColumn(0).getString());
        return valori;
    }

    // Recipe foods (figures from a fixed mix) with each ingredient: they are not in the database.
    static std::vector<std::pair<std::string, std::string>> Ricette()
    {
        std::vector<std::pair<std::string, std::string>> coppie;
        for (const RigaCsv& r : Righe("ricette.csv"))
            coppie.emplace_back(r.at(0).testo, r.at(1).testo);
        return coppie;
    }

    SQLite::Database db;
    std::map<std::string, Insieme> perCibo;
};

// A food added without an allergen decision would pass every allergy: each base food has its
// row, and a dish made of other foods has none (it inherits).
TEST_F(Allergeni, OgniAlimentoDiBaseHaLaSuaRiga)
{
    Insieme composti = Colonna("SELECT DISTINCT upper(CodiceComposto) FROM AlimentiComposti");
    for (const auto& [ricetta, ingrediente] : Ricette())
        composti.insert(ricetta);
    ASSERT_TRUE(composti.count("MI13") && composti.count("PA17"));

    std::map<std::string, int> righe;
    for (const char* nome : {"allergeni.csv", "allergeni_nuovi.csv"})
        for (const RigaCsv& r : Righe(nome))
            ++righe[r.at(0).testo];
    EXPECT_GT(righe.size(), 600u);
    for (const auto& [cibo, volte] : righe) {
        EXPECT_EQ(volte, 1) << cibo;
        EXPECT_FALSE(composti.count(cibo)) << cibo << " eredita dagli ingredienti";
    }
    for (const std::string& cibo :
         Colonna("SELECT upper(CodiceAlimento) FROM Alimenti WHERE substr(CodiceAlimento, 3, 2) <> '00'"))
        EXPECT_TRUE(composti.count(cibo) || righe.count(cibo)) << cibo << " senza riga di allergeni";
}

TEST_F(Allergeni, SoloParoleDelRegolamento)
{
    const Insieme parole = {"glutine", "crostacei", "uova",  "pesce",   "arachidi",  "soia",  "latte",   "frutta a guscio",
                            "sedano",  "senape",    "sesamo", "solfiti", "lupini",    "molluschi", "lattosio", "fave"};
    for (const std::string& a : Colonna("SELECT DISTINCT Allergene FROM AllergeniAlimenti"))
        EXPECT_TRUE(parole.count(a)) << a;
    EXPECT_EQ(prova::Conta(db, "SELECT count(*) FROM AllergeniAlimenti WHERE CodiceAlimento NOT IN"
                               " (SELECT CodiceAlimento FROM Alimenti) OR substr(CodiceAlimento, 3, 2) = '00'"),
              0);
    EXPECT_EQ(prova::Conta(db, "SELECT count(*) FROM (SELECT 1 FROM AllergeniAlimenti"
                               " GROUP BY upper(CodiceAlimento), Allergene HAVING count(*) > 1)"),
              0);
    // Lactose comes with the milk proteins.
    for (const auto& [cibo, voci] : perCibo)
        EXPECT_TRUE(!voci.count("lattosio") || voci.count("latte")) << cibo;
}

// A dish carries every allergen of every component (those of 0 grams too: they are in the
// recipe) and nothing its components do not carry.
TEST_F(Allergeni, PiattiEreditanoDaOgniIngrediente)
{
    std::map<std::string, Insieme> ingredienti;
    SQLite::Statement q(db, "SELECT upper(CodiceComposto), upper(CodiceComponente) FROM AlimentiComposti");
    while (q.executeStep())
        ingredienti[q.getColumn(0).getString()].insert(q.getColumn(1).getString());
    for (const auto& [ricetta, ingrediente] : Ricette())
        ingredienti[ricetta].insert(ingrediente);
    ASSERT_GT(ingredienti.size(), 20u);

    for (const auto& [piatto, parti] : ingredienti) {
        Insieme unione;
        for (const std::string& parte : parti) {
            const Insieme suoi = Di(parte);
            unione.insert(suoi.begin(), suoi.end());
        }
        EXPECT_EQ(Di(piatto), unione) << piatto;
    }
}

// Facts a wrong list or a broken inheritance would turn over.
TEST_F(Allergeni, CasiNoti)
{
    struct Caso {
        const char* cibo;
        const char* allergene;
        bool presente;
    };
    const Caso casi[] = {
        {"PA01", "glutine", true},   {"PA05", "glutine", false},  {"PN30", "glutine", false},
        {"CL04", "glutine", true},   {"BV29", "glutine", true},   {"PA03", "uova", true},
        {"FL12", "latte", true},     {"FL12", "lattosio", false}, {"LT13", "lattosio", true},
        {"LS09", "fave", true},      {"LF02", "fave", false},     {"BV30", "solfiti", true},
        {"PF32", "molluschi", true}, {"PF14", "crostacei", true}, {"PC12", "pesce", true},
        {"FS17", "frutta a guscio", true}, {"CN50", "sedano", true},  {"FS26", "sesamo", true},
        {"PA23", "molluschi", true}, {"UV09", "uova", true},      {"PI05", "lattosio", true},
        {"MI04", "glutine", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Di(c.cibo).count(c.allergene) == 1, c.presente) << c.cibo << ' ' << c.allergene;
}

// Each allergy and intolerance excludes exactly the foods carrying its allergens, one by one
// (a category row would take gluten-free or lactose-free foods with it).
TEST_F(Allergeni, OgniAllergiaEscludeIsuoiAlimenti)
{
    const std::map<int, Insieme> allergie = {
        {41, {"glutine"}},         {42, {"lattosio"}}, {43, {"uova"}},   {44, {"fave"}},
        {46, {"pesce"}},           {47, {"crostacei", "molluschi"}},     {48, {"frutta a guscio"}},
        {52, {"arachidi"}},        {53, {"soia"}},     {54, {"latte"}},  {55, {"sesamo"}},
        {56, {"sedano"}},
    };
    for (const auto& [codice, vietati] : allergie) {
        EXPECT_EQ(prova::Conta(db, "SELECT count(*) FROM Patologie WHERE codpatologia = ? AND TipoPatologia = 1",
                               {std::to_string(codice)}),
                  1)
            << codice;
        Insieme attesi;
        for (const auto& [cibo, voci] : perCibo)
            for (const std::string& a : vietati)
                if (voci.count(a))
                    attesi.insert(cibo);
        EXPECT_FALSE(attesi.empty()) << codice;
        const Insieme esclusi = Colonna("SELECT upper(CodiceAlimento) FROM alimentipatologia WHERE tipotrattamento = 'E'"
                                        " AND codpatologia = ?",
                                        codice);
        Insieme mancanti, inattesi;
        for (const auto& c : attesi)
            if (!esclusi.count(c))
                mancanti.insert(c);
        for (const auto& c : esclusi)
            if (!attesi.count(c))
                inattesi.insert(c);
        EXPECT_TRUE(mancanti.empty()) << codice << " non esclude " << Elenco(mancanti);
        EXPECT_TRUE(inattesi.empty()) << codice << " esclude senza allergene " << Elenco(inattesi);
        // A prescribed food must be safe for the patient it is prescribed to.
        for (const std::string& prescritto :
             Colonna("SELECT upper(CodiceAlimento) FROM alimentipatologia WHERE tipotrattamento = 'P'"
                     " AND codpatologia = ?",
                     codice))
            EXPECT_FALSE(attesi.count(prescritto)) << codice << ' ' << prescritto;
    }
}

} // namespace
} // namespace alvora
