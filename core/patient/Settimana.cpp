/*
 * Moves the computed needs into the shown results and into the seven weekday slots, and loads the
 * slots back from primofoglio when a diet is reloaded. VisualizzaDati merges the stored needs once
 * and then usually calls DistribuisciSettimana, which may rewrite primofoglio in its own
 * transaction. Assegna_Apporti reads that table and decides whether the planner works per day.
 */
#include "core/patient/Settimana.h"

#include "core/app/Sessione.h"
#include "core/patient/PrimoFoglio.h"
#include "core/store/Passo.h"
#include "core/ui/Formati.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace alvora {

namespace {

// The stored value wins when it is not 0; the computed one takes it too.
double Mostrato(double salvato, double& calcolato)
{
    // 0 means absent: a stored 0 with a computed 85, for example, shows 85.
    if (salvato != 0)
        calcolato = salvato;
    return calcolato;
}

} // namespace

void VisualizzaDati(Sessione& s)
{
    StatoDieta& st = s.stato;
    NecessitaSalvate& salvate = st.ApportiSalvati;
    RisultatiMostrati& r = s.modulo.Risultati;
    // Grams and kcal "##0", percentages "##0.0", the total "#0".
    r.GrammiProtidi = ArrotondaLontanoDaZero(Mostrato(salvate.GrammiProtidi, st.GrammiProtidi));
    r.GrammiGlucidi = ArrotondaLontanoDaZero(Mostrato(salvate.GrammiGlucidi, st.GrammiGlucidi));
    r.GrammiLipidi = ArrotondaLontanoDaZero(Mostrato(salvate.GrammiLipidi, st.GrammiLipidi));
    r.CalorieProtidi = ArrotondaLontanoDaZero(Mostrato(salvate.CalorieProtidi, st.CalorieProtidi));
    r.CalorieGlucidi = ArrotondaLontanoDaZero(Mostrato(salvate.CalorieGlucidi, st.CalorieGlucidi));
    r.CalorieLipidi = ArrotondaLontanoDaZero(Mostrato(salvate.CalorieLipidi, st.CalorieLipidi));
    r.PercProtidi = ArrotondaLontanoDaZero(Mostrato(salvate.PercProtidi, st.PercProtidi), 1);
    r.PercGlucidi = ArrotondaLontanoDaZero(Mostrato(salvate.PercGlucidi, st.PercGlucidi), 1);
    r.PercLipidi = ArrotondaLontanoDaZero(Mostrato(salvate.PercLipidi, st.PercLipidi), 1);
    r.CalorieTotali = ArrotondaLontanoDaZero(Mostrato(salvate.CalorieTotali, st.CalorieTotali));
    r.PercTotale = ArrotondaLontanoDaZero(st.PercTotale);
    // Cleared only after every field is read, so the override lasts for one display. The state
    // keeps the stored values Mostrato copied into it.
    salvate = {};
    // Per-day needs from an archive are kept rather than replaced by the even distribution.
    if (!st.GiornalieriDaArchivio)
        DistribuisciSettimana(s);
}

// Every day gets the same values; only Sunday, the last slot, is rounded to whole numbers.
void DistribuisciSettimana(Sessione& s)
{
    StatoDieta& st = s.stato;
    for (size_t g = 0; g < 7; ++g) {
        ApportoGiorno& a = st.ApportiGiornalieri[g];
        a = {st.GrammiProtidi, st.GrammiGlucidi, st.GrammiLipidi, st.CalorieTotali};
        if (g == 6)
            a = {ArrotondaLontanoDaZero(a.Protidi), ArrotondaLontanoDaZero(a.Glucidi),
                 ArrotondaLontanoDaZero(a.Lipidi), ArrotondaLontanoDaZero(a.Calorie)};
    }
    // Without a working database the slots change only in memory.
    if (st.SalvaApportiGiornalieri && s.lavoro)
        Passo("primofoglio", [&] {
            SQLite::Transaction t(*s.lavoro);
            ScriviPrimoFoglio(s, st.ApportiGiornalieri);
            t.commit();
        });
}

void Assegna_Apporti(Sessione& s)
{
    StatoDieta& st = s.stato;
    if (!s.lavoro)
        return;
    // presente stays false when the table has no row or the read does not complete, and that
    // triggers one distribution instead.
    bool presente = false;
    Passo("primofoglio", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT * FROM primofoglio LIMIT 1");
        if (!q.executeStep())
            return;
        presente = true;
        // With a row but no TipoLafd, the slots are not loaded, yet presente is true, so no
        // distribution runs and the slots keep what they held.
        if (st.TipoLafd.empty())
            return;
        for (size_t g = 0; g < 7; ++g) {
            ApportoGiorno& a = st.ApportiGiornalieri[g];
            a.Protidi = q.getColumn(kColonnePrimoFoglio[g][0]).getDouble();
            a.Glucidi = q.getColumn(kColonnePrimoFoglio[g][1]).getDouble();
            a.Lipidi = q.getColumn(kColonnePrimoFoglio[g][2]).getDouble();
            a.Calorie = q.getColumn(kColonnePrimoFoglio[g][3]).getDouble();
        }
    });
    if (!presente) {
        const bool riaperti = st.DatiRiaperti;
        st.DatiRiaperti = false;
        DistribuisciSettimana(s);
        st.DatiRiaperti = riaperti;
    }
    // Per-day mode is switched on only when protein, carbohydrate and lipid each differ from
    // Monday on some day; it is never switched off here. A week where only the kcal differ leaves
    // it as it was.
    bool protidi = false, glucidi = false, lipidi = false;
    const ApportoGiorno& lunedi = st.ApportiGiornalieri[0];
    for (const ApportoGiorno& a : st.ApportiGiornalieri) {
        protidi = protidi || a.Protidi != lunedi.Protidi;
        glucidi = glucidi || a.Glucidi != lunedi.Glucidi;
        lipidi = lipidi || a.Lipidi != lunedi.Lipidi;
    }
    if (protidi && glucidi && lipidi)
        st.UsaApportiGiornalieri = true;
}

} // namespace alvora
