#pragma once

namespace alvora {

struct Sessione;

// "&Calcolo Apporti Energetici" without its window: record check (message
// "Impossibile eseguire calcolo bilanciamento"), reference values, needs,
// display values, record stored, activity levels discarded. Returns the
// record check's code: 0 when the needs were computed, otherwise the field
// that must get the focus.
int CalcoloApporti(Sessione& sessione);

// The buttons that lead from the diet-plan window to another window.
enum class PulsanteGate {
    PianoAlimentare,
    Lafd,
    Tavolario,
    ComposizioneCorporea,
    StudioPesiIdeali,
    EsclusioneAlimenti,
    AlimentiPreferiti,
    Chiusura
};

// The gate every such button passes first: record valid, needs computed,
// options copied, no unsaved change (not for the close button), record
// stored. Returns 0 when the button may go on, otherwise the field to focus
// (99 focuses nothing: needs not computed; 1 the name after a change).
int VerificaApporti(Sessione& sessione, PulsanteGate pulsante);

// The extra condition of a button (age and weight for the activity levels,
// age for the ideal-weight study), with its message. True when it may go on.
bool CondizionePulsante(Sessione& sessione, PulsanteGate pulsante);

// What "PIANO ALIMENTARE" and the close button do to the shared state once
// past the gate: the print flag and the planner's targets.
void PreparaPianoAlimentare(Sessione& sessione);

} // namespace alvora
