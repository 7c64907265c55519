// Named sets: partial saves of the diet plan, the weekly grid, one other meal
// and the correlations, kept as tables NAME_KEY in the working store or in
// the main archive.
#include "core/app/Sessione.h"
#include "core/archive/InsiemiNominati.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Griglia.h"
#include "core/patient/PatologiePaziente.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "support/Interroga.h"
#include "support/ScritturaFallita.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace alvora {
namespace {

using prova::Colonna;
using prova::Conta;

// Each case pairs a title with the mode and type that InterpretaTitolo must find. The open mode
// accepts both "correlazione" and "correlazioni", so both spellings are listed for it.
TEST(InsiemiNominati, TitoliModiETipi)
{
    using M = ModoInsieme;
    using T = TipoInsieme;
    // The struct is local and anonymous because it only serves to give each row of casi its named
    // fields.
    const struct {
        const char* titolo;
        M modo;
        T tipo;
    } casi[] = {
        {"Salva piano dietetico", M::Salva, T::PianoDietetico},
        {"Salva piano alimentare", M::Salva, T::PianoAlimentare},
        {"Salva altri pasti", M::Salva, T::AltriPasti},
        {"Salva correlazioni alimenti", M::Salva, T::Correlazione},
        {"Apri piano dietetico", M::Apri, T::PianoDietetico},
        {"Apri piano alimentare", M::Apri, T::PianoAlimentare},
        {"Apri altri pasti", M::Apri, T::AltriPasti},
        {"Apri correlazione alimenti", M::Apri, T::Correlazione},
        {"Apri correlazioni alimenti", M::Apri, T::Correlazione},
        {"Elimina piano dietetico", M::Elimina, T::PianoDietetico},
        {"Elimina piano alimentare", M::Elimina, T::PianoAlimentare},
        {"Elimina altri pasti", M::Elimina, T::AltriPasti},
        {"Elimina correlazione alimenti", M::Elimina, T::Correlazione},
    };
    // ASSERT_TRUE ends the test on the first unrecognised title, before comando-> is used on an
    // empty result. The title is streamed into every check so a failure names its row.
    for (const auto& c : casi) {
        const auto comando = InterpretaTitolo(c.titolo);
        ASSERT_TRUE(comando) << c.titolo;
        EXPECT_EQ(comando->modo, c.modo) << c.titolo;
        EXPECT_EQ(comando->tipo, c.tipo) << c.titolo;
    }
    // These must yield no command: an unrelated title, a known type with a verb that has no mode,
    // a bare verb, and the empty string.
    for (const char* titolo : {"Dieta Familiare", "Stampa piano dietetico", "Salva", ""})
        EXPECT_FALSE(InterpretaTitolo(titolo)) << titolo;
}

// The fixture's s, cartella and avvisi come from prova::SessioneProva. Every test shares one
// finestra, which each call below reads and updates.
class Insiemi : public ::testing::Test, public prova::SessioneProva<> {
protected:
    // Drives OkInsieme with one mode/type pair, a name and the shared window state. The working
    // project store is the default target, so only tests of the main archive pass
    // Archivio::Principale.
    RispostaInsieme Ok(ModoInsieme modo, TipoInsieme tipo, const std::string& nome,
                       Archivio archivio = Archivio::ProgettoAttivo)
    {
        return OkInsieme(s, {modo, tipo}, archivio, nome, finestra);
    }
    // Keeps the tables whose names start with inizio, compared case-sensitively, and sorts them.
    // Sorting lets the result be compared with a literal vector whatever order ElencoTabelle
    // returns.
    std::vector<std::string> Tabelle(SQLite::Database& db, const std::string& inizio)
    {
        std::vector<std::string> tabelle;
        for (const auto& t : ElencoTabelle(db))
            if (t.starts_with(inizio))
                tabelle.push_back(t);
        std::sort(tabelle.begin(), tabelle.end());
        return tabelle;
    }
    // Each call opens a new connection to DEF_ALVO.MDB in the test folder. The tests keep it in a
    // block, so it is closed before the next save writes that file.
    SQLite::Database Principale() { return SQLite::Database((cartella / "DEF_ALVO.MDB").string()); }
    // All data set up for a save goes into the working store, never into the main archive.
    void Esegui(const std::string& sql) { s.lavoro->exec(sql); }

