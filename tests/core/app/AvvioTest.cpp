/*
 * Tests the start-up path of a session and some standalone start-up rules. The covered paths are
 * reading the exchange file into the patient form, rebuilding the work store from its template,
 * coping with missing or damaged databases, loading settings, and resetting state for a new diet.
 * The standalone rules are the screen checks, window titles, command availability, the
 * configuration file and the single-instance lock. The fixture builds a Sessione over a temporary
 * folder and runs SetDbDef, then PreparaSessione. Diagnostics land in `log` and user messages in
 * `avvisi`, so each test can check both what is shown and what is only logged.
 */
#include "core/app/Avvio.h"
#include "core/app/Configurazione.h"
#include "core/app/Database.h"
#include "core/app/DisponibilitaComandi.h"
#include "core/app/FileScambio.h"
#include "core/app/Impostazioni.h"
#include "core/app/IstanzaUnica.h"
#include "core/app/NuovaDieta.h"
#include "core/app/Schermo.h"
#include "core/app/Sessione.h"
#include "core/archive/InsiemiNominati.h"
#include "core/patient/PianoDietetico.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"
#include "core/ui/Avvisi.h"
#include "core/ui/RegolaTitolo.h"
#include "support/CartellaProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <fstream>

namespace alvora {
namespace {

using prova::CartellaProva;

// A started session on a temporary copy of the application folder, with the
// diagnostic log captured.
class Avvio : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each line the code logs during a test is collected in `log`; TearDown removes the hook
        // so that it never outlives the fixture's vector.
        ImpostaUscitaDiagnostica([this](std::string_view r) { log.emplace_back(r); });
    }
    void TearDown() override { ImpostaUscitaDiagnostica({}); }

    Sessione& Avvia()
    {
        // Every call builds a new session over the same folder, so a test simulates a restart by
        // calling Avvia again.
        sessione = std::make_unique<Sessione>(cartella.percorso(), avvisi);
        SetDbDef(*sessione);
        PreparaSessione(*sessione);
        return *sessione;
    }
    // Pathologies under known keys, whatever the shipped catalogue holds.
    void CatalogoPatologie()
    {
        // The progre values are the keys that the exchange line lists; TipoPatologia and HARDSOFT
        // vary between rows so that states and pathologies can be told apart.
        SQLite::Database db = ApriDatabase(cartella / "ALVORA.MDB", ModoApertura::Scrittura);
        db.exec("DELETE FROM Patologie;"
                "INSERT INTO Patologie (progre, codpatologia, Patologia, TipoPatologia, HARDSOFT) VALUES"
                " (7, 256, 'DIETA IPERPROTEICA', 2, ''), (9, 257, 'ALLATTAMENTO', 0, ''),"
                " (12, 260, 'GRAVIDANZA', 0, ''), (40, 261, 'DIETA IPERCALORICA', 2, ''),"
                " (41, 83, 'INSUFFICIENZA RENALE', 1, 'S');");
    }
    // Writes one CRLF-terminated line as the exchange file that ImportaFileScambio reads and then
    // deletes.
    void ScriviScambio(const std::string& riga) { std::ofstream(cartella / "alvora.dat") << riga << "\r\n"; }

    CartellaProva cartella;
    AvvisiRegistrati avvisi;
    std::unique_ptr<Sessione> sessione;
    std::vector<std::string> log;
};

TEST(FileScambio, ChiaviDellePatologie)
{
    // An item counts only when a ';' follows it: "7;9" drops the 9, and "12;;" keeps an empty key
    // between the two separators.
    const std::vector<std::pair<std::string, std::vector<std::string>>> casi = {
        {"7;", {"7"}},
        {"7;9", {"7"}}, // an item not followed by ';' is ignored
        {"", {}},
        {"12;40; ", {"12", "40"}},
        {"12;;", {"12", ""}},
    };
    for (const auto& [testo, attese] : casi)
        EXPECT_EQ(ChiaviPatologie(testo), attese) << '"' << testo << '"';
}

