#pragma once

namespace alvora {

struct Sessione;

// The data side of "&Nuova Dieta": stored activity levels cleared, plan
// length 40, needs grams 0, the working store rebuilt from its template
// (each failure shown, then the next step), diet name and notes cleared,
// every meal of the week enabled, the diet marked new, FAT and FFM 0.
// The windows hide the toolbar and show the diet-plan window afterwards.
void NuovaDieta(Sessione& sessione);

// The data side of "&Modifica Dati" that needs no window: the plan length
// from the print table (40 when it is empty), the reload switches.
void PreparaModificaDati(Sessione& sessione);

// Whether starting over would lose work: the elaborated diet was changed
// since it was saved, or was never saved. "&Nuova Dieta" then asks first.
bool DietaDaSalvare(Sessione& sessione);

// Whether the print table holds an elaborated diet ("&Gestione Diete" opens
// nothing otherwise).
bool DietaElaborata(Sessione& sessione);

} // namespace alvora