    // Saving or opening sets namefile and file_open here. The est field selects the meal code used
    // as the suffix for AltriPasti sets.
    StatoInsieme finestra;
};

// A diet plan saved under a lower-case name gets an upper-case prefix: "rossi" gives seven tables
// ROSSI_*. A second save under an existing name needs confirmation.
TEST_F(Insiemi, PianoDieteticoSetteTabelleRiscritteSovrascrivendo)
{
    std::filesystem::remove(cartella / "DEF_ALVO.MDB"); // an empty archive is created on the first save
    s.modulo.Nome = "ROSSI ANNA";
    // Two preference rows make ROSSI_PRE count 2. Deleting BV12 later shows that an overwrite
    // replaces rows rather than adding to them.
    Esegui("INSERT INTO preferenze VALUES ('PA03', 'x'), ('BV12', 'y')");
    ASSERT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::PianoDietetico, "rossi", Archivio::Principale).esito,
              EsitoInsieme::Salvato);
    // No prompt appears, since no set by that name exists yet.
    EXPECT_TRUE(avvisi.messaggi.empty());
    EXPECT_EQ(finestra.namefile, "ROSSI");
    EXPECT_TRUE(finestra.file_open);
    {
        SQLite::Database archivio = Principale();
        EXPECT_EQ(Tabelle(archivio, "ROSSI_"),
                  (std::vector<std::string>{"ROSSI_ATT", "ROSSI_BIL", "ROSSI_ESC", "ROSSI_FIR", "ROSSI_LAF",
                                            "ROSSI_PAT", "ROSSI_PRE"}));
        // The BIL table carries the patient name taken from s.modulo.Nome at save time.
        EXPECT_EQ(Colonna(archivio, "SELECT NomePazi FROM ROSSI_BIL"), std::vector<std::string>{"ROSSI ANNA"});
        EXPECT_EQ(Conta(archivio, "SELECT count(*) FROM ROSSI_PRE"), 2);
        // The structure comes with the source's attributes.
        EXPECT_NE(archivio.execAndGet("SELECT sql FROM sqlite_master WHERE name = 'ROSSI_PRE'").getString().find(
                      "COLLATE NOCASE"),
                  std::string::npos);
    }
    EXPECT_TRUE(Tabelle(*s.lavoro, "ROSSI_").empty()) << "the working store is not the current database";

    // No and Cancel keep the set as it was; Yes empties and refills every table.
    s.modulo.Nome = "ROSSI MARIA";
    Esegui("DELETE FROM preferenze WHERE CodiceAlimento = 'BV12'");
    // Answers are used in queue order: the first save gets No, the second Cancel and the third
    // Yes.
    avvisi.Rispondi(Risposta::No);
    avvisi.Rispondi(Risposta::Annulla);
    avvisi.Rispondi(Risposta::Si);
    // No and Cancel give the same outcome, NonSalvato, and write nothing.
    EXPECT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::PianoDietetico, "ROSSI", Archivio::Principale).esito,
              EsitoInsieme::NonSalvato);
    EXPECT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::PianoDietetico, "ROSSI", Archivio::Principale).esito,
              EsitoInsieme::NonSalvato);
    {
        SQLite::Database archivio = Principale();
        // After two refusals the archive still holds the first name, ROSSI ANNA.
        EXPECT_EQ(Colonna(archivio, "SELECT NomePazi FROM ROSSI_BIL"), std::vector<std::string>{"ROSSI ANNA"});
    }
    EXPECT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::PianoDietetico, "ROSSI", Archivio::Principale).esito,
              EsitoInsieme::Salvato);
    // One confirmation was shown per attempt, three in all, each with the same text, title and
    // Yes/No/Cancel buttons.
    ASSERT_EQ(avvisi.messaggi.size(), 3u);
    for (const auto& m : avvisi.messaggi) {
        EXPECT_EQ(m.testo, "Esiste già un piano dietetico con questo nome. Sovrascrivere? ");
        EXPECT_EQ(m.titolo, "Conferma salvataggio");
        EXPECT_EQ(m.pulsanti, Pulsanti::SiNoAnnulla);
    }
    SQLite::Database archivio = Principale();
    // After Yes there are still exactly seven tables. BIL now holds ROSSI MARIA and PRE holds only
    // PA03, so every table was emptied before being refilled.
    EXPECT_EQ(Tabelle(archivio, "ROSSI_").size(), 7u);
    EXPECT_EQ(Colonna(archivio, "SELECT NomePazi FROM ROSSI_BIL"), std::vector<std::string>{"ROSSI MARIA"});
    EXPECT_EQ(Colonna(archivio, "SELECT CodiceAlimento FROM ROSSI_PRE"), std::vector<std::string>{"PA03"});
}

