#pragma once
#include "gui/app/FinestreDieta.h"

#include <filesystem>
#include <memory>
#include <optional>

class QApplication;
class QTranslator;

namespace alvora {

class Avvisi;
class IstanzaUnica;
struct Sessione;
class WinAlvora;

// Where the application folder is: ALVORA_HOME, the executable's folder when
// it holds the databases, otherwise the user's data folder seeded from the
// installed data (share/alvora beside the executable's bin folder).
std::filesystem::path CartellaApplicazione();

// Italian dialogs and formats: Qt's own translation and the Italian locale.
// The translator must live as long as the application.
std::unique_ptr<QTranslator> ImpostaItaliano(QApplication& applicazione);

// The start-up of the program, from the application folder to the enabled
// main window.
class AvvioApplicazione {
public:
    AvvioApplicazione(Avvisi& avvisi, FinestreDieta finestre);
    ~AvvioApplicazione();

    // Runs every step; an exit code when the program must end instead
    // (0 for a second instance, 1 for an unsuitable screen).
    std::optional<int> Avvia();

    Sessione* sessione() const { return sessione_.get(); }
    WinAlvora* finestraPrincipale() const { return principale_.get(); }

private:
    Avvisi& avvisi_;
    FinestreDieta finestre_;
    std::unique_ptr<IstanzaUnica> istanza_;
    std::unique_ptr<Sessione> sessione_;
    std::unique_ptr<WinAlvora> principale_;
};

// The whole program: application, Italian, start-up, event loop.
int EseguiAlvora(int argc, char** argv);

} // namespace alvora
