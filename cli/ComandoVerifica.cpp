/*
 * Checks one food against a patient as inserting it into the plan would, and reports the outcome
 * as ordered JSON. The code is trimmed and uppercased, and the patient is read from standard
 * input. Needs are computed first because the check reads them. Only messages recorded after that
 * point are reported.
 */
#include "Comandi.h"
#include "JsonPaziente.h"
#include "SessioneCli.h"

#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Impostazioni.h"
#include "core/app/IstanzaUnica.h"
#include "core/app/Sessione.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

namespace {

// Accepts a single digit from 0 to 3, which becomes the mode value directly; with no option the
// result is ModoChiedi.
int LeggiModo(const std::optional<std::string>& testo)
{
    if (!testo)
        return ModoChiedi;
    if (testo->size() != 1 || (*testo)[0] < '0' || (*testo)[0] > '3')
        throw ErroreUso{"modo non valido: " + *testo + " (da 0 a 3)"};
    return (*testo)[0] - '0';
}

} // namespace

int ComandoVerifica(Contesto& c)
{
    const auto posizionali = c.Posizionali({"--modo"});
    if (posizionali.size() != 1)
        throw ErroreUso{"verifica vuole il codice dell'alimento (il paziente sullo standard input)"};
    std::string codice = Rifila(posizionali[0]);
    // Uppercasing after trimming makes " pane" and "PANE" the same code.
    std::transform(codice.begin(), codice.end(), codice.begin(), [](unsigned char ch) { return std::toupper(ch); });
    const int modo = LeggiModo(c.Opzione("--modo"));

    const json paziente = LeggiJson(c.in, "del paziente");
    const auto istanza = BloccaCartella(c.cartella);
    AvvisiRegistrati avvisi;
    Sessione s(c.cartella, avvisi);
    AvviaSessione(s);
    // The food is checked before the patient is read, so an unknown code fails without computing
    // the needs.
    if (!s.riferimento || !DescrizioneAlimento(s, codice)) {
        c.err << "alvora-cli: alimento sconosciuto: " << codice << '\n';
        return 1;
    }
    LeggiPaziente(paziente, s);
    // The needs give the energy band and the derived pathologies the check reads.
    if (CalcoloApporti(s) != 0) {
        for (const auto& m : avvisi.messaggi)
            c.err << "alvora-cli: " << m.titolo << ": " << m.testo << '\n';
        return 1;
    }

    // Only the check's own message counts: the record check may have spoken before.
    const size_t prima = avvisi.messaggi.size();
    int answer = 0;
    bool LoStesso = false;
    VerificaAlimento(s, codice, answer, modo, LoStesso);
    std::string messaggio, titolo;
    // Only the first new message is reported. When the check recorded nothing, both strings stay
    // empty.
    if (avvisi.messaggi.size() > prima) {
        messaggio = avvisi.messaggi[prima].testo;
        titolo = avvisi.messaggi[prima].titolo;
    }
    // The keys in the order the other programs read them.
    const nlohmann::ordered_json esito{
        {"answer", answer}, {"LoStesso", LoStesso}, {"messaggio", messaggio}, {"titolo", titolo}};
    c.out << esito.dump(2) << '\n';
    // The exit code is 0 whatever the answer; the verdict is in the JSON.
    return 0;
}

} // namespace alvora::cli
