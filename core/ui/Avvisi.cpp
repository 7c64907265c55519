/*
 * Answers each message box from the scripted queue in order, falling back to the default answer
 * when the queue is empty, and records every message with the answer it got.
 */
#include "core/ui/Avvisi.h"

namespace alvora {

Risposta AvvisiRegistrati::Mostra(std::string_view testo, std::string_view titolo, Icona icona,
                                  Pulsanti pulsanti)
{
    Risposta risposta = pulsanti == Pulsanti::Ok || pulsanti == Pulsanti::OkAnnulla ? Risposta::Ok
                                                                                    : Risposta::Si;
    if (!risposte_.empty()) {
        risposta = risposte_.front();
        risposte_.pop_front();
    }
    messaggi.push_back({std::string(testo), std::string(titolo), icona, pulsanti, risposta});
    return risposta;
}

} // namespace alvora
