// Typical patients through a whole 40-day elaboration with the portion
// refinement: nearly every day within 5 % of its protein, carbohydrate and
// fat targets, every portion on its food's grid, a reason on every day that
// misses; the deviation table is printed at the end. Then two single days
// that pin down how the protein phase of the balancing alone keeps its
// windows and lets new Secondi grow.
#include "core/app/Sessione.h"
#include "core/genio/PazientiTipici.h"
#include "core/genio/Scelta.h"
#include "core/mealplan/AltriPasti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace alvora::prova {

void PrintTo(const PazienteTipico& p, std::ostream* os)
{
    *os << p.scheda.nome;
}

} // namespace alvora::prova

namespace alvora {
namespace {

using prova::Pasto;
using prova::PazienteTipico;
using prova::Percento;
using prova::RigaScarti;

// The typical patients are elaborated with the refinement on.
constexpr bool kAffinamento = true;
// Over all typical patients, the share of days within ±5 % of each target.
constexpr double kQuotaMinimaEntroCinque = 95;

// A session with the settings of a new installation and a patient's needs.
class Seduta : public prova::SedutaTipica {
protected:
    using SedutaTipica::Elabora;
    // A run of the balancing alone, in March.
    EsitoElaborazione Elabora(int giorni, unsigned seme) { return SedutaTipica::Elabora(giorni, seme, 3, false); }

