/*
 * Tests GenioDeiPlans, which chooses a category or NO for each of eight course slots of each
 * weekday from that day's protein budget and carbohydrate-over-protein ratio. It also tests
 * AutoPlan, which runs those choices on a whole session and writes them into the plan grid. The
 * Genio fixture keeps one available food per category, and each test sets budgets with Protidi and
 * GlucidiSuProtidi, calls ControllaPiano and reads slots back with Pasto. The GenioAutoPlan
 * fixture fixes the date and marks every grid cell, so a test can tell which cells AutoPlan wrote.
 */
#include "core/app/Sessione.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/GenioDeiPlans.h"
#include "core/store/Database.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace alvora {
namespace {

using Giorno = std::array<std::string, 8>; // the eight courses of a weekday, lunch first

// The Secondi of the base pattern (lunch, dinner), Monday first, and the
// lunch Secondi of the pattern for large protein budgets.
const std::array<std::pair<const char*, const char*>, 7> kSecondi{
    {{"FL00", "CF00"}, {"CC00", "PF00"}, {"PC00", "CF00"}, {"FL00", "CF00"}, {"UV00", "PF00"}, {"CC00", "CF00"}, {"FL00", "CF00"}}};
// Scheme 1 takes its lunch Secondo from this list, while dinner stays as in kSecondi.
const std::array<const char*, 7> kPranzoProteico{"CF00", "CC00", "CF00", "FL00", "UV00", "FL00", "CF00"};

// Slots 0 to 3 are lunch and 4 to 7 dinner, with the Secondi at 1 and 5. Scheme 4 drops the lunch
// Secondo, scheme 1 swaps it, and any other scheme keeps the base. Slot 4 is NO unless primoCena.
// Example: Atteso(4, 2) gives SI, NO, SI, SI, NO, CF00, SI, SI.
Giorno Atteso(int schema, int g, bool primoCena = false)
{
    Giorno c{"SI", kSecondi[g].first, "SI", "SI", "NO", kSecondi[g].second, "SI", "SI"};
    if (schema == 1)
        c[1] = kPranzoProteico[g];
    else if (schema == 4)
        c[1] = "NO";
    if (primoCena)
        c[4] = "SI";
    return c;
}

class Genio : public ::testing::Test, public prova::SessioneProva<> {
protected:
    // Replaces the available foods with exactly one food per category. Emptying a category then
    // needs only a prefix delete.
    Genio()
    {
        s.lavoro->exec("DELETE FROM alimentidisponibili");
        for (const char* alimento : {"CF01", "CC01", "PF01", "PC01", "FL01", "UV01", "FF01"})
            Disponibile(alimento);
    }
    void Disponibile(const char* alimento)
    {
        SQLite::Statement q(*s.lavoro, "INSERT INTO alimentidisponibili (CodiceAlimento) VALUES (?)");
        q.bind(1, alimento);
        q.exec();
    }
    void Patologia(int codice)
    {
        // Writes the pathology straight into patologiepaziente. Tests call this before creating
        // the GenioDeiPlans that should see it.
        SQLite::Statement q(*s.lavoro, "INSERT INTO patologiepaziente (CodicePatologia, TipoPatologia) VALUES (?, 1)");
        q.bind(1, codice);
        q.exec();
    }
    static void Settimana(GenioDeiPlans& genio, double p, double r)
    {
        // Gives all seven days the same protein budget and ratio.
        for (int g = 0; g < 7; ++g) {
            genio.Protidi(g, p);
            genio.GlucidiSuProtidi(g, r);
        }
    }
    static Giorno Pasti(GenioDeiPlans& genio, int g)
    {
        Giorno c;
        // Reads the eight slots of one weekday through Pasto.
        for (int k = 0; k < 8; ++k)
            c[static_cast<size_t>(k)] = genio.Pasto(g, k);
        return c;
    }
};

TEST_F(Genio, SchemiDalleFasceDiProtidi)
{
    struct Caso {
        double p, r;
        int schema;
        bool primoCena, glucidi, protidi;
    };
    // Each case gives all days one budget, so all days share one scheme. At 45 protein, ratio 1.79
    // gives scheme 1, 2.0 gives 2 and 2.31 gives 4. Protein 39.9 gives scheme 4 with the protidi
    // flag, and a high ratio such as 5.5 raises the glucidi flag.
    for (const Caso& c : {
             Caso{45, 2.0, 2, false, false, false},  Caso{45, 1.79, 1, false, false, false},
             Caso{45, 2.31, 4, false, false, false}, Caso{45, 5.5, 4, false, true, false},
             Caso{39.9, 2.0, 4, false, false, true}, Caso{50, 1.49, 1, false, false, false},
             Caso{50, 3.41, 4, false, false, false}, Caso{75, 4.01, 4, false, false, false},
             Caso{85, 3.8, 4, false, false, false},  Caso{95, 1.05, 1, false, false, false},
             Caso{95, 4.6, 4, true, true, false},    Caso{100, 3.4, 4, true, false, false},
             Caso{100, 1.99, 1, false, false, false}, Caso{105, 4.1, 4, true, true, false},
             Caso{110, 3.0, 4, false, false, false}, Caso{110, 3.01, 4, true, false, false},
             Caso{115, 2.5, 2, false, false, false}, Caso{125, 2.0, 1, false, false, false},
             Caso{125, 0.5, 1, false, false, false}, Caso{125, 3.4, 1, true, true, false},
         }) {
        GenioDeiPlans genio(s);
        Settimana(genio, c.p, c.r);
        // Both flags start true, so a case expecting false proves that ControllaPiano cleared
        // them.
        bool glucidi = true, protidi = true;
        ASSERT_TRUE(genio.ControllaPiano(glucidi, protidi)) << c.p << " / " << c.r;
        for (int g = 0; g < 7; ++g)
            EXPECT_EQ(Pasti(genio, g), Atteso(c.schema, g, c.primoCena)) << c.p << " / " << c.r << ", giorno " << g;
        EXPECT_EQ(glucidi, c.glucidi) << c.p << " / " << c.r;
        EXPECT_EQ(protidi, c.protidi) << c.p << " / " << c.r;
    }
    // No case, however extreme, may show a message.
    EXPECT_TRUE(avvisi.messaggi.empty());
}

TEST_F(Genio, OgniGiornoConIlSuoBilancio)
{
    GenioDeiPlans genio(s);
    Settimana(genio, 80, 2.5);
    genio.Protidi(0, 30);   // Monday: too little protein
    genio.Protidi(6, 125);  // Sunday: plenty
    bool glucidi = false, protidi = false;
    ASSERT_TRUE(genio.ControllaPiano(glucidi, protidi));
    EXPECT_EQ(Pasti(genio, 0), Atteso(4, 0));
    EXPECT_EQ(Pasti(genio, 3), Atteso(2, 3));
    EXPECT_EQ(Pasti(genio, 6), Atteso(1, 6));
    EXPECT_TRUE(protidi);
    EXPECT_FALSE(glucidi);
}

TEST_F(Genio, CategoriaSenzaAlimentiDiventaNo)
{
    struct Caso {
        const char* tolto;
        std::vector<std::pair<int, int>> celle; // weekday, slot that lose their category
    };
    // Emptying a category turns into NO exactly the slots where the base pattern used it, as
    // listed in celle. Every other slot keeps its category.
    for (const Caso& c : {Caso{"PF%", {{1, 5}, {4, 5}}}, Caso{"FL%", {{0, 1}, {3, 1}, {6, 1}}},
                          Caso{"UV%", {{4, 1}}}, Caso{"CC%", {{1, 1}, {5, 1}}}, Caso{"PC%", {{2, 1}}}}) {
        SQLite::Statement togli(*s.lavoro, "DELETE FROM alimentidisponibili WHERE CodiceAlimento LIKE ?");
        togli.bind(1, c.tolto);
        togli.exec();
        GenioDeiPlans genio(s);
        Settimana(genio, 45, 2.0);
        bool glucidi = false, protidi = false;
        ASSERT_TRUE(genio.ControllaPiano(glucidi, protidi));
        for (int g = 0; g < 7; ++g) {
            Giorno atteso = Atteso(2, g);
            for (const auto& [giorno, slot] : c.celle)
                if (giorno == g)
                    atteso[static_cast<size_t>(slot)] = "NO";
            EXPECT_EQ(Pasti(genio, g), atteso) << c.tolto << ", giorno " << g;
        }
        // Puts the deleted food back, rebuilt from the pattern's first two characters ('PF%' gives
        // PF01), so the next case starts from the full set.
        Disponibile((std::string(c.tolto, 2) + "01").c_str());
    }
}

// With no CF food, ControllaPiano fails with one error naming the category, and Pasto then returns
// empty strings.
TEST_F(Genio, SenzaCarniFrescheNessunPiano)
{
    s.lavoro->exec("DELETE FROM alimentidisponibili WHERE CodiceAlimento LIKE 'CF%'");
    GenioDeiPlans genio(s);
    Settimana(genio, 80, 2.5);
    bool glucidi = false, protidi = false;
    EXPECT_FALSE(genio.ControllaPiano(glucidi, protidi));
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Impossibile calcolare il piano alimentare in modo automatico: non sono "
                                        "disponibili alimenti della categoria CARNI FRESCHE (CF00)!");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Tavolario");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
    EXPECT_EQ(genio.Pasto(0, 0), "");
}

