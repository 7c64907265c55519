#pragma once

namespace alvora {

// The application's title: the main window's caption, the about box, the
// title of the messages that have no other.
inline constexpr const char* TitoloApplicazione = "Alvora";

} // namespace alvora
