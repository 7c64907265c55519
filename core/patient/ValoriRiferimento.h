#pragma once

namespace alvora {

struct StatoDieta;

// What the reference values are computed from.
struct DatiAntropometrici {
    bool maschio = false;
    int eta = 0;
    double peso = 0;      // kg
    double altezza = 0;   // cm
    char struttura = 0;   // 'E', 'N', 'R' or another letter
    char metodo = ' ';    // 'P' skinfolds, 'I' bioimpedance
    double ffm = 0;       // fat-free mass, kg
};

// Basal metabolism, kcal/day (integer part): by sex and age band, or from
// the fat-free mass when a body-composition method was used. 0 outside every band.
double MetabolismoBasale(const DatiAntropometrici& d);

// Harris-Benedict expenditure, unrounded.
double HarrisBenedict(const DatiAntropometrici& d);

double PesoLorentz(const DatiAntropometrici& d);
double IndiceMassaCorporea(const DatiAntropometrici& d);

struct PesoIdealeEccesso {
    double pesoIdeale = 0;
    double eccesso = 0;
    int fascia = 3;
};
// Ideal weight from the desirable BMI of the structure (replaced by the age
// tables above 40), the excess over it and its band; ages 3 to 9 take the
// ideal weight from the height instead, keeping excess and band.
PesoIdealeEccesso CalcolaPesoIdeale(const DatiAntropometrici& d);

// The five values in the order the needs command computes them, into the
// state, unrounded: the needs work on them before the display rounds them.
void CalcolaValoriRiferimento(const DatiAntropometrici& d, StatoDieta& stato);

} // namespace alvora
