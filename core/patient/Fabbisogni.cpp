/*
 * Works out the daily protein grams, energy and maintenance energy into the shared StatoDieta.
 * Fabbisogni runs Passo once with code 3 to get the maintenance energy, then, for any other diet
 * code, again with the real code, which overwrites the state. Each pass takes protein from age and
 * weight tables and energy from an activity factor times the basal metabolism (age 10 and over,
 * with BilFisio for pregnancy and lactation) or from a per-kg table (under 10), then applies the
 * 1240 kcal floor and Bilpat. The macronutrient split and the proposed desirable weight follow.
 */
#include "core/patient/Fabbisogni.h"

#include "core/patient/Codici.h"
#include "core/patient/Correzioni.h"
#include "core/patient/ModuloPaziente.h"
#include "core/patient/Ripartizione.h"
#include "core/patient/StatoDieta.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <array>
#include <limits>

namespace alvora {

namespace {

// Upper bound of the last bands, so every weight or excess finds a row.
constexpr double kSenzaLimite = std::numeric_limits<double>::infinity();

// Protein per kg up to 9 years (columns: age ≤3, 4 … 9).
constexpr std::array<double, 7> kProteineBambiniDimagrante{1.405, 1.36, 1.315, 1.285, 1.28, 1.265, 1.265};
// Columns come from ColonnaBambini: age 3 or less reads column 0, age 9 column 6.
constexpr std::array<double, 7> kProteineBambini{2.2, 2.2, 2.1, 2.0, 1.9, 1.8, 1.7};

// Protein per kg from 10 to 17 years (columns: age 10 … 17).
constexpr std::array<double, 8> kProteineRagazziDimagrante{1.25, 1.245, 1.255, 1.25, 1.225, 1.195, 1.155, 1.115};
constexpr std::array<double, 8> kProteineRagazzeDimagrante{1.26, 1.255, 1.23, 1.205, 1.165, 1.12, 1.075, 1.03};
constexpr std::array<double, 8> kProteineRagazzi{1.35, 1.345, 1.355, 1.35, 1.325, 1.295, 1.255, 1.215};
// Indexed by age minus 10, so only ages 10 to 17 may read them.
constexpr std::array<double, 8> kProteineRagazze{1.36, 1.355, 1.33, 1.305, 1.265, 1.22, 1.175, 1.13};

// Adults: protein per kg by excess over the ideal weight (upper bound of the band).
struct FasciaProteica {
    double eccessoFinoA;
    double perKg;
};
// The first band whose bound reaches the excess applies: 20 kg excess gives 0.94 per kg of actual
// weight.
constexpr std::array<FasciaProteica, 4> kProteineAdulti{{{13, 0.97}, {23, 0.94}, {30, 0.89}, {kSenzaLimite, 0.83}}};

// Activity factor by code 1..6.
constexpr std::array<double, 6> kFattoreUomini{1.2, 1.15, 1.45, 1.55, 1.78, 2.01};
// Indexed by activity code minus 1.
constexpr std::array<double, 6> kFattoreDonne{1.15, 1.1, 1.45, 1.56, 1.64, 1.82};

// Adults' factor, replacing the base one: {with desirable activities, without}, men / women.
struct FattoreAdulto {
    int etaMin, etaMax, codice; // codice 0: any code
    double siUomo, siDonna, noUomo, noDonna;
};
// At most one row matches an age and code; ages 18 to 59 with codes 1 to 3 match none and keep the
// base factor. Example: a woman of 40 with code 5 and no desirable activities gets 1.56.
constexpr std::array<FattoreAdulto, 5> kFattoriAdulti{{
    {18, 59, 4, 1.55, 1.56, 1.41, 1.42},
    {18, 59, 5, 1.78, 1.64, 1.70, 1.56},
    {18, 59, 6, 2.10, 1.82, 2.01, 1.73},
    {60, 74, 0, 1.51, 1.56, 1.40, 1.44},
    {75, 100000, 0, 1.51, 1.56, 1.33, 1.37},
}};

// Slimming divisor by weight (upper bounds, then the values; the last value
// holds above the last bound).
struct DivisoreDimagranteRiga {
    bool maschio;
    int codiceMin, codiceMax;
    bool adulto;
    std::array<double, 3> pesoFinoA;
    std::array<double, 4> divisore;
};
constexpr double X = kSenzaLimite;
// X makes the remaining weight bounds unbounded, so the 0 divisors after it are never reached.
// Example: adult man, code 4, 85 kg: 85 passes 70 but not 90, index 1, divisor 2.48.
constexpr std::array<DivisoreDimagranteRiga, 16> kDivisori{{
    {true, 1, 3, true, {80, 96, 110}, {2.69, 2.57, 2.53, 2.51}},
    {true, 1, 3, false, {80, 96, 110}, {2.53, 2.41, 2.37, 2.35}},
    {true, 4, 4, true, {70, 90, X}, {2.56, 2.48, 2.44, 0}},
    {true, 4, 4, false, {70, 90, X}, {2.41, 2.32, 2.28, 0}},
    {true, 5, 5, true, {70, X, X}, {2.34, 2.31, 0, 0}},
    {true, 5, 5, false, {70, X, X}, {2.18, 2.15, 0, 0}},
    {true, 6, 6, true, {X, X, X}, {2.22, 0, 0, 0}},
    {true, 6, 6, false, {X, X, X}, {2.06, 0, 0, 0}},
    {false, 1, 3, true, {110, X, X}, {2.74, 2.72, 0, 0}},
    {false, 1, 3, false, {110, X, X}, {2.58, 2.56, 0, 0}},
    {false, 4, 4, true, {90, 104, X}, {2.64, 2.59, 2.56, 0}},
    {false, 4, 4, false, {90, 104, X}, {2.48, 2.43, 2.4, 0}},
    {false, 5, 5, true, {80, 95, 107}, {2.54, 2.52, 2.46, 2.43}},
    {false, 5, 5, false, {80, 95, 107}, {2.38, 2.36, 2.3, 2.27}},
    {false, 6, 6, true, {72, 90, X}, {2.41, 2.34, 2.3, 0}},
    {false, 6, 6, false, {72, 90, X}, {2.25, 2.18, 2.14, 0}},
}};

// Energy per kg up to 9 years (columns: age ≤3, 4 … 9), boys / girls.
constexpr std::array<double, 7> kKcalBambini{96, 92, 88.5, 85.5, 81.5, 76, 70.5};
constexpr std::array<double, 7> kKcalBambine{96, 88.5, 85.5, 81.5, 76, 69.5, 62.5};

size_t ColonnaBambini(int eta)
{
    // Only for ages under 10: age 10 would read past both 7-column tables.
    return eta <= 3 ? 0 : static_cast<size_t>(eta - 3);
}

double EnergiaPerAttivita(StatoDieta& s, ModuloPaziente& m, int codice)
{
    const bool maschio = s.Sesso == "M";
    s.Energia = FattoreAttivita(maschio, s.Eta, s.CodiceAttivita, s.Auspicabili) * s.MetabolismoBasale;
    s.EnergiaMantenimento = s.Energia;
    // The excess percentage is taken before BilFisio changes the energies.
    const double eccessoPerc = s.Peso != 0 ? 100 * s.EccessoPeso / s.Peso : 0;
    BilFisio(s, m);
    if (codice == 1) {
        // Example: man of 40, code 3, metabolism 1600: factor 1.45 gives 2320; slimming at 90 kg
        // divides 3920 by 2.57, about 1525, and with 15 kg excess (16.7 %) the ×1.2 does not
        // apply.
        s.Energia = (s.Energia + s.MetabolismoBasale) / DivisoreDimagrante(maschio, s.CodiceAttivita, s.Eta, s.Peso);
        if (eccessoPerc <= 5)
            s.Energia *= 1.2;
    } else if (codice == 2) {
        s.Energia *= s.CodiceAttivita < 5 ? 0.89 : (s.CodiceAttivita == 5 ? 0.88 : 0.9);
    } else if (codice == 4) {
        s.Energia *= 1.18;
    }
    // Below the ideal weight slimming energy rises by a further 30 %; Fabbisogni then replaces it
    // with 0.85 of the maintenance energy.
    if (codice == 1 && s.EccessoPeso < 0)
        s.Energia *= 1.3;
    return s.Energia;
}

void EnergiaBambini(StatoDieta& s, int codice)
{
    const auto& tabella = s.Sesso == "M" ? kKcalBambini : kKcalBambine;
    // Maintenance is set after the diet-type factor here, unlike the adult path, and no pregnancy
    // or lactation correction applies.
    s.Energia = tabella[ColonnaBambini(s.Eta)] * ArrotondaPari(s.Peso);
    if (codice == 1)
        s.Energia *= 0.67;
    else if (codice == 4)
        s.Energia *= 1.18;
    s.EnergiaMantenimento = s.Energia;
}

// One pass of the computation with diet code `codice`; returns the maintenance energy.
double Passo(StatoDieta& s, ModuloPaziente& m, int codice)
{
    // Set first because Bilpat's rules read the diet code from the state.
    s.CodiceTipoDieta = codice;
    s.GrammiProtidi = ProteineBase(s, codice);
    // Example: 50 g at age 12 becomes 57 g; up to age 9 the table value stays.
    if (s.Eta > 9 && s.GrammiProtidi < 64)
        s.GrammiProtidi = (s.GrammiProtidi + 64) / 2;
    if (!s.UsaApportiGiornalieri)
        s.CodiceAttivita = CodiceAttivitaDaTesto(m.Attivita, s.CodiceAttivita);
    if (s.Eta >= 10)
        EnergiaPerAttivita(s, m, codice);
    else
        EnergiaBambini(s, codice);
    s.Rapporto = s.Sesso == "M" ? 2.4 : 2.2;
    // A low energy is lifted halfway to 1240: 1000 becomes 1120.
    if (s.Energia < 1240)
        s.Energia = (s.Energia + 1240) / 2;
    Bilpat(s, m);
    return s.EnergiaMantenimento;
}

} // namespace

void LeggiModulo(const ModuloPaziente& m, StatoDieta& s)
{
    s.Eta = static_cast<int>(ArrotondaPari(ValoreCampo(m.Eta)));
    s.Peso = static_cast<float>(ValoreCampo(m.Peso));
    s.Sesso = m.Sesso;
    s.Nome = m.Nome;
    s.Altezza = static_cast<float>(ValoreCampo(m.Altezza));
    // An empty or unreadable desirable weight gives 0.
    s.PesoObiettivo = ValoreCampo(m.PesoDesiderabile);
    s.CodiceTipoDieta = CodiceTipoDietaDaTesto(m.TipoDieta);
    s.StrutturaFisica = Rifila(m.Struttura);
}

double FattoreAttivita(bool maschio, int eta, int codice, bool auspicabili)
{
    double fattore = 0;
    // A code outside 1..6 with no matching adult row leaves the factor at 0.
    if (codice >= 1 && codice <= 6)
        fattore = (maschio ? kFattoreUomini : kFattoreDonne)[static_cast<size_t>(codice - 1)];
    for (const auto& f : kFattoriAdulti) {
        if (eta < f.etaMin || eta > f.etaMax || (f.codice != 0 && f.codice != codice))
            continue;
        fattore = auspicabili ? (maschio ? f.siUomo : f.siDonna) : (maschio ? f.noUomo : f.noDonna);
    }
    return fattore;
}

double DivisoreDimagrante(bool maschio, int codice, int eta, double peso)
{
    // Adult divisor rows apply from 19, one year later than the adult factor rows.
    const bool adulto = eta >= 19;
    for (const auto& r : kDivisori) {
        if (r.maschio != maschio || r.adulto != adulto || codice < r.codiceMin || codice > r.codiceMax)
            continue;
        size_t i = 0;
        while (i < r.pesoFinoA.size() && peso > r.pesoFinoA[i])
            ++i;
        return r.divisore[i];
    }
    return 1; // an activity code outside 1..6: energy plus metabolism, undivided
}

double ProteineBase(const StatoDieta& s, int codice)
{
    const double W = s.Peso;
    const bool maschio = s.Sesso == "M";
    if (s.Eta <= 9) {
        const auto& f = codice == 1 ? kProteineBambiniDimagrante : kProteineBambini;
        return f[ColonnaBambini(s.Eta)] * W;
    }
    if (s.Eta <= 17) {
        const auto& f = codice == 1 ? (maschio ? kProteineRagazziDimagrante : kProteineRagazzeDimagrante)
                                    : (maschio ? kProteineRagazzi : kProteineRagazze);
        return f[static_cast<size_t>(s.Eta - 10)] * W;
    }
    // Adults start from 1.04 g per kg of ideal weight; an excess over 3 kg switches to the band
    // value per kg of actual weight. Example: 80 kg, 10 kg excess, robust structure: 0.97 × 80 =
    // 77.6 plus 3.2 gives 80.8 g.
    double P = 1.04 * s.PesoIdeale;
    if (s.EccessoPeso > 3) {
        for (const auto& fascia : kProteineAdulti) {
            if (s.EccessoPeso <= fascia.eccessoFinoA) {
                P = fascia.perKg * W;
                break;
            }
        }
    }
    const char struttura = LetteraStruttura(s.StrutturaFisica);
    if (struttura == 'E')
        P -= (maschio ? 0.03 : 0.02) * W;
    else if (struttura == 'R')
        P += 0.04 * W;
    // Codes 2, 3 and 4 replace all of the above, structure included, with a flat per-kg value.
    if (codice == 2 || codice == 3)
        P = 1.07 * W;
    else if (codice == 4)
        P = 1.12 * W;
    return P;
}

void Fabbisogni(StatoDieta& s, ModuloPaziente& m)
{
    if (!s.UsaApportiGiornalieri)
        LeggiModulo(m, s);
    const int codiceReale = s.CodiceTipoDieta;
    const double M1 = Passo(s, m, 3);
    // Code 3 needs one pass; any other code runs a second pass that overwrites the first one's
    // results, keeping only M1.
    if (codiceReale != 3) {
        Passo(s, m, codiceReale);
        if (codiceReale == 1 && s.EccessoPeso < 0)
            s.Energia = 0.85 * M1;
    }
    RipartisciEnergia(s);
    // A maintenance diet aims at the present weight, unless the dietitian
    // has typed a target of her own.
    const bool proposto = ValoreCampo(m.PesoDesiderabile) == 0 || m.PesoDesiderabile == m.PesoDesiderabileProposto;
    // Both the field and the remembered proposal become the current weight, so a later run still
    // sees the field as untouched and updates it again.
    if ((codiceReale == 2 || codiceReale == 3) && s.ListaFisiologie[0].nome != "GRAVIDANZA" && proposto) {
        m.PesoDesiderabile = m.Peso;
        m.PesoDesiderabileProposto = m.Peso;
    }
}

} // namespace alvora
