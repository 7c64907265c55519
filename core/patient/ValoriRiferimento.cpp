/*
 * Computes a patient's reference values from DatiAntropometrici: basal metabolism, Harris-Benedict
 * expenditure, Lorentz weight, BMI, and the ideal weight with the excess over it and its band.
 * Each function reads only its input and the constant tables in the anonymous namespace, so they
 * can be called in any order. CalcolaValoriRiferimento runs them all and stores the unrounded
 * results in a StatoDieta.
 */
#include "core/patient/ValoriRiferimento.h"

#include "core/patient/StatoDieta.h"
#include "core/ui/Formati.h"

#include <array>
#include <cmath>

namespace alvora {

namespace {

// Basal metabolism by age band: a W + b H(m) + c.
struct FasciaMetabolismo {
    // Inclusive age bounds; the last band's 1000 acts as an open upper end.
    int etaMin, etaMax;
    double a, b, c;
};
constexpr std::array<FasciaMetabolismo, 6> kMetabolismoUomini{{
    {0, 9, 19.59, 131, 416},
    {10, 17, 16.2, 136, 516},
    {18, 29, 15.3, 0, 679},
    {30, 59, 11.6, 0, 879},
    {60, 74, 11.9, 0, 700},
    {75, 1000, 8.4, 0, 819},
}};
constexpr std::array<FasciaMetabolismo, 6> kMetabolismoDonne{{
    {0, 9, 16.96, 162, 370},
    {10, 17, 8.36, 466, 201},
    {18, 29, 14.7, 0, 496},
    {30, 59, 8.7, 0, 829},
    {60, 74, 9.2, 0, 688},
    {75, 1000, 9.8, 0, 624},
}};

// Desirable BMI coefficient by structure, men / women.
struct Coefficiente {
    char struttura;
    double uomo, donna;
};
constexpr std::array<Coefficiente, 3> kCoefficienti{{{'E', 21, 19.7}, {'N', 22, 20.8}, {'R', 23.5, 22.2}}};

// Above 40 the coefficient comes from the age band, the structure and the excess band.
struct CoefficienteEta {
    int etaMin, etaMax;
    char struttura;
    std::array<double, 3> uomo, donna; // excess bands 1..3
};
constexpr std::array<CoefficienteEta, 9> kCoefficientiEta{{
    {41, 50, 'E', {21.4, 21.8, 22.2}, {20, 20.4, 20.8}},
    {41, 50, 'N', {22.4, 22.8, 23.2}, {21.1, 21.5, 21.9}},
    {41, 50, 'R', {23.8, 24.1, 24.4}, {22.4, 22.7, 23}},
    {51, 60, 'E', {21.5, 22, 22.5}, {20.1, 20.6, 21.1}},
    {51, 60, 'N', {22.5, 23, 23.5}, {21.2, 21.7, 22.2}},
    {51, 60, 'R', {23.9, 24.3, 24.7}, {22.5, 22.9, 23.3}},
    {61, 1000, 'E', {21.7, 22.2, 22.7}, {20.3, 20.8, 21.3}},
    {61, 1000, 'N', {22.7, 23.2, 23.7}, {21.4, 21.9, 22.4}},
    {61, 1000, 'R', {24, 24.5, 25}, {22.8, 23.3, 23.8}},
}};

// Children 3 to 9: ideal weight in kg per cm of height, men / women.
constexpr std::array<std::array<double, 2>, 7> kPesoPerCm{{
    {0.16, 0.151}, {0.16, 0.161}, {0.169, 0.171}, {0.179, 0.172}, {0.193, 0.186}, {0.201, 0.203}, {0.216, 0.218},
}};

} // namespace

double MetabolismoBasale(const DatiAntropometrici& d)
{
    // 'P' and 'I' switch to the fat-free-mass formulas, ignoring weight, height and the tables.
    // Age 39 is the last age of the first formula and 40 takes the second.
    if (d.metodo == 'P' || d.metodo == 'I') {
        const bool giovane = d.eta <= 39;
        const double mb = d.maschio ? (giovane ? 27.717 * d.ffm + 188.21 : 25.333 * d.ffm + 243.28)
                                    : (giovane ? 24.039 * d.ffm + 427.64 : 21.956 * d.ffm + 434.38);
        return Int(mb);
    }
    const auto& tabella = d.maschio ? kMetabolismoUomini : kMetabolismoDonne;
    // The first band containing the age wins, and height enters in metres. Example: a man of 30
    // weighing 70 kg falls in 30–59, giving 11.6 × 70 + 0 + 879 = 1691. A negative age matches no
    // band and yields 0.
    for (const auto& f : tabella)
        if (d.eta >= f.etaMin && d.eta <= f.etaMax)
            return Int(f.a * d.peso + f.b * d.altezza / 100.0 + f.c);
    return 0;
}

double HarrisBenedict(const DatiAntropometrici& d)
{
    // Example: a man of 70 kg, 175 cm and 30 years gives 66.5 + 962.5 + 875 − 203.4 = 1700.6,
    // returned without rounding.
    return d.maschio ? 66.5 + 13.75 * d.peso + 5 * d.altezza - 6.78 * d.eta
                     : 665.1 + 9.56 * d.peso + 1.85 * d.altezza - 4.68 * d.eta;
}

double PesoLorentz(const DatiAntropometrici& d)
{
    // Example: 175 cm gives 75 − 25/4 = 68.75 for a man and 75 − 25/2 = 62.5 for a woman.
    return d.altezza - 100 - (d.altezza - 150) / (d.maschio ? 4.0 : 2.0);
}

double IndiceMassaCorporea(const DatiAntropometrici& d)
{
    // Height is converted from cm to m², so 70 kg at 175 cm gives 70 / 3.0625 ≈ 22.86.
    return d.peso / (d.altezza * d.altezza / 10000.0);
}

PesoIdealeEccesso CalcolaPesoIdeale(const DatiAntropometrici& d)
{
    const double altezza2 = d.altezza * d.altezza / 10000.0;
    double c = 0;
    // A structure letter other than 'E', 'N' or 'R' leaves c at 0, so the ideal weight is 0 and
    // the whole weight counts as excess.
    for (const auto& k : kCoefficienti)
        if (k.struttura == d.struttura)
            c = d.maschio ? k.uomo : k.donna;
    PesoIdealeEccesso r;
    r.pesoIdeale = altezza2 * c;
    r.eccesso = d.peso - r.pesoIdeale;
    // Band 1 is an excess in (0, 10] kg and band 2 one in (10, 20]; zero, negative and over-20
    // excesses all fall in band 3. Example: a man of structure 'N', 175 cm, 80 kg gets 3.0625 × 22
    // = 67.375, excess 12.625, band 2.
    r.fascia = r.eccesso > 0 && r.eccesso <= 10 ? 1 : (r.eccesso > 10 && r.eccesso <= 20 ? 2 : 3);
    // Above 40 the ideal weight is recomputed from the age table and the band, but excess and band
    // keep the values from the first ideal weight. The same man at 45 gets 3.0625 × 22.8 = 69.825
    // with the excess still 12.625.
    for (const auto& k : kCoefficientiEta)
        if (d.eta >= k.etaMin && d.eta <= k.etaMax && k.struttura == d.struttura)
            r.pesoIdeale = altezza2 * (d.maschio ? k.uomo : k.donna)[static_cast<size_t>(r.fascia - 1)];
    // This runs last, so for ages 3 to 9 the per-cm table overrides everything; eta − 3 indexes
    // rows 0 to 6. Example: a boy of 5 at 110 cm gets 110 × 0.169 = 18.59.
    if (d.eta >= 3 && d.eta <= 9)
        r.pesoIdeale = d.altezza * kPesoPerCm[static_cast<size_t>(d.eta - 3)][d.maschio ? 0 : 1];
    return r;
}

void CalcolaValoriRiferimento(const DatiAntropometrici& d, StatoDieta& s)
{
    s.MetabolismoBasale = MetabolismoBasale(d);
    s.PesoLorentz = PesoLorentz(d);
    s.Bee = HarrisBenedict(d);
    const PesoIdealeEccesso p = CalcolaPesoIdeale(d);
    s.PesoIdeale = p.pesoIdeale;
    s.EccessoPeso = p.eccesso;
    s.FasciaEccesso = p.fascia;
    s.Bmi = IndiceMassaCorporea(d);
}

} // namespace alvora