TEST(FileScambio, TestiDiStrutturaEAttivita)
{
    EXPECT_EQ(TestoStruttura("N"), "Normale");
    EXPECT_EQ(TestoStruttura("E"), "Esile");
    EXPECT_EQ(TestoStruttura("R"), "Robusta");
    // Any structure letter other than N, E or R falls back to Normale.
    EXPECT_EQ(TestoStruttura("X"), "Normale");
    // Codes 5, 6, 2, 3 and 4 have their own texts; 1, 0 and 9 all give Leggera.
    const std::vector<std::pair<int, std::string>> attivita = {
        {5, "Nulla non deambulante"}, {6, "Nulla deambulante"}, {2, "Leggera"}, {3, "Moderata"},
        {4, "Pesante"},           {1, "Leggera"},           {0, "Leggera"}, {9, "Leggera"}};
    for (const auto& [codice, testo] : attivita)
        EXPECT_EQ(TestoAttivita(codice), testo) << codice;
}

TEST_F(Avvio, FileScambioRiempieIlModuloESiCancella)
{
    CatalogoPatologie();
    ScriviScambio("\"ROSSI, MARIA\",34,162.5,\"F\",70.25,\"E\",1,1,\"9;12;7;40;41;99;\"");
    Sessione& s = Avvia();
    NuovaDieta(s);
    ASSERT_TRUE(ImportaFileScambio(s));
    // A successful import deletes the exchange file, so the same data is never imported twice.
    EXPECT_FALSE(fs::exists(cartella / "alvora.dat"));
    const ModuloPaziente& m = s.modulo;
    EXPECT_EQ(m.Nome, "ROSSI, MARIA");
    EXPECT_EQ(m.Eta, "34");
    // A decimal point in the file becomes a comma in the form: 162.5 becomes 162,5 and 70.25
    // becomes 70,25.
    EXPECT_EQ(m.Altezza, "162,5");
    EXPECT_EQ(m.Peso, "70,25");
    EXPECT_EQ(m.Sesso, "F");
    EXPECT_EQ(m.Struttura, "ESILE"); // the combo's own entry, matched without regard to case
    EXPECT_EQ(m.Attivita, "Leggera");
    EXPECT_TRUE(m.Auspicabili);
    // 257 and 260 are physiological states; 256, 261 and the rest pathologies; 99 is unknown.
    EXPECT_EQ(m.Stati, (std::vector<std::string>{"ALLATTAMENTO", "GRAVIDANZA"}));
    // Key 99 matches no catalogue row, so only keys 7, 40 and 41 become pathologies, in the order
    // the line lists them.
    ASSERT_EQ(m.Patologie.size(), 3u);
    EXPECT_EQ(m.Patologie[0].nome, "DIETA IPERPROTEICA");
    EXPECT_EQ(m.Patologie[1].nome, "DIETA IPERCALORICA");
    EXPECT_EQ(m.Patologie[2].nome, "INSUFFICIENZA RENALE");
    EXPECT_EQ(m.VociAttivita.size(), 6u);
    // The unknown one is not passed over in silence.
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_NE(avvisi.messaggi[0].testo.find("(n° 99)"), std::string::npos) << avvisi.messaggi[0].testo;
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Attenzione);
}

TEST_F(Avvio, FileScambioApplicaLeRegoleDellEta)
{
    CatalogoPatologie();
    // Age 72 together with the keys of pregnancy and kidney failure exercises the age rules.
    ScriviScambio("\"VERDI\",72,170,\"F\",60,\"N\",4,0,\"12;41;\"");
    Sessione& s = Avvia();
    NuovaDieta(s);
    ImportaFileScambio(s);
    // The age rules run before the pathologies are walked, as the start-up orders them.
    EXPECT_EQ(s.modulo.Stati, std::vector<std::string>{"GRAVIDANZA"});
    EXPECT_EQ(s.modulo.Patologie.size(), 1u);
    // At this age no activity entry may start with P or M, yet the handed-over Pesante is still
    // set below.
    for (const auto& voce : s.modulo.VociAttivita) {
        EXPECT_NE(voce.front(), 'P') << voce;
        EXPECT_NE(voce.front(), 'M') << voce;
    }
    EXPECT_EQ(s.modulo.Attivita, "Pesante"); // as handed over, even if the list no longer offers it
}

