#pragma once

namespace alvora {

// The images are compiled into the static GUI library; a library's resources
// are registered only when someone asks. Every window that shows one calls this.
void InizializzaRisorse();

} // namespace alvora
