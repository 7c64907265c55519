#pragma once

namespace alvora {

struct Sessione;

// Shows the needs: a stored value of a reopened diet (ApportiSalvati, when
// not 0) replaces the computed one and is then cleared; the shown values
// follow the frames' formats. Ends with the weekly distribution unless the
// per-day needs came from an archive.
void VisualizzaDati(Sessione& sessione);

// Every weekday receives the daily needs; with SalvaApportiGiornalieri on,
// primofoglio is rewritten with them and the patient summary.
void DistribuisciSettimana(Sessione& sessione);

// After a diet is reloaded: the per-day needs from primofoglio (or one
// distribution when it has no row); days that differ switch the planner to
// per-day needs.
void Assegna_Apporti(Sessione& sessione);

} // namespace alvora
