#pragma once

namespace alvora {

struct Sessione;

// The data side of "&Modifica Dati": the stored patient reloaded into the
// diet-plan form, the needs recomputed without overwriting the stored per-day
// needs, the per-day needs and activity levels taken back. The windows hide
// the toolbar and show the diet-plan window around it.
void ModificaDati(Sessione& sessione);

} // namespace alvora