// The diet plan list takes every table whose name ends in _BIL, matching the suffix without regard
// to case. It returns the name before the suffix with its case kept ("verdi_bil" gives "verdi").
// Tables starting with MSYS in any case, the empty name of "_BIL" and a longer suffix such as
// _BILX are left out.
TEST_F(Insiemi, ElencoPerChiaveSenzaTabelleDiSistema)
{
    // Each name is wrapped by Identificatore before it is put into CREATE TABLE.
    for (const char* t : {"MSYSOBJECTS_BIL", "msysaccess_BIL", "BIANCHI_BIL", "verdi_bil", "_BIL", "NERI_COR",
                          "GIALLI_BILX"})
        Esegui("CREATE TABLE " + Identificatore(t) + " (x)");
    EXPECT_EQ(ElencoInsiemi(s, Archivio::ProgettoAttivo, TipoInsieme::PianoDietetico, finestra),
              (std::vector<std::string>{"BIANCHI", "verdi"}));
    EXPECT_EQ(ElencoInsiemi(s, Archivio::ProgettoAttivo, TipoInsieme::Correlazione, finestra),
              std::vector<std::string>{"NERI"});
    // With est set to COL the list of other meals looks only for _COL tables, and none exist.
    finestra.est = "COL";
    EXPECT_TRUE(ElencoInsiemi(s, Archivio::ProgettoAttivo, TipoInsieme::AltriPasti, finestra).empty());
}

// The hyphen is the foreign character. It sits at zero-based index 2 of "RO-SSI" (R=0, O=1, -=2)
// and spans 1 character, which gives posizione 2 and lunghezza 1.
TEST_F(Insiemi, NomeConCarattereEstraneoRifiutato)
{
    const auto risposta = Ok(ModoInsieme::Salva, TipoInsieme::Correlazione, "RO-SSI");
    EXPECT_EQ(risposta.esito, EsitoInsieme::NomeRifiutato);
    EXPECT_EQ(risposta.posizione, 2u);
    EXPECT_EQ(risposta.lunghezza, 1u);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    // The same message text is used even though the set being saved is a correlation.
    EXPECT_EQ(avvisi.messaggi[0].testo, "Caratteri estranei contenuti nel nome del pasto");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Immissione Errata");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
    // The rejection happens before any table is created, and the window does not count a set as
    // open.
    EXPECT_TRUE(Tabelle(*s.lavoro, "RO").empty());
    EXPECT_FALSE(finestra.file_open);
}

// A set that could not be written is not the window's open set, and the
// message names the database it was written to, in Italian.
TEST_F(Insiemi, SalvataggioFallitoNonApreLInsieme)
{
    // One correlation row gives the save something to write, so the failure comes from the target.
    Esegui("INSERT INTO correlazione VALUES ('PA00', 'PASTA', 'CF01', 'PARMIGIANO', '10')");
    // cosa labels the trace, prepara breaks the target, archivio chooses it, and bersaglio is the
    // path the error text is checked against.
    struct Caso {
        const char* cosa;
        std::function<void()> prepara;
        Archivio archivio;
        fs::path bersaglio;
    };
    // The two failures: the main archive path is a directory, and the working store connection is
    // gone.
    const Caso casi[] = {
        {"archivio principale che è una cartella",
         [&] {
             fs::remove(cartella / "DEF_ALVO.MDB");
             // A nested folder makes DEF_ALVO.MDB a directory that is not empty.
             fs::create_directories(cartella / "DEF_ALVO.MDB" / "dentro");
         },
         Archivio::Principale, cartella / "DEF_ALVO.MDB"},
        {"archivio di lavoro mancante", [&] { s.lavoro.reset(); }, Archivio::ProgettoAttivo, s.FileLavoro()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // The window is reset for each case, so namefile and file_open reflect only this attempt.
        finestra = {};
        c.prepara();
        // Messages are cleared after prepara, so back() is the save's own error.
        avvisi.messaggi.clear();
        EXPECT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::Correlazione, "ROSSI", c.archivio).esito,
                  EsitoInsieme::NonSalvato);
        EXPECT_EQ(finestra.namefile, "");
        EXPECT_FALSE(finestra.file_open);
        // ASSERT keeps back() from being called on an empty list.
        ASSERT_FALSE(avvisi.messaggi.empty());
        EXPECT_EQ(avvisi.messaggi.back().titolo, "Errore durante salvataggio");
        EXPECT_NE(avvisi.messaggi.back().testo.find("ROSSI"), std::string::npos);
        prova::ControllaMessaggio(avvisi.messaggi.back().testo, c.bersaglio);
    }
}

