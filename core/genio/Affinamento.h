#pragma once
#include "core/genio/Nutrienti.h"
#include "core/genio/PianoGiorni.h"

#include <vector>

namespace alvora {

// A portion the refinement may move along its grid: minimum + k × increment.
struct PorzioneAffinabile {
    int slot = 0;                        // 1–10
    double minimo = 0, incremento = 0;
    int corrente = 0;                    // the grid point the balancing left
    std::vector<TotaliMacro> contributi; // what each grid point provides
    bool lineare = true;                 // a plain food: every step adds the same
};

// What the planner's own rules allow the refined day.
struct LimitiGiorno {
    // Bounds on the whole-day totals (the windows the balancing accepted the
    // day with); the balancing's own portions always count as inside.
    TotaliMacro minimi{-1e30, -1e30, -1e30}, massimi{1e30, 1e30, 1e30};
    // Fat the close-of-day top-up adds beyond the shortfall when fat is short
    // (an increment of the condiment); 0 when it adds nothing more.
    double rabbocco = 0;
};

// The day as the refinement sees it: whole-day targets, what does not move,
// the portions that do.
struct ProblemaAffinamento {
    TotaliMacro obiettivo;
    TotaliMacro costanti;
    LimitiGiorno limiti;
    std::vector<PorzioneAffinabile> porzioni;
    double secondi = 0.05; // the solver's time for one day
};

// Weighted deviation of the day from its targets plus the cost of moving
// away from the balancing's portions, for one grid point per portion.
double CostoAffinamento(const ProblemaAffinamento& problema, const std::vector<int>& punti);

// The grid point of every portion that the solver finds better than the
// balancing's; empty when nothing better is found or the solver fails.
std::vector<int> RisolviAffinamento(const ProblemaAffinamento& problema);

// The day's movable portions, from its slots: every slot with a food and
// room on its grid; the others are counted with the other meals' totals.
ProblemaAffinamento ProblemaDelGiorno(const GiornoPiano& giorno, const ArchivioNutrienti& archivio,
                                      const TotaliMacro& obiettivo, const TotaliMacro& altriPasti);

// Refines the day's portions in place, the day's totals kept within the
// limits; true when they changed.
bool AffinaGiorno(GiornoPiano& giorno, const ArchivioNutrienti& archivio, const TotaliMacro& obiettivo,
                  const TotaliMacro& altriPasti, double secondi = 0.05, const LimitiGiorno& limiti = {});

} // namespace alvora
