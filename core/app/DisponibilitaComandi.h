#pragma once
#include <array>

namespace alvora {

// Which diet commands of the main window are available. The toolbar buttons
// are numbered 1 to 10 as they stand (5 is the separator).
struct DisponibilitaComandi {
    bool ModificaDati = false;
    bool GestioneDiete = false;
    bool SalvaDieta = false;
    std::array<bool, 11> Pulsante{}; // index 1..10

    DisponibilitaComandi() { AllAvvio(); }

    // Start-up and "&Nuova Dieta": the three diet commands and buttons 3, 6, 7 off.
    void AllAvvio();
    // The save/open dialog closed: with a diet name the commands and buttons
    // 3, 6, 7, 8 on; without one the commands and buttons 3, 6, 7 off.
    void DopoArchivio(bool nomeImpostato);
    // The planner finished an elaboration.
    void DopoElaborazione();
    // The diet-plan window closed: "Salva Dieta" and its button follow the gate.
    void DopoPianoDietetico(bool superaVerifica);
};

} // namespace alvora