// A diet plan saved to the main archive, with every in-memory value then cleared, comes back from
// that archive on open: the patient form, the diet state, pathologies and three working tables.
TEST_F(Insiemi, SchedaPatologieEAlimentiTornanoDallArchivio)
{
    ModuloPaziente& m = s.modulo;
    StatoDieta& st = s.stato;
    m.Nome = "BIANCHI LUCA";
    m.Sesso = "M";
    m.Eta = "52";
    m.Altezza = "178";
    m.Peso = "91,5";
    m.PesoDesiderabile = "80";
    m.Struttura = "ROBUSTA";
    m.Attivita = "Moderata";
    m.Opzioni.DietaFastSoft = true;
    m.Risultati.Bmi = 28.9;
    m.Risultati.GrammiProtidi = 95;
    st.Auspicabili = true;
    st.CalorieTotali = 2100;
    st.bicipitale = 12.5;
    st.FAT = 21.5f;
    m.Stati = {"ALLATTAMENTO"};
    m.Patologie = {{"INSUFFICIENZA RENALE", "H"}, {"IPOTIROIDISMO", ""}};
    // Run after Stati and Patologie are filled, before saving. After opening,
    // ListaFisiologie[0].codice is expected to be 257.
    Ver_NumPatologie(s);
    st.Colesterolo = 240;
    st.Creatinemia = 2.5;
    st.StatoIpert = true;
    // The stored description is deliberately different. Opening replaces it with the one from the
    // food table.
    Esegui("INSERT INTO esclusioni VALUES ('BV12', 'vecchia descrizione')");
    Esegui("INSERT INTO attivitafisica (attivita, Ore, Minuti) VALUES ('CAMMINARE', 1, 30)");
    Esegui("INSERT INTO lafd (Giorno, tipo, attivita, Calorie) VALUES ('1', 'LIVGIOR', 'SEDENTARIA', 1800)");
    ASSERT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::PianoDietetico, "BIANCHI", Archivio::Principale).esito,
              EsitoInsieme::Salvato);
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM datipaziente"), 0) << "the stored record is left alone";

    // Everything saved is wiped here, so each value checked after Apri can only have come from the
    // archive.
    m = ModuloPaziente();
    st.Reimposta();
    for (const char* t : {"esclusioni", "attivitafisica", "lafd"})
        Esegui(std::string("DELETE FROM ") + t);
    finestra = StatoInsieme();
    ASSERT_EQ(Ok(ModoInsieme::Apri, TipoInsieme::PianoDietetico, "BIANCHI", Archivio::Principale).esito,
              EsitoInsieme::Aperto);
    EXPECT_EQ(finestra.namefile, "BIANCHI");
    EXPECT_TRUE(finestra.file_open);
    EXPECT_EQ(m.Nome, "BIANCHI LUCA");
    EXPECT_EQ(m.Sesso, "M");
    EXPECT_EQ(m.Eta, "52");
    EXPECT_EQ(m.Peso, "91,5");
    EXPECT_EQ(m.PesoDesiderabile, "80");
    EXPECT_EQ(m.Struttura, "ROBUSTA");
    EXPECT_EQ(m.Attivita, "Moderata");
    EXPECT_TRUE(m.Opzioni.DietaFastSoft);
    EXPECT_TRUE(st.Auspicabili);
    EXPECT_DOUBLE_EQ(m.Risultati.Bmi, 28.9);
    // Protein grams and total calories come back in st.ApportiSalvati, not in the fields they were
    // saved from.
    EXPECT_DOUBLE_EQ(st.ApportiSalvati.GrammiProtidi, 95);
    EXPECT_DOUBLE_EQ(st.ApportiSalvati.CalorieTotali, 2100);
    EXPECT_DOUBLE_EQ(st.bicipitale, 12.5);
    EXPECT_FLOAT_EQ(st.FAT, 21.5f);
    EXPECT_EQ(m.Stati, std::vector<std::string>{"ALLATTAMENTO"});
    ASSERT_EQ(m.Patologie.size(), 2u);
    EXPECT_EQ(m.Patologie[0].nome, "INSUFFICIENZA RENALE");
    EXPECT_EQ(m.Patologie[0].grado, "H");
    EXPECT_EQ(st.ListaFisiologie[0].codice, 257);
    EXPECT_DOUBLE_EQ(st.Colesterolo, 240);
    EXPECT_DOUBLE_EQ(st.Creatinemia, 2.5);
    EXPECT_TRUE(st.StatoIpert);
    // Excluded foods take the food table's description.
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT DescrAlimento FROM esclusioni"),
              std::vector<std::string>{"Caffè filtro"});
    // Concatenating 'CAMMINARE', 1 and 30 gives "CAMMINARE130".
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT attivita || Ore || Minuti FROM attivitafisica"),
              std::vector<std::string>{"CAMMINARE130"});
    // Restoring the lafd row sets GiornalieriDaArchivio and copies its tipo, LIVGIOR, into
    // TipoLafd.
    EXPECT_TRUE(st.GiornalieriDaArchivio);
    EXPECT_EQ(st.TipoLafd, "LIVGIOR");
}

