/*
 * Helpers for the headless commands: parsing the JSON input with a readable error, locking the
 * application folder, the start-up sequence, a food lookup in the reference database and printing
 * the messages the core collected.
 */
#include "SessioneCli.h"

#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Impostazioni.h"
#include "core/app/IstanzaUnica.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"

#include <SQLiteCpp/Statement.h>

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace alvora::cli {

nlohmann::json LeggiJson(std::istream& in, const char* cosa)
{
    try {
        // The whole stream is parsed as one document. Only a syntax error is turned into a
        // runtime_error that gives the byte offset; other JSON exceptions pass through unchanged.
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("JSON ") + cosa + " non valido: errore di sintassi al carattere " +
                                 std::to_string(e.byte));
    }
}

std::unique_ptr<IstanzaUnica> BloccaCartella(const std::filesystem::path& cartella)
{
    auto istanza = std::make_unique<IstanzaUnica>(cartella);
    // The object is returned only when it reports the lock acquired. Otherwise it is destroyed
    // here and the run stops with an error.
    if (!istanza->Acquisita())
        throw std::runtime_error("Alvora è già in uso in questa cartella");
    return istanza;
}

void AvviaSessione(Sessione& s)
{
    // The order matters. SetDbDef opens the databases and sets the save folder, PreparaSessione
    // resets the state but keeps that folder, and CaricaImpostazioni then reads from the rebuilt
    // working store.
    SetDbDef(s);
    PreparaSessione(s);
    CaricaImpostazioni(s);
}

std::optional<std::string> DescrizioneAlimento(Sessione& s, const std::string& codice)
{
    // The code is bound as text, and only the first matching row is read.
    SQLite::Statement q(*s.riferimento, "SELECT DescrAlimento FROM alimenti WHERE CodiceAlimento = ? LIMIT 1");
    q.bind(1, codice);
    if (!q.executeStep())
        return std::nullopt;
    return q.getColumn(0).getString();
}

void StampaMessaggi(const AvvisiRegistrati& avvisi, std::ostream& err)
{
    for (const auto& m : avvisi.messaggi)
        err << "alvora-cli: " << m.titolo << ": " << m.testo << '\n';
}

} // namespace alvora::cli
