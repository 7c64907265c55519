#include "Comandi.h"
#include "JsonPaziente.h"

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
    json paziente;
    try {
        paziente = json::parse(c.in);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(std::string("JSON del paziente non valido: ") + e.what());
    }
    IstanzaUnica istanza(c.cartella);
    if (!istanza.Acquisita())
        throw std::runtime_error("Alvora è già in uso in questa cartella");

    AvvisiRegistrati avvisi;
    Sessione s(c.cartella, avvisi);
    SetDbDef(s);
    PreparaSessione(s);
    CaricaImpostazioni(s);
    LeggiPaziente(paziente, s);
    const int esito = CalcoloApporti(s);
    if (esito != 0) {
        for (const auto& m : avvisi.messaggi)
            c.err << "alvora-cli: " << m.titolo << ": " << m.testo << '\n';
        return 1;
    }
    c.out << JsonRecord(s).dump(2) << '\n';
    return 0;
}

} // namespace alvora::cli
