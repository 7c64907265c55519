#pragma once

namespace alvora {

// The tooltip of the controls whose window or function a later version brings:
// they are there, disabled, and say so.
inline constexpr const char* kProssimaVersione = "Disponibile in una prossima versione";

} // namespace alvora
