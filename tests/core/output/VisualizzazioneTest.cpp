/*
 * Exercises the day view built from the working table dietastampa and the reference database.
 * TrovaElementi turns one day's rows into a GiornoVisualizzato of meal headers, free-meal strips,
 * foods and dish components, each with its household texts, plus the day's totals. CalcolaApporti,
 * ModificaQuantita, CancellaAlimento, ChiediCancellazione, GiorniElaborati and
 * VisualWeightPreferito are checked alongside it. The fixture inherits prova::SessioneProva, whose
 * session s holds the lavoro and riferimento databases and whose avvisi scripts the answers to
 * questions. Each test writes rows with Riga and PastoLibero, calls the code under test, and
 * rebuilds the expected Protidi, Glucidi and Lipidi with Somma from the reference per-100 g
 * values.
 */
#include "core/output/Visualizzazione.h"

#include "core/app/Sessione.h"
#include "core/output/MisureCasalinghe.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "support/Interroga.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace alvora {
namespace {

using Tipo = RigaVisualizzazione::Tipo;

// Protidi, Glucidi and Lipidi, either per 100 g from the reference table or summed over portions.
struct Macro {
    double p = 0, g = 0, l = 0;
};

class Visualizzazione : public ::testing::Test, public prova::SessioneProva<> {
protected:
    // Every row gets the same lower-case name (the view shows it upper-case) and VisualWeight 'N'.
    // It also gets protidicalcolati 1 and caloriecalcolate '1', which the quantity test expects to
    // survive on an untouched day.
    void Riga(int giorno, int tipoPasto, const char* codice, double grammi, int priorita = 0, int cad = 0)
    {
        SQLite::Statement q(*s.lavoro, "INSERT INTO dietastampa (Giorno, TipoPasto, CodiceAlimento, grammiassegnati, "
                                       "prioritaalimento, CAD, nomecognome, VisualWeight, protidicalcolati, "
                                       "caloriecalcolate) VALUES (?, ?, ?, ?, ?, ?, 'niccolò rossi', 'N', 1, '1')");
        q.bind(1, giorno);
        q.bind(2, tipoPasto);
        q.bind(3, codice);
        q.bind(4, grammi);
        q.bind(5, priorita);
        q.bind(6, cad);
        q.exec();
    }
    // The six meal switches of a weekday: 0 leaves the meal free.
    void PastoLibero(int giornoSettimana, std::array<int, 6> serviti)
    {
        // Parameters 2 to 7 follow the column order, so serviti[0] is PrimaColazione and
        // serviti[5] is ArcoGiornata.
        SQLite::Statement q(*s.lavoro, "INSERT INTO pastolibero (Giorno, PrimaColazione, SecondaColazione, pranzo, "
                                       "Merenda, cena, ArcoGiornata) VALUES (?, ?, ?, ?, ?, ?, ?)");
        q.bind(1, giornoSettimana);
        for (int c = 0; c < 6; ++c)
            q.bind(c + 2, serviti[static_cast<size_t>(c)]);
        q.exec();
    }
    Macro Per100(const std::string& codice)
    {
        SQLite::Statement q(*s.riferimento, "SELECT Protidi, Glucidi, Lipidi FROM alimenti WHERE CodiceAlimento = ?");
        q.bind(1, codice);
        // A code missing from the reference table fails the calling test.
        EXPECT_TRUE(q.executeStep()) << codice;
        return {q.getColumn(0).getDouble(), q.getColumn(1).getDouble(), q.getColumn(2).getDouble()};
    }
    // What the foods give, each at its grams.
    Macro Somma(const std::vector<std::pair<std::string, double>>& porzioni)
    {
        Macro m;
        for (const auto& [codice, grammi] : porzioni) {
            const Macro f = Per100(codice);
            // Reference values are per 100 g, so 200 g of a food with 3.5 per 100 g adds 7.
            m.p += grammi * f.p / 100;
            m.g += grammi * f.g / 100;
            m.l += grammi * f.l / 100;
        }
        return m;
    }
    static void Uguali(const TotaliVisualizzazione& t, const Macro& m)
    {
        // The code under test sums the same values, so only rounding noise is allowed.
        EXPECT_NEAR(t.protidi, m.p, 1e-9);
        EXPECT_NEAR(t.glucidi, m.g, 1e-9);
        EXPECT_NEAR(t.lipidi, m.l, 1e-9);
    }
    std::string VisualWeight(const char* codice, int grammi)
    {
        // The code must exist in the reference database, since the result is dereferenced.
        return GetVisualWeight(*LeggiMisureAlimento(*s.riferimento, codice), grammi);
    }
};

// The list as kind and text: "I:Pranzo", "L: P A S T O …", "A:PA01", "C:CE08".
std::vector<std::string> Schema(const GiornoVisualizzato& g)
{
    // Headers and strips are listed by their text, foods and components by their code.
    std::vector<std::string> r;
    for (const RigaVisualizzazione& v : g.righe)
        switch (v.tipo) {
        case Tipo::Intestazione: r.push_back("I:" + v.testo); break;
        case Tipo::PastoLibero: r.push_back("L:" + v.testo); break;
        case Tipo::GiornoLibero: r.push_back("G:" + v.testo); break;
        case Tipo::Alimento: r.push_back("A:" + v.codice); break;
        case Tipo::Componente: r.push_back("C:" + v.codice); break;
        }
    return r;
}

TEST(EtichettaGiorno, SettimanaEGiorno)
{
    struct Caso {
        int giorno;
        const char* testo;
    };
    // Day 40 gives (40 − 1) / 7 + 1 = week 6 and (40 − 1) % 7 = 4, the fifth weekday, VENERDÌ.
    for (const Caso& c : {Caso{1, "LUNEDÌ 1° Settimana"}, Caso{3, "MERCOLEDÌ 1° Settimana"},
                          Caso{6, "SABATO 1° Settimana"}, Caso{7, "DOMENICA 1° Settimana"},
                          Caso{8, "LUNEDÌ 2° Settimana"}, Caso{40, "VENERDÌ 6° Settimana"}})
        EXPECT_EQ(EtichettaGiorno(c.giorno), c.testo) << c.giorno;
}

TEST_F(Visualizzazione, GiornoLiberoSoloLaStriscia)
{
    // All six switches at zero make Wednesday a whole free day.
    PastoLibero(3, {0, 0, 0, 0, 0, 0});
    // Both days get rows, so Wednesday's empty totals come from the free day and not from missing
    // rows.
    for (int d : {3, 4}) {
        Riga(d, 1, "LT01", 200);
        Riga(d, 3, "PA01", 80);
    }
    const GiornoVisualizzato g = TrovaElementi(s, 3);
    EXPECT_TRUE(g.giornoLibero);
    EXPECT_EQ(g.etichetta, "MERCOLEDÌ 1° Settimana");
    EXPECT_EQ(Schema(g), std::vector<std::string>{"G: G  I  O  R  N  O     A     D  I  E  T  A     L  I  B  E  R  A"});
    Uguali(g.totali, {});
    Uguali(CalcolaApporti(s, 3), {});
    // Thursday is served.
    EXPECT_FALSE(TrovaElementi(s, 4).giornoLibero);
    // Thursday has no pastolibero row, so all its meals are served and counted.
    Uguali(CalcolaApporti(s, 4), Somma({{"LT01", 200}, {"PA01", 80}}));
}

TEST_F(Visualizzazione, PranzoLiberoNascostoENonContato)
{
    // The third switch, pranzo, is 0; the TipoPasto 3 rows belong to that meal.
    PastoLibero(1, {1, 1, 0, 1, 1, 1});
    Riga(1, 5, "PA01", 60);
    Riga(1, 3, "PA01", 80, 1);
    Riga(1, 3, "CN65", 100, 2);
    // The CAD value 7 must pass through to the row unchanged.
    Riga(1, 1, "LT01", 200, 0, 7);
    const GiornoVisualizzato g = TrovaElementi(s, 1);
    EXPECT_FALSE(g.giornoLibero);
    EXPECT_EQ(g.paziente, "NICCOLÒ ROSSI");
    // Both TipoPasto 3 rows hide behind the strip and stay out of the totals. Meals with no rows
    // get no header.
    EXPECT_EQ(Schema(g), (std::vector<std::string>{"I:1° Colazione", "A:LT01", "I:Pranzo", "L: P A S T O   L I B E R O",
                                                   "I:Cena", "A:PA01"}));
    const RigaVisualizzazione& latte = g.righe[1];
    EXPECT_EQ(latte.descrizione, "Latte parzialmente scremato");
    EXPECT_EQ(latte.cad, 7);
    EXPECT_EQ(latte.grammi, 200);
    EXPECT_EQ(latte.visualWeight, VisualWeight("LT01", 200));
    // peso comes from the standard unit and visualWeight from the household row; for LT01 the two
    // texts differ.
    EXPECT_EQ(latte.peso, GetNormalWeight(*LeggiUnitaStandard(*s.riferimento, "LT01"), 200));
    EXPECT_NE(latte.peso, latte.visualWeight);
    Uguali(g.totali, Somma({{"LT01", 200}, {"PA01", 60}}));
}

// A dish whose third level has no grams: the list stops on level 2, the
// totals go past it to level 12.
TEST_F(Visualizzazione, CompostoConUnLivelloVuoto)
{
    SQLite::Database& rif = *s.riferimento;
    rif.exec("INSERT INTO alimenti (CodiceAlimento, DescrAlimento, Protidi, Glucidi, Lipidi) "
             "VALUES ('ZZ99', 'Piatto di prova', 50, 50, 50)");
    struct Componente {
        int prg;
        const char* codice;
        double livello1, livello2, livello12;
        const char* visualWeight;
    };
    // The first component, CE08, takes the dish's own 60 g in both the list and the totals. PN01,
    // flagged 'N', shows "Q.tà bastante" instead of a household text, while the empty flag and 'S'
    // both get one.
    for (const Componente& c : {Componente{1, "CE08", 40, 50, 100, ""}, Componente{2, "CN65", 10, 20, 70, ""},
                                Componente{3, "MI08", 120, 240, 300, "S"}, Componente{4, "PN01", 15, 30, 45, "N"}}) {
        SQLite::Statement q(rif, "INSERT INTO AlimentiComposti (CodiceComposto, prgcomp, CodiceComponente, grammi1, "
                                 "grammi2, grammi3, grammi4, grammi5, grammi6, grammi7, grammi8, grammi9, grammi10, "
                                 "grammi11, grammi12, VisualWeightComponente) "
                                 "VALUES ('ZZ99', ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?, ?)");
        q.bind(1, c.prg);
        q.bind(2, c.codice);
        q.bind(3, c.livello1);
        q.bind(4, c.livello2);
        q.bind(5, c.livello12);
        q.bind(6, c.visualWeight);
        q.exec();
    }
    Riga(1, 3, "ZZ99", 60);
    const GiornoVisualizzato g = TrovaElementi(s, 1);
    ASSERT_EQ(Schema(g), (std::vector<std::string>{"I:Pranzo", "A:ZZ99", "C:CE08", "C:CN65", "C:MI08", "C:PN01"}));
    EXPECT_EQ(g.righe[1].descrizione, "Piatto di prova");
    // The dish row itself has no normal-weight text.
    EXPECT_EQ(g.righe[1].peso, "");
    EXPECT_EQ(g.righe[2].descrizione, "- Orzo perlato");

    struct Atteso {
        double grammi;
        std::string visualWeight;
    };
    const std::array<Atteso, 4> attesi{Atteso{60, VisualWeight("CE08", 60)}, Atteso{20, VisualWeight("CN65", 20)},
                                       Atteso{240, VisualWeight("MI08", 240)}, Atteso{30, "Q.tà bastante"}};
    for (size_t i = 0; i < attesi.size(); ++i) {
        const RigaVisualizzazione& c = g.righe[i + 2];
        EXPECT_EQ(c.grammi, attesi[i].grammi) << c.codice;
        EXPECT_EQ(c.visualWeight, attesi[i].visualWeight) << c.codice;
        EXPECT_EQ(c.peso, GetNormalWeight(*LeggiUnitaStandard(rif, c.codice), static_cast<int>(c.grammi))) << c.codice;
    }
    Uguali(g.totali, Somma({{"CE08", 60}, {"CN65", 70}, {"MI08", 300}, {"PN01", 45}}));
}

TEST_F(Visualizzazione, PaneDellaGiornataPerPrimo)
{
    // PN01 has the lowest priority number of none here, yet is listed first in its meal because
    // the expectations put it ahead of SP02 and OL01.
    Riga(1, 6, "SP02", 10, 1);
    Riga(1, 6, "OL01", 20, 2);
    Riga(1, 6, "PN01", 120, 3);
    Riga(1, 5, "PA01", 70, 1);
    const GiornoVisualizzato g = TrovaElementi(s, 1);
    EXPECT_EQ(Schema(g), (std::vector<std::string>{"I:Cena", "A:PA01", "I:Nell'arco della giornata", "A:PN01", "A:SP02",
                                                   "A:OL01"}));
    std::vector<int> numeri;
    for (const RigaVisualizzazione& r : g.righe)
        numeri.push_back(r.numero);
    // Headers carry 0, and foods are numbered 1 to 4 through the whole day, across meals.
    EXPECT_EQ(numeri, (std::vector<int>{0, 1, 0, 2, 3, 4}));
}

TEST_F(Visualizzazione, ModificaQuantitaRiscriveITotaliDelGiorno)
{
    for (int d : {1, 2}) {
        Riga(d, 1, "LT01", 200);
        Riga(d, 3, "PA01", 80);
        Riga(d, 5, "PA01", 60);
    }
    // Day 1 has no TipoPasto 4 row, so nothing is written and the modified flag stays off.
    EXPECT_FALSE(ModificaQuantita(s, 1, 4, "PA01", 100)); // no such row
    EXPECT_FALSE(s.stato.DietaModificata);

    ASSERT_TRUE(ModificaQuantita(s, 1, 3, "PA01", 100));
    EXPECT_TRUE(s.stato.DietaModificata);
    // Only day 1's lunch row changes to 100; the same food at dinner and on day 2 keeps its grams.
    EXPECT_EQ(prova::Colonna(*s.lavoro, "SELECT grammiassegnati FROM dietastampa ORDER BY Giorno, TipoPasto"),
              (std::vector<std::string>{"200.0", "100.0", "60.0", "200.0", "80.0", "60.0"}));

    const Macro m = Somma({{"LT01", 200}, {"PA01", 100}, {"PA01", 60}});
    // Calories use 4, 3.9 and 9 per gram of Protidi, Glucidi and Lipidi.
    const double kcal = 4 * m.p + 3.9 * m.g + 9 * m.l;
    SQLite::Statement q(*s.lavoro, "SELECT Giorno, protidicalcolati, glucidicalcolati, lipidicalcolati, "
                                   "caloriecalcolate FROM dietastampa ORDER BY Progre");
    int righe = 0;
    while (q.executeStep()) {
        ++righe;
        // Day 2 rows keep the values Riga wrote.
        if (q.getColumn(0).getInt() == 2) {
            EXPECT_EQ(q.getColumn(1).getDouble(), 1); // another day keeps its totals
            EXPECT_EQ(q.getColumn(4).getString(), "1");
            continue;
        }
        // Every day-1 row carries the whole day's totals, not its own food's.
        EXPECT_NEAR(q.getColumn(1).getDouble(), m.p, 0.005);
        EXPECT_NEAR(q.getColumn(2).getDouble(), m.g, 0.005);
        EXPECT_NEAR(q.getColumn(3).getDouble(), m.l, 0.005);
        // Calories are stored as text in "#0.00" format with a comma decimal separator, which the
        // next line checks.
        EXPECT_EQ(q.getColumn(4).getString(), Formatta(kcal, "#0.00"));
        EXPECT_NE(q.getColumn(4).getString().find(','), std::string::npos);
    }
    EXPECT_EQ(righe, 6);
}

TEST_F(Visualizzazione, CancellaOgniRigaDelCodiceNelPastoDelGiorno)
{
    Riga(1, 3, "PA01", 80);
    Riga(1, 3, "PA01", 20);
    Riga(1, 3, "CN65", 100);
    Riga(1, 5, "PA01", 60);
    Riga(2, 3, "PA01", 80);
    // Both PA01 rows of day 1's lunch go; CN65, dinner's PA01 and day 2's PA01 stay.
    CancellaAlimento(s, 1, 3, "PA01");
    EXPECT_TRUE(s.stato.DietaModificata);
    EXPECT_EQ(prova::Colonna(*s.lavoro, "SELECT Giorno || '/' || TipoPasto || '/' || CodiceAlimento FROM dietastampa "
                                        "ORDER BY Progre"),
              (std::vector<std::string>{"1/3/CN65", "1/5/PA01", "2/3/PA01"}));
}

TEST_F(Visualizzazione, DomandaPrimaDiCancellare)
{
    // A single No is queued for the first question. As the expectations show, the second call,
    // made after it is used up, returns true.
    avvisi.Rispondi(Risposta::No);
    EXPECT_FALSE(ChiediCancellazione(s));
    EXPECT_TRUE(ChiediCancellazione(s));
    // Both calls show the same Yes/No question, so two messages are recorded.
    ASSERT_EQ(avvisi.messaggi.size(), 2u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Desidera cancellare l'alimento selezionato?");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Attenzione");
    EXPECT_EQ(avvisi.messaggi[0].pulsanti, Pulsanti::SiNo);
}

TEST_F(Visualizzazione, GiorniEPesoPreferito)
{
    // With no rows there are no days and no preference for household weights.
    EXPECT_TRUE(GiorniElaborati(s).empty());
    EXPECT_FALSE(VisualWeightPreferito(s));
    // Repeated and unordered days come back once each, ascending.
    for (int d : {2, 1, 3, 2})
        Riga(d, 1, "LT01", 200);
    EXPECT_EQ(GiorniElaborati(s), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(VisualWeightPreferito(s));
    // Only the first row by Progre decides the preference.
    s.lavoro->exec("UPDATE dietastampa SET VisualWeight = 'S' WHERE Progre = (SELECT min(Progre) FROM dietastampa)");
    EXPECT_TRUE(VisualWeightPreferito(s));
}

} // namespace
} // namespace alvora
