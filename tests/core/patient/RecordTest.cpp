/*
 * These tests cover the patient record at session level. ControllaScheda validates the form;
 * CalcoloApporti runs the whole calculation and writes the work tables datipaziente,
 * datipaziente1, patologiepaziente and primofoglio. ApriPat rebuilds the form from those tables,
 * VerificaApporti and CondizionePulsante decide whether a tool button may open, and VisualizzaDati
 * and Assegna_Apporti choose between computed, saved and per-day nutrient values. The fixture
 * inherits the test session, so the session s and the collected alerts avvisi are members, and it
 * fixes today's date so stored dates can be compared exactly.
 */
#include "core/app/Sessione.h"
#include "core/patient/CalcoloApporti.h"
#include "core/patient/ControlloScheda.h"
#include "core/patient/PatologiePaziente.h"
#include "core/patient/RecordPaziente.h"
#include "core/patient/Settimana.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

namespace alvora {
namespace {

class Record : public ::testing::Test, public prova::SessioneProva<> {
protected:
    // Fills a patient that passes every check, so each test changes only what it is about.
    Record()
    {
        s.oggi = [] { return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3},
                                                         std::chrono::day{9}}; };
        ModuloPaziente& m = s.modulo;
        m.Nome = "ROSSI ANNA";
        m.Sesso = "F";
        m.Eta = "35";
        m.Altezza = "165";
        m.Peso = "60";
        m.Struttura = "NORMALE";
        m.Attivita = "Leggera";
        m.TipoDieta = "MANTENIMENTO SENZA DIMAGRANTE";
    }
    int Codice(const char* nome)
    {
        SQLite::Statement q(*s.riferimento, "SELECT codpatologia FROM Patologie WHERE Patologia = ? ORDER BY codpatologia");
        q.bind(1, nome);
        return q.executeStep() ? q.getColumn(0).getInt() : -1;
    }
};

TEST_F(Record, ControlloSchedaNellOrdineDeiCampi)
{
    struct Caso {
        const char *sesso, *eta, *altezza, *peso;
        int codice;
    };
    // Fields are checked in the order sex, age, height, weight, and the first failure gives the
    // code: 2 sex, 3 age, 4 height, 5 weight, 0 valid. Limits are age 3–130, height 60–230 and
    // weight 15–250, which are not the same as the bounds of CalcoloAttivitaPossibile.
    for (const Caso& c : {Caso{"X", "2", "50", "10", 2}, Caso{"F", "2", "50", "10", 3}, Caso{"F", "3", "59,9", "10", 4},
                          Caso{"F", "131", "170", "70", 3}, Caso{"M", "30", "60", "14,9", 5},
                          Caso{"M", "30", "230", "250,1", 5}, Caso{"M", "30", "230", "250", 0},
                          Caso{"F", "130", "60", "15", 0}, Caso{"F", "30", "230.1", "70", 4}}) {
        ModuloPaziente m;
        m.Sesso = c.sesso;
        m.Eta = c.eta;
        m.Altezza = c.altezza;
        m.Peso = c.peso;
        EXPECT_EQ(ControllaScheda(m), c.codice) << c.sesso << ' ' << c.eta << ' ' << c.altezza << ' ' << c.peso;
    }
    EXPECT_EQ(MessaggioScheda(2), "Immettere un valore di sesso corretto...");
    EXPECT_EQ(MessaggioScheda(5), "Peso non valido... Immettere un valore corretto!");
}

TEST_F(Record, CalcoloRifiutatoMostraIlMessaggio)
{
    s.modulo.Peso = "300";
    // A failed card check stops the calculation: one alert with the weight text, and no patient
    // row written.
    EXPECT_EQ(CalcoloApporti(s), CampoPeso);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Impossibile eseguire calcolo bilanciamento");
    EXPECT_EQ(avvisi.messaggi[0].testo, "Peso non valido... Immettere un valore corretto!");
    EXPECT_EQ(ContaRighe(*s.lavoro, "datipaziente"), 0);
}