// Pathologies 20 and 84 give scheme 4 on every day with no budgets set, and both flags come back
// false.
TEST_F(Genio, PazienteRenaleSenzaSecondoAPranzo)
{
    Patologia(20);
    Patologia(84);
    GenioDeiPlans genio(s); // no budgets at all: the renal rule does not need them
    bool glucidi = true, protidi = true;
    ASSERT_TRUE(genio.ControllaPiano(glucidi, protidi));
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(Pasti(genio, g), Atteso(4, g)) << g;
    EXPECT_FALSE(glucidi);
    EXPECT_FALSE(protidi);
    EXPECT_TRUE(avvisi.messaggi.empty());
}

// DietaSenzaPane adds the dinner first course to the scheme 2 days. With pathology 83 added, a new
// plan gives scheme 4 and still keeps that course.
TEST_F(Genio, DietaSenzaPaneVuoleIlPrimoACena)
{
    s.stato.DietaSenzaPane = 'S';
    GenioDeiPlans genio(s);
    Settimana(genio, 45, 2.0);
    bool glucidi = false, protidi = false;
    ASSERT_TRUE(genio.ControllaPiano(glucidi, protidi));
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(Pasti(genio, g), Atteso(2, g, true)) << g;

    Patologia(83);
    GenioDeiPlans renale(s);
    ASSERT_TRUE(renale.ControllaPiano(glucidi, protidi));
    EXPECT_EQ(Pasti(renale, 2), Atteso(4, 2, true));
}

