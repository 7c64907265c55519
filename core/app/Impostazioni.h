#pragma once

namespace alvora {

struct Sessione;

// Reads the general settings into the shared state from the working store's
// copy of the settings table, making that copy from the reference database
// first when the store has none. A field that cannot be read keeps its value.
void CaricaImpostazioni(Sessione& sessione);

// The planner's two switches, never copied: read from the reference
// database's settings record each time they are needed. A switch that cannot
// be read counts as on.
bool GenioAttivo(Sessione& sessione);
bool GenioWarning(Sessione& sessione);
// "Affinamento delle porzioni", kept beside the planner's switches and read
// the same way; writing it changes the reference database's settings record.
bool AffinamentoPorzioni(Sessione& sessione);
void ImpostaAffinamentoPorzioni(Sessione& sessione, bool acceso);

// Every start saves diets in the application folder.
void VerificaDirSalva(Sessione& sessione);

} // namespace alvora