TEST_F(Avvio, FileScambioIllegibileLasciaUnaDietaNuova)
{
    // Three unreadable lines: a non-numeric age, too few fields, and a quote that is never closed.
    for (const std::string riga : {"\"ROSSI\",trenta,170,\"M\",80,\"N\",2,0,\"\"", "\"ROSSI\",30,170",
                                   "\"ROSSI\",30,170,\"M\",80,\"N\",2,0,\"chiuso male"}) {
        log.clear();
        ScriviScambio(riga);
        Sessione& s = Avvia();
        NuovaDieta(s);
        // The result is true because a file was found and consumed, even though nothing in it
        // could be used; the form stays as a new diet, with an empty name and age 0.
        EXPECT_TRUE(ImportaFileScambio(s)) << riga;
        EXPECT_EQ(s.modulo.Nome, "") << riga;
        EXPECT_EQ(s.modulo.Eta, "0") << riga;
        EXPECT_FALSE(fs::exists(cartella / "alvora.dat")) << riga;
        // Each failure writes exactly one log line, and that line must not repeat the patient's
        // data.
        ASSERT_EQ(log.size(), 1u) << riga;
        EXPECT_EQ(log[0].find("ROSSI"), std::string::npos) << "no patient data in the log";
    }
    Sessione& s = Avvia();
    // The result is false only when there is no exchange file at all.
    EXPECT_FALSE(ImportaFileScambio(s)); // no file, nothing to do
}