TEST_F(Record, CalcoloScriveSchedaESettimana)
{
    // Lactation in month 7, type 1, together with diabetes at glucose 180 shows that the
    // physiological correction runs and turns off the diabetes rule.
    s.modulo.Stati = {"ALLATTAMENTO"};
    s.modulo.Patologie = {{"DIABETE MELLITO", ""}};
    s.stato.MeseAllattamento = 7;
    s.stato.TipoAllattamento = 1;
    s.stato.Glicemia = 180;
    s.stato.TipoLafd = "1";
    s.lavoro->exec("INSERT INTO lafd (Giorno) VALUES (1)");
    ASSERT_EQ(CalcoloApporti(s), 0);
    EXPECT_TRUE(avvisi.messaggi.empty());
    const StatoDieta& st = s.stato;
    EXPECT_EQ(st.ListaFisiologie[0].codice, 257);
    EXPECT_EQ(st.ListaPatologie[0].nome, "DIABETE MELLITO");
    EXPECT_TRUE(s.modulo.CamBil);
    EXPECT_NEAR(st.EnergiaMantenimento, 1918.42 + 250, 1e-9); // lactation month 7, kind 1
    EXPECT_DOUBLE_EQ(st.Rapporto, 2.2);                        // diabetes rules are off while nursing
    // A successful calculation also empties the daily-plan table and its type and sets
    // AvvisaPiano.
    EXPECT_EQ(ContaRighe(*s.lavoro, "lafd"), 0);
    EXPECT_TRUE(st.TipoLafd.empty());
    EXPECT_TRUE(st.AvvisaPiano);
    EXPECT_EQ(s.modulo.Risultati.Bee, 1380); // 665.1 + 573.6 + 305.25 - 163.8 = 1380.15

    SQLite::Database& db = *s.lavoro;
    // Both patient tables get exactly one identical row. opzione1 is 0 because no special-regime
    // box is set.
    for (const char* t : {"datipaziente", "datipaziente1"}) {
        SQLite::Statement q(db, std::string("SELECT NomePazi, EtaPazi, PesoPazi, GrammiProtidi, opzione1, "
                                            "\"tipoplico/impe\", CalTot FROM ") + t);
        ASSERT_TRUE(q.executeStep()) << t;
        EXPECT_EQ(q.getColumn(0).getString(), "ROSSI ANNA");
        EXPECT_EQ(q.getColumn(1).getInt(), 35);
        EXPECT_DOUBLE_EQ(q.getColumn(2).getDouble(), 60);
        EXPECT_DOUBLE_EQ(q.getColumn(3).getDouble(), st.GrammiProtidi);
        EXPECT_EQ(q.getColumn(4).getInt(), 0);
        EXPECT_EQ(q.getColumn(5).getString(), " ");
        EXPECT_DOUBLE_EQ(q.getColumn(6).getDouble(), st.CalorieTotali);
        EXPECT_FALSE(q.executeStep()) << "exactly one row";
    }
    // The physiological entry comes first (code 257, type 0) and carries the clinical values. The
    // diabetes row that follows is type 1.
    SQLite::Statement p(db, "SELECT CodicePatologia, TipoPatologia, Glicemia, MeseAllattamento FROM patologiepaziente");
    ASSERT_TRUE(p.executeStep());
    EXPECT_EQ(p.getColumn(0).getInt(), 257);
    EXPECT_EQ(p.getColumn(1).getInt(), 0);
    EXPECT_DOUBLE_EQ(p.getColumn(2).getDouble(), 180);
    EXPECT_EQ(p.getColumn(3).getInt(), 7);
    ASSERT_TRUE(p.executeStep());
    EXPECT_EQ(p.getColumn(1).getInt(), 1);
    EXPECT_TRUE(p.getColumn(2).isNull()) << "clinical values only on the first row";

    // primofoglio keeps one column per weekday and nutrient. With no saved values every day equals
    // the computed totals, and the processing date is written as ISO text.
    SQLite::Statement f(db, "SELECT protidilun, protididom, caloriedom, Calorietot, dataelaborazione, nomecognome "
                            "FROM primofoglio");
    ASSERT_TRUE(f.executeStep());
    EXPECT_DOUBLE_EQ(f.getColumn(0).getDouble(), st.GrammiProtidi);
    EXPECT_EQ(f.getColumn(1).getInt(), st.GrammiProtidi);
    EXPECT_EQ(f.getColumn(2).getInt(), st.CalorieTotali);
    EXPECT_EQ(f.getColumn(4).getString(), "2026-03-09");
    EXPECT_EQ(f.getColumn(5).getString(), "ROSSI ANNA");
    // Each weekday gets the same computed glucids.
    for (const auto& giorno : st.ApportiGiornalieri)
        EXPECT_DOUBLE_EQ(giorno.Glucidi, st.GrammiGlucidi);
}

