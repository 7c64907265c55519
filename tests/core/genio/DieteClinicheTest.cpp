// The shipped food base as a patient meets it: no food carrying the allergen of
// an allergy or intolerance is ever available (dishes through their
// ingredients), a prescribed food survives the exclusion of its category,
// seasonings are never courses, every course keeps enough candidates, and
// typical patients get 28 days an Italian dietitian would sign.
#include "core/app/Sessione.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/Disponibili.h"
#include "core/genio/Pianificatore.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/output/DietaStampa.h"
#include "core/output/Visualizzazione.h"
#include "core/ui/Avanzamento.h"
#include "core/genio/PazientiTipici.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace alvora {
namespace {

// Each safety pathology and the allergens it forbids (EU Regulation 1169/2011 groups).
struct Allergia {
    // The code is looked up in the Patologie catalogue and matched against the patient's stored
    // pathology codes; the allergen names are compared as exact strings with the Allergene column
    // of AllergeniAlimenti.
    int codice;
    const char* nome;
    std::vector<std::string> allergeni;
};
// The codes are not contiguous. Each entry's name must equal the catalogue's Patologia text for
// that code, which the first safety test checks.
const std::vector<Allergia> kAllergie{
    {41, "CELIACHIA", {"glutine"}},
    {42, "INTOLLERANZA AL LATTOSIO", {"lattosio"}},
    {43, "ALLERGIA ALLE UOVA", {"uova"}},
    {44, "FAVISMO", {"fave"}},
    {46, "ALLERGIA AL PESCE", {"pesce"}},
    {47, "ALLERGIA AI CROSTACEI E MOLLUSCHI", {"crostacei", "molluschi"}},
    {48, "ALLERGIA ALLA FRUTTA A GUSCIO", {"frutta a guscio"}},
    {52, "ALLERGIA ALLE ARACHIDI", {"arachidi"}},
    {53, "ALLERGIA ALLA SOIA", {"soia"}},
    {54, "ALLERGIA ALLE PROTEINE DEL LATTE", {"latte"}},
    {55, "ALLERGIA AL SESAMO", {"sesamo"}},
    {56, "ALLERGIA AL SEDANO", {"sedano"}},
};

// This is a linear search that returns null for any pathology that is not listed here.
// VentottoGiorni relies on that to pick the allergies out of a patient's other pathologies.
const Allergia* AllergiaDi(int codice)
{
    for (const Allergia& a : kAllergie)
        if (a.codice == codice)
            return &a;
    return nullptr;
}

// The typical patients' session, with the allergens of every food and the
// ingredients of every dish.
class Seduta : public prova::SedutaTipica {
protected:
    // Both tables are read once per fixture. A food with several allergen rows collects them in
    // one set, and a dish keeps its components in the order the query returns them.
    Seduta()
    {
        SQLite::Statement q(*s.riferimento, "SELECT CodiceAlimento, Allergene FROM AllergeniAlimenti");
        while (q.executeStep())
            allergeni[q.getColumn(0).getString()].insert(q.getColumn(1).getString());
        SQLite::Statement c(*s.riferimento, "SELECT CodiceComposto, CodiceComponente FROM AlimentiComposti");
        while (c.executeStep())
            componenti[c.getColumn(0).getString()].push_back(c.getColumn(1).getString());
    }

    // The allergens of a food and, for a dish, of every ingredient.
    std::set<std::string> Allergeni(const std::string& codice) const
    {
        std::set<std::string> tutti;
        // The food's own allergens come first; a food with no row starts from an empty set.
        if (const auto a = allergeni.find(codice); a != allergeni.end())
            tutti = a->second;
        // A dish adds the allergens of each component, recursively, so a nested dish passes on its
        // ingredients' allergens. A component equal to the dish itself is skipped so the recursion
        // does not call itself on the same code.
        if (const auto c = componenti.find(codice); c != componenti.end())
            for (const std::string& parte : c->second)
                if (parte != codice)
                    for (const std::string& x : Allergeni(parte))
                        tutti.insert(x);
        return tutti;
    }

    // The food is forbidden if any one of the allergy's allergens is present. For example, code 47
    // forbids a food that carries only "molluschi".
    bool Vietato(const Allergia& a, const std::string& codice) const
    {
        const auto presenti = Allergeni(codice);
        for (const std::string& x : a.allergeni)
            if (presenti.count(x))
                return true;
        return false;
    }

    // This replaces the patient's stored pathologies with exactly these codes; an empty vector
    // leaves the patient with none.
    void Patologie(const std::vector<int>& codici) { prova::PatologieMemorizzate(s, codici); }