TEST_F(Avvio, ArchivioDiLavoroRicostruitoVuoto)
{
    {
        Sessione& s = Avvia();
        // Leftovers from the first session: a row in a template table and a table that the
        // template does not have.
        s.lavoro->exec("INSERT INTO datipaziente (NomePazi) VALUES ('PRIMA')");
        s.lavoro->exec("CREATE TABLE ROSSI_PIA (x)");
    }
    // On restart the work store is rebuilt from default.mdb: every template table exists and is
    // empty, and the extra table is gone.
    Sessione& s = Avvia();
    SQLite::Database modello = ApriDatabase(cartella / "default.mdb", ModoApertura::Lettura);
    const auto tabelle = ElencoTabelle(modello);
    // Requiring many tables keeps the loop below from passing on an empty template.
    EXPECT_GT(tabelle.size(), 40u);
    for (const auto& t : tabelle) {
        ASSERT_TRUE(EsisteTabella(*s.lavoro, t)) << t;
        EXPECT_EQ(ContaRighe(*s.lavoro, t), 0) << t;
    }
    EXPECT_FALSE(EsisteTabella(*s.lavoro, "ROSSI_PIA"));
    for (const char* t : {"lunedcol", "domenint", "giove2cl", "pastolibero", "correlazione", "dietastampa",
                          "statistica", "lafd", "attivitafisica", "preferenze", "esclusioni", "TempAlimenti",
                          "wrkprefer", "pianoalimentare", "primofoglio", "patologiepaziente", "datipaziente1"})
        EXPECT_TRUE(EsisteTabella(*s.lavoro, t)) << t;
    // A normal rebuild shows nothing and logs nothing.
    EXPECT_TRUE(avvisi.messaggi.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(Avvio, ModelloMancanteOCorrottoLasciaUnArchivioVuoto)
{
    // One pass deletes default.mdb and the other replaces it with garbage. The copy at the top
    // restores the template on each pass, so the first session has a row to lose.
    for (bool corrotto : {false, true}) {
        fs::copy_file(fs::path(ALVORA_APP_DIR) / "default.mdb", cartella / "default.mdb",
                      fs::copy_options::overwrite_existing);
        Avvia().lavoro->exec("INSERT INTO datipaziente (NomePazi) VALUES ('PRIMA')");
        sessione.reset();
        fs::remove(cartella / "default.mdb");
        if (corrotto)
            std::ofstream(cartella / "default.mdb") << std::string(2048, 'x');
        log.clear();
        Sessione& s = Avvia();
        ASSERT_TRUE(s.lavoro.has_value());
        // The store still opens, but with no tables at all rather than the earlier run's data;
        // this case only logs one line.
        EXPECT_TRUE(ElencoTabelle(*s.lavoro).empty()) << "never the previous run's rows";
        EXPECT_EQ(log.size(), 1u);
        EXPECT_TRUE(avvisi.messaggi.empty()) << "start-up only logs";
    }
}

TEST_F(Avvio, ArchivioAlimentiMancanteOCorrottoNonFermaLAvvio)
{
    // One pass deletes the reference database and the other overwrites it with garbage; start-up
    // must go on in both cases.
    for (bool corrotto : {false, true}) {
        fs::remove(cartella / "ALVORA.MDB");
        if (corrotto)
            std::ofstream(cartella / "ALVORA.MDB") << std::string(4096, '\x01');
        avvisi.messaggi.clear();
        log.clear();
        Sessione& s = Avvia();
        // Without the reference database the session has no `riferimento`, yet the work store and
        // the save folder are still set up.
        EXPECT_FALSE(s.riferimento.has_value());
        ASSERT_FALSE(avvisi.messaggi.empty());
        EXPECT_EQ(avvisi.messaggi[0].titolo, "Errore durante salvataggio");
        EXPECT_EQ(avvisi.messaggi[0].pulsanti, Pulsanti::OkAnnulla);
        EXPECT_NE(avvisi.messaggi[0].testo.find("  "), std::string::npos); // number, two blanks, description
        EXPECT_FALSE(log.empty());
        EXPECT_TRUE(s.lavoro.has_value());
        EXPECT_EQ(s.stato.DirectorySalvataggio, cartella.percorso().string());
        if (!corrotto) {
            // Opening must not create an empty file in place of the missing one.
            EXPECT_FALSE(fs::exists(cartella / "ALVORA.MDB")) << "never created empty";
        }
        CaricaImpostazioni(s); // no reference database: the values stay as they are
        EXPECT_EQ(s.stato.CodiceCondimento, "");
    }
}

TEST_F(Avvio, ArchivioDiLavoroMancanteVieneCreato)
{
    fs::remove(cartella / "default.mdb");
    // Builds the session by hand, without PreparaSessione, to show that SetDbDef creates
    // PAZIENTE.MDB even when the template is missing.
    sessione = std::make_unique<Sessione>(cartella.percorso(), avvisi);
    SetDbDef(*sessione);
    EXPECT_TRUE(fs::exists(cartella / "PAZIENTE.MDB"));
    EXPECT_TRUE(avvisi.messaggi.empty());
}

TEST_F(Avvio, StatoRiportatoAiValoriIniziali)
{
    Sessione& s = Avvia();
    s.stato.NomeDieta = "ROSSI";
    s.stato.VisualWeight = 'S';
    s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"};
    s.stato.PastiAbilitati[3][4] = false;
    s.stato.SalvaApportiGiornalieri = false;
    s.stato.Creatinemia = 2.5;
    // PreparaSessione, called again, must undo every change made above and point
    // DirectorySalvataggio back to the folder.
    PreparaSessione(s);
    EXPECT_EQ(s.stato.NomeDieta, "");
    EXPECT_EQ(s.stato.VisualWeight, 'N');
    EXPECT_EQ(s.stato.ListaPatologie[0].codice, 0);
    EXPECT_TRUE(s.stato.PastiAbilitati[3][4]);
    EXPECT_TRUE(s.stato.SalvaApportiGiornalieri);
    EXPECT_EQ(s.stato.Creatinemia, 0);
    EXPECT_EQ(s.stato.DirectorySalvataggio, cartella.percorso().string());
}

TEST_F(Avvio, ImpostazioniCaricateConLeLoroConversioni)
{
    struct Caso {
        const char* pane;
        const char* sempre;
        char paneAtteso;
        int sempreAtteso;
    };
    // PaneAutomatico reads N as N and other values, X included, as S. Assegnasempre and
    // AssegnaiperGlu read S as 1 and anything else, lowercase x included, as 0.
    for (const Caso& c : {Caso{"X", "S", 'S', 1}, Caso{"N", "N", 'N', 0}, Caso{"S", "x", 'S', 0}}) {
        {
            SQLite::Database rif = ApriDatabase(cartella / "ALVORA.MDB", ModoApertura::Scrittura);
            SQLite::Statement u(rif, "UPDATE Impostazioni SET PaneAutomatico = ?, Assegnasempre = ?, "
                                     "AssegnaiperGlu = ?, CodiceCondimento = 'OL07', LimSupDim = NULL");
            u.bind(1, c.pane);
            u.bind(2, c.sempre);
            u.bind(3, c.sempre);
            u.exec();
        }
        Sessione& s = Avvia();
        s.stato.LimSupDim = 123; // a NULL field cannot be read: the value stays
        CaricaImpostazioni(s);
        EXPECT_EQ(s.stato.PaneAutomatico, c.paneAtteso) << c.pane;
        EXPECT_EQ(s.stato.Assegnasempre, c.sempreAtteso) << c.sempre;
        EXPECT_EQ(s.stato.AssegnaiperGlu, c.sempreAtteso) << c.sempre;
        EXPECT_EQ(s.stato.CodiceCondimento, "OL07");
        EXPECT_EQ(s.stato.LimSupDim, 123);
    }
}

TEST_F(Avvio, CopiaDelleImpostazioniFattaUnaVoltaPerArchivio)
{
    Sessione& s = Avvia();
    CaricaImpostazioni(s);
    const std::string pane = s.stato.CodiceAlimentoPane;
    ASSERT_FALSE(pane.empty());
    s.riferimento->exec("UPDATE Impostazioni SET CodiceAlimentoPane = 'PN99'");
    CaricaImpostazioni(s);
    // The settings come from the work store's own copy, made once; only NuovaDieta, which rebuilds
    // the store, picks up a change made later in the reference database.
    EXPECT_EQ(s.stato.CodiceAlimentoPane, pane) << "the store's copy is read until the store is rebuilt";
    NuovaDieta(s);
    CaricaImpostazioni(s);
    EXPECT_EQ(s.stato.CodiceAlimentoPane, "PN99");
}

TEST_F(Avvio, CartellaDiSalvataggioRiportataAllApplicazione)
{
    Sessione& s = Avvia();
    // Start-up writes the application folder back into the reference settings.
    EXPECT_EQ(s.riferimento->execAndGet("SELECT directorycorrente FROM Impostazioni").getString(),
              cartella.percorso().string());
}

TEST_F(Avvio, NuovaDietaSvuotaEMostraGliErrori)
{
    Sessione& s = Avvia();
    s.lavoro->exec("INSERT INTO lafd (Giorno) VALUES (1)");
    s.stato.TipoLafd = "S";
    s.stato.NomeDieta = "ROSSI";
    s.stato.GiorniPiano = 7;
    s.stato.GrammiProtidi = 80;
    s.stato.PastiAbilitati[0][0] = false;
    s.stato.FFM = 50;
    // NuovaDieta empties the work tables and resets the diet state. GiorniPiano goes back to 40,
    // not 0, and DietaNuova becomes true.
    NuovaDieta(s);
    EXPECT_EQ(ContaRighe(*s.lavoro, "lafd"), 0);
    EXPECT_EQ(s.stato.TipoLafd, "");
    EXPECT_EQ(s.stato.NomeDieta, "");
    EXPECT_EQ(s.stato.GiorniPiano, 40);
    EXPECT_EQ(s.stato.GrammiProtidi, 0);
    EXPECT_TRUE(s.stato.PastiAbilitati[0][0]);
    EXPECT_TRUE(s.stato.DietaNuova);
    EXPECT_EQ(s.stato.FFM, 0);
    EXPECT_TRUE(avvisi.messaggi.empty());

    // With the template gone, the rebuild shows one message that starts with this prefix, and the
    // session keeps a work store.
    fs::remove(cartella / "default.mdb");
    NuovaDieta(s);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo.rfind("Ricostruzione archivio di lavoro - ", 0), 0u) << avvisi.messaggi[0].testo;
    EXPECT_TRUE(s.lavoro.has_value()) << "the next step still runs";
}

// The activity levels of a named diet plan belong to the diet that loaded
// them: a new diet, or a plan opened without levels, distributes its needs
// over the week again.
TEST_F(Avvio, LivelliDaArchivioNonPassanoAllaDietaSuccessiva)
{
    Sessione& s = Avvia();
    // The LIVGIOR row gives CONLIV daily levels. SENZALIV is saved after lafd has been emptied, so
    // it has none.
    s.lavoro->exec("INSERT INTO lafd (Giorno, tipo, attivita, Calorie) VALUES ('1', 'LIVGIOR', 'SEDENTARIA', 1800)");
    StatoInsieme finestra;
    ScriviTipo(s, Archivio::Principale, TipoInsieme::PianoDietetico, "CONLIV", finestra);
    s.lavoro->exec("DELETE FROM lafd");
    ScriviTipo(s, Archivio::Principale, TipoInsieme::PianoDietetico, "SENZALIV", finestra);

    // The flag set by loading CONLIV is cleared, in turn, by loading a plan without levels, by
    // NuovaDieta, and by NuovoPianoDietetico.
    CaricaInsieme(s, Archivio::Principale, TipoInsieme::PianoDietetico, "CONLIV", finestra);
    ASSERT_TRUE(s.stato.GiornalieriDaArchivio);
    CaricaInsieme(s, Archivio::Principale, TipoInsieme::PianoDietetico, "SENZALIV", finestra);
    EXPECT_FALSE(s.stato.GiornalieriDaArchivio) << "a plan without levels";

    CaricaInsieme(s, Archivio::Principale, TipoInsieme::PianoDietetico, "CONLIV", finestra);
    ASSERT_TRUE(s.stato.GiornalieriDaArchivio);
    NuovaDieta(s);
    EXPECT_FALSE(s.stato.GiornalieriDaArchivio) << "a new diet";

    CaricaInsieme(s, Archivio::Principale, TipoInsieme::PianoDietetico, "CONLIV", finestra);
    ASSERT_TRUE(s.stato.GiornalieriDaArchivio);
    NuovoPianoDietetico(s);
    EXPECT_FALSE(s.stato.GiornalieriDaArchivio) << "the diet-plan window's new plan";
}

// Starting over asks only when work would be lost.
TEST_F(Avvio, DietaDaSalvarePrimaDiUnaNuova)
{
    Sessione& s = Avvia();
    EXPECT_FALSE(DietaDaSalvare(s)) << "nothing elaborated";
    // A row in dietastampa counts as an elaborated diet, and a non-empty NomeDieta counts as a
    // saved one.
    s.lavoro->exec("INSERT INTO dietastampa (Giorno) VALUES (1)");
    EXPECT_TRUE(DietaDaSalvare(s)) << "elaborated, never saved";
    s.stato.NomeDieta = "ROSSI";
    EXPECT_FALSE(DietaDaSalvare(s)) << "saved and untouched";
    s.stato.DietaModificata = true;
    EXPECT_TRUE(DietaDaSalvare(s)) << "changed since saved";
    NuovaDieta(s);
    EXPECT_FALSE(DietaDaSalvare(s));
    EXPECT_FALSE(s.stato.DietaModificata);
}

TEST_F(Avvio, GiorniDelPianoDaModificaDati)
{
    Sessione& s = Avvia();
    // With no elaborated days GiorniPiano stays at 40. With days present it becomes the highest
    // day number, not the count: 14 from days 3, 14 and 2.
    PreparaModificaDati(s);
    EXPECT_EQ(s.stato.GiorniPiano, 40);
    EXPECT_FALSE(DietaElaborata(s));
    s.lavoro->exec("INSERT INTO dietastampa (Giorno) VALUES (3), (14), (2)");
    PreparaModificaDati(s);
    EXPECT_EQ(s.stato.GiorniPiano, 14);
    EXPECT_TRUE(s.stato.DatiRiaperti);
    EXPECT_TRUE(DietaElaborata(s));
}

TEST(Schermo, AltezzaMinima)
{
    AvvisiRegistrati avvisi;
    // 600 is the lowest accepted height; one pixel less fails with a single message.
    EXPECT_TRUE(VerificaAltezzaSchermo(600, avvisi));
    EXPECT_TRUE(avvisi.messaggi.empty());
    EXPECT_FALSE(VerificaAltezzaSchermo(599, avvisi));
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Risoluzione dello schermo insufficiente. Impostarla a 800X600 o superiore "
                                        "e riavviare il software Alvora® 4.0");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Risoluzione video insufficiente!");
}

