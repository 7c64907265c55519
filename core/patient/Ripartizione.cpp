/*
 * Turns the day's energy and the carbohydrate-to-lipid ratio into whole grams of the three
 * nutrients. The kcal and percentages are then derived from those grams and written back into the
 * shared state.
 */
#include "core/patient/Ripartizione.h"

#include "core/patient/StatoDieta.h"
#include "core/ui/Formati.h"

namespace alvora {

namespace {
// A zero total gives 0 instead of dividing by zero.
double Percentuale(double parte, double totale)
{
    return totale != 0 ? ArrotondaPari(100 * parte / totale, 1) : 0;
}
} // namespace

void RipartisciEnergia(StatoDieta& s)
{
    const double R = s.Rapporto;
    s.GrammiProtidi = ArrotondaLontanoDaZero(s.GrammiProtidi);
    // With Energia 2000, Rapporto 1.5 and 80 g protein, 1680 kcal remain: lipid 672 and
    // carbohydrate 1008, so 75 g and 258 g. The kcal are then recomputed from the rounded grams
    // and total 2001.
    const double nonProteica = s.Energia - kKcalProtidi * s.GrammiProtidi;
    const double calLipidi = nonProteica / (R + 1);
    const double calGlucidi = R * calLipidi;
    s.GrammiLipidi = ArrotondaLontanoDaZero(calLipidi / kKcalLipidi);
    s.GrammiGlucidi = ArrotondaLontanoDaZero(calGlucidi / kKcalGlucidi);

    s.CalorieProtidi = kKcalProtidi * s.GrammiProtidi;
    s.CalorieGlucidi = kKcalGlucidi * s.GrammiGlucidi;
    s.CalorieLipidi = kKcalLipidi * s.GrammiLipidi;
    const double totale = s.CalorieProtidi + s.CalorieGlucidi + s.CalorieLipidi;

    s.PercProtidi = Percentuale(s.CalorieProtidi, totale);
    s.PercGlucidi = Percentuale(s.CalorieGlucidi, totale);
    s.PercLipidi = Percentuale(s.CalorieLipidi, totale);
    s.PercTotale = ArrotondaPari(s.PercProtidi + s.PercGlucidi + s.PercLipidi, 1);
    // Carbohydrate takes the gap to 100; a sum of 99.9, for example, adds 0.1 to it.
    s.PercGlucidi = ArrotondaPari(s.PercGlucidi + (100 - s.PercTotale), 1);
    s.CalorieTotali = ArrotondaLontanoDaZero(totale);
}

} // namespace alvora
