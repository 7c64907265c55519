/*
 * Tests the planner's entry points on one patient whose needs are computed in the fixture: how it
 * refuses, balances, orders and types grid cells, validates the day count, names days and replays
 * a saved family diet. Each test builds its own Pianificatore from the shared session, so whatever
 * a test writes into the grid or state is read at construction or at LeggiSchema. Elabora fixes
 * seed, month and no refinement, so runs repeat exactly. Colazioni must run before any run
 * expected to complete; without it the run stops at the breakfast check.
 */
#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/DietaFamiliare.h"
#include "core/genio/Pianificatore.h"
#include "core/genio/StatoPianificatore.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Griglia.h"
#include "core/output/DietaStampa.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"
#include "support/SessioneProva.h"
#include "support/Interroga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace alvora {
namespace {

using prova::AvvisiSenzaUtente;

// A patient with her needs computed and a breakfast on every day, ready to plan.
class Elaborazione : public ::testing::Test, public prova::SessioneProva<AvvisiSenzaUtente> {
protected:
    // The needs must exist before any planning; each test starts from this one patient unless it
    // calls Paziente again.
    Elaborazione()
    {
        CaricaImpostazioni(s);
        Paziente("F", "35", "60", "165", "MANTENIMENTO SENZA DIMAGRANTE");
    }
    void Paziente(const char* sesso, const char* eta, const char* peso, const char* altezza, const char* dieta)
    {
        ModuloPaziente& m = s.modulo;
        m.Nome = "PROVA";
        m.Sesso = sesso;
        m.Eta = eta;
        m.Peso = peso;
        m.Altezza = altezza;
        m.Struttura = "NORMALE";
        m.Attivita = "Leggera";
        m.TipoDieta = dieta;
        // A non-zero result means the needs were not computed, and the plan below would be built
        // on nothing.
        ASSERT_EQ(CalcoloApporti(s), 0);
        PreparaPianoAlimentare(s);
    }
    void Colazioni()
    {
        const auto latte = prova::Colonna(*s.riferimento, "SELECT CodiceAlimento FROM alimenti WHERE CodiceAlimento = 'LT01'");
        for (int g = 0; g < 7; ++g) {
            // Every weekday gets the same breakfast and afternoon snack, written straight into
            // that day's other-meal tables.
            s.lavoro->exec("INSERT INTO " + TabellaAltroPasto(g, Colazione) +
                           " (codicealimento, quantita) VALUES ('LT01', 200), ('PN04', 40), ('SP18', 25), ('SP02', 10)");
            s.lavoro->exec("INSERT INTO " + TabellaAltroPasto(g, MerendaAP) +
                           " (codicealimento, quantita) VALUES ('SF03', 200), ('DO06', 30)");
        }
    }
    // Refinement is off so the results reflect the balancing alone; the default seed 7 keeps runs
    // comparable across tests.
    EsitoElaborazione Elabora(int giorni, unsigned seme = 7)
    {
        Avanzamento av;
        OpzioniElaborazione o;
        o.seme = seme;
        o.mese = 1;
        o.affinamento = false;
        return Pianificatore(s, av, o).Elabora(giorni);
    }
};

TEST_F(Elaborazione, RifiutaSenzaColazioni)
{
    // No breakfast was inserted, so the run stops before planning and reports exactly one message.
    EXPECT_EQ(Elabora(3), EsitoElaborazione::ColazioneIncompleta);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Prima Colazione incompleta");
}

TEST_F(Elaborazione, SettimanaBilanciata)
{
    Colazioni();
    // Each weekday's other meals are loaded into the session so AutoPlan sees what Colazioni
    // inserted.
    for (int g = 0; g < 7; ++g)
        for (int p = 0; p < kAltriPasti; ++p)
            CaricaPastoGiorno(s, g, p);
    Avanzamento av;
    ASSERT_TRUE(AutoPlan(s, true, &av));
    ASSERT_EQ(Elabora(14), EsitoElaborazione::Completata) << (avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo);
    std::array<double, 3> scarti{};
    for (int d = 1; d <= 14; ++d) {
        const GiornoPiano& g = s.piano.Giorno(d);
        // Relative deviation per day: 66 g computed against 60 g balanced adds 0.1, so the 14-day
        // mean must stay under that.
        scarti[0] += std::abs(g.protidiCalcolati - g.protidiBilanciati) / g.protidiBilanciati;
        scarti[1] += std::abs(g.glucidiCalcolati - g.glucidiBilanciati) / g.glucidiBilanciati;
        scarti[2] += std::abs(g.lipidiCalcolati - g.lipidiBilanciati) / g.lipidiBilanciati;
    }
    for (double scarto : scarti)
        EXPECT_LT(scarto / 14, 0.10);
}

TEST_F(Elaborazione, OrdineDeiSecondi)
{
    struct Caso {
        const char *pranzo, *cena;
        int primo; // slot chosen first: 2 lunch, 6 dinner
    };
    Avanzamento av;
    // A fixed food against a free choice goes first on its own side (SI/CF01 gives 6, CF01/SI
    // gives 2); the other pairs pin the remaining orders as they stand.
    for (const Caso& c : {Caso{"SI", "SI", 2}, Caso{"SI", "NO", 2}, Caso{"SI", "CF01", 6}, Caso{"NO", "SI", 6},
                          Caso{"CF01", "SI", 2}, Caso{"CF00", "PF01", 6}, Caso{"PF01", "CF00", 2},
                          Caso{"UV01", "PF01", 2}, Caso{"PF01", "FL01", 6}, Caso{"PF01", "CF01", 2}}) {
        s.griglia.celle[7].testo = c.pranzo;  // Monday lunch Secondo
        s.griglia.celle[35].testo = c.cena;   // Monday dinner Secondo
        // A fresh planner per case, because LeggiSchema reads the grid only when called.
        Pianificatore p(s, av);
        p.LeggiSchema();
        EXPECT_EQ(p.OrdineSecondi(1), c.primo) << c.pranzo << " / " << c.cena;
    }
}

TEST_F(Elaborazione, TipiDiScelta)
{
    Avanzamento av;
    struct Caso {
        const char* testo;
        bool invertita;
        TipoScelta tipo;
    };
    // The inverted flag turns a category into everything outside it and a single food into
    // everything but that food.
    for (const Caso& c : {Caso{"", false, SceltaLibera}, Caso{"SI", false, SceltaLibera}, Caso{"NO", false, NessunAlimento},
                          Caso{"PA00", false, DellaCategoria}, Caso{"PA01", false, Fisso},
                          Caso{"PA00", true, FuoriCategoria}, Caso{"PA01", true, TranneQuesto}}) {
        s.griglia.celle[0].testo = c.testo;
        s.griglia.celle[0].invertita = c.invertita;
        Pianificatore p(s, av);
        p.LeggiSchema();
        EXPECT_EQ(p.TipoCella(0), c.tipo) << c.testo << ' ' << c.invertita;
    }
}

TEST(GiorniDaElaborare, Validazione)
{
    struct Caso {
        const char* testo;
        std::optional<int> giorni;
        const char* messaggio;
    };
    // Both ends of 1–40 are accepted; out-of-range and non-numeric text give different messages
    // and no value.
    for (const Caso& c : {Caso{"40", 40, ""}, Caso{"1", 1, ""},
                          Caso{"0", std::nullopt, "Il numero di giorni da elaborare deve essere compresso nell'intervallo 1 - 40"},
                          Caso{"41", std::nullopt, "Il numero di giorni da elaborare deve essere compresso nell'intervallo 1 - 40"},
                          Caso{"abc", std::nullopt, "Giorni di elaborazione non corrispondenti"}}) {
        AvvisiRegistrati avvisi;
        EXPECT_EQ(ControllaGiorni(c.testo, avvisi), c.giorni) << c.testo;
        EXPECT_EQ(avvisi.messaggi.empty() ? std::string() : avvisi.messaggi[0].testo, c.messaggio) << c.testo;
        if (!avvisi.messaggi.empty()) {
            EXPECT_EQ(avvisi.messaggi[0].titolo, "Tavolario");
        }
    }
}

TEST(TestoGiorno, Settimane)
{
    EXPECT_EQ(TestoGiornoElaborato(1), "Lunedì 1° Settimana");
    EXPECT_EQ(TestoGiornoElaborato(7), "Domenica 1° Settimana");
    // Day 8 starts the second week again from Monday.
    EXPECT_EQ(TestoGiornoElaborato(8), "Lunedì 2° Settimana");
    EXPECT_EQ(TestoGiornoElaborato(9), "Martedì 2° Settimana");
}

// Another member of the family eats what a saved diet serves from the chosen
// week on; the grid does not count.
TEST_F(Elaborazione, DietaFamiliareDallaSettimanaScelta)
{
    Colazioni();
    ASSERT_EQ(Elabora(14), EsitoElaborazione::Completata);
    CreaDietaStampa(s);
    std::array<std::array<std::string, kSlotGiorno>, 7> attesi{};
    // Days 8–14 are the second week, the one the family diet will be asked to serve.
    for (int d = 1; d <= 7; ++d)
        for (int slot = 1; slot <= kSlotGiorno; ++slot)
            attesi[static_cast<size_t>(d - 1)][static_cast<size_t>(slot - 1)] = Rifila(s.piano.Giorno(d + 7).Slot(slot).codice);

    s.stato.DietaFamiliare = 1;
    s.stato.NomeFamiliare = "ROSSI";
    s.stato.SettimanaFamiliare = 2;
    const std::filesystem::path file = FileDietaFamiliare(s);
    ASSERT_FALSE(file.empty());
    // The working database just planned becomes the saved diet the family member reads from.
    std::filesystem::copy_file(s.lavoro->getFilename(), file);
    for (auto& c : s.griglia.celle)
        c.testo = "NO"; // the grid would serve nothing

    // Another seed and an all-"NO" grid: matching codes can only come from the copied diet.
    ASSERT_EQ(Elabora(7, 11), EsitoElaborazione::Completata);
    for (int d = 1; d <= 7; ++d)
        for (int slot = 1; slot <= kSlotGiorno; ++slot)
            EXPECT_EQ(Rifila(s.piano.Giorno(d).Slot(slot).codice), attesi[static_cast<size_t>(d - 1)][static_cast<size_t>(slot - 1)])
                << "giorno " << d << " portata " << slot;
}

TEST_F(Elaborazione, DietaFamiliareSenzaUnaDietaLeggibile)
{
    struct Caso {
        int familiare;
        const char* nome;
        int settimana;
    };
    // Disabled, nameless, a week past those saved, or a name that would leave the folder: none
    // yields a path.
    for (const Caso& c : {Caso{0, "ROSSI", 1}, Caso{1, "", 1}, Caso{1, "ROSSI", 5}, Caso{1, "../ROSSI", 1},
                          Caso{1, "A/B", 1}, Caso{1, "..", 1}}) {
        s.stato.DietaFamiliare = c.familiare;
        s.stato.NomeFamiliare = c.nome;
        s.stato.SettimanaFamiliare = c.settimana;
        EXPECT_TRUE(FileDietaFamiliare(s).empty()) << c.nome << " " << c.settimana;
    }
    // Chosen but gone from the folder: the grid plans.
    Colazioni();
    // DietaFamiliare is still 1 from the last case, so the diet is chosen but no such file exists.
    s.stato.NomeFamiliare = "ASSENTE";
    s.stato.SettimanaFamiliare = 1;
    Avanzamento av;
    OpzioniElaborazione o;
    o.seme = 3;
    o.mese = 1;
    o.affinamento = false;
    Pianificatore p(s, av, o);
    ASSERT_EQ(p.Elabora(1), EsitoElaborazione::Completata);
    // The family diet was not used, and slot 1 is filled, so the grid did the planning.
    EXPECT_FALSE(p.stato().famiglia);
    EXPECT_FALSE(s.piano.Giorno(1).Slot(1).Vuoto());
}

} // namespace
} // namespace alvora
