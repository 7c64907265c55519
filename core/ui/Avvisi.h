#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace alvora {

enum class Icona { Nessuna, Informazione, Attenzione, Errore, Domanda };
enum class Pulsanti { Ok, OkAnnulla, SiNo, SiNoAnnulla };
enum class Risposta { Ok, Annulla, Si, No };

// Every message box of the program goes through here: the core decides the
// text, the title, the icon and the buttons; the front end shows it and
// returns the answer.
class Avvisi {
public:
    virtual ~Avvisi() = default;
    virtual Risposta Mostra(std::string_view testo, std::string_view titolo, Icona icona,
                            Pulsanti pulsanti) = 0;
    virtual void Segnale() {} // the beep of a refused key
};

// Records every message and answers from a script (tests, headless runs).
// Without a scripted answer it gives the default one: Ok for Ok buttons,
// Ok for OK/Cancel, Si for Yes/No.
class AvvisiRegistrati : public Avvisi {
public:
    struct Messaggio {
        std::string testo;
        std::string titolo;
        Icona icona;
        Pulsanti pulsanti;
        Risposta risposta;
    };

    Risposta Mostra(std::string_view testo, std::string_view titolo, Icona icona,
                    Pulsanti pulsanti) override;
    void Segnale() override { ++segnali; }

    void Rispondi(Risposta risposta) { risposte_.push_back(risposta); }
    // Drops the answers not yet taken, before a question of another scene.
    void DimenticaRisposte() { risposte_.clear(); }

    std::vector<Messaggio> messaggi;
    int segnali = 0;

private:
    std::deque<Risposta> risposte_;
};

} // namespace alvora