// A zero ratio on a single day makes ControllaPiano refuse the whole plan with one error.
TEST_F(Genio, BilancioMancante)
{
    GenioDeiPlans genio(s);
    Settimana(genio, 80, 2.5);
    genio.GlucidiSuProtidi(3, 0);
    bool glucidi = false, protidi = false;
    EXPECT_FALSE(genio.ControllaPiano(glucidi, protidi));
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "varApporti non impostati");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Errore!");
}

// The setters accept days 0 to 6 and finite values. Each refused call shows its own error and
// leaves the stored budget unchanged.
TEST_F(Genio, ProprietaConIControlli)
{
    GenioDeiPlans genio(s);
    genio.Protidi(2, 45);
    genio.GlucidiSuProtidi(2, 1.79);
    EXPECT_EQ(genio.Protidi(2), 45.0f);
    EXPECT_EQ(genio.GlucidiSuProtidi(2), 1.79f); // single precision, as the budgets are kept

    struct Caso {
        int giorno;
        double valore;
        const char* testo;
    };
    // NaN and HUGE_VAL are refused in the same way, and so are days 7 and -1.
    for (const Caso& c : {Caso{7, 50, "Giorno non corretto!"}, Caso{-1, 50, "Giorno non corretto!"},
                          Caso{3, std::nan(""), "Apporti non validi!"}, Caso{3, HUGE_VAL, "Apporti non validi!"}}) {
        avvisi.messaggi.clear();
        genio.Protidi(c.giorno, c.valore);
        genio.GlucidiSuProtidi(c.giorno, c.valore);
        ASSERT_EQ(avvisi.messaggi.size(), 2u) << c.giorno;
        for (const auto& m : avvisi.messaggi) {
            EXPECT_EQ(m.testo, c.testo);
            EXPECT_EQ(m.titolo, "Errore nell'assegnazione degli apporti!");
            EXPECT_EQ(m.icona, Icona::Errore);
        }
    }
    EXPECT_EQ(genio.Protidi(3), 0.0f); // refused values leave the budget as it was

    avvisi.messaggi.clear();
    // Out-of-range reads return 0 or an empty string, with one message each, so five calls give
    // five messages.
    EXPECT_EQ(genio.Protidi(7), 0.0f);
    EXPECT_EQ(genio.GlucidiSuProtidi(-1), 0.0f);
    EXPECT_EQ(genio.Pasto(7, 0), "");
    EXPECT_EQ(genio.Pasto(0, 8), "");
    EXPECT_EQ(genio.Pasto(0, -1), "");
    ASSERT_EQ(avvisi.messaggi.size(), 5u);
    for (const auto& m : avvisi.messaggi) {
        EXPECT_EQ(m.testo, "Parametri non corretti!");
        EXPECT_EQ(m.titolo, "Errore!");
    }
}

