// The reason a day misses its targets, from the plan to the print table and
// back to the viewer: one Monday set by hand, with the real food figures and
// portion limits, and targets that put it inside or outside 5 %.
#include "core/genio/Motivo.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "core/genio/Nutrienti.h"
#include "core/genio/Scelta.h"
#include "core/output/DietaStampa.h"
#include "core/output/Visualizzazione.h"
#include "core/store/Database.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace alvora {
namespace {

// One course of the hand-made Monday: the plan slot it fills, the food code, and where in that
// food's portion range its grams are set.
struct Portata {
    int slot;
    const char* codice;
    // Minimo takes QTAMINIMA and Massimo takes QTAMASSIMA. Medio is the minimum plus one
    // increment, not the midpoint.
    enum { Minimo, Massimo, Medio } dove;
};

// One parametrized case. Piano builds targets that the served day misses by exactly scarti. motivo
// is the reason expected in the plan, the print table and the viewer, and is empty when all three
// deviations are within 5 %.
struct Caso {
    const char* nome;
    std::vector<Portata> portate;
    std::array<double, 3> scarti; // the day against its targets, per cent (positive: above)
    // Marking a slot as requested without serving it gives the "nessun alimento disponibile"
    // clause. Slot 8 in portata_senza_alimenti shows up as the dinner fruit.
    std::vector<int> richieste{}; // slots the grid asks for beyond those served
    // When true, dinner is disabled on the first weekday's row. The reason then blames the free
    // meal instead of portion limits.
    bool cenaLibera = false;
    const char* motivo;
};

// Signs follow scarti: -20 on carbohydrate means the day is 20 % under its target. In the first
// case 4.9, -4.9 and 3 are all inside 5 %, so no reason is expected. The expected strings print
// decimals with a comma, as in "-5,4".
const std::vector<Caso> kCasi{
    {"entro_il_5_per_cento",
     {{1, "PA01", Portata::Massimo}, {2, "CF01", Portata::Medio}, {9, "PN01", Portata::Massimo}},
     {4.9, -4.9, 3},
     {},
     false,
     ""},
    {"carboidrati_scarsi_pane_e_pasta_al_massimo",
     {{1, "PA01", Portata::Massimo}, {2, "CF01", Portata::Medio}, {3, "CN01", Portata::Massimo},
      {9, "PN01", Portata::Massimo}},
     {0, -20, 0},
     {},
     false,
     "Carboidrati -20 %: Pasta di semola e Pane comune al massimo della porzione."},
    {"portata_senza_alimenti",
     {{1, "PA01", Portata::Massimo}, {2, "CF01", Portata::Medio}, {9, "PN01", Portata::Massimo}},
     {0, -12, 0},
     {8},
     false,
     "Carboidrati -12 %: Pasta di semola e Pane comune al massimo della porzione; nessun alimento disponibile "
     "per la frutta della cena."},
    {"proteine_in_eccesso_e_grassi_scarsi",
     {{1, "PA01", Portata::Medio}, {2, "CF01", Portata::Minimo}, {9, "PN01", Portata::Medio}},
     {8, 0, -5.4},
     {},
     false,
     "Proteine +8 %: Petto di pollo al minimo della porzione. Grassi -5,4 %: nessuna porzione al massimo, "
     "scarto accettato dal bilanciamento."},
    {"cena_libera",
     {{1, "PA01", Portata::Medio}, {2, "CF01", Portata::Medio}},
     {-30, -40, 0},
     {},
     true,
     "Proteine -30 %: pasto libero a cena. Carboidrati -40 %: pasto libero a cena."},
};

class Seduta : public prova::SessioneProva<> {
protected:
    // Every grid cell starts as "NO", so only the slots Piano marks count as requested. The
    // nutrient archive is loaded from the reference database that Slot also queries.
    Seduta()
    {
        archivio.Carica(*s.riferimento);
        for (CellaPiano& c : s.griglia.celle)
            c.testo = "NO";
        s.stato.CodiceCondimento.clear();
        s.stato.DietaSenzaPane = 'N';
        s.stato.Nome = "ROSSI ANNA";
    }

    // Macros come from the archive and portion limits from the alimenti table. A missing food
    // fails the test but still yields a slot with zero figures. A food with no alimenti row keeps
    // the SlotPiano defaults for its limits.
    SlotPiano Slot(const Portata& p) const
    {
        SlotPiano sp;
        sp.codice = p.codice;
        const ArchivioNutrienti::Alimento* figure = archivio.Trova(p.codice);
        EXPECT_NE(figure, nullptr) << p.codice;
        if (figure)
            std::tie(sp.protidi, sp.glucidi, sp.lipidi) = std::tie(figure->protidi, figure->glucidi, figure->lipidi);
        SQLite::Statement q(*s.riferimento, "SELECT QTAMINIMA, QTAMASSIMA, INCREMENTO FROM alimenti "
                                            "WHERE CodiceAlimento = ?");
        q.bind(1, p.codice);
        if (q.executeStep())
            std::tie(sp.minimo, sp.massimo, sp.incremento) = std::tuple(
                q.getColumn(0).getDouble(), q.getColumn(1).getDouble(), q.getColumn(2).getDouble());
        // Example: with minimo 50 and incremento 10, Medio assigns 60 g.
        sp.assegnati = p.dove == Portata::Minimo    ? sp.minimo
                       : p.dove == Portata::Massimo ? sp.massimo
                                                    : sp.minimo + sp.incremento;
        return sp;
    }

