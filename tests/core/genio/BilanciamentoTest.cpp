// The steps that size the portions of a day, one at a time on a planner
// whose day 1 is laid out by hand.
#include "core/app/Sessione.h"
#include "core/genio/Pianificatore.h"
#include "core/genio/StatoPianificatore.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace alvora {

// Reaches the balancing steps that the day loop runs.
struct ProvaPianificatore {
    static void Finestre(Pianificatore& p) { p.Finestre(); }
    static bool Cresci(Pianificatore& p, int slot) { return p.Cresci(slot); }
    static int BilanciaGlucidi(Pianificatore& p) { return p.BilanciaGlucidi(); }
    static int BilanciaProtidi(Pianificatore& p) { return p.BilanciaProtidi(); }
    static int RiduciGlucidi(Pianificatore& p) { return p.RiduciGlucidi(); }
    static void NuovoTentativo(Pianificatore& p) { p.NuovoTentativo(); }
    static void Obiettivi(Pianificatore& p) { p.Obiettivi(); }
    static void ChiudiGiorno(Pianificatore& p) { p.ChiudiGiorno(); }
    static bool Avvertimenti(Pianificatore& p) { return p.Avvertimenti(); }
};

namespace {

using P = ProvaPianificatore;

SlotPiano Porzione(const char* codice, double minimo, double assegnati, double massimo, double incremento,
                   double lipidi = 0, double glucidi = 0, double protidi = 0)
{
    SlotPiano sp;
    sp.glucidi = glucidi;
    sp.protidi = protidi;
    sp.codice = codice;
    sp.minimo = minimo;
    sp.assegnati = assegnati;
    sp.massimo = massimo;
    sp.incremento = incremento;
    sp.lipidi = lipidi;
    return sp;
}

// Day 1 of a one-day run, every slot empty.
class Bilanciamento : public ::testing::Test, public prova::SessioneProva<> {
protected:
    Bilanciamento() : p(s, av)
    {
        st().N = 1;
        st().d = 1;
        st().w = 1;
    }
    Pianificatore::Stato& st() { return p.stato(); }
    SlotPiano& Slot(int slot) { return s.piano.Giorno(1).Slot(slot); }
    void Svuota()
    {
        s.piano.Giorno(1) = GiornoPiano{};
        st().saturo.fill(false);
    }