// The automatic start on a whole session: the reference data as shipped.
class AvanzamentoRegistrato : public Avanzamento {
public:
    // Each call is stored in order, so a test can check the whole sequence and its last value.
    void Percentuale(int percento) override { percentuali.push_back(percento); }
    void Passo(std::string_view testo) override { passi.emplace_back(testo); }
    std::vector<int> percentuali;
    std::vector<std::string> passi;
};

// Message after a run that needs no advice on the other meals.
const std::string kSuccesso = "Il piano alimentare è stato elaborato.\r\n\r\nRicordi che se effettuerà modifiche alla "
                              "colazione,seconda colazione ecc. potrà ricalcolare il piano in modo automatico premendo "
                              "il tasto 'GENIO'";
// Shared opening of the messages that advise changing the other meals; each test appends the
// specific advice.
const std::string kPastiSecondari = "Il piano alimentare è stato elaborato.\r\n\r\nSi consiglia di assegnare la prima "
                                    "colazione e gli eventuali pasti secondari (seconda colazione, merenda, bevande ed "
                                    "altri alimenti) in linea con gli apporti energetici della dieta.\r\n";

class GenioAutoPlan : public ::testing::Test, public prova::SessioneProva<> {
protected:
    // Fixes today through s.oggi so the run does not depend on the clock. It gives every day the
    // same budgets and marks each cell as PA01, inverted, discouraged and with nonzero limits.
    GenioAutoPlan()
    {
        s.oggi = [] { return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3},
                                                         std::chrono::day{9}}; };
        s.stato.CalorieTotali = 2000;
        s.stato.CodiceTipoDieta = 2;
        s.stato.Eta = 40;
        Settimana(80, 200);
        for (auto& cella : s.griglia.celle) {
            cella.testo = "PA01";
            cella.invertita = cella.sconsigliata = true;
            cella.minimo = 10;
            cella.massimo = 20;
            cella.incremento = 5;
        }
    }
    void Settimana(double protidi, double glucidi)
    {
        for (auto& g : s.stato.ApportiGiornalieri) {
            g.Protidi = protidi;
            g.Glucidi = glucidi;
            g.Lipidi = 60;
            g.Calorie = 2000;
        }
    }
    // Grid cells are stored slot by slot: slot k of weekday g is cell g + 7k. Example: Wednesday's
    // dinner Secondo (g 2, k 5) is cell 37.
    Giorno Griglia(int g)
    {
        Giorno c;
        for (int k = 0; k < 8; ++k)
            c[static_cast<size_t>(k)] = s.griglia.celle[static_cast<size_t>(g + 7 * k)].testo;
        return c;
    }
    // True while every cell still holds the PA01 marker and its inversion.
    bool GrigliaIntatta()
    {
        for (const auto& cella : s.griglia.celle)
            if (cella.testo != "PA01" || !cella.invertita)
                return false;
        return true;
    }
};

