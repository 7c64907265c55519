/*
 * Computes a patient's needs from JSON on standard input and prints the computed record as JSON.
 * On failure the recorded messages go to the error stream and the exit code is 1.
 */
#include "Comandi.h"
#include "JsonPaziente.h"
#include "SessioneCli.h"

#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Impostazioni.h"
#include "core/app/IstanzaUnica.h"
#include "core/app/Sessione.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avvisi.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>
#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

int ComandoFabbisogni(Contesto& c)
{
    if (!c.Posizionali({}).empty())
        throw ErroreUso{"fabbisogni legge il paziente dallo standard input"};
    const json paziente = LeggiJson(c.in, "del paziente");
    // The input is fully read before the folder lock is taken.
    const auto istanza = BloccaCartella(c.cartella);
    AvvisiRegistrati avvisi;
    Sessione s(c.cartella, avvisi);
    AvviaSessione(s);
    LeggiPaziente(paziente, s);
    if (CalcoloApporti(s) != 0) {
        StampaMessaggi(avvisi, c.err);
        return 1;
    }
    c.out << JsonRecord(s).dump(2) << '\n';
    return 0;
}

} // namespace alvora::cli
