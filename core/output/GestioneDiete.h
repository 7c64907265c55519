#pragma once
#include <string>

namespace alvora {

struct Sessione;

// The patient of the elaborated diet: the print table's name, trimmed.
std::string PazienteElaborato(Sessione& sessione);

inline constexpr const char* kNienteDaSalvare = "Non ci sono elaborazioni da salvare";
inline constexpr const char* kDomandaSalvataggio = "Desidera salvare l'elaborazione effettuata ?";

} // namespace alvora