TEST(Schermo, DimensioneDeiCaratteri)
{
    struct Caso {
        double x, y;
        const char* titolo; // nullptr: accepted
    };
    // 100 by 80 passes, so both bounds are inclusive. 96 by 101 counts as large fonts, and 79 by
    // 120 counts as tiny fonts even though its other axis is too high.
    for (const Caso& c : {Caso{96, 96, nullptr}, Caso{100, 80, nullptr}, Caso{120, 120, "Schermo a caratteri grandi"},
                          Caso{72, 72, "Schermo a caratteri piccolissimi"}, Caso{96, 101, "Schermo a caratteri grandi"},
                          Caso{79, 120, "Schermo a caratteri piccolissimi"}}) {
        AvvisiRegistrati avvisi;
        EXPECT_EQ(VerificaCaratteriSchermo(c.x, c.y, avvisi), c.titolo == nullptr) << c.x << ' ' << c.y;
        if (!c.titolo) {
            EXPECT_TRUE(avvisi.messaggi.empty());
            continue;
        }
        ASSERT_EQ(avvisi.messaggi.size(), 1u) << "the program ends after the first box";
        EXPECT_EQ(avvisi.messaggi[0].titolo, c.titolo);
        EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
    }
    AvvisiRegistrati avvisi;
    VerificaCaratteriSchermo(120, 96, avvisi);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Schermo impostato a caratteri grandi. Per poter fruire del Software Alvora® "
                                        "4.0 è necessario impostarlo a caratteri piccoli!");
}

