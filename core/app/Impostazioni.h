#pragma once

namespace alvora {

struct Sessione;

// Reads the general settings into the shared state from the working store's
// copy of the settings table, making that copy from the reference database
// first when the store has none. A field that cannot be read keeps its value.
void CaricaImpostazioni(Sessione& sessione);

// Every start saves diets in the application folder.
void VerificaDirSalva(Sessione& sessione);

} // namespace alvora