    Avanzamento av;
    Pianificatore p;
};

TEST_F(Bilanciamento, FinestreDiTolleranza)
{
    struct Caso {
        const char *pranzo, *cena;
        int liberi;
        double Tm, Tp;
        std::array<double, 4> finestre; // pL, pH, cL, cH
        double TmDopo, TpDopo;
        bool protidiRialzati;
    };
    // With T− = −6 and T+ = 6: meat or fish twice gives (−6 − 3, 3) and
    // (−6 + 3, 9); any other day (−6 + 6/9, 6 − 6/9) and (−6 − 0.6, 6 + 0.6).
    const std::array<double, 4> carne{-9, 3, -3, 9}, altro{-16.0 / 3, 16.0 / 3, -6.6, 6.6};
    const std::array<double, 4> unLibero{-150, 8, -180, 9}, dueLiberi{-150, 50, -180, 50};
    for (const Caso& c : {Caso{"PF01", "CF01", 0, -6, 6, carne, -6, 6, true},
                          Caso{"CF02", "PF03", 0, -6, 6, carne, -6, 6, true},
                          Caso{"PF01", "UV01", 0, -6, 6, altro, -6, 6, false},
                          Caso{"CF01", "    ", 0, -6, 6, altro, -6, 6, false},
                          Caso{"UV01", "FL01", 2, -6, 6, dueLiberi, -180, 50, false},
                          Caso{"PF01", "CF01", 2, -6, 6, dueLiberi, -180, 50, true},
                          Caso{"UV01", "FL01", 1, -6, 6, unLibero, -180, 8, false},
                          Caso{"PF01", "PF02", 1, -6, 6, unLibero, -180, 8, true},
                          // Once T− has gone below −20 one free meal keeps the general row.
                          Caso{"UV01", "FL01", 1, -27, 27, {-24, 24, -29.7, 29.7}, -27, 27, false}}) {
        SCOPED_TRACE(std::string(c.pranzo) + " / " + c.cena + ", free meals " + std::to_string(c.liberi));
        Svuota();
        Slot(2).codice = c.pranzo;
        Slot(6).codice = c.cena;
        st().pastiLiberi = c.liberi;
        st().Tm = c.Tm;
        st().Tp = c.Tp;
        // Yesterday's excess took 5 g off the 60 g left after the other meals.
        st().obiettivoGiorno.Protidi = 80;
        st().altri.protidi = 20;
        st().obiettivo.protidi = 55;
        P::Finestre(p);
        EXPECT_NEAR(st().pL, c.finestre[0], 1e-9);
        EXPECT_NEAR(st().pH, c.finestre[1], 1e-9);
        EXPECT_NEAR(st().cL, c.finestre[2], 1e-9);
        EXPECT_NEAR(st().cH, c.finestre[3], 1e-9);
        EXPECT_EQ(st().Tm, c.TmDopo);
        EXPECT_EQ(st().Tp, c.TpDopo);
        EXPECT_EQ(st().obiettivo.protidi, c.protidiRialzati ? 60 : 55);
    }
}

TEST_F(Bilanciamento, PaneOltre180GrammiFaCrescereIlPrimo)
{
    struct Caso {
        double pane;
        const char *pranzo, *cena;
        bool pranzoSaturo, cenaSatura;
        int cresce; // the slot that takes the increment
    };
    for (const Caso& c : {Caso{170, "PA01", "RI01", false, false, 9}, Caso{180, "PA01", "MI01", false, false, 1},
                          Caso{180, "MI01", "RI01", false, false, 5}, Caso{190, "PA01", "RI01", false, false, 5},
                          Caso{180, "PA01", "RI01", false, true, 1}, Caso{180, "RI01", "MI01", true, false, 9},
                          Caso{180, "LS01", "MI01", false, false, 9}}) {
        SCOPED_TRACE(std::to_string(c.pane) + " g, " + c.pranzo + " / " + c.cena);
        Svuota();
        Slot(9) = Porzione("PN01", 50, c.pane, 400, 10);
        Slot(1) = Porzione(c.pranzo, 60, 80, 200, 10);
        Slot(5) = Porzione(c.cena, 60, 80, 200, 10);
        st().saturo[1] = c.pranzoSaturo;
        st().saturo[5] = c.cenaSatura;
        EXPECT_TRUE(P::Cresci(p, 9));
        EXPECT_EQ(Slot(9).assegnati, c.pane + (c.cresce == 9 ? 10 : 0));
        EXPECT_EQ(Slot(1).assegnati, c.cresce == 1 ? 90 : 80);
        EXPECT_EQ(Slot(5).assegnati, c.cresce == 5 ? 90 : 80);
    }
}

TEST_F(Bilanciamento, SlotSaturo)
{
    struct Caso {
        double massimo, incremento;
        bool cresce;
    };
    // Increment 0 saturates at once; so does a step past the maximum.
    for (const Caso& c : {Caso{300, 0, false}, Caso{180, 50, false}, Caso{200, 50, true}}) {
        SCOPED_TRACE("maximum " + std::to_string(c.massimo) + ", increment " + std::to_string(c.incremento));
        Svuota();
        Slot(4) = Porzione("FF01", 150, 150, c.massimo, c.incremento);
        EXPECT_EQ(P::Cresci(p, 4), c.cresce);
        EXPECT_EQ(Slot(4).assegnati, c.cresce ? 200 : 150);
        EXPECT_EQ(st().saturo[4], !c.cresce);
    }

    // The only carbohydrate food cannot grow: the phase ends short of
    // carbohydrate with the fruit still at its minimum.
    Svuota();
    Slot(4) = Porzione("FF01", 150, 150, 300, 0);
    st().obiettivoGiorno = {0, 300, 0, 0};
    st().obiettivo = {0, 300, 0};
    st().contatori.fill(0);
    EXPECT_EQ(P::BilanciaGlucidi(p), 5);
    EXPECT_EQ(Slot(4).assegnati, 150);
    EXPECT_EQ(st().contatori[5], 1);
}

// A fruit that grew to its maximum can still be cut back when the day has
// too much carbohydrate: being full is no reason not to shrink.
TEST_F(Bilanciamento, RiduzioneAccorciaAncheIPienamenteCresciuti)
{
    Svuota();
    Slot(1) = Porzione("PA01", 80, 80, 120, 10, 0, 70);   // 56 g of carbohydrate, at its minimum
    Slot(4) = Porzione("FF01", 100, 300, 300, 50, 0, 10); // 30 g, grown to its maximum
    st().saturo[4] = true;
    st().obiettivo = {0, 80, 0}; // 86 g assigned: 7.5 % over
    st().cL = -5;
    st().cH = 5;
    st().contatori.fill(0);
    EXPECT_EQ(P::RiduciGlucidi(p), 0);
    EXPECT_EQ(Slot(4).assegnati, 250);
    EXPECT_EQ(Slot(1).assegnati, 80);
    EXPECT_EQ(st().contatori[2], 0);
    EXPECT_FALSE(st().saturo[4]) << "a shrunk fruit has room to grow again";
}

// A wide window is no reason to stop short: while a portion can still
// bring the day closer to its target, it grows.
TEST_F(Bilanciamento, NessunGiornoAccettatoCorto)
{
    // Carbohydrate 100 g against pasta at 70 %: inside a ±30 % window from
    // 100 g of pasta on, on target at 140 g.
    Svuota();
    Slot(1) = Porzione("PA01", 80, 80, 200, 10, 0, 70);
    st().pastiLiberi = 0;
    st().Tm = -30;
    st().Tp = 30;
    st().obiettivoGiorno = {0, 100, 0, 0};
    st().obiettivo = {0, 100, 0};
    st().contatori.fill(0);
    EXPECT_EQ(P::BilanciaGlucidi(p), 0);
    EXPECT_EQ(Slot(1).assegnati, 140);

    // Protein 40 g against meat at 20 %: inside the window from 150 g, on target at 200 g.
    Svuota();
    Slot(2) = Porzione("CF01", 80, 80, 200, 10, 0, 0, 20);
    st().obiettivoGiorno = {40, 0, 0, 0};
    st().obiettivo = {40, 0, 0};
    st().pL = -26, st().pH = 26, st().cL = -33, st().cH = 33;
    st().turnoSecondo = 0;
    EXPECT_EQ(P::BilanciaProtidi(p), 0);
    EXPECT_EQ(Slot(2).assegnati, 200);
}

// Protein a little past its window may be let through; carbohydrate out of
// its window may not, whatever the protein.
TEST_F(Bilanciamento, GlucidiFuoriFinestraNonAccettati)
{
    Svuota();
    Slot(1) = Porzione("PA01", 80, 80, 80, 0, 0, 70);      // 56 g: 44 % short of 100 g
    Slot(2) = Porzione("CF01", 100, 100, 100, 0, 0, 0, 20); // 20 g: 5.5 % short of 21.16 g
    st().obiettivo = {21.16, 100, 0};
    st().Tm = -5;
    st().pL = -5, st().pH = 5, st().cL = -33, st().cH = 33;
    st().actTvl = 40;
    st().contatori.fill(0);
    EXPECT_EQ(P::BilanciaProtidi(p), 1);
}

// The targets a day's foods are chosen with are the weekday's less the other
// meals: the foods the last attempt correlated are gone with its courses.
TEST_F(Bilanciamento, NuovoTentativoSenzaICorrelatiDelPrecedente)
{
    Svuota();
    s.piano.Giorno(1).correlati[0] = {"FL14", 10, 33, 0, 28, false};
    st().obiettivoGiorno = {80, 300, 70, 0};
    st().riporto = {};
    P::NuovoTentativo(p);
    P::Obiettivi(p);
    EXPECT_NEAR(st().obiettivo.protidi, 80 - st().altri.protidi, 1e-9);
    EXPECT_NEAR(st().altri.protidi, 0, 1e-9) << "no other meal, no correlated food";
}

TEST_F(Bilanciamento, CondimentoAGrammiPari)
{
    struct Caso {
        double porzione, minimo, incremento;
        double mancanti; // fat still missing, g
        int giaDati;     // extra increments given earlier in the run
        double margine;  // fat over the target the diet type tolerates, g
        double dopo;
        bool inPiu;      // this day got an extra increment
    };
    // Olive oil is all fat: the grams missing are the grams of oil.
    for (const Caso& c : {Caso{20, 10, 5, 7, 0, 5, 26, false}, Caso{20, 10, 5, 6.6, 0, 5, 26, false},
                          Caso{20, 10, 5, 8.4, 0, 5, 28, false}, Caso{20, 10, 5, 0.8, 0, 5, 20, false},
                          Caso{20, 10, 5, -3, 0, 5, 20, false},
                          // Close to its minimum the condiment gets one increment more, a few days a run,
                          Caso{10, 10, 5, 3, 0, 5, 17, true}, Caso{10, 10, 5, 3, 1, 5, 17, true},
                          Caso{10, 10, 5, 3, 2, 5, 12, false},
                          // but not when that takes the day's fat past what its diet tolerates.
                          Caso{10, 10, 5, 3, 0, 3, 12, false}}) {
        SCOPED_TRACE(std::to_string(c.mancanti) + " g missing on " + std::to_string(c.porzione) + " g, " +
                     std::to_string(c.giaDati) + " given, margin " + std::to_string(c.margine));
        Svuota();
        Slot(10) = Porzione("OL01", c.minimo, c.porzione, 60, c.incremento, 100);
        st().obiettivo = {0, 0, c.porzione + c.mancanti};
        st().obiettivoGiorno = {0, 0, 100, 0};
        st().limSup = c.margine; // per cent of the day's 100 g
        st().incrementiCondimento = c.giaDati;
        P::ChiudiGiorno(p);
        EXPECT_EQ(Slot(10).assegnati, c.dopo);
        EXPECT_EQ(st().incrementiCondimento, c.giaDati + (c.inPiu ? 1 : 0));
    }
}

TEST_F(Bilanciamento, DomandaSuiProtidiInsufficienti)
{
    const std::string domanda = "In fase di elaborazione sta emergendo che il quantitativo \n"
                                "di protidi assegnati inizialmente è insufficiente per le  \n"
                                "esigenze del piano alimentare.          \n"
                                "Desidera interrompere l'elaborazione ?";
    struct Caso {
        int contatore;
        double Tp; // against an ActTvl of 10
        bool chiede;
    };
    for (const Caso& c : {Caso{5, 12, false}, Caso{6, 12, true}, Caso{7, 12, false}, Caso{8, 12, false},
                          Caso{9, 12, false}, Caso{10, 12, true}, Caso{6, 10, false}, Caso{10, 10, false},
                          Caso{14, 10, true}}) {
        SCOPED_TRACE("counter " + std::to_string(c.contatore) + ", T+ " + std::to_string(c.Tp));
        avvisi.messaggi.clear();
        st().contatori.fill(0);
        st().contatori[1] = c.contatore;
        st().pastiLiberi = 0;
        st().Tp = c.Tp;
        st().actTvl = 10;
        // Yes stops the run.
        EXPECT_EQ(P::Avvertimenti(p), !c.chiede);
        ASSERT_EQ(avvisi.messaggi.size(), c.chiede ? 1u : 0u);
        if (c.chiede) {
            const auto& m = avvisi.messaggi[0];
            EXPECT_EQ(m.testo, domanda);
            EXPECT_EQ(m.titolo, "Tavolario");
            EXPECT_EQ(m.icona, Icona::Domanda);
            EXPECT_EQ(m.pulsanti, Pulsanti::SiNo);
        }
    }

    // No goes on.
    avvisi.messaggi.clear();
    avvisi.Rispondi(Risposta::No);
    st().contatori[1] = 6;
    st().Tp = 12;
    EXPECT_TRUE(P::Avvertimenti(p));
    EXPECT_EQ(avvisi.messaggi.size(), 1u);
}

} // namespace
} // namespace alvora