TEST(RegolaTitolo, UnSoloSuffisso)
{
    RegolaTitolo regola;
    // Applica appends " - " and the name, or "Nuova" when the name is empty. The double blank
    // comes from the trailing space in the first title. Each later call replaces the suffix
    // instead of adding a second one.
    std::string piano = regola.Applica("Piano Dietetico ", "");
    EXPECT_EQ(piano, "Piano Dietetico  - Nuova");
    piano = regola.Applica(piano, "ROSSI");
    EXPECT_EQ(piano, "Piano Dietetico  - ROSSI");
    std::string altro = regola.Applica("Altri Pasti", "ROSSI");
    piano = regola.Applica(piano, "ROSSI");
    EXPECT_EQ(piano, "Piano Dietetico  - ROSSI");
    piano = regola.Applica(piano, "BIANCHI");
    EXPECT_EQ(piano, "Piano Dietetico  - BIANCHI");
    // A window titled under an older name still loses its suffix.
    EXPECT_EQ(regola.Applica(altro, ""), "Altri Pasti - Nuova");
}

TEST(DisponibilitaComandi, Regole)
{
    DisponibilitaComandi d;
    // At start the three menu commands and buttons 3, 6 and 7 are off, while buttons 1, 2, 4, 8, 9
    // and 10 are on.
    EXPECT_FALSE(d.ModificaDati || d.GestioneDiete || d.SalvaDieta);
    EXPECT_FALSE(d.Pulsante[3] || d.Pulsante[6] || d.Pulsante[7]);
    EXPECT_TRUE(d.Pulsante[1] && d.Pulsante[2] && d.Pulsante[4] && d.Pulsante[8] && d.Pulsante[9] && d.Pulsante[10]);
    d.DopoPianoDietetico(true);
    EXPECT_TRUE(d.SalvaDieta && d.Pulsante[3]);
    EXPECT_FALSE(d.ModificaDati || d.Pulsante[6]);
    d.DopoPianoDietetico(false);
    EXPECT_FALSE(d.SalvaDieta || d.Pulsante[3]);
    d.DopoPianoDietetico(true);
    d.DopoArchivio(true);
    EXPECT_TRUE(d.ModificaDati && d.GestioneDiete && d.Pulsante[6] && d.Pulsante[7] && d.Pulsante[8]);
    d.DopoArchivio(false);
    // DopoArchivio(false) also turns off SalvaDieta and button 3, which DopoPianoDietetico(true)
    // had turned on.
    EXPECT_FALSE(d.ModificaDati || d.GestioneDiete || d.SalvaDieta || d.Pulsante[3] || d.Pulsante[7]);
    d.DopoElaborazione();
    EXPECT_TRUE(d.ModificaDati && d.GestioneDiete && d.SalvaDieta);
    // AllAvvio turns GestioneDiete off again after an elaboration.
    d.AllAvvio();
    EXPECT_FALSE(d.GestioneDiete);
}

