// Save, open and delete a whole diet.
#include "core/archive/ArchivioDiete.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioComune.h"
#include "core/archive/NomeDieta.h"
#include "core/store/Compattazione.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"
#include "core/store/Passo.h"
#include "core/store/Percorsi.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace alvora {

namespace {

// The log line carries only the step and the description, never the file name, while the message
// shown to the user names the file.
void Fallimento(Sessione& s, const char* passo, const std::exception& e, std::string_view cosa, const fs::path& file,
                std::string_view seguito = {})
{
    Diagnostica(std::string(passo) + ": " + DescrizioneErrore(e));
    s.avvisi.Mostra(MessaggioFallimento(cosa, file, seguito, e), "Attenzione", Icona::Errore, Pulsanti::Ok);
}

void RiapriLavoro(Sessione& s)
{
    try {
        // On any failure lavoro is left empty, so later steps that test s.lavoro skip the store.
        s.lavoro.emplace(ApriDatabase(s.FileLavoro(), ModoApertura::Scrittura));
        s.lavoro->exec("PRAGMA synchronous = OFF");
    } catch (const std::exception& e) {
        s.lavoro.reset();
        Fallimento(s, "riapertura archivio di lavoro", e, "Impossibile riaprire l'archivio di lavoro", s.FileLavoro());
    }
}

// The row of a name in the main archive; a failure to read it is shown.
enum class Registrazione { Presente, Assente, Illeggibile };
// Each call opens the main archive read-only for this lookup alone; it closes on return.
Registrazione CercaRegistrazione(Sessione& s, const std::string& nome)
{
    try {
        SQLite::Database archivio = ApriArchivioPrincipale(s, false);
        return DietaRegistrata(archivio, nome) ? Registrazione::Presente : Registrazione::Assente;
    } catch (const std::exception& e) {
        Fallimento(s, "archivio principale", e, "Impossibile leggere l'archivio delle diete",
                   s.File("DEF_ALVO.MDB"));
        return Registrazione::Illeggibile;
    }
}

// A failed open leaves the working store as it was and the diet without a name.
void AperturaFallita(StatoDieta& st)
{
    // The current name moves to NomeDietaPrecedente while the working store stays untouched.
    st.NomeDietaPrecedente = st.NomeDieta;
    st.NomeDieta.clear();
}

} // namespace

std::vector<VoceArchivio> ElencoDiete(Sessione& s)
{
    std::vector<VoceArchivio> voci;
    // The archive is opened and closed inside the step; rows with a NULL name are skipped and the
    // rest come sorted by name.
    Passo("elenco diete salvate", [&] {
        SQLite::Database archivio = ApriArchivioPrincipale(s, false);
        SQLite::Statement q(archivio, "SELECT nomedatabase, Nominativo, TipoDieta FROM archiviopazienti "
                                      "WHERE nomedatabase IS NOT NULL ORDER BY nomedatabase");
        while (q.executeStep())
            voci.push_back({Rifila(q.getColumn(0).getString()), Rifila(q.getColumn(1).getString()),
                            Rifila(q.getColumn(2).getString())});
    });
    return voci;
}

fs::path CartellaSalvataggio(const Sessione& s)
{
    // An empty DirectorySalvataggio means the application folder.
    return s.stato.DirectorySalvataggio.empty() ? s.cartella : fs::path(s.stato.DirectorySalvataggio);
}

fs::path FileDieta(const Sessione& s, std::string_view nome)
{
    // The name is trimmed and given .SLV: " ROSSI " becomes ROSSI.SLV, found through TrovaFile in
    // the save folder.
    return TrovaFile(CartellaSalvataggio(s), Rifila(nome) + ".SLV");
}

std::string MessaggioFileMancante(const fs::path& file)
{
    return "Impossibile trovare il file '" + file.string() + "'.\n" +
           " E' possibile che il file sia stato cancellato da altre applicazioni o che sia stato salvato in una "
           "cartella diversa da quella specificata in ' Directory di salvataggio'\n"
           "Si consiglia di effettuare una ricerca su disco di tale file e se trovato spostarlo nella 'Dyrectory "
           "di salvataggio'. Se non è presente si consiglia di rimuovere tale voce scegliendo 'Elimina dieta' dal "
           "menù 'File'";
}