TEST_F(Record, ApriPatRipristinaSenzaEntrateDerivate)
{
    s.modulo.Stati = {"GRAVIDANZA"};
    s.stato.MeseGravidanza = 5;
    s.modulo.Patologie = {{"INSUFFICIENZA RENALE", "H"}, {"IPOTIROIDISMO", ""}};
    s.stato.Creatinemia = 3;
    s.stato.StatoIpert = true;
    // Renal failure with creatinine 3 and hypertension adds three derived entries, so the list
    // holds five codes.
    ASSERT_EQ(CalcoloApporti(s), 0);
    EXPECT_EQ(s.stato.ListaFisiologie[0].codice, 259);
    std::vector<int> codici;
    for (const auto& v : s.stato.ListaPatologie)
        if (v.codice)
            codici.push_back(v.codice);
    EXPECT_EQ(codici.size(), 5u); // renal, hypothyroidism, 202, 510, 205
    EXPECT_NE(std::find(codici.begin(), codici.end(), 202), codici.end());

    ModuloPaziente vuoto;
    // Blanking the form and the two state values means that anything seen after ApriPat comes from
    // the stored tables.
    s.modulo = vuoto;
    s.stato.Creatinemia = 0;
    s.stato.MeseGravidanza = 0;
    ApriPat(s);
    EXPECT_EQ(s.modulo.Stati, std::vector<std::string>{"GRAVIDANZA"});
    EXPECT_EQ(s.stato.MeseGravidanza, 5);
    ASSERT_EQ(s.modulo.Patologie.size(), 2u) << "codes above 100 are not restored";
    EXPECT_EQ(s.modulo.Patologie[0].nome, "INSUFFICIENZA RENALE");
    EXPECT_EQ(s.modulo.Patologie[0].grado, "H");
    EXPECT_EQ(s.modulo.Patologie[1].nome, "IPOTIROIDISMO");
    EXPECT_DOUBLE_EQ(s.stato.Creatinemia, 3);
    // Clinical values such as creatinine and the hypertension flag are restored along with the
    // typed entries and their grade.
    EXPECT_TRUE(s.stato.StatoIpert);
}

TEST_F(Record, GravidanzaSenzaMeseChiudeLaLista)
{
    s.modulo.Stati = {"GRAVIDANZA", "ALLATTAMENTO"};
    s.stato.MeseGravidanza = 0;
    // A pregnancy with month 0 leaves slot 0 empty, so the lactation that follows it is not
    // entered either.
    Ver_NumPatologie(s);
    EXPECT_EQ(s.stato.ListaFisiologie[0].codice, 0);
}

TEST_F(Record, CancelloDegliStrumenti)
{
    // Before any calculation the gate answers 99 and names the button in the alert title.
    EXPECT_EQ(VerificaApporti(s, PulsanteGate::PianoAlimentare), 99);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Apporti Energetici non calcolati");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Impossibile L.A.F.D.-Sport");

    ASSERT_EQ(CalcoloApporti(s), 0);
    avvisi.messaggi.clear();
    s.modulo.Opzioni.VisualWeight = true;
    // After a calculation the gate passes (0) and copies the ticked VisualWeight into the state as
    // 'S'.
    EXPECT_EQ(VerificaApporti(s, PulsanteGate::PianoAlimentare), 0);
    EXPECT_EQ(s.stato.VisualWeight, 'S');
    EXPECT_TRUE(avvisi.messaggi.empty());

    // Changing the weight after the calculation makes the gate refuse with CampoNome and a text
    // specific to the button.
    s.modulo.Peso = "61";
    EXPECT_EQ(VerificaApporti(s, PulsanteGate::Lafd), CampoNome);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo,
              "Alcuni dati sono stati modificati. Ricalcolare gli apporti energetici prima di effettuare L.A.F.D.-SPORT.");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Piano dietetico modificato");
    EXPECT_EQ(VerificaApporti(s, PulsanteGate::Chiusura), 0) << "closing skips the change check";

    s.modulo.Peso = "60";
    // The pathology-changed flag alone also triggers the recalculate alert, with the Tavolario
    // wording.
    s.stato.PatologieCambiate = true;
    avvisi.messaggi.clear();
    EXPECT_EQ(VerificaApporti(s, PulsanteGate::Tavolario), CampoNome);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Alcuni dati sono stati modificati. Ricalcolare gli apporti energetici per proseguire.");
}