TEST(Configurazione, ValoriDalFileEPredefiniti)
{
    CartellaProva cartella;
    std::vector<std::string> log;
    ImpostaUscitaDiagnostica([&](std::string_view r) { log.emplace_back(r); });
    // The file holds a comment line, a value followed by a comment, an unknown key, a path value
    // and a line with no '='. The load logs two lines, and neither may contain the password value.
    std::ofstream(cartella / "alvora.conf") << "# commento\nPasswordGruppo = segreta # nota\nSconosciuta = 1\n"
                                               "FileScambio=/tmp/altrove.dat\nrigastorta\n";
    const Configurazione c = Configurazione::Carica(cartella.percorso());
    ImpostaUscitaDiagnostica({});
    EXPECT_EQ(c.PasswordGruppo(), "segreta");
    // Keys absent from the file keep their default values.
    EXPECT_EQ(c.SpazioLavoro(), "MainWs");
    EXPECT_EQ(c.AccountGruppo(), "Alvora99");
    EXPECT_EQ(c.FileScambio(cartella.percorso()), fs::path("/tmp/altrove.dat"));
    ASSERT_EQ(log.size(), 2u);
    for (const auto& riga : log)
        EXPECT_EQ(riga.find("segreta"), std::string::npos);
    const Configurazione spedita = Configurazione::Carica(ALVORA_SOURCE_DIR "/data");
    EXPECT_EQ(spedita.PasswordGruppo(), "Vb7&kq+Wz");
    // The shipped file's exchange path resolves to alvora.dat inside the folder passed in.
    EXPECT_EQ(spedita.FileScambio("/app"), fs::path("/app/alvora.dat"));
}

TEST(IstanzaUnica, UnaSolaPerCartella)
{
    CartellaProva cartella;
    {
        // The lock belongs to the folder and lasts as long as its object: a second lock on the
        // same folder fails, and once both leave scope a new one succeeds.
        IstanzaUnica prima(cartella.percorso());
        EXPECT_TRUE(prima.Acquisita());
        IstanzaUnica seconda(cartella.percorso());
        EXPECT_FALSE(seconda.Acquisita());
    }
    IstanzaUnica dopo(cartella.percorso());
    EXPECT_TRUE(dopo.Acquisita());
}

} // namespace
} // namespace alvora