// An inverted cell is stored as its code with an X appended: "CA00" becomes "CA00X". The cell at
// IndiceCella(1, 1, 3) lands in column GioCenSecondo. The enabled-meals matrix is saved as seven
// rows of SETT1_PLI.
TEST_F(Insiemi, PianoAlimentareConCellaInvertitaEPastiLiberi)
{
    GrigliaSettimanale& g = s.griglia;
    g.celle[0].testo = "SI";
    g.celle[IndiceCella(1, 1, 3)].testo = "CA00";
    g.celle[IndiceCella(1, 1, 3)].invertita = true;
    g.celle[IndiceCella(0, 3, 6)].testo = "NO";
    s.stato.PastiAbilitati[2][Cena] = false;
    ASSERT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::PianoAlimentare, "SETT1").esito, EsitoInsieme::Salvato);
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT GioCenSecondo FROM SETT1_PIA"), std::vector<std::string>{"CA00X"});
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM SETT1_PLI"), 7);

    // The grid and meal flags are reset, so opening must restore both the inverted flag and the
    // disabled meal.
    g = GrigliaSettimanale();
    s.stato.PastiAbilitati = StatoDieta::TuttiIPastiAbilitati();
    ASSERT_EQ(Ok(ModoInsieme::Apri, TipoInsieme::PianoAlimentare, "SETT1").esito, EsitoInsieme::Aperto);
    EXPECT_EQ(g.celle[0].testo, "SI");
    EXPECT_EQ(g.celle[IndiceCella(1, 1, 3)].testo, "CA00");
    EXPECT_TRUE(g.celle[IndiceCella(1, 1, 3)].invertita);
    EXPECT_FALSE(g.celle[0].invertita);
    EXPECT_EQ(g.celle[IndiceCella(0, 3, 6)].testo, "NO");
    EXPECT_FALSE(s.stato.PastiAbilitati[2][Cena]);
    EXPECT_TRUE(s.stato.PastiAbilitati[2][Pranzo]);
    // Opening also writes the grid back into the working pianoalimentare table, again with the X
    // suffix.
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT GioCenSecondo FROM pianoalimentare"), std::vector<std::string>{"CA00X"});
}