    // Monday as the case has it, with targets the day misses by the case's figures.
    void Piano(const Caso& c)
    {
        // A one-day plan, so only day 1 exists for the print table and the viewer.
        s.piano.N = 1;
        GiornoPiano& g = s.piano.Giorno(1);
        TotaliMacro giorno;
        for (const Portata& p : c.portate) {
            g.Slot(p.slot) = Slot(p);
            // This sums what is actually served, so the targets below are derived from the same
            // figures that ScartiGiorno will read back.
            giorno += archivio.Contributo(p.codice, g.Slot(p.slot).assegnati);
            // Only slots 1 to 8 get a grid cell here. Slot 9 is served without being marked.
            if (p.slot <= 8)
                s.griglia.celle[static_cast<size_t>(CellaSlot(p.slot, 1))].testo = "SI";
        }
        for (int slot : c.richieste)
            s.griglia.celle[static_cast<size_t>(CellaSlot(slot, 1))].testo = "SI";
        s.stato.PastiAbilitati[0][Cena] = !c.cenaLibera;
        // target = served / (1 + scarto/100), so the served day lands scarto per cent away from
        // it. Example: 100 g of carbohydrate with -20 gives a target of 125, and (100 - 125) / 125
        // = -20 %.
        const ApportoGiorno obiettivo{giorno.protidi / (1 + c.scarti[0] / 100),
                                      giorno.glucidi / (1 + c.scarti[1] / 100),
                                      giorno.lipidi / (1 + c.scarti[2] / 100), 0};
        s.stato.ApportiGiornalieri[0] = obiettivo;
        // The day's balanced figures are set equal to the weekday targets, so both references
        // agree.
        g.protidiBilanciati = obiettivo.Protidi;
        g.glucidiBilanciati = obiettivo.Glucidi;
        g.lipidiBilanciati = obiettivo.Lipidi;
    }

    // Reads the reason the print table wrote for a day. A result other than one distinct value
    // fails the test. No rows returns "?", which cannot match any expected reason.
    std::string MotivoStampato(int giorno) const
    {
        SQLite::Statement q(*s.lavoro, "SELECT DISTINCT motivo FROM dietastampa WHERE Giorno = ?");
        q.bind(1, giorno);
        std::vector<std::string> motivi;
        while (q.executeStep())
            motivi.push_back(q.getColumn(0).getString());
        EXPECT_EQ(motivi.size(), 1u) << "every row of the day carries the same reason";
        return motivi.empty() ? "?" : motivi.front();
    }

    // Shared by Slot, Piano and ScartiGiorno, so the served totals and the checked deviations use
    // the same figures.
    ArchivioNutrienti archivio;
};

class GiornoFuoriObiettivo : public Seduta, public ::testing::TestWithParam<Caso> {};
class DietaSenzaMotivo : public Seduta, public ::testing::Test {};

// First confirms that the targets really give the case's deviations, to 1e-9. Then it checks that
// CreaDietaStampa puts the same reason in the plan day, the dietastampa rows and TrovaElementi.
TEST_P(GiornoFuoriObiettivo, MotivoNellaTabellaDiStampaENellaVisualizzazione)
{
    const Caso& c = GetParam();
    Piano(c);
    const auto scarti = ScartiGiorno(s, archivio, s.piano.Giorno(1), 1);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(scarti[k], c.scarti[k], 1e-9);

    // The reason is written by the print-table builder, so Piano must already have set the plan
    // and the targets.
    CreaDietaStampa(s);
    EXPECT_EQ(s.piano.Giorno(1).motivo, c.motivo);
    EXPECT_EQ(MotivoStampato(1), c.motivo);
    EXPECT_EQ(TrovaElementi(s, 1).motivo, c.motivo);
}

INSTANTIATE_TEST_SUITE_P(Casi, GiornoFuoriObiettivo, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// A diet saved before the reason was printed has no such column: it opens and
// shows its days without one, and a new elaboration writes it again.
TEST_F(DietaSenzaMotivo, SiApreEUnaNuovaElaborazioneLoScrive)
{
    // Saves go to a folder under the test's own directory.
    const fs::path cartellaDiete = cartella / "diete";
    fs::create_directories(cartellaDiete);
    s.stato.DirectorySalvataggio = cartellaDiete.string();
    Piano(kCasi[1]);
    CreaDietaStampa(s);
    // Dropping the column mimics an older saved diet. The table is emptied after saving, so
    // whatever TrovaElementi shows later can only come from ApriDieta.
    s.lavoro->exec("ALTER TABLE dietastampa DROP COLUMN motivo");
    ASSERT_EQ(SalvaDieta(s, "VECCHIA", "ROSSI ANNA", "").esito, EsitoArchivio::Eseguito);
    s.lavoro->exec("DELETE FROM dietastampa");

    // Opening does not add the column back. The day still shows its rows and carbohydrate totals,
    // with an empty reason.
    ASSERT_EQ(ApriDieta(s, "VECCHIA", "").esito, EsitoArchivio::Eseguito);
    ASSERT_FALSE(HaColonnaMotivo(*s.lavoro));
    const GiornoVisualizzato giorno = TrovaElementi(s, 1);
    EXPECT_FALSE(giorno.righe.empty());
    EXPECT_GT(giorno.totali.glucidi, 0);
    EXPECT_EQ(giorno.motivo, "");

    // The plan is set up again before a fresh CreaDietaStampa, which must recreate the column and
    // fill it with the reason.
    Piano(kCasi[1]);
    CreaDietaStampa(s);
    EXPECT_TRUE(HaColonnaMotivo(*s.lavoro));
    EXPECT_EQ(MotivoStampato(1), kCasi[1].motivo);
    EXPECT_EQ(TrovaElementi(s, 1).motivo, kCasi[1].motivo);
}

} // namespace
} // namespace alvora
