// What the plan shows of the other meals outside the editor: the foods of one
// weekday with their quantity texts, the unit beside a food just entered, and
// the quantity settings of a grid cell.
#include "core/app/Sessione.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/LimitiCella.h"
#include "core/mealplan/PastoDelGiorno.h"
#include "core/output/GetDescPasto.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "support/Interroga.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

namespace alvora {
namespace {

// A food counted in pieces of the given grams, with "n°" as both singular and plural and no Visual
// Weight row.
MisureAlimento Pezzi(double grammi)
{
    return {{grammi, "n°", "n°"}, std::nullopt, false};
}

MisureAlimento Fette()
{
    // The singular label carries trailing spaces; the cases below expect "fetta 1 = gr. 30", so
    // the printed text drops them.
    return {{30, "fetta     ", "fette"}, std::nullopt, false};
}

MisureAlimento Bicchiere(double qta = 200)
{
    // A food measured only by a Visual Weight glass of qta grams, 200 by default; its standard
    // measure is left empty.
    return {{}, RigaVisualWeight{qta, "bicchiere", "bicchieri", true, "D"}, false};
}

// An amount of a food, in one Visual Weight mode, and the text it should give.
struct CasoQuantita {
    MisureAlimento alimento;
    double grammi;
    bool visualWeight;
    std::string atteso;
};

// Each case through a formatter of (food, grams, Visual Weight).
template <class F>
void Verifica(F formatta, std::initializer_list<CasoQuantita> casi)
{
    // A failure prints the grams and the mode, since many cases share the same food.
    for (const CasoQuantita& c : casi)
        EXPECT_EQ(formatta(c.alimento, c.grammi, c.visualWeight), c.atteso)
            << c.grammi << " g, Visual Weight " << c.visualWeight;
}

TEST(PastoDelGiorno, TestoDellaQuantita)
{
    // Zero grams gives "Q.tà Libera" in either mode. Without Visual Weight the grams are printed
    // with a decimal comma. With it, the text is whatever GetVisualWeight gives for the same food
    // and grams, even for a food with no measures.
    Verifica(TestoQuantitaGiorno, {
        {Bicchiere(), 0, true, "Q.tà Libera"},
        {Bicchiere(), 0, false, "Q.tà Libera"},
        {Bicchiere(), 100, false, "100 Gr."},
        {Bicchiere(), 12.5, false, "12,5 Gr."},
        {Pezzi(50), 150, false, "150 Gr."},
        {Bicchiere(), 100, true, GetVisualWeight(Bicchiere(), 100)},
        {Pezzi(50), 150, true, GetVisualWeight(Pezzi(50), 150)},
        {MisureAlimento{}, 150, true, GetVisualWeight(MisureAlimento{}, 150)},
    });
    // Pins one value of GetVisualWeight: 100 g of a 200 g glass is half a glass.
    EXPECT_EQ(TestoQuantitaGiorno(Bicchiere(), 100, true), "1/2 bicchiere");
}

TEST(PastoDelGiorno, UnitaDellAlimentoInserito)
{
    struct Caso {
        MisureAlimento alimento;
        bool visualWeight;
        std::string atteso;
    };
    // A food with both a standard unit (30 g slices) and a Visual Weight glass.
    MisureAlimento entrambe = Fette();
    entrambe.visualWeight = Bicchiere().visualWeight;
    // Without Visual Weight only the standard unit is shown, so a glass-only food gives ""; a
    // zero-gram glass and a food with no measures also give "".
    const Caso casi[] = {
        {Fette(), false, "fetta 1 = gr. 30"},
        {Pezzi(182), false, "n° = gr. 182"},
        {Pezzi(12.5), true, "n° = gr. 12,5"},
        {entrambe, true, "fetta 1 = gr. 30"}, // the standard unit comes first
        {Bicchiere(), true, "bicchiere 1 = gr. 200"},
        {Bicchiere(), false, ""},
        {Bicchiere(0), true, ""},
        {MisureAlimento{}, true, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(UnitaDellAlimento(c.alimento, c.visualWeight), c.atteso) << c.atteso;
}

TEST(PastoDelGiorno, MisuraDiUnaQuantitaDigitata)
{
    // Milk goes by quarters of a cup; the amounts the fractions cannot say are
    // described as the plan prints them, never rounded into the meal.
    const MisureAlimento tazza{{}, RigaVisualWeight{246, "tazza", "tazze", true, "D"}, true};
    // A 246 g cup: 123 g is exactly half, 200 g matches no fraction and prints "circa 1 tazza",
    // and 12.5 g and 0.2 g both print "circa ½ tazza". Pieces are described even with Visual
    // Weight off: 75 g of 50 g pieces is 1.5, "n° 1 e 1/2". 60 g of 30 g slices takes the plural,
    // "2 fette".
    Verifica(MisuraDellaQuantita, {
        {tazza, 246, true, "1 tazza"},
        {tazza, 123, true, "1/2 tazza"},
        {tazza, 200, true, "circa 1 tazza"},
        {tazza, 12.5, true, "circa ½ tazza"},
        {tazza, 0.2, true, "circa ½ tazza"},
        {tazza, 200, false, ""}, // no household unit without Visual Weight: the grams say it
        {tazza, 0, true, "tazza 1 = gr. 246"},
        {Bicchiere(), 150, true, "circa 3/4 di bicchiere"},
        {Bicchiere(), 100, true, "1/2 bicchiere"},
        {Pezzi(50), 75, false, "n° 1 e 1/2"},
        {Pezzi(50), 51, false, "circa n° 2"},
        {Pezzi(50), 51, true, "circa n° 2"},
        {Fette(), 20, false, "circa ½ fetta"},
        {Fette(), 60, true, "2 fette"},
        {MisureAlimento{}, 150, true, ""},
    });
}

TEST(PastoDelGiorno, NomiDeiPasti)
{
    // Codes 1 to 6 name the meals; 0 and 7, outside that range, give an empty text.
    const std::pair<int, const char*> casi[] = {{1, "1° Colazione"}, {2, "2° Colazione"}, {3, "Pranzo"},
                                                {4, "Merenda"},      {5, "Cena"},         {6, "Nell'arco della giornata"},
                                                {0, ""},             {7, ""}};
    for (const auto& [codice, testo] : casi)
        EXPECT_EQ(GetDescPasto(codice), testo) << codice;
}

class PastoDelGiornoInSessione : public ::testing::Test, public prova::SessioneProva<> {
protected:
    // The description of a food in the reference database, or "" when the code is not there.
    std::string Descrizione(const std::string& codice)
    {
        SQLite::Statement q(*s.riferimento, "SELECT DescrAlimento FROM alimenti WHERE CodiceAlimento = ?");
        q.bind(1, codice);
        return q.executeStep() ? q.getColumn(0).getString() : "";
    }
};

TEST_F(PastoDelGiornoInSessione, AlimentiDiUnGiorno)
{
    // A piece of fruit counted in pieces and a food weighed in grams, from the data.
    const std::string frutto = prova::Colonna(*s.riferimento, "SELECT CodiceAlimento FROM alimenti WHERE "
                                                              "SecondaColazione = 'S' AND GrammiXUm > 0 "
                                                              "ORDER BY 1 LIMIT 1")
                                   .at(0);
    const std::string altro = prova::Colonna(*s.riferimento, "SELECT CodiceAlimento FROM alimenti WHERE "
                                                             "SecondaColazione = 'S' AND ifnull(GrammiXUm, 0) = 0 "
                                                             "ORDER BY 1 LIMIT 1")
                                  .at(0);
    // Grams per piece, so 2 * pezzo is exactly two pieces.
    const double pezzo = std::stod(
        prova::Colonna(*s.riferimento, "SELECT GrammiXUm FROM alimenti WHERE CodiceAlimento = '" + frutto + "'").at(0));
    // Rows of marte2cl show up under weekday index 1 and not under 0, as the checks below expect.
    SQLite::Statement q(*s.lavoro, "INSERT INTO marte2cl (codicealimento, quantita, unmisval) VALUES (?, ?, 0)");
    for (const auto& [codice, grammi] : {std::pair{frutto, 2 * pezzo}, std::pair{altro, 0.0}}) {
        // The prepared insert is reset before each rebinding so it can run again.
        q.reset();
        q.bind(1, codice);
        q.bind(2, grammi);
        q.exec();
    }

    EXPECT_TRUE(PastoDelGiorno(s, 0, SecondaColazioneAP).empty()) << "Monday holds nothing";
    // With Visual Weight off the fruit shows its grams, and the zero-gram food reads "Q.tà Libera"
    // in both modes.
    s.stato.VisualWeight = 'N';
    auto righe = PastoDelGiorno(s, 1, SecondaColazioneAP);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].codice, frutto);
    EXPECT_EQ(righe[0].descrizione, Descrizione(frutto));
    EXPECT_FALSE(righe[0].descrizione.empty());
    EXPECT_EQ(righe[0].quantita, TestoNumero(2 * pezzo) + " Gr.");
    EXPECT_EQ(righe[1].quantita, "Q.tà Libera");

    s.stato.VisualWeight = 'S';
    righe = PastoDelGiorno(s, 1, SecondaColazioneAP);
    ASSERT_EQ(righe.size(), 2u);
    // The plural standard unit of the fruit, which the Visual Weight text puts after the count.
    const std::string pezzi =
        prova::Colonna(*s.riferimento, "SELECT UniMisStdP FROM alimenti WHERE CodiceAlimento = '" + frutto + "'").at(0);
    EXPECT_EQ(righe[0].quantita, "2 " + pezzi) << "two pieces, as the plan shows them";
    EXPECT_EQ(righe[1].quantita, "Q.tà Libera");
}

TEST_F(PastoDelGiornoInSessione, ImpostazioniAlimentoDellaCella)
{
    GrigliaSettimanale g;
    CellaPiano& c = g.celle[3];
    c.testo = "ZZ99";
    c.precedente = "SI";
    // ZZ99 is not a food: the call fails, raises one warning and puts back the cell's previous
    // content.
    EXPECT_FALSE(ApriImpostazioniAlimento(s, g, 3));
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Alimento non presente in archivio");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Attenzione");
    EXPECT_EQ(c.testo, "SI") << "the previous content comes back";

    // A known food returns true and adds no message, so the count stays at the earlier one.
    c.testo = c.precedente = "PA01";
    EXPECT_TRUE(ApriImpostazioniAlimento(s, g, 3));
    EXPECT_EQ(avvisi.messaggi.size(), 1u);
    // The values are minimum, maximum and increment, in that order; the cell's text is left as it
    // was.
    ImpostaLimitiCella(g, 3, {35, 95, 5});
    EXPECT_EQ(c.minimo, 35);
    EXPECT_EQ(c.massimo, 95);
    EXPECT_EQ(c.incremento, 5);
    EXPECT_EQ(c.testo, "PA01");
}

} // namespace
} // namespace alvora
