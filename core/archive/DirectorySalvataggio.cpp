// "Personalizza": where the diets are saved.
#include "core/archive/ArchivioDiete.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioComune.h"
#include "core/store/Diagnostica.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <stdexcept>

namespace alvora {

// Checks a typed folder, creates it if the user agrees, and stores it in the reference store's
// settings row. Only after that does it set the session's folder, so any failure leaves the
// session's folder as it was.
RispostaArchivio SalvaDirectory(Sessione& s, std::string_view percorso)
{
    const std::string testo = Rifila(percorso);
    if (testo.empty())
        return {EsitoArchivio::NonEseguito};
    // A path that names no root starts from the root, as it does on a drive.
    fs::path cartella(testo);
    // For example, "diete" becomes "/diete".
    if (cartella.is_relative())
        cartella = fs::path("/") / cartella;
    auto nonValido = [&](const std::string& motivo) {
        Diagnostica("directory di salvataggio: " + motivo);
        s.avvisi.Mostra(kPercorsoNonValido, "Attenzione", Icona::Errore, Pulsanti::Ok);
        return RispostaArchivio{EsitoArchivio::NonEseguito};
    };
    std::error_code ec;
    // The overload taking an error code does not throw. A status error counts as "does not exist",
    // so the user is asked whether to create the folder.
    const fs::file_status stato = fs::status(cartella, ec);
    if (fs::exists(stato)) {
        if (!fs::is_directory(stato))
            return nonValido("non è una directory");
    } else {
        if (s.avvisi.Mostra(kDirectoryInesistente, "Attenzione", Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
            return {EsitoArchivio::NonEseguito};
        fs::create_directories(cartella, ec);
        if (ec)
            return nonValido(ec.message());
    }
    // Normalized only after the checks and the creation, so "/a/./b/../c" is stored and kept in
    // session as "/a/c".
    cartella = cartella.lexically_normal();
    try {
        if (!s.riferimento)
            throw std::runtime_error("archivio alimenti non aperto");
        // Only the row with the lowest rowid is updated. On an empty settings table the update
        // changes nothing and the call still reports success.
        SQLite::Statement q(*s.riferimento, "UPDATE impostazioni SET directorycorrente = ? "
                                            "WHERE rowid = (SELECT min(rowid) FROM impostazioni)");
        q.bind(1, cartella.string());
        q.exec();
    } catch (const std::exception& e) {
        return nonValido(DescrizioneErrore(e));
    }
    s.stato.DirectorySalvataggio = cartella.string();
    return {EsitoArchivio::Eseguito};
}

} // namespace alvora
