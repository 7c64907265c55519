// The saved diets: save, open, delete, import, the family choice and the
// save folder, on real files in a temporary application folder.
#include "core/app/Database.h"
#include "core/archive/ArchivioDiete.h"
#include "core/archive/NomeDieta.h"
#include "core/store/Compattazione.h"
#include "core/store/Database.h"
#include "support/Interroga.h"
#include "support/ScritturaFallita.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace alvora {
namespace {

using prova::Colonna;
using prova::Conta;

// Every table of a database, each row as text with its types: two stores
// are the same diet when these are equal.
using Contenuto = std::map<std::string, std::vector<std::string>>;

// Builds a comparable picture of a whole store: for each table, its rows in rowid order, each row
// flattened to "type:text|" per column. The type code keeps values apart that print the same. With
// SQLite's codes (1 integer, 2 float, 3 text, 5 null), Giorno 1 gives "1:1|" and 80.5 grams gives
// "2:80.5|". A NULL gives "5:|", so it never equals an empty text, which gives "3:|".
Contenuto Leggi(SQLite::Database& db)
{
    Contenuto c;
    for (const std::string& tabella : ElencoTabelle(db)) {
        auto& righe = c[tabella];
        // The table name goes through Identificatore before being spliced into the SQL text.
        // Ordering by rowid makes two stores with the same rows inserted in the same order compare
        // equal, whatever order the scan would return.
        SQLite::Statement q(db, "SELECT * FROM " + Identificatore(tabella) + " ORDER BY rowid");
        while (q.executeStep()) {
            std::string riga;
            for (int i = 0; i < q.getColumnCount(); ++i)
                riga += std::to_string(q.getColumn(i).getType()) + ":" + q.getColumn(i).getString() + "|";
            righe.push_back(riga);
        }
    }
    return c;
}

// Opens a stored file read-only and reads it the same way. The connection lives only for this
// call.
Contenuto Leggi(const fs::path& file)
{
    SQLite::Database db = ApriDatabase(file, ModoApertura::Lettura);
    return Leggi(db);
}

// The file's raw bytes, used where a test must tell whether a file was rewritten at all, not just
// whether its rows match.
std::string Byte(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One row of the archive index, in the column order Righe reads: nome is nomedatabase, paziente is
// Nominativo, note is TipoDieta. The defaulted == lets EXPECT_EQ compare whole vectors of rows.
struct Riga {
    std::string nome, paziente, note;
    bool operator==(const Riga&) const = default;
};

// Each test gets the session s, the application folder cartella and the message recorder avvisi
// from prova::SessioneProva. The constructor points saving at a fresh "diete" subfolder, so
// FileDiete sees only what the test itself saved.
class ArchivioDiete : public ::testing::Test, public prova::SessioneProva<> {
protected:
    ArchivioDiete()
    {
        cartellaDiete = cartella / "diete";
        fs::create_directories(cartellaDiete);
        // Only the in-memory setting is changed here; CartellaDiSalvataggio exercises the path
        // that goes through SalvaDirectory.
        s.stato.DirectorySalvataggio = cartellaDiete.string();
    }

    // A diet in the working store: the patient, a few print rows, the
    // weekly grid and a named set of the active project.
    void Riempi(const std::string& paziente, int giorni)
    {
        SQLite::Database& db = *s.lavoro;
        // The three tables are emptied first, so a second call replaces the diet instead of adding
        // to it. Riempi(..., 2) followed by Riempi(..., 5) leaves exactly 5 dietastampa rows,
        // which SovrascritturaSoloSeConfermata counts to tell the versions apart.
        db.exec("DELETE FROM datipaziente; DELETE FROM dietastampa; DELETE FROM pianoalimentare");
        SQLite::Statement p(db, "INSERT INTO datipaziente (NomePazi, EtaPazi, PesoPazi) VALUES (?, 41, 62.5)");
        p.bind(1, paziente);
        p.exec();
        // One print row per day, numbered from 1 to giorni; giorni 0 would leave only the patient
        // row.
        for (int g = 1; g <= giorni; ++g) {
            SQLite::Statement d(db, "INSERT INTO dietastampa (Giorno, TipoPasto, CodiceAlimento, grammiassegnati, "
                                    "nomecognome) VALUES (?, 3, 'PA01', 80.5, ?)");
            d.bind(1, g);
            d.bind(2, paziente);
            d.exec();
        }
        db.exec("INSERT INTO pianoalimentare (LunPraPrimo, DomCenFrutta) VALUES ('PA01', 'FR02X')");
        // IF NOT EXISTS lets Riempi run more than once in a test. PROVA_COR is not among the
        // tables cleared above, so each call adds one more row to it.
        db.exec("CREATE TABLE IF NOT EXISTS PROVA_COR (codiceprincipale TEXT, quantita REAL)");
        db.exec("INSERT INTO PROVA_COR VALUES ('PA01', 1.5)");
    }

    std::vector<Riga> Righe()
    {
        // Opened afresh and read-only on each call, so it shows what the archive file holds on
        // disk, not what an open connection might still be holding.
        SQLite::Database db = ApriDatabase(cartella / "DEF_ALVO.MDB", ModoApertura::Lettura);
        std::vector<Riga> r;
        // Ordered by the diet name, so back() and [0] in the tests pick rows by alphabetical
        // position.
        SQLite::Statement q(db, "SELECT nomedatabase, Nominativo, TipoDieta FROM archiviopazienti ORDER BY 1");
        while (q.executeStep())
            r.push_back({q.getColumn(0).getString(), q.getColumn(1).getString(), q.getColumn(2).getString()});
        return r;
    }

    // What lies in the save folder (a temporary file left behind shows here).
    std::vector<std::string> FileDiete()
    {
        std::vector<std::string> nomi;
        // Listing is sorted because directory iteration order is unspecified. A leftover temporary
        // file would appear as an extra name and fail the equality checks.
        for (const auto& v : fs::directory_iterator(cartellaDiete))
            nomi.push_back(v.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        return nomi;
    }

    void Salva(const std::string& nome, const std::string& paziente = "ROSSI ANNA", const std::string& note = "")
    {
        // A fatal assertion in a void helper returns only from the helper, not from the test.
        // Callers therefore go on after a failed save, but the failure is still recorded.
        ASSERT_EQ(SalvaDieta(s, nome, paziente, note).esito, EsitoArchivio::Eseguito);
    }

    fs::path cartellaDiete;
};

TEST_F(ArchivioDiete, SalvataEAperta_RestituisceOgniTabella)
{
    Riempi("ROSSI ANNA", 3);
    const Contenuto prima = Leggi(*s.lavoro);
    s.stato.DietaModificata = true;
    // The name " rossi " is typed with blanks and lower case. The expectations below show it
    // registered, and written to disk, as "ROSSI". DietaModificata is set just before so the save
    // can be seen clearing it.
    ASSERT_EQ(SalvaDieta(s, " rossi ", "ROSSI ANNA", "ipocalorica").esito, EsitoArchivio::Eseguito);
    EXPECT_EQ(s.stato.NomeDieta, "ROSSI");
    EXPECT_FALSE(s.stato.DietaModificata);
    EXPECT_EQ(Righe(), (std::vector<Riga>{{"ROSSI", "ROSSI ANNA", "ipocalorica"}}));
    EXPECT_EQ(FileDiete(), std::vector<std::string>{"ROSSI.SLV"});
    // The saved file holds every table of the working store, row by row and with the same types.
    EXPECT_EQ(Leggi(cartellaDiete / "ROSSI.SLV"), prima);

    // A new diet empties the store; opening brings every row back.
    RicostruisciArchivioLavoro(s, false);
    // Guards the next check: if the rebuild left the store unchanged, the later equality would
    // prove nothing about opening.
    ASSERT_NE(Leggi(*s.lavoro), prima);
    s.stato.NomeDieta.clear();
    // All three flags start true so each expectation below shows opening clearing it.
    s.stato.DietaModificata = s.stato.ModoAutomatico = s.stato.DietaNuova = true;
    ASSERT_EQ(ApriDieta(s, "ROSSI", "ipocalorica").esito, EsitoArchivio::Eseguito);
    ASSERT_TRUE(s.lavoro);
    EXPECT_EQ(Leggi(*s.lavoro), prima);
    EXPECT_EQ(s.stato.NomeDieta, "ROSSI");
    EXPECT_EQ(s.stato.NoteDieta, "ipocalorica");
    EXPECT_FALSE(s.stato.DietaModificata);
    EXPECT_FALSE(s.stato.ModoAutomatico);
    EXPECT_FALSE(s.stato.DietaNuova);
    // The store is open for writing again.
    s.lavoro->exec("DELETE FROM PROVA_COR");
    EXPECT_TRUE(avvisi.messaggi.empty());
}

TEST_F(ArchivioDiete, ElencoOrdinatoPerNome)
{
    Riempi("ROSSI ANNA", 1);
    // Saved first with empty patient and notes, to check how blanks are stored.
    Salva("ZETA", "", "");
    Salva("ALFA", "BIANCHI LUCA", "note");
    Salva("MARIO");
    std::vector<std::string> nomi;
    for (const VoceArchivio& v : ElencoDiete(s))
        nomi.push_back(v.nome);
    // Saved as ZETA, ALFA, MARIO but listed alphabetically.
    EXPECT_EQ(nomi, (std::vector<std::string>{"ALFA", "MARIO", "ZETA"}));
    // Empty patient and notes are kept as one blank.
    EXPECT_EQ(Righe().back(), (Riga{"ZETA", " ", " "}));
    // ALFA sorts first, and its patient comes back unchanged.
    EXPECT_EQ(ElencoDiete(s).front().paziente, "BIANCHI LUCA");
}

TEST_F(ArchivioDiete, SovrascritturaSoloSeConfermata)
{
    struct Caso {
        Risposta risposta;
        bool sovrascritto;
    };
    // Answering No must leave both the old file and the old index row. Answering Yes must replace
    // both.
    for (const Caso caso : {Caso{Risposta::No, false}, Caso{Risposta::Si, true}}) {
        SCOPED_TRACE(caso.sovrascritto);
        Riempi("ROSSI ANNA", 2);
        Salva("ROSSI", "ROSSI ANNA", "prima");
        // Bytes of the first version, compared below to tell whether the file was rewritten.
        const std::string vecchio = Byte(cartellaDiete / "ROSSI.SLV");
        // Five days instead of two, so the row count of the saved file shows which version is on
        // disk.
        Riempi("ROSSI ANNA", 5);
        avvisi.messaggi.clear();
        // The answer is queued before the call that asks the question.
        avvisi.Rispondi(caso.risposta);
        // A different patient and different notes, so the index row shows which save won.
        const auto r = SalvaDieta(s, "ROSSI", "VERDI GINO", "dopo");
        ASSERT_EQ(avvisi.messaggi.size(), 1u);
        EXPECT_EQ(avvisi.messaggi[0].testo, "Nome File già esistente. Sovrascrivere ?");
        EXPECT_EQ(avvisi.messaggi[0].titolo, "Attenzione");
        EXPECT_EQ(avvisi.messaggi[0].pulsanti, Pulsanti::SiNo);
        EXPECT_EQ(r.esito, caso.sovrascritto ? EsitoArchivio::Eseguito : EsitoArchivio::NonEseguito);
        EXPECT_EQ(Righe(), (std::vector<Riga>{caso.sovrascritto ? Riga{"ROSSI", "VERDI GINO", "dopo"}
                                                                : Riga{"ROSSI", "ROSSI ANNA", "prima"}}));
        // Bytes identical exactly when the answer was No.
        EXPECT_EQ(Byte(cartellaDiete / "ROSSI.SLV") == vecchio, !caso.sovrascritto);
        SQLite::Database salvata = ApriDatabase(cartellaDiete / "ROSSI.SLV", ModoApertura::Lettura);
        EXPECT_EQ(ContaRighe(salvata, "dietastampa"), caso.sovrascritto ? 5 : 2);
        // One file either way: neither outcome leaves a temporary file behind.
        EXPECT_EQ(FileDiete(), std::vector<std::string>{"ROSSI.SLV"});
    }
}

TEST_F(ArchivioDiete, SalvataggioFallitoNonPerdeNulla)
{
    Riempi("ROSSI ANNA", 2);
    Salva("ROSSI", "ROSSI ANNA", "prima");
    const std::string vecchio = Byte(cartellaDiete / "ROSSI.SLV");
    const auto righe = Righe();

    // Overwrite confirmed, but the copy cannot be made: the old file stays.
    s.lavoro.reset();
    fs::remove(s.FileLavoro());
    avvisi.Rispondi(Risposta::Si);
    EXPECT_EQ(SalvaDieta(s, "ROSSI", "VERDI GINO", "dopo").esito, EsitoArchivio::NonEseguito);
    EXPECT_EQ(Byte(cartellaDiete / "ROSSI.SLV"), vecchio);
    EXPECT_EQ(FileDiete(), std::vector<std::string>{"ROSSI.SLV"});
    // The index row still names the first patient and notes.
    EXPECT_EQ(Righe(), righe);
    EXPECT_EQ(avvisi.messaggi.back().icona, Icona::Errore);
    // The session keeps the name and notes of the last save that succeeded.
    EXPECT_EQ(s.stato.NomeDieta, "ROSSI");
    EXPECT_EQ(s.stato.NoteDieta, "prima");

    // A save folder that cannot hold files (root ignores permissions: a file
    // stands where the folder should be).
    RicostruisciArchivioLavoro(s, false);
    const fs::path nonCartella = cartella / "non-cartella";
    // A regular file holding one byte stands where the save folder should be.
    std::ofstream(nonCartella) << "x";
    s.stato.DirectorySalvataggio = nonCartella.string();
    // Counted first, so exactly one new message is expected from the failing save.
    const size_t messaggi = avvisi.messaggi.size();
    EXPECT_EQ(SalvaDieta(s, "NUOVA", "", "").esito, EsitoArchivio::NonEseguito);
    EXPECT_EQ(avvisi.messaggi.size(), messaggi + 1);
    EXPECT_EQ(Righe(), righe);
    // The file standing in the folder's place is left as it was.
    EXPECT_EQ(Byte(nonCartella), "x");
    EXPECT_EQ(s.stato.NomeDieta, "ROSSI");
}

// Every writer goes through a temporary file beside its target: whatever
// fails, the temporary file goes and the message names the target.
TEST_F(ArchivioDiete, ScrittureFalliteSenzaFileProvvisori)
{
    Riempi("ROSSI ANNA", 2);
    Salva("ROSSI");
    const fs::path altrove = cartella / "temp";
    fs::create_directories(altrove);
    // Writes the working store as VERDI.SLV outside the save folder; it is the source for the
    // import case below.
    CompattaDatabase(s.FileLavoro(), altrove / "VERDI.SLV");
    // root writes into a read-only folder anyway: that case then proves nothing.
    fs::permissions(cartellaDiete, fs::perms::owner_read | fs::perms::owner_exec);
    const bool solaLettura = !std::ofstream(cartellaDiete / "prova");
    fs::remove(cartellaDiete / "prova");
    fs::permissions(cartellaDiete, fs::perms::owner_all);

    struct Caso {
        const char* cosa;
        std::function<void()> prepara;
        std::function<EsitoArchivio()> esegui;
        fs::path bersaglio;
    };
    // In each case, prepara breaks one thing, esegui runs the operation, and bersaglio is the path
    // the error message must name.
    const Caso casi[] = {
        {"salvataggio su una cartella", [&] { fs::create_directories(cartellaDiete / "NUOVA.SLV" / "dentro"); },
         [&] { return SalvaDieta(s, "NUOVA", "", "").esito; }, cartellaDiete / "NUOVA.SLV"},
        {"importazione su una cartella", [&] { fs::create_directories(cartellaDiete / "VERDI.SLV" / "dentro"); },
         [&] { return ImportaDieta(s, altrove / "VERDI.SLV").esito; }, cartellaDiete / "VERDI.SLV"},
        {"salvataggio senza archivio di lavoro",
         [&] {
             // With the store closed and its file gone, the save has nothing to copy from.
             s.lavoro.reset();
             fs::remove(s.FileLavoro());
         },
         [&] { return SalvaDieta(s, "NUOVA", "", "").esito; }, cartellaDiete / "NUOVA.SLV"},
        {"apertura su un archivio di lavoro che è una cartella",
         [&] {
             s.lavoro.reset();
             fs::remove(s.FileLavoro());
             // A non-empty folder takes the working store's place, so opening a diet cannot write
             // it.
             fs::create_directories(s.FileLavoro() / "dentro");
         },
         [&] { return ApriDieta(s, "ROSSI", "").esito; }, s.FileLavoro()},
        {"salvataggio in una cartella di sola lettura",
         [&] { fs::permissions(cartellaDiete, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { return SalvaDieta(s, "NUOVA", "", "").esito; }, cartellaDiete / "NUOVA.SLV"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // Skipped where the probe showed the read-only folder can still be written.
        if (std::string(c.cosa).find("sola lettura") != std::string::npos && !solaLettura)
            continue;
        // Index rows before the case; a failed operation must leave them exactly as they were.
        const auto righe = Righe();
        c.prepara();
        avvisi.messaggi.clear();
        avvisi.Rispondi(Risposta::Si);
        EXPECT_EQ(c.esegui(), EsitoArchivio::NonEseguito);
        // Write permission is restored before the checks, so the temporary-file scan and the
        // cleanup can run and the next case starts writable.
        fs::permissions(cartellaDiete, fs::perms::owner_all);
        // Whatever prova::Provvisori finds under the application folder must be empty: the failed
        // write removed its temporary file.
        EXPECT_EQ(prova::Provvisori(cartella.percorso()), std::vector<std::string>{});
        EXPECT_EQ(Righe(), righe);
        ASSERT_FALSE(avvisi.messaggi.empty());
        const auto& errore = avvisi.messaggi.back();
        EXPECT_EQ(errore.icona, Icona::Errore);
        // prova::ControllaMessaggio checks the message against the target path of the case.
        prova::ControllaMessaggio(errore.testo, c.bersaglio);
        // Removes the folder planted by prepara so later cases do not trip over it.
        if (fs::is_directory(c.bersaglio))
            fs::remove_all(c.bersaglio);
        // Cases that closed the working store get a new one, so the next case and the assertion
        // below have a store.
        if (!s.lavoro)
            RicostruisciArchivioLavoro(s, false);
        ASSERT_TRUE(s.lavoro);
    }
}

TEST_F(ArchivioDiete, NomiRifiutati)
{
    struct Caso {
        const char* nome;
        const char* messaggio;
        size_t posizione;
    };
    // posizione is the index of the first refused character: "RO-SSI" gives 2 for the dash, "A/B"
    // gives 1, ".." gives 0. Blanks only, or nine characters, give position 0 with a different
    // message.
    const Caso casi[] = {
        {"RO-SSI", "Caratteri estranei contenuti nel nome del pasto", 2},
        {"A/B", "Caratteri estranei contenuti nel nome del pasto", 1},
        {"..", "Caratteri estranei contenuti nel nome del pasto", 0},
        {"   ", "Nome del file non valido", 0},
        {"ABCDEFGHI", "Nome del file non valido", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        avvisi.messaggi.clear();
        const auto r = SalvaDieta(s, c.nome, "", "");
        EXPECT_EQ(r.esito, EsitoArchivio::NomeRifiutato);
        EXPECT_EQ(r.posizione, c.posizione);
        ASSERT_EQ(avvisi.messaggi.size(), 1u);
        EXPECT_EQ(avvisi.messaggi[0].testo, c.messaggio);
        EXPECT_EQ(avvisi.messaggi[0].titolo, "Attenzione");
        EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
    }
    // No refused name left an index row or a file.
    EXPECT_TRUE(Righe().empty());
    EXPECT_TRUE(FileDiete().empty());
    // Eight characters are a name.
    Salva("ABCDEFGH");
}

TEST_F(ArchivioDiete, AperturaDiUnFileScomparso)
{
    Riempi("ROSSI ANNA", 2);
    Salva("ROSSI");
    // The index row stays while its file is gone.
    fs::remove(cartellaDiete / "ROSSI.SLV");
    // A different diet in the store, so it can be checked that the failed open leaves it
    // untouched.
    Riempi("BIANCHI LUCA", 4);
    const Contenuto attuale = Leggi(*s.lavoro);
    EXPECT_EQ(ApriDieta(s, "ROSSI", "").esito, EsitoArchivio::NonEseguito);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo,
              "Impossibile trovare il file '" + (cartellaDiete / "ROSSI.SLV").string() +
                  "'.\n E' possibile che il file sia stato cancellato da altre applicazioni o che sia stato salvato "
                  "in una cartella diversa da quella specificata in ' Directory di salvataggio'\nSi consiglia di "
                  "effettuare una ricerca su disco di tale file e se trovato spostarlo nella 'Dyrectory di "
                  "salvataggio'. Se non è presente si consiglia di rimuovere tale voce scegliendo 'Elimina dieta' "
                  "dal menù 'File'");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Errore nel caricamento della dieta");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
    // The failed open clears the current name and keeps "ROSSI" as the previous one.
    EXPECT_EQ(s.stato.NomeDieta, "");
    EXPECT_EQ(s.stato.NomeDietaPrecedente, "ROSSI");
    ASSERT_TRUE(s.lavoro);
    EXPECT_EQ(Leggi(*s.lavoro), attuale);
}

TEST_F(ArchivioDiete, AperturaDiUnNomeSconosciutoODiUnFileGuasto)
{
    Riempi("ROSSI ANNA", 1);
    Salva("ROSSI");
    const Contenuto attuale = Leggi(*s.lavoro);
    avvisi.messaggi.clear();
    // A name missing from the index gives NonTrovato, and the current name is kept.
    EXPECT_EQ(ApriDieta(s, "VERDI", "").esito, EsitoArchivio::NonTrovato);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Nome File non trovato!");
    EXPECT_EQ(s.stato.NomeDieta, "ROSSI");

    // The index entry still exists, but its file now holds plain text instead of a database.
    std::ofstream(cartellaDiete / "ROSSI.SLV", std::ios::trunc) << "non un archivio";
    EXPECT_EQ(ApriDieta(s, "ROSSI", "").esito, EsitoArchivio::NonEseguito);
    EXPECT_EQ(avvisi.messaggi.back().titolo, "Errore nel caricamento della dieta");
    // Unlike the unknown name, a damaged file clears the current name; the working store is still
    // intact.
    EXPECT_EQ(s.stato.NomeDieta, "");
    ASSERT_TRUE(s.lavoro);
    EXPECT_EQ(Leggi(*s.lavoro), attuale);
}

TEST_F(ArchivioDiete, EliminazioneConOSenzaFile)
{
    struct Caso {
        bool fileMancante;
        Risposta risposta;
    };
    // Cases: file present with Yes, file already missing with Yes, file present with No.
    for (const Caso c : {Caso{false, Risposta::Si}, Caso{true, Risposta::Si}, Caso{false, Risposta::No}}) {
        SCOPED_TRACE(std::to_string(c.fileMancante) + " " + std::to_string(int(c.risposta)));
        Riempi("ROSSI ANNA", 1);
        Salva("ROSSI");
        // A second diet that must survive every case.
        Salva("ALTRA");
        if (c.fileMancante)
            fs::remove(cartellaDiete / "ROSSI.SLV");
        avvisi.messaggi.clear();
        avvisi.Rispondi(c.risposta);
        const bool si = c.risposta == Risposta::Si;
        // The lower-case "rossi" finds the entry saved as ROSSI.
        EXPECT_EQ(EliminaDieta(s, "rossi").esito, si ? EsitoArchivio::Eseguito : EsitoArchivio::NonEseguito);
        ASSERT_EQ(avvisi.messaggi.size(), 1u);
        EXPECT_EQ(avvisi.messaggi[0].testo, "Desidera eliminare la dieta selezionata?");
        EXPECT_EQ(avvisi.messaggi[0].titolo, "ATTENZIONE");
        // Yes removes the index row even when the file was already missing.
        EXPECT_EQ(Righe().size(), si ? 1u : 2u);
        // ALTRA sorts before ROSSI, so it is row 0 whatever the outcome.
        EXPECT_EQ(Righe()[0].nome, "ALTRA");
        EXPECT_EQ(fs::exists(cartellaDiete / "ROSSI.SLV"), !si && !c.fileMancante);
        EXPECT_TRUE(fs::exists(cartellaDiete / "ALTRA.SLV"));
        if (!si) {
            EXPECT_EQ(Righe()[1].nome, "ROSSI");
        }
        // Removes ROSSI where the No case kept it, so after the last case there is no ROSSI entry
        // for the check below.
        EliminaDieta(s, "ROSSI"); // the default answer is Yes
    }
    avvisi.messaggi.clear();
    // Once the entry is gone, deleting it again reports NonTrovato.
    EXPECT_EQ(EliminaDieta(s, "ROSSI").esito, EsitoArchivio::NonTrovato);
    EXPECT_EQ(avvisi.messaggi.at(0).testo, "Nome File non trovato!");
}

TEST_F(ArchivioDiete, ImportazioneRegistraIlPazienteDelFile)
{
    // A diet saved on another computer.
    Riempi("ROSSI ANNA", 3);
    const fs::path altrove = cartella / "temp";
    fs::create_directories(altrove);
    // The copy outside the save folder plays the diet from another computer; the rebuild then
    // empties the working store.
    CompattaDatabase(s.FileLavoro(), altrove / "ROSSI.SLV");
    RicostruisciArchivioLavoro(s, false);

    EXPECT_EQ(ImportaDieta(s, altrove / "ROSSI.SLV").esito, EsitoArchivio::Eseguito);
    // The patient is read from the file's own patient row, and the notes are stored as one blank.
    EXPECT_EQ(Righe(), (std::vector<Riga>{{"ROSSI", "ROSSI ANNA", " "}}));
    EXPECT_EQ(FileDiete(), std::vector<std::string>{"ROSSI.SLV"});
    // The file is copied into the save folder byte for byte.
    EXPECT_EQ(Byte(cartellaDiete / "ROSSI.SLV"), Byte(altrove / "ROSSI.SLV"));
    EXPECT_TRUE(avvisi.messaggi.empty());

    // Again: the overwrite question; Yes keeps one row.
    EXPECT_EQ(ImportaDieta(s, altrove / "ROSSI.SLV").esito, EsitoArchivio::Eseguito);
    EXPECT_EQ(avvisi.messaggi.at(0).testo, "Nome File già esistente. Sovrascrivere ?");
    EXPECT_EQ(Righe().size(), 1u);
    // And it opens.
    EXPECT_EQ(ApriDieta(s, "ROSSI", "").esito, EsitoArchivio::Eseguito);
    // The three print rows written by Riempi come back on opening.
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM dietastampa"), 3);
}

// The file's name becomes the diet's name: what the save dialog accepts is
// imported under the name the dialog would give it, in capitals; any other
// name is refused with a message about the file, never silently cut.
TEST_F(ArchivioDiete, ImportazioneSecondoIlNomeDelFile)
{
    Riempi("ROSSI ANNA", 1);
    const fs::path altrove = cartella / "temp";
    fs::create_directories(altrove);
    struct Caso {
        const char* file;
        const char* nome;    // registered name; nullptr: refused
        const char* perche;  // in the refusal
    };
    // Accepted: a lower-case name and extension, a space, "però" (upper-cased to "PERÒ"), and
    // exactly eight characters. Refused: a dash, a parenthesis, ten characters, and a name of
    // blanks only.
    const Caso casi[] = {
        {"rossi.slv", "ROSSI", nullptr},
        {"VERDI 2.SLV", "VERDI 2", nullptr},
        {"però.Slv", "PERÒ", nullptr},
        {"ABCDEFGH.SLV", "ABCDEFGH", nullptr},
        {"BIANCHI-2.SLV", nullptr, "\"-\""},
        {"A(B).SLV", nullptr, "\"(\""},
        {"ROSSIMARIO.SLV", nullptr, "al massimo 8 caratteri"},
        {"  .SLV", nullptr, "manca il nome"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        // The same working store is written under each case's file name.
        CompattaDatabase(s.FileLavoro(), altrove / c.file);
        avvisi.messaggi.clear();
        const auto righe = Righe();
        const auto r = ImportaDieta(s, altrove / c.file);
        if (c.nome) {
            EXPECT_EQ(r.esito, EsitoArchivio::Eseguito);
            EXPECT_TRUE(avvisi.messaggi.empty());
            // One more diet is listed, and it opens under its registered name.
            EXPECT_EQ(ElencoDiete(s).size(), righe.size() + 1);
            EXPECT_EQ(ApriDieta(s, c.nome, "").esito, EsitoArchivio::Eseguito);
            EXPECT_TRUE(fs::exists(cartellaDiete / (std::string(c.nome) + ".SLV")));
            continue;
        }
        EXPECT_EQ(r.esito, EsitoArchivio::NomeRifiutato);
        ASSERT_EQ(avvisi.messaggi.size(), 1u);
        const std::string& testo = avvisi.messaggi[0].testo;
        // The refusal quotes the file name, states the reason and advises renaming. It does not
        // reuse the typed-name message, the one containing "pasto".
        EXPECT_NE(testo.find(std::string("\"") + c.file + "\""), std::string::npos) << testo;
        EXPECT_NE(testo.find(c.perche), std::string::npos) << testo;
        EXPECT_NE(testo.find("Rinominare il file"), std::string::npos) << testo;
        EXPECT_EQ(testo.find("pasto"), std::string::npos) << testo;
        EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
        EXPECT_EQ(Righe(), righe);
    }
    // Only the accepted files reach the save folder, each under its capitalised name.
    EXPECT_EQ(FileDiete(), (std::vector<std::string>{"ABCDEFGH.SLV", "PERÒ.SLV", "ROSSI.SLV", "VERDI 2.SLV"}));
}

// A file whose name cannot be a diet's comes in under a name the user
// gives, which passes the dialogs' check; the name proposed is one that does.
TEST_F(ArchivioDiete, ImportazioneSottoUnAltroNome)
{
    Riempi("BIANCHI LUCA", 2);
    const fs::path altrove = cartella / "temp";
    fs::create_directories(altrove);
    const struct {
        const char* file;
        const char* proposto;
    } casi[] = {{"BIANCHI-2.SLV", "BIANCHI2"}, {"A(B).SLV", "AB"}, {"rossimario.slv", "ROSSIMAR"}, {" .SLV", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        CompattaDatabase(s.FileLavoro(), altrove / c.file);
        // Empty when the file's own name is acceptable; otherwise a proposed name and a non-empty
        // reason.
        const auto nome = NomeDaAssegnare(altrove / c.file);
        ASSERT_TRUE(nome);
        EXPECT_EQ(nome->proposto, c.proposto);
        EXPECT_FALSE(nome->motivo.empty());
    }
    // No ROSSI.SLV is written in this test.
    EXPECT_FALSE(NomeDaAssegnare(altrove / "ROSSI.SLV")) << "a name that is already good";

    avvisi.messaggi.clear();
    // The chosen "bianchi2" is registered as BIANCHI2, the file is copied under that name, and the
    // patient comes from the file.
    EXPECT_EQ(ImportaDieta(s, altrove / "BIANCHI-2.SLV", "bianchi2").esito, EsitoArchivio::Eseguito);
    EXPECT_TRUE(avvisi.messaggi.empty());
    EXPECT_EQ(Righe(), (std::vector<Riga>{{"BIANCHI2", "BIANCHI LUCA", " "}}));
    EXPECT_EQ(Byte(cartellaDiete / "BIANCHI2.SLV"), Byte(altrove / "BIANCHI-2.SLV"));
    EXPECT_EQ(ApriDieta(s, "BIANCHI2", "").esito, EsitoArchivio::Eseguito);

    // The chosen name obeys the same rule as a typed one.
    EXPECT_EQ(ImportaDieta(s, altrove / "BIANCHI-2.SLV", "B-2").esito, EsitoArchivio::NomeRifiutato);
    EXPECT_EQ(avvisi.messaggi.at(0).testo, "Caratteri estranei contenuti nel nome del pasto");
    EXPECT_EQ(Righe().size(), 1u);
}

TEST_F(ArchivioDiete, ImportazioneDiUnFileCheNonEUnaDieta)
{
    const fs::path altrove = cartella / "temp";
    fs::create_directories(altrove);
    // A plain text file with the right extension.
    std::ofstream(altrove / "X.SLV") << "testo qualunque\n";
    {
        // A real SQLite database with only a patient table: a database, but not a diet. The inner
        // block closes it before the import opens it.
        SQLite::Database vuoto((altrove / "VUOTO.SLV").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        vuoto.exec("CREATE TABLE datipaziente (NomePazi TEXT)");
    }
    for (const char* file : {"X.SLV", "VUOTO.SLV"}) {
        SCOPED_TRACE(file);
        avvisi.messaggi.clear();
        EXPECT_EQ(ImportaDieta(s, altrove / file).esito, EsitoArchivio::NonEseguito);
        ASSERT_EQ(avvisi.messaggi.size(), 1u);
        EXPECT_EQ(avvisi.messaggi[0].testo,
                  "Il file scelto non è una dieta salvata di Alvora: non è stato importato.");
        EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
    }
    // A file that does not end in SLV is not even looked at.
    avvisi.messaggi.clear();
    // The archive index itself: no SLV extension, so it is refused without a message.
    EXPECT_EQ(ImportaDieta(s, cartella / "DEF_ALVO.MDB").esito, EsitoArchivio::NonEseguito);
    EXPECT_TRUE(avvisi.messaggi.empty());
    // Neither refused file was registered or copied.
    EXPECT_TRUE(Righe().empty());
    EXPECT_TRUE(FileDiete().empty());
}

TEST_F(ArchivioDiete, SceltaDellaDietaFamiliare)
{
    struct Caso {
        const char* nome;
        int indice;
        const char* messaggio; // nullptr: accepted, or nothing done for an empty name
        int settimana;
        const char* familiare;
    };
    // Indices 0 to 3 are accepted and stored as weeks 1 to 4; 4 and -1 are refused. A blank name
    // does nothing and shows no message. The name is trimmed, and no diet ROSSI is saved in this
    // test.
    const Caso casi[] = {
        {"ROSSI", 4, "Giorno di riferimento inizio dieta errato... ", 0, ""},
        {"ROSSI", -1, "Giorno di riferimento inizio dieta errato... ", 0, ""},
        {"  ", 1, nullptr, 0, ""},
        {"RO+SSI", 1, "Caratteri estranei contenuti nel nome del pasto", 0, ""},
        {" ROSSI ", 0, nullptr, 1, "ROSSI"},
        {"ROSSI", 3, nullptr, 4, "ROSSI"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.indice));
        // Reset before each case, so the values checked come from this call only.
        s.stato.SettimanaFamiliare = 0;
        s.stato.NomeFamiliare.clear();
        avvisi.messaggi.clear();
        const auto r = ScegliFamiliare(s, c.nome, c.indice);
        // Eseguito exactly in the cases that set a week.
        EXPECT_EQ(r.esito == EsitoArchivio::Eseguito, c.settimana != 0);
        EXPECT_EQ(avvisi.messaggi.size(), c.messaggio ? 1u : 0u);
        // The guard keeps a missing message from indexing an empty vector; the count was already
        // checked above.
        if (c.messaggio && !avvisi.messaggi.empty()) {
            EXPECT_EQ(avvisi.messaggi[0].testo, c.messaggio);
        }
        EXPECT_EQ(s.stato.SettimanaFamiliare, c.settimana);
        EXPECT_EQ(s.stato.NomeFamiliare, c.familiare);
    }
}

TEST_F(ArchivioDiete, PianoAlimentareDaUnaDietaSalvata)
{
    Riempi("ROSSI ANNA", 1);
    Salva("ROSSI");
    // The grid as saved, compared after the import.
    const auto griglia = Leggi(cartellaDiete / "ROSSI.SLV")["pianoalimentare"];
    RicostruisciArchivioLavoro(s, false);
    // A marker row, so a failed import can be seen leaving the grid untouched.
    s.lavoro->exec("INSERT INTO pianoalimentare (LunPraPrimo) VALUES ('XX99')");
    // The print rows before the import; importing the plan must leave them alone.
    const auto dietastampa = Leggi(*s.lavoro)["dietastampa"];

    // An unknown name returns false with the load-error title, and the marker row stays.
    EXPECT_FALSE(ImportaPianoAlimentare(s, "MANCA"));
    EXPECT_EQ(avvisi.messaggi.at(0).titolo, "Errore nel caricamento della dieta");
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT LunPraPrimo FROM pianoalimentare"), std::vector<std::string>{"XX99"});

    // The lower-case name is found; the grid becomes the saved one, and the marker row is gone.
    EXPECT_TRUE(ImportaPianoAlimentare(s, "rossi"));
    EXPECT_EQ(Leggi(*s.lavoro)["pianoalimentare"], griglia);
    // The column count is checked too, so the import keeps the table's shape.
    EXPECT_EQ(ColonneTabella(*s.lavoro, "pianoalimentare").size(), 56u);
    EXPECT_EQ(Leggi(*s.lavoro)["dietastampa"], dietastampa);
}

TEST_F(ArchivioDiete, CartellaDiSalvataggio)
{
    const fs::path nuova = cartella / "altre" / "diete";
    // With No to the creation question, nothing is created.
    avvisi.Rispondi(Risposta::No);
    EXPECT_EQ(SalvaDirectory(s, nuova.string()).esito, EsitoArchivio::NonEseguito);
    EXPECT_FALSE(fs::exists(nuova));
    EXPECT_EQ(avvisi.messaggi.at(0).testo, "La directory non esiste. Desidera Crearla?");
    EXPECT_EQ(avvisi.messaggi.at(0).titolo, "Attenzione");

    // Blanks around the path are trimmed. The default Yes creates both missing levels, and the
    // setting is stored in the session and in the reference store's impostazioni.
    EXPECT_EQ(SalvaDirectory(s, " " + nuova.string() + " ").esito, EsitoArchivio::Eseguito);
    EXPECT_TRUE(fs::is_directory(nuova));
    EXPECT_EQ(s.stato.DirectorySalvataggio, nuova.string());
    EXPECT_EQ(Colonna(*s.riferimento, "SELECT directorycorrente FROM impostazioni"),
              std::vector<std::string>{nuova.string()});
    Riempi("ROSSI ANNA", 1);
    // Later saves land in the new folder.
    Salva("ROSSI");
    EXPECT_TRUE(fs::exists(nuova / "ROSSI.SLV"));

    // A file is no folder; an empty path does nothing.
    avvisi.messaggi.clear();
    // A path that is a file gives "Percorso non Valido". A blank path fails with no message, hence
    // one message in all.
    EXPECT_EQ(SalvaDirectory(s, (nuova / "ROSSI.SLV").string()).esito, EsitoArchivio::NonEseguito);
    EXPECT_EQ(SalvaDirectory(s, "  ").esito, EsitoArchivio::NonEseguito);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Percorso non Valido");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Errore);
    // Both refusals leave the setting as it was.
    EXPECT_EQ(s.stato.DirectorySalvataggio, nuova.string());
}

// A diet elaborated by the command-line front end and written with --store
// is imported and opened like any other.
TEST_F(ArchivioDiete, DietaScrittaDallaRigaDiComando)
{
    // A separate home folder, so the command-line run does not touch the fixture's application
    // folder.
    prova::CartellaProva casa;
    const fs::path file = cartella / "temp" / "ELABORA.SLV";
    fs::create_directories(file.parent_path());
    // The shell command feeds the example JSON on standard input, discards standard output, and
    // writes the result with --store to a file outside the save folder.
    const std::string comando = std::string("'") + ALVORA_APP_DIR + "/alvora-cli' --home '" + casa.percorso().string() +
                                "' elabora --giorni 3 --seme 11 --mese 5 --genio --store '" + file.string() +
                                "' < '" + ALVORA_SOURCE_DIR + "/data/esempi/dieta.json' > /dev/null";
    // Zero only when the command ran and exited with status 0.
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    const Contenuto salvato = Leggi(file);
    // A non-empty print table, so the equality below is not between two empty stores.
    ASSERT_FALSE(salvato.at("dietastampa").empty());

    ASSERT_EQ(ImportaDieta(s, file).esito, EsitoArchivio::Eseguito);
    ASSERT_EQ(ApriDieta(s, "ELABORA", "").esito, EsitoArchivio::Eseguito);
    // The opened store matches the file written by the command line, table by table.
    EXPECT_EQ(Leggi(*s.lavoro), salvato);
    // One distinct day for each of the three asked with --giorni.
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(DISTINCT Giorno) FROM dietastampa"), 3);
}

} // namespace
} // namespace alvora