// The meal code in est becomes the table suffix: Colazione gives MATTINO_COL. Quantities are
// stored as reals, so 150 reads back as "150.0".
TEST_F(Insiemi, UnAltroPastoNellEditor)
{
    EditorAltroPasto editor;
    editor.pasto = Colazione;
    editor.righe[0] = {"BV12", "BV12", "Caffè filtro", 150};
    editor.righe[1] = {"BV13", "BV13", "Caffè espresso", 30};
    finestra.est = CodiceAltroPasto(Colazione);
    finestra.editor = &editor;
    ASSERT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::AltriPasti, "MATTINO").esito, EsitoInsieme::Salvato);
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT codicealimento || '/' || quantita FROM MATTINO_COL ORDER BY rowid"),
              (std::vector<std::string>{"BV12/150.0", "BV13/30.0"}));
    // The same name for another meal is another set.
    finestra.est = CodiceAltroPasto(Merenda);
    // Under Merenda the list is empty, because MATTINO exists only with the Colazione suffix.
    EXPECT_TRUE(ElencoInsiemi(s, Archivio::ProgettoAttivo, TipoInsieme::AltriPasti, finestra).empty());
    // COL matches the _COL suffix of the saved table, so the open below finds MATTINO.
    finestra.est = "COL";

    // The rows are cleared so Apri must fill them. Only two rows were saved, so the third stays
    // empty.
    editor.righe = {};
    ASSERT_EQ(Ok(ModoInsieme::Apri, TipoInsieme::AltriPasti, "MATTINO").esito, EsitoInsieme::Aperto);
    EXPECT_EQ(editor.righe[0].codice, "BV12");
    EXPECT_EQ(editor.righe[0].descrizione, "Caffè filtro");
    EXPECT_DOUBLE_EQ(editor.righe[0].quantita, 150);
    EXPECT_EQ(editor.righe[1].codice, "BV13");
    EXPECT_DOUBLE_EQ(editor.righe[1].quantita, 30);
    EXPECT_TRUE(editor.righe[2].codice.empty());
}

TEST_F(Insiemi, CorrelazioniAggiornateInEntrambiGliArchivi)
{
    Esegui("INSERT INTO correlazione VALUES ('PA00', 'PASTA', 'CF01', 'PARMIGIANO', '10')");
    // The same set COND is saved to both stores. The last save, to the working store, leaves it as
    // the window's open set.
    for (Archivio a : {Archivio::Principale, Archivio::ProgettoAttivo})
        ASSERT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::Correlazione, "COND", a).esito, EsitoInsieme::Salvato);
    Esegui("INSERT INTO correlazione VALUES ('CA00', 'CARNE', 'VI01', 'VINO', '0')");
    // Rewriting the open set updates COND_COR in both stores, so each ends with the two rows.
    ASSERT_TRUE(SalvaInsiemeAperto(s, TipoInsieme::Correlazione, finestra));
    const std::string righe = "SELECT count(*) FROM COND_COR";
    EXPECT_EQ(Conta(*s.lavoro, righe), 2);
    SQLite::Database archivio = Principale();
    EXPECT_EQ(Conta(archivio, righe), 2);

    Esegui("DELETE FROM correlazione");
    ASSERT_EQ(Ok(ModoInsieme::Apri, TipoInsieme::Correlazione, "COND").esito, EsitoInsieme::Aperto);
    // Rows concatenate as principal, associated, quantity: CA00+VI01+0 gives "CA00VI010".
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT CodicePrincipale || CodiceAssociato || Quantita FROM correlazione "
                                 "ORDER BY CodicePrincipale"),
              (std::vector<std::string>{"CA00VI010", "PA00CF0110"}));
    // Loading correlations marks the nutrient intakes as changed.
    EXPECT_TRUE(s.stato.ApportiCambiati);

    // Nothing open: "&Salva" is "save as".
    finestra.file_open = false;
    EXPECT_FALSE(SalvaInsiemeAperto(s, TipoInsieme::Correlazione, finestra));
}

// Rewriting an open diet plan refreshes its BIL table (the name becomes DOPO) but leaves ATT at
// one row, even though attivitafisica was emptied. The set was saved only to the working store, so
// the main archive gains no VERDI tables.
TEST_F(Insiemi, AggiornaSoloLeTabelleDelBilancio)
{
    s.modulo.Nome = "PRIMA";
    Esegui("INSERT INTO attivitafisica (attivita, Ore, Minuti) VALUES ('NUOTO', 1, 0)");
    ASSERT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::PianoDietetico, "VERDI").esito, EsitoInsieme::Salvato);
    s.modulo.Nome = "DOPO";
    Esegui("DELETE FROM attivitafisica");
    ASSERT_TRUE(SalvaInsiemeAperto(s, TipoInsieme::PianoDietetico, finestra));
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT NomePazi FROM VERDI_BIL"), std::vector<std::string>{"DOPO"});
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM VERDI_ATT"), 1);
    SQLite::Database archivio = Principale();
    EXPECT_TRUE(Tabelle(archivio, "VERDI").empty()) << "only a set already in the archive is rewritten";
}

