#pragma once

namespace alvora {

struct Sessione;

// The start-up steps that follow the main window's load: the shared state
// back to its start-up values and the working store rebuilt empty from its
// template (failures only logged).
void PreparaSessione(Sessione& sessione);

} // namespace alvora
