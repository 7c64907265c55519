// Option boxes, the desirable-activity answer, the "Calcola" precondition
// and "Nuovo" of the diet-plan window.
#include "core/app/Sessione.h"
#include "core/patient/CalcoloApporti.h"
#include "core/patient/CampiPianoDietetico.h"
#include "core/patient/PianoDietetico.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <gtest/gtest.h>

namespace alvora {
namespace {

// The form keeps each option as a bool, while the state mirrors it in its own encoding:
// DietaFamiliare as 1 or 0, DietaEconomica as 'S' or 'N'. VisualWeight is not mirrored here and
// stays 'N'.
TEST(CampiPianoDietetico, OpzioniNelloStato)
{
    ModuloPaziente m;
    StatoDieta st;
    ScegliOpzione(m, st, Opzione::VisualWeight, true);
    EXPECT_TRUE(m.Opzioni.VisualWeight);
    // The value turns to 'S' only when VerificaApporti lets a button through, as
    // CancelloDegliStrumenti in RecordTest checks.
    EXPECT_EQ(st.VisualWeight, 'N') << "the gate copies it";
    ScegliOpzione(m, st, Opzione::DietaFamiliare, true);
    EXPECT_TRUE(m.Opzioni.DietaFamiliare);
    EXPECT_EQ(st.DietaFamiliare, 1);
    ScegliOpzione(m, st, Opzione::DietaEconomica, true);
    EXPECT_EQ(st.DietaEconomica, 'S');
    // The two options are cleared one after the other, so the checks below show that each returns
    // to its own "off" encoding without touching the other.
    ScegliOpzione(m, st, Opzione::DietaEconomica, false);
    ScegliOpzione(m, st, Opzione::DietaFamiliare, false);
    EXPECT_EQ(st.DietaEconomica, 'N');
    EXPECT_EQ(st.DietaFamiliare, 0);
    EXPECT_FALSE(m.Opzioni.DietaEconomica);

    // The desirable-activity answer is written to the form and to the state together, and clearing
    // it clears both.
    ScegliAuspicabili(m, st, true);
    EXPECT_TRUE(m.Auspicabili && st.Auspicabili);
    ScegliAuspicabili(m, st, false);
    EXPECT_FALSE(m.Auspicabili || st.Auspicabili);
}

// Each bound is tried on both sides. Height "50" fails and "50,1" passes, "230" passes and "230,5"
// fails. Weight "14,9" fails and "15" passes, "350" passes and "350.1" fails. Age 2 fails, 3
// passes, 130 passes and 131 fails. Text that is not a number ("abc") fails.
TEST(CampiPianoDietetico, CalcolaSoloConDatiPlausibili)
{
    struct Caso {
        const char *altezza, *peso, *eta;
        bool possibile;
    };
    for (const Caso& c : {Caso{"165", "60", "35", true}, Caso{"50", "60", "35", false}, Caso{"50,1", "60", "35", true},
                          Caso{"230", "60", "35", true}, Caso{"230,5", "60", "35", false},
                          Caso{"165", "14,9", "35", false}, Caso{"165", "15", "35", true},
                          Caso{"165", "350", "35", true}, Caso{"165", "350.1", "35", false},
                          Caso{"165", "60", "2", false}, Caso{"165", "60", "3", true},
                          Caso{"165", "60", "130", true}, Caso{"165", "60", "131", false},
                          Caso{"abc", "60", "35", false}}) {
        ModuloPaziente m;
        m.Altezza = c.altezza;
        m.Peso = c.peso;
        m.Eta = c.eta;
        // The streamed values name the failing case, because a loop over cases would otherwise
        // report only the line.
        EXPECT_EQ(CalcoloAttivitaPossibile(m), c.possibile) << c.altezza << ' ' << c.peso << ' ' << c.eta;
    }
}

TEST(CampiPianoDietetico, NuovoRicominciaIlPiano)
{
    prova::SessioneProva<> aperta;
    Sessione& s = aperta.s;
    ModuloPaziente& m = s.modulo;
    m.Nome = "ROSSI ANNA";
    m.Eta = "35";
    m.Altezza = "165";
    m.Peso = "60";
    m.Attivita = "Leggera";
    m.TipoDieta = "DIMAGRANTE";
    // A successful calculation (return 0) is needed first, so that there are nonzero totals for
    // "Nuovo" to clear.
    ASSERT_EQ(CalcoloApporti(s), 0);
    ASSERT_GT(s.stato.GrammiProtidi, 0);
    s.stato.TipoLafd = "LIVGIOR";
    s.stato.DatiRiaperti = true; // even for a reloaded diet the lists go: a new plan
    // One row goes into each work table, so that emptying the three tables can be seen afterwards.
    s.lavoro->exec("INSERT INTO lafd (Giorno) VALUES (1)");
    s.lavoro->exec("INSERT INTO esclusioni (codicealimento) VALUES ('PA01')");
    s.lavoro->exec("INSERT INTO preferenze (codicealimento) VALUES ('FR02')");

    NuovoPianoDietetico(s);

    EXPECT_TRUE(m.Nome.empty());
    // The fields are reset to defaults rather than all emptied: age becomes "0", structure
    // "NORMALE", and activity reads "Leggera" as before.
    EXPECT_EQ(m.Eta, "0");
    EXPECT_EQ(m.Struttura, "NORMALE");
    EXPECT_EQ(m.Attivita, "Leggera");
    EXPECT_TRUE(m.TipoDieta.empty());
    EXPECT_EQ(m.Risultati.GrammiProtidi, 0);
    // One sum checks the four state totals at once.
    EXPECT_EQ(s.stato.GrammiProtidi + s.stato.GrammiGlucidi + s.stato.GrammiLipidi + s.stato.CalorieTotali, 0);
    EXPECT_TRUE(s.stato.TipoLafd.empty());
    for (const char* tabella : {"lafd", "esclusioni", "preferenze"})
        EXPECT_EQ(ContaRighe(*s.lavoro, tabella), 0) << tabella;
    // The same patient typed again: the gate finds no needs.
    m.Eta = "35";
    m.Altezza = "165";
    m.Peso = "60";
    // 99 is the gate's answer when no needs have been computed, the same value
    // CancelloDegliStrumenti gets before any calculation.
    EXPECT_EQ(VerificaApporti(s, PulsanteGate::PianoAlimentare), 99);
}

} // namespace
} // namespace alvora