TEST_F(Record, CondizioniDeiPulsanti)
{
    struct Caso {
        int eta;
        double peso;
        PulsanteGate pulsante;
        const char* inizio; // nullptr: allowed
    };
    // The daily-plan tool is allowed only for ages 18 to 59 and a weight up to 104 kg (104.5 is
    // refused). The ideal-weight study is refused under 3 years. The function returns true when
    // the button is allowed.
    for (const Caso& c : {Caso{17, 70, PulsanteGate::Lafd, "Il valore dell'età"}, Caso{18, 104, PulsanteGate::Lafd, nullptr},
                          Caso{59, 104.5, PulsanteGate::Lafd, "Il valore del peso"},
                          Caso{60, 70, PulsanteGate::Lafd, "Il valore dell'età"},
                          Caso{2, 12, PulsanteGate::StudioPesiIdeali, "Impossibile selezionare"},
                          Caso{3, 12, PulsanteGate::StudioPesiIdeali, nullptr}}) {
        avvisi.messaggi.clear();
        s.stato.Eta = c.eta;
        s.stato.Peso = c.peso;
        EXPECT_EQ(CondizionePulsante(s, c.pulsante), c.inizio == nullptr) << c.eta << ' ' << c.peso;
        if (c.inizio) {
            ASSERT_EQ(avvisi.messaggi.size(), 1u);
            // rfind from position 0 returns 0 only when the alert text starts with the expected
            // prefix.
            EXPECT_EQ(avvisi.messaggi[0].testo.rfind(c.inizio, 0), 0u) << avvisi.messaggi[0].testo;
        }
    }
    avvisi.messaggi.clear();
    s.stato.Eta = 2;
    CondizionePulsante(s, PulsanteGate::StudioPesiIdeali);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo,
              "Impossibile selezionare lo Studio dei Pesi Ideali per persone con età inferiore a 3 anni");
}

TEST_F(Record, ApportiSalvatiVinconoEPoiSiAzzerano)
{
    ASSERT_EQ(CalcoloApporti(s), 0);
    const double calcolati = s.stato.GrammiProtidi;
    // The saved protein value differs from the computed one by 2 g, so it is clear which of the
    // two is shown.
    s.stato.ApportiSalvati.GrammiProtidi = calcolati + 2;
    VisualizzaDati(s);
    EXPECT_EQ(s.modulo.Risultati.GrammiProtidi, calcolati + 2);
    EXPECT_EQ(s.stato.ApportiGiornalieri[3].Protidi, calcolati + 2);
    // The saved value is used once and then reset to 0, so the next display goes back to the
    // computed values.
    EXPECT_EQ(s.stato.ApportiSalvati.GrammiProtidi, 0);
}

TEST_F(Record, AssegnaApportiDaPrimoFoglio)
{
    ASSERT_EQ(CalcoloApporti(s), 0);
    // Per-day values differ from the totals for all three nutrients on at least one day, so the
    // daily values are used and the Tuesday slot (index 1) gets computed protein + 5.
    s.lavoro->exec("UPDATE primofoglio SET protidimar = protidimar + 5, glucidigio = glucidigio - 7, "
                   "lipididom = lipididom + 1");
    s.stato.TipoLafd = "2";
    Assegna_Apporti(s);
    EXPECT_TRUE(s.stato.UsaApportiGiornalieri);
    EXPECT_EQ(s.stato.ApportiGiornalieri[1].Protidi, s.stato.GrammiProtidi + 5);

    s.stato.UsaApportiGiornalieri = false;
    // Making Sunday lipids equal Monday's removes the only lipid difference, so the daily values
    // are no longer used.
    s.lavoro->exec("UPDATE primofoglio SET lipididom = lipidilun");
    Assegna_Apporti(s);
    EXPECT_FALSE(s.stato.UsaApportiGiornalieri) << "all three nutrients must differ on some day";

    // With primofoglio empty and the data reopened, Assegna_Apporti writes one row back and leaves
    // DatiRiaperti set.
    s.lavoro->exec("DELETE FROM primofoglio");
    s.stato.DatiRiaperti = true;
    Assegna_Apporti(s);
    EXPECT_EQ(ContaRighe(*s.lavoro, "primofoglio"), 1);
    EXPECT_TRUE(s.stato.DatiRiaperti);
}

TEST(FlagFisiologia, UltimoTrovato)
{
    StatoDieta st;
    // An empty list gives a space.
    EXPECT_EQ(CalcolaFlagFisiologia(st), ' ');
    st.ListaFisiologie[0] = {259, "GRAVIDANZA"};
    st.ListaFisiologie[1] = {257, "ALLATTAMENTO"};
    // The letter follows the last filled entry, not the first: 'A' for lactation and 'G' for
    // pregnancy, whichever of codes 259 and 260 the pregnancy carries.
    EXPECT_EQ(CalcolaFlagFisiologia(st), 'A');
    st.ListaFisiologie[0] = {257, "ALLATTAMENTO"};
    st.ListaFisiologie[1] = {260, "GRAVIDANZA"};
    EXPECT_EQ(CalcolaFlagFisiologia(st), 'G');
}

} // namespace
} // namespace alvora