RispostaArchivio SalvaDieta(Sessione& s, std::string_view nomeDigitato, std::string_view paziente,
                            std::string_view note)
{
    // The name is checked before any file or archive is touched.
    if (const auto rifiuto = NomeRifiutato(s, nomeDigitato))
        return *rifiuto;
    const std::string nome = NormalizzaNome(nomeDigitato);
    const fs::path file = FileDieta(s, nome);
    // A refused overwrite returns with nothing changed.
    if (SovrascritturaNegata(s, file))
        return {EsitoArchivio::NonEseguito};
    try {
        // The old file stays until the new one is whole, and the row changes
        // only together with the file.
        FileProvvisorio nuovo(file);
        // The compacted copy goes into the temporary file first; if anything after this throws
        // before Consegna, that file is removed and the transaction rolls back, so the old file
        // and row stay.
        CompattaDatabase(s.FileLavoro(), nuovo.percorso());
        SQLite::Database archivio = ApriArchivioPrincipale(s, true);
        SQLite::Transaction transazione(archivio);
        RegistraDieta(archivio, nome, paziente, note);
        nuovo.Consegna();
        transazione.commit();
    } catch (const std::exception& e) {
        Fallimento(s, "salvataggio dieta", e, "Impossibile salvare la dieta nel file", file,
                   "nessun file e nessuna voce dell'archivio sono stati modificati");
        return {EsitoArchivio::NonEseguito};
    }
    // The session state changes only after the file and the row are both in place.
    StatoDieta& st = s.stato;
    st.NomeDietaPrecedente = st.NomeDieta;
    st.NomeDieta = nome;
    st.NoteDieta = std::string(note);
    st.DietaModificata = false;
    return {EsitoArchivio::Eseguito};
}

std::optional<std::string> EsportaDieta(Sessione& s, const fs::path& file)
{
    try {
        std::error_code ec;
        // A missing parent folder is reported as no such file or directory before any compaction
        // starts.
        if (!fs::is_directory(file.parent_path(), ec))
            throw fs::filesystem_error("cartella", std::make_error_code(std::errc::no_such_file_or_directory));
        CompattaDatabase(s.FileLavoro(), file);
    } catch (const std::exception& e) {
        // The failure comes back as text instead of being shown, for the command-line caller.
        return MessaggioFallimento("Impossibile scrivere la dieta elaborata nel file", file, {}, e);
    }
    return std::nullopt;
}

namespace {

// Opening and deleting need a registered diet; the name becomes a file name
// of the save folder, so it must be a plain one. Nothing when it is.
std::optional<RispostaArchivio> DietaRegistrata(Sessione& s, std::string_view digitato, const std::string& nome)
{
    // An empty normalised name counts as not found, before the character check runs.
    if (nome.empty()) {
        s.avvisi.Mostra(kNomeNonTrovato, "Attenzione", Icona::Attenzione, Pulsanti::Ok);
        return RispostaArchivio{EsitoArchivio::NonTrovato};
    }
    if (const auto rifiuto = NomeRifiutato(s, digitato))
        return *rifiuto;
    // Illeggibile has already shown its message, so it falls through to NonEseguito.
    switch (CercaRegistrazione(s, nome)) {
    case Registrazione::Presente: return std::nullopt;
    case Registrazione::Assente:
        s.avvisi.Mostra(kNomeNonTrovato, "Attenzione", Icona::Attenzione, Pulsanti::Ok);
        return RispostaArchivio{EsitoArchivio::NonTrovato};
    case Registrazione::Illeggibile: break;
    }
    return RispostaArchivio{EsitoArchivio::NonEseguito};
}

} // namespace