// A full run writes the scheme 2 pattern, shows the success message and reports exactly one step
// along with percentages that never go down.
TEST_F(GenioAutoPlan, ScriveLaGrigliaEDaIlConsiglio)
{
    AvanzamentoRegistrato avanzamento;
    bool concluso = false;
    ASSERT_TRUE(AutoPlan(s, true, &avanzamento, &concluso));
    EXPECT_TRUE(concluso);
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(Griglia(g), Atteso(2, g)) << g;
    // Only the first 56 cells (8 slots by 7 days) are written and cleared. Cells 56 to 69 keep the
    // fixture's 10 + 20 + 5 = 35.
    for (int i = 0; i < 70; ++i) {
        const CellaPiano& c = s.griglia.celle[static_cast<size_t>(i)];
        const bool griglia = i < 56;
        EXPECT_EQ(c.invertita, !griglia) << i;
        EXPECT_EQ(c.sconsigliata, !griglia) << i;
        EXPECT_EQ(c.minimo + c.massimo + c.incremento, griglia ? 0 : 35) << i;
    }
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, kSuccesso);
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Tavolario");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Informazione);
    EXPECT_EQ(avanzamento.passi, std::vector<std::string>{kTestoSceltaAutomatica});
    ASSERT_FALSE(avanzamento.percentuali.empty());
    EXPECT_TRUE(std::is_sorted(avanzamento.percentuali.begin(), avanzamento.percentuali.end()));
    // The last percentage reported must be 93.
    EXPECT_EQ(avanzamento.percentuali.back(), 56 + 16 + 21);
    // AutoPlan also builds the available foods before choosing.
    EXPECT_GT(ContaRighe(*s.lavoro, "alimentidisponibili"), 0);
}

TEST_F(GenioAutoPlan, OgniGiornoDaiSuoiApportiMenoGliAltriPasti)
{
    // Monday's breakfast takes most of the day's protein (300 g of chicken, 67.5 g).
    s.lavoro->exec("INSERT INTO lunedcol (codicealimento, quantita) VALUES ('CF01', 300)");
    // Sunday's larger protein budget gives it scheme 1, while untouched days such as Tuesday keep
    // scheme 2.
    s.stato.ApportiGiornalieri[6].Protidi = 125;
    ASSERT_TRUE(AutoPlan(s, true, nullptr));
    // Monday's breakfast counts against Monday's budget, which drops Monday to scheme 4 and
    // produces the advice to cut protein.
    EXPECT_EQ(Griglia(0), Atteso(4, 0));
    EXPECT_EQ(Griglia(1), Atteso(2, 1));
    EXPECT_EQ(Griglia(6), Atteso(1, 6));
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo,
              kPastiSecondari +
                  "E' opportuno, pertanto, eliminare o ridurre la quantità di uno o più alimenti ricchi di proteine ed "
                  "inserire o aumentare la quantità di uno o più alimenti ad alto contenuto di glucidi semplici (es. "
                  "succo di frutta, frutta fresca, mermellata, zucchero ecc.); una volta effettuate le modifiche, "
                  "rielaborare il piano alimentare selezionando la funzione Genio.");
}

TEST_F(GenioAutoPlan, ConsiglioDiPiuGlucidi)
{
    // A ratio of 250 over 45, about 5.6, lies above the 5.5 that raised the glucidi flag for
    // GenioDeiPlans, hence the advice to add carbohydrate-rich foods.
    Settimana(45, 250);
    ASSERT_TRUE(AutoPlan(s, true, nullptr));
    EXPECT_EQ(Griglia(4), Atteso(4, 4));
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo,
              kPastiSecondari +
                  "E' opportuno, pertanto, assegnare uno o più alimenti ricchi di glucidi (es. succo di frutta, fette "
                  "biscottate, crackers, biscotti, mermellata, miele, zucchero ecc.) e di rielaborare il piano "
                  "alimentare selezionando la funzione Genio.");
}

