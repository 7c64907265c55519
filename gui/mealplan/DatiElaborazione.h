#pragma once

namespace alvora {

class DspGrd;
class Pianificatore;
struct Sessione;

// The planner's working data of the day being planned, in the diagnostic
// display: the ten slots with their limits and figures, the other meals, the
// targets and what is assigned, the tolerance windows and the problem counters.
void MostraDatiElaborazione(DspGrd& display, Pianificatore& pianificatore, const Sessione& sessione);

} // namespace alvora