RispostaArchivio ApriDieta(Sessione& s, std::string_view nomeDigitato, std::string_view note)
{
    // The file is checked before the working store is closed, so a missing or unreadable diet
    // leaves the current elaboration as it was.
    const std::string nome = NormalizzaNome(nomeDigitato);
    if (const auto esito = DietaRegistrata(s, nomeDigitato, nome))
        return *esito;
    StatoDieta& st = s.stato;
    const fs::path file = FileDieta(s, nome);
    std::error_code ec;
    // A path whose type cannot be read is treated as missing.
    if (!fs::is_regular_file(file, ec)) {
        s.avvisi.Mostra(MessaggioFileMancante(file), kTitoloCaricamento, Icona::Errore, Pulsanti::Ok);
        AperturaFallita(st);
        return {EsitoArchivio::NonEseguito};
    }
    try {
        // Only the check matters here; the patient name it returns is discarded.
        LeggiDietaSalvata(file);
    } catch (const std::exception& e) {
        Diagnostica(std::string("apertura dieta: ") + DescrizioneErrore(e));
        s.avvisi.Mostra("Il file della dieta non è una dieta salvata leggibile: l'elaborazione corrente non è "
                        "stata modificata.",
                        kTitoloCaricamento, Icona::Errore, Pulsanti::Ok);
        AperturaFallita(st);
        return {EsitoArchivio::NonEseguito};
    }
    // The working store is closed while its file is replaced; the copy is
    // renamed over it only when complete.
    s.lavoro.reset();
    bool aperta = true;
    try {
        CompattaDatabase(file, s.FileLavoro());
    } catch (const std::exception& e) {
        Fallimento(s, "apertura dieta", e, "Impossibile copiare la dieta nell'archivio di lavoro", s.FileLavoro(),
                   "l'elaborazione corrente non è stata modificata");
        aperta = false;
    }
    // Reopened whether or not the copy succeeded, so the session gets its working store back in
    // both cases unless the reopening itself fails.
    RiapriLavoro(s);
    if (!aperta) {
        AperturaFallita(st);
        return {EsitoArchivio::NonEseguito};
    }
    // A successful open marks the diet as saved, not new and out of automatic mode.
    st.NomeDietaPrecedente = st.NomeDieta;
    st.NomeDieta = nome;
    st.NoteDieta = std::string(note);
    st.DietaModificata = false;
    st.ModoAutomatico = false;
    st.DietaNuova = false;
    return {EsitoArchivio::Eseguito};
}

RispostaArchivio EliminaDieta(Sessione& s, std::string_view nomeDigitato)
{
    const std::string nome = NormalizzaNome(nomeDigitato);
    if (const auto esito = DietaRegistrata(s, nomeDigitato, nome))
        return *esito;
    // Asked only once the name is known to be registered.
    if (s.avvisi.Mostra(kEliminare, "ATTENZIONE", Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
        return {EsitoArchivio::NonEseguito};
    try {
        // The row goes first; when deleting it fails, the file is kept.
        SQLite::Database archivio = ApriArchivioPrincipale(s, true);
        SQLite::Statement q(archivio, "DELETE FROM archiviopazienti WHERE nomedatabase = ?");
        q.bind(1, nome);
        q.exec();
    } catch (const std::exception& e) {
        Fallimento(s, "eliminazione dieta", e, "Impossibile eliminare la dieta dall'archivio", s.File("DEF_ALVO.MDB"));
        return {EsitoArchivio::NonEseguito};
    }
    // A file already gone is no error. No lock file exists beside a saved diet.
    const fs::path file = FileDieta(s, nome);
    std::error_code ec;
    // remove reports a missing file without setting ec, so only real failures reach the message.
    fs::remove(file, ec);
    if (ec) {
        const fs::filesystem_error errore("eliminazione", ec);
        // The row is already gone, so the command still reports Eseguito after showing this
        // failure.
        Fallimento(s, "eliminazione file della dieta", errore, "Impossibile eliminare il file della dieta", file);
    }
    return {EsitoArchivio::Eseguito};
}

} // namespace alvora
