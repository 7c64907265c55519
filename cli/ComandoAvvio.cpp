/*
 * Runs the session start-up without a user and reports the result as JSON. It locks the folder,
 * builds a session that records its messages, prepares the session, and imports the exchange file
 * if one exists. It then loads the settings and prints the patient, the settings, the working
 * store's tables and every collected message.
 */
#include "Comandi.h"
#include "JsonStato.h"
#include "SessioneCli.h"

#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/FileScambio.h"
#include "core/app/Impostazioni.h"
#include "core/app/IstanzaUnica.h"
#include "core/app/NuovaDieta.h"
#include "core/app/Sessione.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

int ComandoAvvio(Contesto& c)
{
    // --scambio is listed so that its value is not counted as a positional argument.
    if (!c.Posizionali({"--scambio"}).empty())
        throw ErroreUso{"avvio non accetta argomenti posizionali"};
    // The lock lives until the function returns, covering the whole start-up.
    const auto istanza = BloccaCartella(c.cartella);

    AvvisiRegistrati avvisi;
    Sessione s(c.cartella, avvisi);
    // The path is made absolute before it is stored, so the setting does not depend on the current
    // directory.
    if (auto scambio = c.Opzione("--scambio"))
        s.config.Imposta("FileScambio", std::filesystem::absolute(*scambio).string());

    SetDbDef(s);
    PreparaSessione(s);
    bool scambio = false;
    // NuovaDieta runs only when the exchange file exists, and just before the import. Otherwise
    // scambio stays false.
    if (std::filesystem::exists(s.config.FileScambio(s.cartella))) {
        NuovaDieta(s);
        scambio = ImportaFileScambio(s);
    }
    CaricaImpostazioni(s);

    json tabelle = json::array();
    if (s.lavoro)
        for (const auto& t : ElencoTabelle(*s.lavoro))
            tabelle.push_back(t);
    json messaggi = json::array();
    for (const auto& m : avvisi.messaggi)
        messaggi.push_back({{"titolo", m.titolo}, {"testo", m.testo}});

    c.out << json{{"cartella", s.cartella.string()},
                  {"FileScambio", scambio},
                  {"paziente", JsonModulo(s.modulo)},
                  {"impostazioni", JsonImpostazioni(s.stato)},
                  {"tabelleArchivioLavoro", tabelle},
                  {"messaggi", messaggi}}
                 .dump(2)
          << '\n';
    // Any recorded message gives exit code 1, even though the JSON has already been printed.
    return avvisi.messaggi.empty() ? 0 : 1;
}

} // namespace alvora::cli