    // Reads the work database's available foods as the last CostruisciDisponibili call built them,
    // so it must follow that call.
    std::vector<std::string> Disponibili() const
    {
        std::vector<std::string> codici;
        SQLite::Statement q(*s.lavoro, "SELECT CodiceAlimento FROM alimentidisponibili");
        while (q.executeStep())
            codici.push_back(q.getColumn(0).getString());
        return codici;
    }

    // Only foods with at least one allergen row are keys here, which is why the first test can
    // count carriers by walking this map.
    std::map<std::string, std::set<std::string>> allergeni;
    std::map<std::string, std::vector<std::string>> componenti;
};

class Sicurezza : public Seduta, public ::testing::Test {
protected:
    // A fixed patient profile, so every case builds availability for the same person and only the
    // pathologies differ.
    Sicurezza()
    {
        s.stato.CalorieTotali = 2000;
        s.stato.CodiceTipoDieta = 2;
        s.stato.Sesso = "F";
        s.stato.Eta = 40;
    }
};

TEST_F(Sicurezza, NessunAlimentoConLAllergeneResta)
{
    for (const Allergia& a : kAllergie) {
        SCOPED_TRACE(a.nome);
        // The pathology is in the catalogue the dietitian picks from.
        SQLite::Statement nome(*s.riferimento, "SELECT Patologia, TipoPatologia FROM Patologie WHERE codpatologia = ?");
        nome.bind(1, a.codice);
        ASSERT_TRUE(nome.executeStep());
        EXPECT_EQ(nome.getColumn(0).getString(), a.nome);
        EXPECT_EQ(nome.getColumn(1).getInt(), 1);

        // If no food in the base carried the allergen, the exclusion loop below would pass without
        // excluding anything.
        int portatori = 0;
        for (const auto& [codice, _] : allergeni)
            portatori += Vietato(a, codice) ? 1 : 0;
        EXPECT_GT(portatori, 0) << "no food carries the allergen: the check would prove nothing";

        Patologie({a.codice});
        // Availability is rebuilt per month, so both a winter and a summer month are checked.
        for (int mese : {1, 7}) {
            CostruisciDisponibili(s, mese);
            const auto disponibili = Disponibili();
            // Guards against an exclusion that empties the base, which would also pass the loop
            // below.
            EXPECT_GT(disponibili.size(), 100u);
            for (const std::string& codice : disponibili)
                EXPECT_FALSE(Vietato(a, codice)) << codice << " in month " << mese;
        }
    }
}

TEST_F(Sicurezza, PrescrizioneSopravviveAllEsclusioneDellaCategoria)
{
    // Selects each food prescribed ('P') by a pathology whose whole category, its first two
    // characters followed by "00", the same pathology excludes ('E'). For example, XY12 prescribed
    // with XY00 excluded is one row.
    SQLite::Statement q(*s.riferimento,
                        "SELECT p.codpatologia, p.CodiceAlimento, n.Patologia FROM alimentipatologia p "
                        "JOIN Patologie n ON n.codpatologia = p.codpatologia "
                        "JOIN alimentipatologia e ON e.codpatologia = p.codpatologia AND e.tipotrattamento = 'E' "
                        "AND e.CodiceAlimento = substr(p.CodiceAlimento, 1, 2) || '00' WHERE p.tipotrattamento = 'P'");
    int casi = 0;
    while (q.executeStep()) {
        const int codice = q.getColumn(0).getInt();
        const std::string alimento = q.getColumn(1).getString();
        SCOPED_TRACE(std::to_string(codice) + " " + alimento);
        Patologie({codice});
        CostruisciDisponibili(s, 3);
        const auto disponibili = Disponibili();
        EXPECT_NE(std::find(disponibili.begin(), disponibili.end(), alimento), disponibili.end());
        // Only this pathology is set, so VerificaAlimento judges the food against it alone; the
        // last message is printed on failure to show its objection.
        s.stato.ListaPatologie = {};
        s.stato.ListaPatologie[0] = {codice, q.getColumn(2).getString()};
        int answer = 0;
        bool LoStesso = false;
        avvisi.messaggi.clear();
        VerificaAlimento(s, alimento, answer, ModoChiedi, LoStesso);
        EXPECT_EQ(answer, 0) << (avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo);
        ++casi;
    }
    // Without at least one row, the loop would prove nothing.
    EXPECT_GT(casi, 0) << "renal failure prescribes the protein-free bread among the excluded breads";
}

// Spices, herbs, salt, leavening and stock cubes season a dish; they are never one.
TEST_F(Sicurezza, CondimentiMaiPortate)
{
    // Any non-category food (characters 3–4 not "00") that looks like a seasoning, by family
    // prefix or description, is a failure if it is drawable: not on request, posizionetre not 999,
    // and a course position 1–12 in either column.
    SQLite::Statement q(*s.riferimento,
                        "SELECT CodiceAlimento, DescrAlimento FROM Alimenti WHERE substr(CodiceAlimento, 3, 2) <> '00' "
                        "AND (substr(CodiceAlimento, 1, 2) IN ('SA', 'FA') OR DescrAlimento LIKE 'Sale%' "
                        "OR DescrAlimento LIKE 'Lievito%' OR DescrAlimento LIKE 'Bicarbonato%' "
                        "OR DescrAlimento LIKE 'Dado%' OR DescrAlimento LIKE '%spezie%' OR DescrAlimento = 'Pepe' "
                        "OR DescrAlimento LIKE 'Pepe %') "
                        "AND surichiesta <> 'S' AND posizionetre <> 999 "
                        "AND (posizioneuno BETWEEN 1 AND 12 OR posizionedue BETWEEN 1 AND 12)");
    std::string trovati;
    // Every offender is concatenated so a single failure lists them all.
    while (q.executeStep())
        trovati += q.getColumn(0).getString() + " " + q.getColumn(1).getString() + "; ";
    EXPECT_EQ(trovati, "");
}

// What the planner may draw for each course, month by month: enough for a
// varied week, also when an intolerance takes a whole family of foods away.
TEST_F(Sicurezza, CandidatiPerOgniPortataOgniMese)
{
    // Each case pairs a set of pathologies with the least count every course position must keep;
    // the allergy cases accept fewer.
    const struct {
        std::vector<int> patologie;
        int minimo;
    } casi[] = {{{}, 8}, {{41}, 4}, {{42}, 4}, {{43}, 4}};
    for (const auto& c : casi) {
        Patologie(c.patologie);
        for (int mese = 1; mese <= 12; ++mese) {
            CostruisciDisponibili(s, mese);
            for (int posizione = 1; posizione <= 8; ++posizione) {
                // Odd positions are read from posizioneuno and even ones from posizionedue. The
                // second bind feeds "? > 4", so LF and LS foods count only from position 5 on. For
                // example, position 3 uses posizioneuno = 3 without LF/LS; position 6 uses
                // posizionedue = 6 with them.
                SQLite::Statement q(*s.lavoro,
                                    std::string("SELECT count(*) FROM alimentidisponibili WHERE ") +
                                        (posizione % 2 == 1 ? "posizioneuno" : "posizionedue") +
                                        " = ? AND posizionetre <> 999 AND surichiesta <> 'S' "
                                        "AND substr(CodiceAlimento, 3, 2) <> '00' "
                                        "AND (? > 4 OR substr(CodiceAlimento, 1, 2) NOT IN ('LF', 'LS'))");
                q.bind(1, posizione);
                q.bind(2, posizione);
                q.executeStep();
                EXPECT_GE(q.getColumn(0).getInt(), c.minimo)
                    << "pathologies " << c.patologie.size() << (c.patologie.empty() ? 0 : c.patologie[0])
                    << ", position " << posizione << ", month " << mese;
            }
        }
    }
}

// A patient as the dietitian sets her up, with breakfasts her condition allows.
struct Caso {
    const char* nome;
    std::vector<RigaPatologia> patologie;
    double creatinina;
    prova::Pasto colazione;
    // This must be true exactly when the patient's stored pathologies include one listed in
    // kAllergie; the test asserts it.
    bool allergia = false;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

// The renal and diabetes cases swap one item of this breakfast for another.
const prova::Pasto kColazione{{"BV25", 200}, {"PN06", 40}, {"SP18", 20}};
const std::vector<Caso> kCasi{
    {"nessuna", {}, 0, kColazione},
    {"celiachia", {{"CELIACHIA", ""}}, 0, kColazione, true},
    {"uova", {{"ALLERGIA ALLE UOVA", ""}}, 0, kColazione, true},
    {"lattosio", {{"INTOLLERANZA AL LATTOSIO", ""}}, 0, kColazione, true},
    {"pesce", {{"ALLERGIA AL PESCE", ""}}, 0, kColazione, true},
    {"renale", {{"INSUFFICIENZA RENALE", "H"}}, 2.0, {{"BV25", 200}, {"DO06", 30}, {"SP18", 20}}},
    {"ipertensione", {{"IPERTENSIONE ARTERIOSA", "H"}}, 0, kColazione},
    {"diabete", {{"DIABETE MELLITO", ""}}, 0, {{"BV25", 200}, {"PN06", 40}, {"LT02", 125}}},
};

class VentottoGiorni : public Seduta, public ::testing::TestWithParam<Caso> {};

TEST_P(VentottoGiorni, DietaCheUnDietistaFirmerebbe)
{
    const Caso& c = GetParam();
    ASSERT_EQ(Paziente({.nome = c.nome, .sesso = "F", .eta = "45", .peso = "65", .altezza = "165",
                        .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE", .patologie = c.patologie,
                        .creatinina = c.creatinina}),
              0);
    // Breakfast and the fruit snack are laid out by hand for the first week before AutoPlan fills
    // the rest.
    for (int g = 0; g < 7; ++g) {
        Inserisci(g, Colazione, c.colazione);
        Inserisci(g, MerendaAP, {{"FF01", 150}});
    }
    Avanzamento av;
    ASSERT_TRUE(AutoPlan(s, true, &av));
    constexpr int kGiorni = 28;
    // On failure, the last warning shown is printed to explain why the run stopped.
    ASSERT_EQ(Elabora(kGiorni, 7, 3, true), EsitoElaborazione::Completata)
        << (avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo);
    CreaDietaStampa(s);

    // What the patient's pathologies exclude, food by food or by category,
    // less what they prescribe; and the allergies among them.
    std::set<std::string> escluse, prescritte;
    std::vector<const Allergia*> allergie;
    {
        // Uses the pathologies Paziente actually stored, by code, rather than the names in the
        // case.
        SQLite::Statement p(*s.lavoro, "SELECT CodicePatologia FROM patologiepaziente");
        while (p.executeStep()) {
            const int codice = p.getColumn(0).getInt();
            if (const Allergia* a = AllergiaDi(codice))
                allergie.push_back(a);
            SQLite::Statement r(*s.riferimento,
                                "SELECT CodiceAlimento, tipotrattamento FROM alimentipatologia WHERE codpatologia = ?");
            r.bind(1, codice);
            while (r.executeStep())
                (r.getColumn(1).getString() == "P" ? prescritte : escluse).insert(r.getColumn(0).getString());
        }
    }
    ASSERT_EQ(!allergie.empty(), c.allergia);
    // A food excluded by its own code always counts as excluded. A food in an excluded category
    // counts as excluded unless it is prescribed. For example, with XY00 excluded and XY05
    // prescribed, XY05 passes and XY06 fails.
    auto esclusa = [&](const std::string& codice) {
        if (escluse.count(codice))
            return true;
        return escluse.count(codice.substr(0, 2) + "00") > 0 && prescritte.count(codice) == 0;
    };

    // Matches crudo, cruda, crudi or crude as a whole word in any case. Prosciutto crudo is
    // removed from the text first, so it alone may appear.
    const std::regex crudo(R"(\bcrud[oaie]\b)", std::regex::icase);
    const std::regex prosciutto(R"(prosciutto crudo)", std::regex::icase);
    int pastaRiso = 0;
    for (int d = 1; d <= kGiorni; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        const std::string primo = s.piano.Giorno(d).Slot(1).codice;
        // rfind at position 0 tests the code's prefix, so only slot 1 codes beginning with PA, RI
        // or PR are counted.
        pastaRiso += primo.rfind("PA", 0) == 0 || primo.rfind("RI", 0) == 0 || primo.rfind("PR", 0) == 0 ? 1 : 0;
        for (const RigaVisualizzazione& r : TrovaElementi(s, d).righe) {
            using Tipo = RigaVisualizzazione::Tipo;
            // Only food and component rows matter here. Components are checked for allergens, but
            // only whole foods are checked against the exclusions.
            if (r.tipo != Tipo::Alimento && r.tipo != Tipo::Componente)
                continue;
            for (const Allergia* a : allergie)
                EXPECT_FALSE(Vietato(*a, r.codice)) << r.codice << " " << r.descrizione << " for " << a->nome;
            if (r.tipo == Tipo::Alimento) {
                EXPECT_FALSE(esclusa(r.codice)) << r.codice << " " << r.descrizione;
            }
            // Only meal types 3 and 5 are checked for raw foods.
            const bool principale = r.tipoPasto == 3 || r.tipoPasto == 5;
            if (principale && r.tipo == Tipo::Alimento) {
                EXPECT_FALSE(std::regex_search(std::regex_replace(r.descrizione, prosciutto, ""), crudo))
                    << r.descrizione;
            }
            // Neither weight text may show a zero count or start with a zero quantity.
            for (const std::string& testo : {r.peso, r.visualWeight}) {
                EXPECT_EQ(testo.find("n°       0"), std::string::npos) << r.descrizione << ": " << testo;
                EXPECT_NE(testo.rfind("0 ", 0), 0u) << r.descrizione << ": " << testo;
            }
        }
    }
    // With 28 days, at least 14 must start with pasta or rice.
    EXPECT_GE(2 * pastaRiso, kGiorni) << "pasta or rice is the usual lunch primo";
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& caso)
{
    // Used as the test name's suffix, so each case's name must be a valid gtest identifier.
    return caso.param.nome;
}

// Runs one instance of the test for each patient in kCasi.
INSTANTIATE_TEST_SUITE_P(Pazienti, VentottoGiorni, ::testing::ValuesIn(kCasi), NomeCaso);

} // namespace
} // namespace alvora
