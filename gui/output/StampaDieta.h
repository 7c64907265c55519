#pragma once

class QWidget;

namespace alvora {

struct Sessione;

// "Stampa Dieta": the printed diet in a print preview, from where it goes to
// a printer or, with "Salva PDF…", to a file. Quantities in household
// measures when visualWeight, in grams otherwise.
void StampaDieta(Sessione& sessione, QWidget* genitore, bool visualWeight);

// The same with the weight the diet itself asks for (its Visual Weight option).
void StampaDieta(Sessione& sessione, QWidget* genitore);

} // namespace alvora
