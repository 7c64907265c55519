/*
 * Supplies the saved-diet commands with their shared pieces: access to archiviopazienti in
 * DEF_ALVO.MDB, the check of a saved-diet file, the refusal of a bad name, the overwrite question
 * and Italian failure texts. DescrizioneErrore and CodiceErrore sort an exception by type in the
 * same order, SQLite then system, and MessaggioFallimento joins the two. FileProvvisorio owns a
 * temporary file beside the final one: Consegna renames it into place, otherwise the destructor
 * deletes it.
 */
#include "core/archive/ArchivioComune.h"

#include "core/app/Sessione.h"
#include "core/archive/NomeDieta.h"
#include "core/store/Compattazione.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

namespace alvora {

SQLite::Database ApriArchivioPrincipale(Sessione& s, bool scrittura)
{
    // Read-only unless scrittura is asked for; each call opens its own connection, closed when the
    // returned object goes.
    return ApriDatabase(s.File("DEF_ALVO.MDB"), scrittura ? ModoApertura::Scrittura : ModoApertura::Lettura);
}

bool DietaRegistrata(SQLite::Database& archivio, const std::string& nome)
{
    SQLite::Statement q(archivio, "SELECT 1 FROM archiviopazienti WHERE nomedatabase = ?");
    q.bind(1, nome);
    // True as soon as one row comes back.
    return q.executeStep();
}

namespace {
std::string AlmenoUnBlank(std::string_view testo)
{
    // Trims, then puts a single blank for an empty result, so "" and "   " are both stored as " ".
    std::string t = Rifila(testo);
    return t.empty() ? " " : t;
}
} // namespace

void RegistraDieta(SQLite::Database& archivio, const std::string& nome, std::string_view paziente,
                   std::string_view note)
{
    // One row per name: a row left behind by a file removed by hand is reused.
    SQLite::Statement aggiorna(archivio, "UPDATE archiviopazienti SET nomedatabase = ?, Nominativo = ?, "
                                         "TipoDieta = ? WHERE nomedatabase = ?");
    aggiorna.bind(1, nome);
    aggiorna.bind(2, AlmenoUnBlank(paziente));
    aggiorna.bind(3, AlmenoUnBlank(note));
    aggiorna.bind(4, nome);
    // exec returns the rows changed; any match means the row was rewritten and no insert follows,
    // so this call adds no second row for an existing name.
    if (aggiorna.exec() > 0)
        return;
    SQLite::Statement aggiungi(archivio,
                               "INSERT INTO archiviopazienti (nomedatabase, Nominativo, TipoDieta) VALUES (?, ?, ?)");
    aggiungi.bind(1, nome);
    aggiungi.bind(2, AlmenoUnBlank(paziente));
    aggiungi.bind(3, AlmenoUnBlank(note));
    aggiungi.exec();
}

std::string LeggiDietaSalvata(const fs::path& file)
{
    SQLite::Database db = ApriDatabase(file, ModoApertura::Lettura);
    // All three tables must be present; the first missing one ends the check with a runtime_error
    // naming it.
    for (const char* tabella : {"datipaziente", "dietastampa", "pianoalimentare"})
        if (!EsisteTabella(db, tabella))
            throw std::runtime_error(std::string("tabella mancante: ") + tabella);
    SQLite::Statement q(db, "SELECT NomePazi FROM datipaziente LIMIT 1");
    // An empty table or a NULL name gives an empty string, not an error.
    return q.executeStep() && !q.getColumn(0).isNull() ? Rifila(q.getColumn(0).getString()) : std::string();
}

std::optional<RispostaArchivio> NomeRifiutato(Sessione& s, std::string_view nome)
{
    const ControlloNome controllo = ControllaNome(nome);
    switch (controllo.difetto) {
    case DifettoNome::Nessuno: return std::nullopt;
    case DifettoNome::CarattereEstraneo:
        s.avvisi.Mostra(kMessaggioCaratteriEstranei, "Attenzione", Icona::Errore, Pulsanti::Ok);
        // A stray character is reported with its own byte position and length, so the dialog
        // selects just that character.
        return RispostaArchivio{EsitoArchivio::NomeRifiutato, controllo.carattere.posizione,
                                controllo.carattere.lunghezza};
    case DifettoNome::Vuoto:
    case DifettoNome::TroppoLungo: break;
    }
    s.avvisi.Mostra(kNomeNonValido, "Attenzione", Icona::Errore, Pulsanti::Ok);
    // Empty and overlong names select the whole typed text, from byte 0 to its size.
    return RispostaArchivio{EsitoArchivio::NomeRifiutato, 0, nome.size()};
}

namespace {

std::string DescrizioneArchivio(int codice)
{
    // Extended result codes keep the primary code in the low byte, so masking with 0xFF sends e.g.
    // SQLITE_IOERR_READ to the disk-error text.
    switch (codice & 0xFF) {
    case SQLITE_PERM:
    case SQLITE_AUTH: return "accesso negato";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "archivio in uso da un altro programma";
    case SQLITE_NOMEM: return "memoria insufficiente";
    case SQLITE_READONLY: return "archivio in sola lettura";
    case SQLITE_IOERR: return "errore di lettura o scrittura sul disco";
    case SQLITE_CORRUPT: return "archivio danneggiato";
    case SQLITE_FULL: return "disco pieno";
    case SQLITE_CANTOPEN: return "impossibile aprire il file dell'archivio";
    case SQLITE_NOTADB: return "il file non è un archivio";
    case SQLITE_ERROR: return "struttura dell'archivio non valida";
    default: return "errore dell'archivio";
    }
}

} // namespace

std::string DescrizioneSistema(const std::error_code& codice)
{
    // Only generic and system categories are read as errno numbers; a value of another category
    // could share a number with an unrelated meaning.
    if (codice.category() != std::generic_category() && codice.category() != std::system_category())
        return "errore di sistema";
    switch (static_cast<std::errc>(codice.value())) {
    case std::errc::no_such_file_or_directory: return "file o cartella inesistente";
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted: return "accesso negato";
    case std::errc::read_only_file_system: return "disco in sola lettura";
    case std::errc::is_a_directory: return "al posto del file c'è una cartella";
    case std::errc::not_a_directory: return "una parte del percorso non è una cartella";
    case std::errc::directory_not_empty: return "la cartella non è vuota";
    case std::errc::no_space_on_device: return "disco pieno";
    case std::errc::file_exists: return "il file esiste già";
    case std::errc::filename_too_long: return "percorso troppo lungo";
    case std::errc::cross_device_link: return "il file non può essere spostato su un altro disco";
    case std::errc::io_error: return "errore di lettura o scrittura sul disco";
    case std::errc::device_or_resource_busy:
    case std::errc::text_file_busy: return "file in uso";
    default: return "errore di sistema";
    }
}

std::string DescrizioneErrore(const std::exception& e)
{
    if (const auto* q = dynamic_cast<const SQLite::Exception*>(&e))
        return q->getErrorCode() == -1 ? std::string(q->what()) : DescrizioneArchivio(q->getErrorCode());
    if (const auto* f = dynamic_cast<const std::system_error*>(&e))
        return DescrizioneSistema(f->code());
    // This program's own failures are told in Italian already.
    if (dynamic_cast<const std::runtime_error*>(&e))
        return e.what();
    // Any other exception type gets this fixed text.
    return "errore imprevisto";
}

std::string MessaggioFallimento(std::string_view cosa, const fs::path& file, std::string_view seguito,
                                const std::exception& e)
{
    // E.g. a disk-full SQLite failure with cosa "Impossibile salvare", an empty seguito and file X
    // gives "Impossibile salvare 'X'.\ndisco pieno - 13".
    std::string testo = std::string(cosa) + " '" + file.string() + "'";
    if (!seguito.empty())
        testo += ": " + std::string(seguito);
    return testo + ".\n" + DescrizioneErrore(e) + " - " + std::to_string(CodiceErrore(e));
}

int CodiceErrore(const std::exception& e)
{
    // The same type order as DescrizioneErrore, so the number matches the text; 0 for any other
    // exception.
    if (const auto* q = dynamic_cast<const SQLite::Exception*>(&e))
        return q->getErrorCode();
    if (const auto* f = dynamic_cast<const std::system_error*>(&e))
        return f->code().value();
    return 0;
}

// The temporary path is derived from finale, placing it beside the final file.
FileProvvisorio::FileProvvisorio(const fs::path& finale) : finale_(finale), percorso_(FileTemporaneoAccanto(finale)) {}

FileProvvisorio::~FileProvvisorio()
{
    if (!consegnato_) {
        // The error_code overload keeps the destructor from throwing; a file never created is
        // simply ignored.
        std::error_code ec;
        fs::remove(percorso_, ec);
    }
}

void FileProvvisorio::Consegna()
{
    // If the rename throws, consegnato_ stays false and the destructor still removes the temporary
    // file.
    fs::rename(percorso_, finale_);
    consegnato_ = true;
}

bool SovrascritturaNegata(Sessione& s, const fs::path& file)
{
    std::error_code ec;
    // No question is asked when the file is absent or its existence cannot be checked; any answer
    // other than Si refuses.
    return fs::exists(file, ec) &&
           s.avvisi.Mostra(kSovrascrivere, "Attenzione", Icona::Domanda, Pulsanti::SiNo) != Risposta::Si;
}

} // namespace alvora
