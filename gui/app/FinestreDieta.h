#pragma once
#include <functional>

namespace alvora {

class WinAlvora;

// How the diet-plan window is opened: emptied for a new diet, or filled from
// the working store for "&Modifica Dati".
enum class AperturaPiano { NuovaDieta, ModificaDati };

// The windows of the other subsystems that the main window opens. Each entry
// stays empty until its subsystem plugs the window in (FinestreRegistrate);
// the main window never fakes a missing one: its command is shown disabled
// ("Disponibile in una prossima versione"), or, for the diet-plan and
// "Gestione Diete" windows, the data side runs and the status bar says that
// the window is not there yet.
struct FinestreDieta {
    // "Piano Dietetico", an MDI child of the main window, called after the
    // data side of "&Nuova Dieta" or "&Modifica Dati" with the toolbar and the
    // status bar already hidden. When it closes the window calls
    // WinAlvora::PianoDieteticoChiuso.
    std::function<void(WinAlvora&, AperturaPiano)> MostraPianoDietetico;

    // The weekly meal plan, an MDI child of the main window, opened by the
    // diet-plan window's "PIANO ALIMENTARE" once past its gate: the diet-plan
    // window has run PreparaPianoAlimentare, set PianoAperto and hidden
    // itself; the meal plan does the rest of that button (family diet,
    // breakfast page of a new diet, the AvvisaPiano warning, then clears it).
    std::function<void(WinAlvora&)> MostraPianoAlimentare;

    // "Gestione Diete", modal; called only when the print table has rows.
    std::function<void(WinAlvora&)> MostraGestioneDiete;

    // The saved-diet dialog, modal, in the mode already put in
    // StatoDieta::ModoArchivio ("Apri", "Salva", "Elimina"). The main window
    // updates its commands from NomeDieta when it returns.
    std::function<void(WinAlvora&)> MostraArchivio;

    // "&Importa Dieta": file choice and import, modal.
    std::function<void(WinAlvora&)> ImportaDieta;

    // "&Gestione CAD", modal.
    std::function<void(WinAlvora&)> MostraGestioneCAD;

    // "Archivio Foto", the food photographs, modal.
    std::function<void(WinAlvora&)> MostraArchivioFoto;

    // "Imposta &Directory Salvataggio Diete", modal (its menu item is hidden).
    std::function<void(WinAlvora&)> MostraDirectorySalvataggio;
};

// The windows this version has; each subsystem adds its own entry here.
FinestreDieta FinestreRegistrate();

} // namespace alvora