// Deleting the open set drops all seven NERI_ tables and clears the window's open set.
TEST_F(Insiemi, EliminaLInsiemeAperto)
{
    ASSERT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::PianoDietetico, "NERI").esito, EsitoInsieme::Salvato);
    ASSERT_EQ(Tabelle(*s.lavoro, "NERI_").size(), 7u);
    EXPECT_EQ(Ok(ModoInsieme::Elimina, TipoInsieme::PianoDietetico, "NERI").esito, EsitoInsieme::Eliminato);
    EXPECT_TRUE(Tabelle(*s.lavoro, "NERI").empty());
    EXPECT_TRUE(finestra.namefile.empty());
    EXPECT_FALSE(finestra.file_open);

    const struct {
        ModoInsieme modo;
        TipoInsieme tipo;
        const char *testo, *titolo;
    } mancanti[] = {
        {ModoInsieme::Elimina, TipoInsieme::PianoDietetico, "Piano dietetico non trovato", "Elimina piano dietetico"},
        {ModoInsieme::Apri, TipoInsieme::PianoAlimentare, "Piano alimentare non trovato", "Apri piano alimentare"},
        {ModoInsieme::Elimina, TipoInsieme::AltriPasti, "Pasto non trovato", "Elimina altri pasti"},
        {ModoInsieme::Apri, TipoInsieme::Correlazione, "Correlazione alimenti non trovata",
         "Apri correlazione alimenti"},
    };
    // est gives the AltriPasti case a meal suffix to look under.
    finestra.est = "BEV";
    for (const auto& c : mancanti) {
        avvisi.messaggi.clear();
        // Each missing set gives NonTrovato with one warning. The warning's title repeats the
        // command's title, and it has only an OK button.
        EXPECT_EQ(Ok(c.modo, c.tipo, "NERI").esito, EsitoInsieme::NonTrovato) << c.titolo;
        ASSERT_EQ(avvisi.messaggi.size(), 1u) << c.titolo;
        EXPECT_EQ(avvisi.messaggi[0].testo, c.testo);
        EXPECT_EQ(avvisi.messaggi[0].titolo, c.titolo);
        EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Attenzione);
        EXPECT_EQ(avvisi.messaggi[0].pulsanti, Pulsanti::Ok);
    }
}

// Quotes, semicolons, spaces and dots are accepted in names and survive the whole cycle: save,
// list, count, open and delete. Unlike the hyphen case, no warning is shown.
TEST_F(Insiemi, NomiOstiliRestanoNomi)
{
    Esegui("INSERT INTO correlazione VALUES ('PA00', 'PASTA', 'CF01', 'PARMIGIANO', '10')");
    const auto prima = ElencoTabelle(*s.lavoro);
    for (const char* nome : {"A\"B", "X;Y", "A B", "C\"; DRO", "Z.W"}) {
        SCOPED_TRACE(nome);
        avvisi.messaggi.clear();
        ASSERT_EQ(Ok(ModoInsieme::Salva, TipoInsieme::Correlazione, nome).esito, EsitoInsieme::Salvato);
        EXPECT_TRUE(avvisi.messaggi.empty());
        const auto elenco = ElencoInsiemi(s, Archivio::ProgettoAttivo, TipoInsieme::Correlazione, finestra);
        EXPECT_NE(std::find(elenco.begin(), elenco.end(), nome), elenco.end());
        EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM " + Identificatore(std::string(nome) + "_COR")), 1);
        EXPECT_EQ(Ok(ModoInsieme::Apri, TipoInsieme::Correlazione, nome).esito, EsitoInsieme::Aperto);
        EXPECT_EQ(Ok(ModoInsieme::Elimina, TipoInsieme::Correlazione, nome).esito, EsitoInsieme::Eliminato);
    }
    // Each delete removed its table, so the table list matches the one taken before the loop.
    EXPECT_EQ(ElencoTabelle(*s.lavoro), prima);
    // Each open reloaded the single saved row, so correlazione still holds one row.
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM correlazione"), 1);
}

} // namespace
} // namespace alvora