TEST_F(GenioAutoPlan, InModoManualeChiede)
{
    const std::string domanda = "Gli apporti disponibili per l'elaborazione sono cambiati. Elaborare in modo automatico "
                                "il piano alimentare?\r\n\r\nSe sceglie 'NO' ricordi che può effettuare la scelta "
                                "automatica in qualunque momento cliccando sul tasto 'Genio' posto sulla barra in alto";
    // The recording avvisi answers No to the next question.
    avvisi.Rispondi(Risposta::No);
    bool concluso = true;
    // With the second argument false, AutoPlan asks first. A No returns false, leaves concluso
    // false and leaves the grid untouched.
    EXPECT_FALSE(AutoPlan(s, false, nullptr, &concluso));
    EXPECT_FALSE(concluso);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, domanda);
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Tavolario");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Domanda);
    EXPECT_EQ(avvisi.messaggi[0].pulsanti, Pulsanti::SiNo);
    EXPECT_TRUE(GrigliaIntatta());

    avvisi.messaggi.clear();
    // With no No queued, the same question is asked again and the run goes on to the success
    // message.
    EXPECT_TRUE(AutoPlan(s, false, nullptr));
    ASSERT_EQ(avvisi.messaggi.size(), 2u);
    EXPECT_EQ(avvisi.messaggi[0].testo, domanda);
    EXPECT_EQ(avvisi.messaggi[1].testo, kSuccesso);
}

TEST_F(GenioAutoPlan, GenioSpentoInModoAutomatico)
{
    // With GenioAttivo off, an automatic start returns false without a message and leaves the
    // grid. A start with the second argument false ignores the setting.
    s.riferimento->exec("UPDATE Impostazioni SET GenioAttivo = 0");
    EXPECT_FALSE(AutoPlan(s, true, nullptr));
    EXPECT_TRUE(avvisi.messaggi.empty());
    EXPECT_TRUE(GrigliaIntatta());
    // Asked by the user, it runs anyway.
    EXPECT_TRUE(AutoPlan(s, false, nullptr));
}

TEST_F(GenioAutoPlan, DietaFamiliareNonSiTocca)
{
    // DietaFamiliare stops AutoPlan before any work. It shows one message, leaves the grid and
    // builds no available foods.
    s.stato.DietaFamiliare = 1;
    bool concluso = true;
    EXPECT_FALSE(AutoPlan(s, true, nullptr, &concluso));
    EXPECT_FALSE(concluso);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Impossibile modificare il piano alimentare quando è attiva l'opzione "
                                        "operativa 'Dieta familiare'!");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Tavolario");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Informazione);
    EXPECT_TRUE(GrigliaIntatta());
    EXPECT_EQ(ContaRighe(*s.lavoro, "alimentidisponibili"), 0);
}

TEST_F(GenioAutoPlan, SenzaCarniFrescheLaGrigliaResta)
{
    // Excluding CF00 empties fresh meat, so the plan fails. AutoPlan returns false but sets
    // concluso true, shows one error and keeps the grid.
    s.lavoro->exec("INSERT INTO esclusioni (CodiceAlimento) VALUES ('CF00')");
    bool concluso = false;
    EXPECT_FALSE(AutoPlan(s, true, nullptr, &concluso));
    EXPECT_TRUE(concluso);
    EXPECT_TRUE(GrigliaIntatta());
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
}

TEST(BudgetGiorno, RigaDellaVisualizzazione)
{
    // Values use one decimal and a comma. The ratios are G/P 240/60 = 4.0, G/L 240/50 = 4.8 and
    // P/L 60/50 = 1.2.
    EXPECT_EQ(TestoBudgetGiorno(3, {60, 240, 50}),
              "Giorno 3 --- Glucidi: 240,0       Protidi: 60,0       Lipidi: 50,0   ---   G/P : 4,0    G/L : 4,8    P/L : 1,2");
    // A budget used up by the other meals gives no ratio, not a division by zero.
    EXPECT_EQ(TestoBudgetGiorno(7, {0, 12.25, 0}),
              "Giorno 7 --- Glucidi: 12,3       Protidi: 0,0       Lipidi: 0,0   ---   G/P : 0,0    G/L : 0,0    P/L : 0,0");
}

} // namespace
} // namespace alvora
