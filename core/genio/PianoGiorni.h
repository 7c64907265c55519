#pragma once
#include "core/mealplan/AltriPasti.h"

#include <array>
#include <string>

namespace alvora {

// One slot of a planned day: slots 1–4 lunch Primo, Secondo, Contorno,
// Frutta; 5–8 the same at dinner; 9 bread; 10 condiment.
struct SlotPiano {
    std::string codice = "    "; // four blanks: no food
    double minimo = 0, assegnati = 0, massimo = 0, incremento = 0;
    double protidi = 0, glucidi = 0, lipidi = 0; // per 100 g
    bool Vuoto() const; // a trimmed code that is not 4 characters long
};

inline constexpr int kSlotGiorno = 10;
inline constexpr int kGiorniMassimi = 40;

// One elaborated day.
struct GiornoPiano {
    std::array<SlotPiano, kSlotGiorno> slot{}; // slot s at index s − 1
    // What the day's foods provide, other meals included (the "computed" totals).
    double protidiCalcolati = 0, glucidiCalcolati = 0, lipidiCalcolati = 0;
    // What the main meals were given to provide (the "assignable" grams).
    double protidiAssegnabili = 0, glucidiAssegnabili = 0, lipidiAssegnabili = 0;
    // The weekday's targets before any adjustment (the "balanced" grams).
    double protidiBilanciati = 0, glucidiBilanciati = 0, lipidiBilanciati = 0;
    ListaAltroPasto correlati{}; // the foods correlated with the day's courses
    ListaAltroPasto aggiunte{};  // foods the planner added to the day (carbohydrate raiser)
    int tentativi = 0;           // attempts it took to balance the day
    // The tolerance windows (per cent) in force when the day was accepted,
    // and the condiment before the close-of-day top-up: what balancing settled.
    struct Finestre {
        double Tm = 0, Tp = 0, pL = 0, pH = 0, cL = 0, cH = 0;
    } finestre;
    double condimentoBilanciato = 0;
    // The portion refinement changed the day's portions after balancing.
    bool affinato = false;
    // Why the day stays more than 5 % from a target (empty when it does not).
    std::string motivo;

    SlotPiano& Slot(int s) { return slot[static_cast<size_t>(s - 1)]; }
    const SlotPiano& Slot(int s) const { return slot[static_cast<size_t>(s - 1)]; }
};

// The planner's plan of up to 40 days, read by the print-table builder.
struct PianoGiorni {
    std::array<GiornoPiano, kGiorniMassimi> giorni{};
    int N = 0;      // days elaborated
    int Nota34 = 0; // note selector: 3 with Visual Weight, 4 when a pathology portion rule applied, else 0

    GiornoPiano& Giorno(int d) { return giorni[static_cast<size_t>(d - 1)]; }
    const GiornoPiano& Giorno(int d) const { return giorni[static_cast<size_t>(d - 1)]; }
    void Reimposta() { *this = PianoGiorni(); }
};

// The weekday (1 = Monday … 7 = Sunday) of elaboration day d; day 1 is a Monday.
inline int GiornoSettimana(int d)
{
    const int w = d % 7;
    return w == 0 ? 7 : w;
}

} // namespace alvora