    // How far lunch and dinner are from what they were given to provide, as
    // the planner reads it: per cent, positive when below the target.
    std::array<double, 3> Scarti(const GiornoPiano& g, int w) const
    {
        const TotaliMacro altri = AltriPasti(g, w), pasti = PastiPrincipali(g, false);
        return {-Percento(pasti.protidi, g.protidiAssegnabili - altri.protidi),
                -Percento(pasti.glucidi, g.glucidiAssegnabili - altri.glucidi),
                -Percento(pasti.lipidi, g.lipidiAssegnabili - altri.lipidi)};
    }
};

// The rows of the patients elaborated in this process, by name.
std::map<std::string, RigaScarti>& Righe()
{
    static std::map<std::string, RigaScarti> righe;
    return righe;
}

// The rows in the order of the patients, those not elaborated yet left out.
std::vector<RigaScarti> RigheInOrdine()
{
    std::vector<RigaScarti> righe;
    for (const PazienteTipico& p : prova::PazientiTipici())
        if (const auto r = Righe().find(p.scheda.nome); r != Righe().end())
            righe.push_back(r->second);
    return righe;
}

double QuotaEntroCinque(const RigaScarti& r, size_t k)
{
    return r.giorni == 0 ? 0 : 100.0 * r.entroCinque[k] / r.giorni;
}

// What is wrong with a day's portions: each assigned portion between its
// minimum and maximum and a whole number of increments above the minimum;
// the condiment only may grow past its grid when the day closes.
std::vector<std::string> PorzioniFuoriGriglia(const GiornoPiano& g)
{
    constexpr double eps = 1e-6;
    std::vector<std::string> errori;
    for (int slot = 1; slot <= kSlotGiorno; ++slot) {
        const SlotPiano& sp = g.Slot(slot);
        if (sp.Vuoto())
            continue;
        const double grammi = slot == 10 ? g.condimentoBilanciato : sp.assegnati;
        const double passi = sp.incremento > 0 ? (grammi - sp.minimo) / sp.incremento : 0;
        const bool nellaGriglia = sp.incremento > 0 ? std::abs(passi - std::round(passi)) < eps
                                                    : std::abs(grammi - sp.minimo) < eps;
        if (grammi < sp.minimo - eps || grammi > sp.massimo + eps || !nellaGriglia || sp.assegnati < grammi - eps) {
            char riga[128];
            std::snprintf(riga, sizeof riga, "slot %d %s %g g (%g-%g by %g)", slot, sp.codice.c_str(), grammi,
                          sp.minimo, sp.massimo, sp.incremento);
            errori.push_back(riga);
        }
    }
    return errori;
}

class PazientiTipici : public Seduta, public ::testing::TestWithParam<PazienteTipico> {
protected:
    static void TearDownTestSuite() { prova::StampaTabellaScarti(stdout, RigheInOrdine()); }
};

TEST_P(PazientiTipici, QuarantaGiorniVicinoAgliObiettivi)
{
    const PazienteTipico& p = GetParam();
    ASSERT_EQ(Prepara(p), "");
    EXPECT_GE(s.stato.CalorieTotali, p.kcalMin);
    EXPECT_LE(s.stato.CalorieTotali, p.kcalMax);
    // A breakfast within the editor's own bounds: 10–27 % of the day.
    for (int w = 1; w <= 7; ++w) {
        const size_t i = static_cast<size_t>(w - 1);
        const double quota = 100 * Energia(TotaliLista(archivio, s.altriPasti.liste[Colazione][i])) /
                             s.stato.ApportiGiornalieri[i].Calorie;
        EXPECT_GE(quota, 10) << "weekday " << w;
        EXPECT_LE(quota, 27) << "weekday " << w;
    }

    ASSERT_EQ(Elabora(prova::kGiorniTipici, p.seme, p.mese, kAffinamento), EsitoElaborazione::Completata)
        << (avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo);

    int correlati = 0, giorniPieni = 0;
    std::array<double, 3> scartoAssoluto{};
    std::vector<std::string> fuoriGriglia, senzaMotivo;
    constexpr double eps = 1e-9;
    for (int d = 1; d <= prova::kGiorniTipici; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        const int w = GiornoSettimana(d);
        const GiornoPiano& g = s.piano.Giorno(d);

        // What makes the case particular shows in the plan.
        for (const SlotPiano& sp : g.slot)
            for (const char* escluso : p.esclusioni)
                EXPECT_NE(sp.codice, escluso);
        if (p.pane) {
            EXPECT_EQ(g.Slot(9).codice, p.pane);
        }
        correlati += static_cast<int>(std::count_if(g.correlati.begin(), g.correlati.end(),
                                                    [](const VoceAltroPasto& v) { return v.codice == "FL14"; }));

        for (const std::string& errore : PorzioniFuoriGriglia(g))
            fuoriGriglia.push_back("day " + std::to_string(d) + ": " + errore);

        // A day the refinement left alone is inside the windows it was
        // accepted with; fat only may not pass its target.
        if (!g.affinato) {
            const auto& f = g.finestre;
            const auto [sp, sg, sl] = Scarti(g, w);
            EXPECT_GT(sp, f.pL - eps);
            EXPECT_LT(sp, f.pH + eps);
            EXPECT_GT(sg, f.cL - eps);
            EXPECT_LT(sg, f.cH + eps);
            EXPECT_GE(sl, f.Tm - eps);
        }

        // A day with a free meal is whatever the patient eats.
        const auto scarti = ScartiGiorno(d);
        if (!scarti)
            continue;
        ++giorniPieni;
        bool fuori = false;
        for (size_t k = 0; k < 3; ++k) {
            scartoAssoluto[k] += std::abs((*scarti)[k]);
            fuori = fuori || std::abs((*scarti)[k]) > 5;
        }
        if (fuori && g.motivo.empty()) {
            char riga[96];
            std::snprintf(riga, sizeof riga, "day %d (P %+.1f %%, G %+.1f %%, L %+.1f %%)", d, (*scarti)[0],
                          (*scarti)[1], (*scarti)[2]);
            senzaMotivo.push_back(riga);
        }
    }
    if (p.correlazione) {
        EXPECT_GT(correlati, 0) << "no pasta in 40 days";
    }
    const auto elenco = [](const std::vector<std::string>& righe) {
        std::string testo;
        for (const std::string& r : righe)
            testo += "\n  " + r;
        return testo;
    };
    EXPECT_TRUE(fuoriGriglia.empty()) << fuoriGriglia.size() << " portions off their grid:" << elenco(fuoriGriglia);
    EXPECT_TRUE(senzaMotivo.empty()) << senzaMotivo.size() << " days off by more than 5 % without a reason:"
                                     << elenco(senzaMotivo);
    ASSERT_GT(giorniPieni, 0);
    EXPECT_LT(scartoAssoluto[0] / giorniPieni, 10) << "protein";
    EXPECT_LT(scartoAssoluto[1] / giorniPieni, 10) << "carbohydrate";
    EXPECT_LT(scartoAssoluto[2] / giorniPieni, 10) << "fat";
    Righe()[p.scheda.nome] = Riga(p);
}

std::string NomeCaso(const ::testing::TestParamInfo<PazienteTipico>& caso)
{
    return caso.param.scheda.nome;
}

INSTANTIATE_TEST_SUITE_P(Tabella, PazientiTipici, ::testing::ValuesIn(prova::PazientiTipici()), NomeCaso);

// All the typical patients together: the days within 5 % of each target.
TEST(PazientiTipiciInsieme, QuasiTuttiIGiorniEntroIlCinquePerCento)
{
    for (const PazienteTipico& p : prova::PazientiTipici()) {
        if (Righe().count(p.scheda.nome))
            continue;
        std::string errore;
        const RigaScarti riga = prova::ElaboraPazienteTipico(p, kAffinamento, errore);
        EXPECT_EQ(errore, "") << p.scheda.nome;
        if (errore.empty())
            Righe()[p.scheda.nome] = riga;
    }
    const std::vector<RigaScarti> righe = RigheInOrdine();
    prova::StampaTabellaScarti(stdout, righe);
    ASSERT_EQ(righe.size(), prova::PazientiTipici().size());
    const RigaScarti totale = prova::TotaleScarti(righe);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_GE(QuotaEntroCinque(totale, k), kQuotaMinimaEntroCinque) << "PGL"[k] << " over " << totale.giorni << " days";
}

// One Monday under control: water for breakfast, no bread, no condiment,
// every course "NO" unless a test fixes it, and targets set by hand.
class GiornoControllato : public Seduta, public ::testing::Test {
protected:
    GiornoControllato()
    {
        EXPECT_EQ(Paziente({.nome = "controllo", .sesso = "F", .eta = "35", .peso = "60", .altezza = "165",
                            .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE"}),
                  0);
        for (int g = 0; g < 7; ++g)
            Inserisci(g, Colazione, {{"BV04", 200}});
        s.stato.DietaSenzaPane = 'S';
        s.stato.CodiceCondimento.clear();
        for (int i = 0; i < kCelleGriglia; ++i)
            s.griglia.celle[static_cast<size_t>(i)].testo = "NO";
    }
    // A Monday course fixed to a food with the cell's own limits.
    void Fissa(int slot, const char* codice, double minimo, double massimo, double incremento)
    {
        CellaPiano& c = s.griglia.celle[static_cast<size_t>(CellaSlot(slot, 1))];
        c.testo = codice;
        c.minimo = minimo;
        c.massimo = massimo;
        c.incremento = incremento;
    }
    TotaliMacro Porzione(const char* codice, double grammi) const { return archivio.Contributo(codice, grammi); }
    void Obiettivi(double p, double g, double l) { s.stato.ApportiGiornalieri[0] = {p, g, l, 0}; }
};

// The carbohydrate phase may accept carbohydrate 0.6 points past its window;
// the protein phase must keep that margin and not recompute the window from
// the tolerances, or it would take back what was accepted.
TEST_F(GiornoControllato, MargineDeiGlucidiRestaNellaFaseProteica)
{
    Fissa(1, "PA01", 80, 80, 0);
    const TotaliMacro pasta = Porzione("PA01", 80);
    ASSERT_GT(pasta.glucidi, 0);
    // 4.7 % more carbohydrate than the target: past −4.4, inside −5.0.
    Obiettivi(pasta.protidi, pasta.glucidi / 1.047, pasta.lipidi);
    ASSERT_EQ(Elabora(1, 1), EsitoElaborazione::Completata);

    const GiornoPiano& g = s.piano.Giorno(1);
    const auto [sp, sg, sl] = Scarti(g, 1);
    EXPECT_NEAR(sg, -4.7, 1e-6);
    EXPECT_NEAR(g.finestre.cL, s.stato.LimInfMan2 * 1.1 - 0.6, 1e-9);
    EXPECT_GT(sg, g.finestre.cL);
    EXPECT_EQ(g.finestre.Tp, s.stato.LimSupMan2) << "the day needed no wider window";
    EXPECT_EQ(g.tentativi, 1);
}

// Secondi that ran out of room are chosen again and the new ones start at
// their minimum: they must be able to grow again.
TEST_F(GiornoControllato, SecondiNuoviPossonoCrescere)
{
    Fissa(2, "CF01", 80, 100, 10);
    Fissa(6, "PF01", 80, 100, 10);
    const double pieni = Porzione("CF01", 100).protidi + Porzione("PF01", 100).protidi;
    // Both at their maximum still leave a tenth of the protein short.
    Obiettivi(pieni / 0.9, 0, 0);
    ASSERT_EQ(Elabora(1, 1), EsitoElaborazione::Completata);

    const GiornoPiano& g = s.piano.Giorno(1);
    EXPECT_EQ(g.Slot(2).assegnati, 100);
    EXPECT_EQ(g.Slot(6).assegnati, 100);
    EXPECT_NEAR(Scarti(g, 1)[0], 10, 1e-6);
}

} // namespace
} // namespace alvora
