// Sizing the portions of a day until protein, carbohydrate and fat lie in
// their tolerance windows.
#include "core/genio/Pianificatore.h"
#include "core/genio/Scelta.h"
#include "core/genio/StatoPianificatore.h"

#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Testo.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace alvora {

namespace {

// Steps of the carbohydrate phase by how far the day is from its targets.
struct PassiGlucidi {
    // Thresholds on the per-cent shortfalls of protein, carbohydrate and fat, and the increments
    // to add when all three are exceeded, for a carbohydrate target above 180 g or not.
    double p, c, l;
    int sopra180, sotto180;
};
// Rows run from furthest to nearest, and the first row whose three thresholds are all exceeded
// wins. For example, p 25, c 35, l 35 fails the first two rows and takes the third: 6 increments
// when the target is over 180 g, else 3.
constexpr std::array<PassiGlucidi, 5> kPassiGlucidi{{
    {30, 40, 40, 12, 9}, {20, 40, 30, 9, 6}, {14, 30, 30, 6, 3}, {9, 20, 20, 4, 1}, {4, 10, 10, 2, 1},
}};

// Steps a phase may take towards the targets once inside its windows: each
// brings the day closer, the bound only guards against a step that undoes another.
constexpr int kAvvicinamenti = 200;

// The slots that carry the day's carbohydrate.
constexpr std::array<int, 7> kSlotGlucidi{1, 3, 4, 5, 7, 8, 9};

// Indexed by counter minus one; the third entry stays empty because the fat counter has its own
// full text in Avvertimenti.
constexpr std::array<const char*, 5> kRigaAvviso{
    "di protidi assegnati inizialmente è insufficiente per le  ",
    "di glucidi assegnati inizialmente è insufficiente per le  ",
    "",
    "di protidi assegnati inizialmente è eccessivo per le  ",
    "di glucidi assegnati inizialmente è eccessivo per le  ",
};

// Deviations of protein, carbohydrate and fat, per cent, positive when short.
struct Scarti {
    double p = 0, c = 0, l = 0;
};

// How far a day is from its targets, in parts of the whole day's targets (a
// gram of lunch counts as a gram of the day, however much the other meals
// give): fat short does not count, the condiment fills it at the close.
double Distanza(const Pianificatore::Stato& st)
{
    // A non-positive day target makes that nutrient count as 0 instead of dividing by it.
    auto parte = [](double obiettivo, double assegnato, double giorno) {
        return giorno <= 0 ? 0 : (obiettivo - assegnato) / giorno;
    };
    // Lunch-and-dinner target 60 g of protein, 54 g assigned, day target 80 g: (60 − 54) / 80 =
    // 0.075, which adds 0.005625 to the distance.
    const double p = parte(st.obiettivo.protidi, st.assegnato.protidi, st.obiettivoGiorno.Protidi);
    const double c = parte(st.obiettivo.glucidi, st.assegnato.glucidi, st.obiettivoGiorno.Glucidi);
    // Fat over its target gives a negative part and is kept; fat that is short is clipped to 0.
    const double l = std::min(parte(st.obiettivo.lipidi, st.assegnato.lipidi, st.obiettivoGiorno.Lipidi), 0.0);
    return p * p + c * c + l * l;
}

// How far a deviation lies outside its window (0 inside).
double Fuori(double x, double basso, double alto)
{
    // For a window of −5 to 8: −7 lies 2 outside, 3 lies 0 outside, 10 lies 2 outside.
    return std::max({0.0, basso - x, x - alto});
}

// Tries a step on each slot in turn (passo: false when the slot cannot take
// it) and keeps the first that brings the day closer to its targets without
// taking any nutrient further out of its window (fuori: how far each is).
template <class Passo, class Valuta>
bool Avvicina(Pianificatore::Stato& st, GiornoPiano& oggi, const std::vector<int>& ordine, Passo passo, Valuta fuori)
{
    // fuori recomputes the totals, so these two reference values describe the current day; every
    // trial is compared with this start, not with the trial before it.
    const std::array<double, 3> limite = fuori();
    const double prima = Distanza(st);
    for (int slot : ordine) {
        // Portions and saturation marks are copied so that a rejected step can be undone exactly;
        // a slot whose passo fails keeps whatever saturation mark the attempt set.
        const auto porzioni = oggi.slot;
        const auto saturi = st.saturo;
        if (!passo(slot))
            continue;
        const std::array<double, 3> dopo = fuori();
        bool peggio = false;
        // The small tolerance keeps rounding from rejecting a step that leaves a nutrient exactly
        // where it was.
        for (size_t i = 0; i < 3; ++i)
            peggio = peggio || dopo[i] > limite[i] + 1e-9;
        // A step is accepted only when the distance strictly falls, so repeated approaches cannot
        // cycle between equally good days.
        if (!peggio && Distanza(st) < prima - 1e-12)
            return true;
        oggi.slot = porzioni;
        st.saturo = saturi;
    }
    // After the last rejected trial, st.assegnato still holds that trial's totals; this call
    // rebuilds them from the restored portions.
    fuori(); // the totals of the portions as they were
    return false;
}

// One increment less, when the portion stays at or above its minimum; a
// slot that shrinks has room to grow again.
bool Riduci(GiornoPiano& oggi, std::array<bool, kSlotGiorno + 1>& saturo, int slot)
{
    SlotPiano& sp = oggi.Slot(slot);
    // For example, 60 g with minimum 40 and increment 20 can shrink to 40, but 50 g cannot.
    if (sp.Vuoto() || sp.incremento <= 0 || sp.assegnati - sp.incremento < sp.minimo)
        return false;
    sp.assegnati -= sp.incremento;
    saturo[static_cast<size_t>(slot)] = false;
    return true;
}

// A target of 0 g must not stop the run.
double Percento(double obiettivo, double assegnato)
{
    // Target 50 g with 45 g assigned gives 100 × 5 / 50 = 10; with 55 g assigned it gives −10.
    return obiettivo == 0 ? 0 : 100 * (obiettivo - assegnato) / obiettivo;
}

Scarti Deviazioni(const Pianificatore::Stato& st)
{
    return {Percento(st.obiettivo.protidi, st.assegnato.protidi), Percento(st.obiettivo.glucidi, st.assegnato.glucidi),
            Percento(st.obiettivo.lipidi, st.assegnato.lipidi)};
}

} // namespace

double Pianificatore::Scarto(double obiettivo, double assegnato) const
{
    return Percento(obiettivo, assegnato);
}

void Pianificatore::Obiettivi()
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // The other meals are totalled together with the day's correlated foods. The lunch-and-dinner
    // targets then come from the whole-day target, those totals and the carry-over that
    // ChiudiGiorno left.
    st.altri = TotaliAltriPasti(s_, st.archivio, st.w, &oggi.correlati);
    st.obiettivo = ObiettiviPastiPrincipali(st.obiettivoGiorno, st.altri, st.riporto);
}

void Pianificatore::Totali()
{
    Stato& st = *st_;
    const GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // Rebuilt from scratch on every call, so it stays correct after any number of step-and-undo
    // trials.
    st.assegnato = {};
    for (const SlotPiano& sp : oggi.slot)
        if (!sp.Vuoto())
            st.assegnato += st.archivio.Contributo(Rifila(sp.codice), sp.assegnati, sp.protidi, sp.glucidi, sp.lipidi);
}

void Pianificatore::ApplicaLimiti()
{
    Stato& st = *st_;
    // Both bounds are reset together when either one lies inside the limits: with limits −5 and 5,
    // Tm −8 and Tp 4 become −5 and 5.
    if (st.Tp < st.limSup || st.Tm > st.limInf) {
        st.Tm = st.limInf;
        st.Tp = st.limSup;
    }
}

void Pianificatore::Finestre()
{
    Stato& st = *st_;
    const GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // Both Secondi (slots 2 and 6) must hold meat or fish, by code prefix PF or CF; meat or fish
    // in only one of them takes the other branch.
    const bool carneOPesce = (Inizia(oggi.Slot(2).codice, "PF") || Inizia(oggi.Slot(2).codice, "CF")) &&
                             (Inizia(oggi.Slot(6).codice, "PF") || Inizia(oggi.Slot(6).codice, "CF"));
    if (carneOPesce) {
        // With Tm −6 and Tp 6, protein gets −9 to 3 and carbohydrate −3 to 9: protein may run 9 %
        // over but only 3 % short.
        st.pL = st.Tm - st.Tp / 2;
        st.pH = st.Tp / 2;
        st.cL = st.Tm + st.Tp / 2;
        st.cH = 1.5 * st.Tp;
        // Meat and fish twice a day: protein is not reduced by yesterday's excess.
        st.obiettivo.protidi = std::max(st.obiettivo.protidi, st.obiettivoGiorno.Protidi - st.altri.protidi);
    } else {
        // With Tm −9 and Tp 9, protein gets −8 to 8 and carbohydrate −9.9 to 9.9.
        st.pL = st.Tm - st.Tm / 9;
        st.pH = st.Tp - st.Tp / 9;
        st.cL = st.Tm + st.Tm / 10;
        st.cH = st.Tp + st.Tp / 10;
    }
    // Free meals set their own windows; the protein of meat and fish twice a
    // day stays raised all the same.
    if (st.pastiLiberi == 1 && st.Tm > -20) {
        st.Tm = -180;
        st.Tp = 8;
        st.pL = -150, st.pH = 8, st.cL = -180, st.cH = 9;
    }
    // Two free meals reset the windows on every call, whatever widening came before.
    if (st.pastiLiberi == 2) {
        st.Tm = -180;
        st.Tp = 50;
        st.pL = -150, st.pH = 50, st.cL = -180, st.cH = 50;
    }
}

bool Pianificatore::Saturi(std::initializer_list<int> slot) const
{
    return std::all_of(slot.begin(), slot.end(), [&](int s) { return st_->saturo[static_cast<size_t>(s)]; });
}

bool Pianificatore::Cresci(int slot)
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // Bread at 180 g or more hands its growth to slot 5, else slot 1, when that slot holds pasta
    // or rice (PA or RI) and is not saturated; otherwise the bread itself grows.
    if (slot == 9 && oggi.Slot(9).assegnati >= 180) {
        // Past 180 g of bread the pasta or rice grows instead.
        auto adatto = [&](int primo) {
            const std::string& c = oggi.Slot(primo).codice;
            return (Inizia(c, "PA") || Inizia(c, "RI")) && !st.saturo[static_cast<size_t>(primo)];
        };
        if (adatto(5))
            slot = 5;
        else if (adatto(1))
            slot = 1;
    }
    SlotPiano& sp = oggi.Slot(slot);
    // An empty slot, or one without an increment, is marked saturated so that the rotations skip
    // it until NuovoTentativo or Riduci clears the mark.
    if (sp.Vuoto() || sp.incremento <= 0) {
        st.saturo[static_cast<size_t>(slot)] = true;
        return false;
    }
    sp.assegnati += sp.incremento;
    // The step is taken back when it would pass the maximum, so this step never takes a portion
    // past massimo: with maximum 200 and increment 30, a portion at 180 stays at 180 and
    // saturates.
    if (sp.assegnati > sp.massimo) {
        sp.assegnati -= sp.incremento;
        st.saturo[static_cast<size_t>(slot)] = true;
        return false;
    }
    return true;
}

int Pianificatore::BilanciaGlucidi()
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // Carbohydrate short: one increment more on the next slots of the
    // rotation; over: one less, walking it back.
    int avvicinati = 0;
    auto AvvicinaGlucidi = [&](bool cresce) {
        const int n = static_cast<int>(kRotazione.size());
        const int da = st.puntatore == 0 && !cresce ? 1 : st.puntatore; // before entry 1, back is entry 43
        std::vector<int> ordine, voce;
        for (int i = 1; i <= n; ++i) {
            // Growing starts at the entry after the pointer and shrinking at the entry before it,
            // both wrapping round; with the pointer at 1, shrinking visits the last entry first.
            const int e = cresce ? (da - 1 + i) % n : ((da - 1 - i) % n + n) % n;
            const int slot = kRotazione[static_cast<size_t>(e)];
            // Each slot is tried once, at its first entry in that direction; voce keeps that
            // 1-based entry so that an accepted step moves the pointer there.
            if (std::find(ordine.begin(), ordine.end(), slot) == ordine.end()) {
                ordine.push_back(slot);
                voce.push_back(e + 1);
            }
        }
        int usata = 0;
        auto passo = [&](int slot) {
            // Recorded before trying, so when Avvicina returns true usata holds the entry of the
            // accepted slot, which is the last one tried.
            usata = voce[static_cast<size_t>(std::find(ordine.begin(), ordine.end(), slot) - ordine.begin())];
            return cresce ? !st.saturo[static_cast<size_t>(slot)] && Cresci(slot) : Riduci(oggi, st.saturo, slot);
        };
        auto fuori = [&] {
            Totali();
            const Scarti d = Deviazioni(st);
            // Protein and fat are bounded only from below here: only growing excess of them makes
            // a step worse in this phase, never growing shortfall.
            return std::array<double, 3>{Fuori(d.p, st.pL, 1e9), Fuori(d.c, st.cL, st.cH), Fuori(d.l, st.Tm, 1e9)};
        };
        if (!Avvicina(st, oggi, ordine, passo, fuori))
            return false;
        st.puntatore = usata;
        return true;
    };
    for (;;) {
        av_.Aggiorna();
        if (av_.Fermato() || st.fermato)
            return 0;
        Totali();
        // The windows are rebuilt from Tm and Tp on every pass; in the meat-and-fish case this
        // also raises the protein target again.
        Finestre();
        const double p = Scarto(st.obiettivo.protidi, st.assegnato.protidi);
        const double c = Scarto(st.obiettivo.glucidi, st.assegnato.glucidi);
        const double l = Scarto(st.obiettivo.lipidi, st.assegnato.lipidi);
        // k[1] to k[5] count repeated troubles: protein over, carbohydrate over, fat over, Secondi
        // unable to grow, and carbohydrate slots unable to grow; Avvertimenti reads them.
        auto& k = st.contatori;
        // The checks below run in order and a later one overrides azione. Carbohydrate over its
        // window (2) beats protein over (1) and fat over (3), and the ratio rules can still turn
        // any result into 1.
        int azione = -1;
        auto eccessoProteico = [&] {
            azione = 1;
            ++k[1];
            k[4] = 0;
        };
        if (p < st.pL)
            eccessoProteico();
        if (l < st.Tm) {
            azione = 3;
            ++k[3];
        }
        // Protein and carbohydrate both in range reset every counter, which ends any run of
        // trouble.
        if (p > st.pL && c > st.cL && c < st.cH) {
            azione = 0;
            k.fill(0);
        }
        if (p < st.pL && c > st.cL && c < st.cH)
            eccessoProteico();
        if (c < st.cL) {
            azione = 2;
            ++k[2];
            k[3] = 0;
        }
        // With both meals planned, carbohydrate far short while protein is not as short counts as
        // protein excess: with Tp 6, carbohydrate 61 % short and protein 17 % short trip the first
        // rule.
        if (st.pastiLiberi == 0) {
            const double T = st.Tp;
            if (c > 10 * T && p < 3 * T)
                eccessoProteico();
            if (c > 8 * T && p < 2 * T)
                eccessoProteico();
            if (c > 6.5 * T && p < T)
                eccessoProteico();
            if (c > 4 * T && p < 0)
                eccessoProteico();
            if (p != 0) {
                const double r = std::abs(c / p);
                if (p > 2 * T && r > 5)
                    eccessoProteico();
                // This rule is applied twice, so one pass can add 2 to k[1].
                for (int volta = 0; volta < 2; ++volta)
                    if (p > T && r > 10)
                        eccessoProteico();
                if (p >= 1 && p < T && r > 20)
                    eccessoProteico();
            }
        }
        // When actTvl still exceeds cH, a day within 0.6 of the carbohydrate window is accepted
        // and returned as 0. This overrides any action set above, and the wider window stays in
        // the state for the protein phase.
        if (azione > 0 && st.actTvl > st.cH && p > st.pL && c > st.cL - 0.6 && c < st.cH + 0.6) {
            azione = 0;
            k.fill(0);
            st.cL -= 0.6;
            st.cH += 0.6;
            return azione;
        }
        // Inside the windows is not enough while a carbohydrate portion can
        // still bring the day closer: a wide window would accept a day far short.
        if (azione == 0 && c != 0 && ++avvicinati <= kAvvicinamenti && AvvicinaGlucidi(c > 0))
            continue;
        // azione is still −1 only when no check fired, chiefly when carbohydrate is short beyond
        // cH; the code below then grows the day.
        if (azione >= 0)
            return azione;

        int n = 1;
        for (const auto& r : kPassiGlucidi) {
            if (p > r.p && c > r.c && l > r.l) {
                n = st.obiettivo.glucidi > 180 ? r.sopra180 : r.sotto180;
                break;
            }
        }
        // With every carbohydrate slot saturated, only one increment is attempted, so a failed lap
        // ends in code 5.
        if (Saturi({1, 3, 4, 5, 7, 8, 9}))
            n = 1;
        for (int passo = 0; passo < n; ++passo) {
            bool cresciuto = false;
            for (size_t giri = 0; giri < kRotazione.size() && !cresciuto; ++giri) {
                // The pointer advances before each try, from 1 up to the rotation size and back to
                // 1, so a full lap visits every entry once.
                st.puntatore = st.puntatore % static_cast<int>(kRotazione.size()) + 1;
                const int slot = kRotazione[static_cast<size_t>(st.puntatore - 1)];
                if (!st.saturo[static_cast<size_t>(slot)])
                    cresciuto = Cresci(slot);
            }
            if (cresciuto)
                continue;
            // With several increments planned, running out returns to the loop to re-evaluate the
            // day; with a single increment, failing to grow at all is returned as code 5.
            if (n > 1)
                break;
            ++k[5];
            if (st.pastiLiberi > 0)
                st.cH += 30;
            return 5;
        }
    }
}

int Pianificatore::BilanciaProtidi()
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // Protein short: one increment more on a Secondo, in turn. Never one
    // less: the Secondi may end a little over by design (step of the phase
    // that keeps adding), taking it back would undo it for ever.
    int avvicinati = 0;
    auto AvvicinaProtidi = [&] {
        // Slot 2 goes first on even turns and slot 6 on odd ones; an accepted step advances the
        // turn, so successive approaches alternate between the two.
        const std::vector<int> ordine = st.turnoSecondo % 2 == 0 ? std::vector<int>{2, 6} : std::vector<int>{6, 2};
        auto passo = [&](int slot) { return !st.saturo[static_cast<size_t>(slot)] && Cresci(slot); };
        auto fuori = [&] {
            Totali();
            const Scarti d = Deviazioni(st);
            // Unlike the carbohydrate phase, protein is bounded on both sides here, so a step may
            // not push protein further past pH.
            return std::array<double, 3>{Fuori(d.p, st.pL, st.pH), Fuori(d.c, st.cL, st.cH), Fuori(d.l, st.Tm, 1e9)};
        };
        if (!Avvicina(st, oggi, ordine, passo, fuori))
            return false;
        ++st.turnoSecondo;
        return true;
    };
    for (;;) {
        av_.Aggiorna();
        if (av_.Fermato() || st.fermato)
            return 0;
        // The windows stay as the carbohydrate phase and the day control left
        // them: their widenings (±0.6, ±0.2, a twentieth) must hold here.
        Totali();
        const double p = Scarto(st.obiettivo.protidi, st.assegnato.protidi);
        const double c = Scarto(st.obiettivo.glucidi, st.assegnato.glucidi);
        const double l = Scarto(st.obiettivo.lipidi, st.assegnato.lipidi);
        auto& k = st.contatori;
        int azione = 0;
        bool ritorna = false, aggiungi = false;
        // Carbohydrate outside its window ends the phase with 1, which makes the caller choose new
        // Secondi and reduce carbohydrate.
        if (c <= st.cL || c >= st.cH) {
            azione = 1;
            ritorna = true;
        }
        if (l < st.Tm) {
            azione = 3;
            ++k[3];
            k[4] = 0;
            ritorna = true;
        }
        // Protein inside its window ends the phase with 0, unless the rules below keep adding.
        if (azione == 0 && p > st.pL && p < st.pH)
            ritorna = true;
        // Protein over beyond pL gives 1 even after a fat excess, so a day with both problems
        // returns 1.
        if (p < st.pL) {
            azione = 1;
            ++k[1];
            k[4] = 0;
            ritorna = true;
        } else if (azione == 0 && p > st.pH) {
            aggiungi = true;
        }
        // The margin is for protein only: carbohydrate out of its window is no day.
        const bool glucidiDentro = c > st.cL && c < st.cH;
        // A day within 0.6 of the protein window, with carbohydrate inside and fat not over, is
        // accepted; the wider protein window stays in the state.
        if (azione != 0 && glucidiDentro && st.pH < st.actTvl && p > st.pL - 0.6 && p < st.pH + 0.6 && l > st.Tm) {
            azione = 0;
            k.fill(0);
            st.pL -= 0.6;
            st.pH += 0.6;
            ritorna = true;
        }
        const bool uova = Inizia(oggi.Slot(2).codice, "UV") || Inizia(oggi.Slot(6).codice, "UV");
        // For protein targets above 65 g, a day just inside its window keeps adding to the Secondi
        // when protein and fat are both short enough. A target of 68 g and a fat target of 40 g
        // give thresholds 1.2 and 2.5, so protein 1.5 % short with fat 3 % short keeps adding.
        if (ritorna && azione == 0 && st.obiettivo.protidi > 65 && !Saturi({2, 6})) {
            const double L = st.obiettivo.lipidi;
            const double t = st.obiettivo.protidi <= 70 ? 1.2 : 0.7;
            const double r = L <= 30 ? 5 : (L <= 36 ? 4 : (L <= 45 ? 2.5 : 1.6));
            if ((p > t && l > r && !uova) || (p > 5 && l > 8)) {
                ritorna = false;
                aggiungi = true;
            }
        }
        // Only a day short of protein is approached; a day over target (p ≤ 0) is left as it is,
        // because AvvicinaProtidi can only grow portions.
        if (ritorna && azione == 0 && p > 0 && ++avvicinati <= kAvvicinamenti && AvvicinaProtidi())
            continue;
        if (ritorna)
            return azione;
        if (!aggiungi)
            return azione;

        // Larger shortfalls of both protein and fat allow several increments per pass: a target of
        // 60 g with p 18 and l 16 gives 3.
        int m = 1;
        if (st.obiettivo.protidi > 52) {
            if (p > 21 && l > 20)
                m = 4;
            else if (p > 16 && l > 15)
                m = 3;
            else if (p > 13 && l > 12)
                m = 2;
        } else {
            if (p > 21 && l > 20)
                m = 3;
            else if (p > 16 && l > 15)
                m = 2;
        }
        const bool unoVuoto = oggi.Slot(2).Vuoto() || oggi.Slot(6).Vuoto();
        // Eggs beside an empty Secondo, or both Secondi saturated, limit the pass to a single
        // increment.
        if ((uova && unoVuoto) || Saturi({2, 6}))
            m = 1;
        for (int passo = 0; passo < m; ++passo) {
            bool cresciuto = false;
            // Up to 12 turns alternate between the Secondi, slot 2 on odd turn numbers and slot 6
            // on even ones; the lap stops early once both are saturated.
            for (int giri = 0; giri < 12 && !cresciuto && !Saturi({2, 6}); ++giri) {
                ++st.turnoSecondo;
                int slot = st.turnoSecondo % 2 == 1 ? 2 : 6;
                const int altro = slot == 2 ? 6 : 2;
                const SlotPiano& sp = oggi.Slot(slot);
                // Eggs hand over their turn while scambiUova is at most 4, and only to a Secondo
                // that is not saturated.
                if (Inizia(sp.codice, "UV") && st.scambiUova <= 4 && !st.saturo[static_cast<size_t>(altro)]) {
                    ++st.scambiUova; // eggs give their turn to the other Secondo
                    slot = altro;
                } else if (Inizia(sp.codice, "FL") && !st.saturo[static_cast<size_t>(altro)]) {
                    // Cheese gives its turn away on its first turn, then at one and three increments.
                    int& scambi = st.scambiFormaggio[static_cast<size_t>(slot)];
                    // passi counts increments above the minimum: 70 g with minimum 50 and
                    // increment 10 gives 2, enough for the second swap but not for the third.
                    const double passi = sp.incremento > 0 ? (sp.assegnati - sp.minimo) / sp.incremento : 0;
                    if ((scambi == 0) || (scambi == 1 && passi >= 1) || (scambi == 2 && passi >= 3)) {
                        ++scambi;
                        slot = altro;
                    }
                }
                if (!st.saturo[static_cast<size_t>(slot)])
                    cresciuto = Cresci(slot);
            }
            if (cresciuto)
                continue;
            if (m > 1)
                break;
            // No Secondo could grow when one increment was wanted: this is counted in k[4] and
            // returned as 4, which makes the caller choose new Secondi.
            ++k[4];
            return 4;
        }
    }
}

int Pianificatore::RiduciGlucidi()
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // Both carbohydrate bounds widen on entry by a twentieth of their size: −10 and 10 become
    // −10.5 and 10.5.
    st.cL -= std::abs(st.cL) / 20;
    st.cH += std::abs(st.cH) / 20;
    Totali();
    double c = Scarto(st.obiettivo.glucidi, st.assegnato.glucidi);
    // Which slots cannot shrink: a slot full to its maximum still can, so the
    // growth's saturation marks are no guide here.
    std::array<bool, kSlotGiorno + 1> fermo{};
    auto fermi = [&] {
        return std::all_of(kSlotGlucidi.begin(), kSlotGlucidi.end(), [&](int s) { return fermo[static_cast<size_t>(s)]; });
    };
    // While carbohydrate is over its window, portions shrink one increment at a time, walking the
    // rotation backwards. The lower bound widens by another twentieth after each pass, until the
    // excess fits or every carbohydrate slot is fixed.
    while (c < st.cL) {
        if (fermi()) {
            ++st.contatori[2];
            return 2;
        }
        bool ridotto = false;
        for (size_t giri = 0; giri < kRotazione.size() && !ridotto; ++giri) {
            // The pointer moves back before each try, wrapping from 1 to the rotation size.
            st.puntatore = st.puntatore <= 1 ? static_cast<int>(kRotazione.size()) : st.puntatore - 1;
            const int slot = kRotazione[static_cast<size_t>(st.puntatore - 1)];
            const size_t i = static_cast<size_t>(slot);
            if (fermo[i])
                continue;
            ridotto = Riduci(oggi, st.saturo, slot);
            SlotPiano& sp = oggi.Slot(slot);
            // A slot that cannot lose a full increment is set to its minimum and marked fixed: 50
            // g with minimum 40 and increment 20 drops to 40.
            if (!ridotto) {
                fermo[i] = true;
                if (!sp.Vuoto())
                    sp.assegnati = sp.minimo;
            }
        }
        st.cL -= std::abs(st.cL) / 20;
        Totali();
        c = Scarto(st.obiettivo.glucidi, st.assegnato.glucidi);
    }
    // Returns 0 once carbohydrate is back within its lower bound, or 2 (with k[2] counted) when
    // nothing can shrink.
    return 0;
}

bool Pianificatore::Avvertimenti()
{
    Stato& st = *st_;
    auto& k = st.contatori;
    // With free meals no question is asked: any counter past 5 widens the tolerance by 1 below and
    // 2 above, and the run goes on.
    if (st.pastiLiberi > 0) {
        if (std::any_of(k.begin() + 1, k.end(), [](int v) { return v > 5; })) {
            st.Tm -= 1;
            st.Tp += 2;
        }
        return true;
    }
    // Questions come only when some counter passes 10 or Tp exceeds actTvl. Then each counter
    // above 5 whose value leaves 2 when divided by 4 (6, 10, 14, …) asks its own question.
    const bool oltre = std::any_of(k.begin() + 1, k.end(), [](int v) { return v > 10; }) || st.Tp > st.actTvl;
    if (!oltre)
        return true;
    Risposta ultima = Risposta::No;
    bool chiesto = false;
    for (int i = 1; i <= 5; ++i) {
        if (k[static_cast<size_t>(i)] <= 5 || k[static_cast<size_t>(i)] % 4 != 2)
            continue;
        std::string testo;
        if (i == 3) {
            testo = "In fase di elaborazione sta emergendo che il quantitativo di lipidi assegnato è insufficiente per le  "
                    "esigenze del piano alimentare.          \n"
                    "Si consiglia di eliminare o ridurre la quantità di uno o più alimenti ricchi di lipidi nella prima "
                    "colazione o negli eventuali pasti secondari (seconda colazione, merenda, bevande ed altri "
                    "alimenti).\n"
                    "Desidera interrompere l'elaborazione ?";
            // The fat counter is raised after its question, so the same value does not ask again
            // on the next call.
            ++k[3];
        } else {
            testo = std::string("In fase di elaborazione sta emergendo che il quantitativo \n") +
                    kRigaAvviso[static_cast<size_t>(i - 1)] +
                    "\n"
                    "esigenze del piano alimentare.          \n"
                    "Desidera interrompere l'elaborazione ?";
        }
        ultima = s_.avvisi.Mostra(testo, "Tavolario", Icona::Domanda, Pulsanti::SiNo);
        chiesto = true;
    }
    // Only the answer to the last question asked decides: Yes stops the run, and no question at
    // all means go on.
    return !(chiesto && ultima == Risposta::Si);
}

void Pianificatore::NuovoTentativo()
{
    Stato& st = *st_;
    // A new attempt restarts the rotation from its first entry and clears every saturation mark,
    // so all slots may grow again.
    st.puntatore = 0;
    st.turnoSecondo = 0;
    st.saturo.fill(false);
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // The foods correlated with the last attempt's courses go with them.
    oggi.correlati = {};
    ++oggi.tentativi;
}

bool Pianificatore::BilanciaGiorno()
{
    Stato& st = *st_;
    const StatoDieta& sd = s_.stato;
    for (;;) {
        // This attempt counter is shared with the protein loop below, so full retries and widening
        // rounds draw on one limit.
        if (++st.tentativiGiorno > opzioni_.tentativiMassimiGiorno) {
            Ferma(EsitoElaborazione::NonBilanciabile);
            return false;
        }
        av_.Aggiorna();
        if (av_.Fermato() || st.fermato) {
            Ferma(EsitoElaborazione::Fermata);
            return false;
        }
        NuovoTentativo();
        st.scambiFormaggio.fill(0);
        const auto& pasti = sd.PastiAbilitati[static_cast<size_t>(st.w - 1)];
        // Counts how many of lunch and dinner are switched off for the weekday (0, 1 or 2);
        // Finestre uses its fixed windows for them.
        st.pastiLiberi = (pasti[Pranzo] ? 0 : 1) + (pasti[Cena] ? 0 : 1);
        Obiettivi();
        if (!ScegliGiorno())
            return false;
        // The targets are recomputed after the choice so that they match the day as chosen.
        Obiettivi();
        const int azione = BilanciaGlucidi();
        // A stop during the phase loops back, where the check at the top ends the run as stopped.
        if (av_.Fermato() || st.fermato)
            continue;
        if (azione != 0) {
            const std::string iperGlu = Rifila(sd.CodiceAlimentoIperGlu);
            // The trimmed four-character code goes into the first free drink of the weekday, at
            // most once a day, after five rounds of protein excess or of carbohydrate that could
            // not grow. Its nutrients are copied from the archive, or 0 when the code is not
            // found.
            if (sd.AssegnaiperGlu == 1 && iperGlu.size() == 4 && !st.iperGluOggi &&
                (st.contatori[5] >= 5 || st.contatori[1] >= 5)) {
                auto& bevande = s_.altriPasti.liste[Bevande][static_cast<size_t>(st.w - 1)];
                for (auto& v : bevande) {
                    if (!v.codice.empty() && v.codice != "    ")
                        continue;
                    const auto* a = st.archivio.Trova(iperGlu);
                    v = {iperGlu, sd.GrammiIperGlu, a ? a->protidi : 0, a ? a->glucidi : 0, a ? a->lipidi : 0, true};
                    st.iperGluOggi = true;
                    break;
                }
            }
            if (!Avvertimenti()) {
                Ferma(EsitoElaborazione::Fermata);
                return false;
            }
            // The tolerance widens by a twelfth when Tp is under 7, else by an eighteenth: Tp 6
            // and Tm −6 become 6.5 and −6.5, and Tp 9 becomes 9.5.
            const double frazione = st.Tp < 7 ? 12.0 : 18.0;
            st.Tm += st.Tm / frazione;
            st.Tp += st.Tp / frazione;
            ApplicaLimiti();
            continue;
        }
        for (;;) {
            const int proteine = BilanciaProtidi();
            if (av_.Fermato() || st.fermato)
                break;
            if (proteine == 0) {
                GiornoPiano& oggi = s_.piano.Giorno(st.d);
                // The accepted windows and the condiment as balanced are stored with the day,
                // before any later top-up of the condiment.
                oggi.finestre = {st.Tm, st.Tp, st.pL, st.pH, st.cL, st.cH};
                oggi.condimentoBilanciato = oggi.Slot(10).assegnati;
                return true;
            }
            // Code 1 (protein over, or carbohydrate out of its window), 3 (fat over) or 4 (no
            // Secondo able to grow) chooses new Secondi, correlates their foods, recomputes the
            // targets and reduces carbohydrate; code 1 also reruns the carbohydrate phase.
            if (proteine == 1 || proteine == 3 || proteine == 4) {
                if (!ScegliSecondi())
                    return false;
                Correla();
                Obiettivi();
                RiduciGlucidi();
            }
            if (proteine == 1)
                BilanciaGlucidi();
            if (!Avvertimenti()) {
                Ferma(EsitoElaborazione::Fermata);
                return false;
            }
            // Each round widens the tolerance by a fourteenth and the protein window by 0.2 on
            // each side, and counts as an attempt.
            st.Tm += st.Tm / 14;
            st.Tp += st.Tp / 14;
            st.pL -= 0.2;
            st.pH += 0.2;
            ApplicaLimiti();
            if (++st.tentativiGiorno > opzioni_.tentativiMassimiGiorno) {
                Ferma(EsitoElaborazione::NonBilanciabile);
                return false;
            }
        }
    }
}

void Pianificatore::ChiudiGiorno()
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    Totali();
    SlotPiano& condimento = oggi.Slot(10);
    // Fat 3.1 g short, with a condiment of 99.9 g fat per 100 g: 3.103 rounds to 3 and is cut to
    // the even 2 g that are added.
    if (!condimento.Vuoto() && st.obiettivo.lipidi > st.assegnato.lipidi && condimento.lipidi > 0) {
        const double grammi = std::round(100 * (st.obiettivo.lipidi - st.assegnato.lipidi) / condimento.lipidi);
        condimento.assegnati += grammi - std::fmod(grammi, 2);
        // The extra increment seasons a lean day; it may not take the day's
        // fat past what the diet type tolerates.
        Totali();
        const double eccesso = st.assegnato.lipidi + condimento.incremento * condimento.lipidi / 100 - st.obiettivo.lipidi;
        // The extra increment is added only when the condiment is at most one increment above its
        // minimum, the count so far is at most 1 + N / 2, and the overshoot stays within limSup
        // per cent of the day's fat target.
        if (condimento.assegnati <= condimento.minimo + condimento.incremento &&
            st.incrementiCondimento <= 1 + st.N / 2 && eccesso <= st.obiettivoGiorno.Lipidi * st.limSup / 100) {
            condimento.assegnati += condimento.incremento;
            ++st.incrementiCondimento;
        }
    }
    Totali();
    // Calculated totals cover the whole day (lunch and dinner plus the other meals); assignable
    // totals are the targets plus the other meals; balanced totals are the day's own targets.
    oggi.protidiCalcolati = st.assegnato.protidi + st.altri.protidi;
    oggi.glucidiCalcolati = st.assegnato.glucidi + st.altri.glucidi;
    oggi.lipidiCalcolati = st.assegnato.lipidi + st.altri.lipidi;
    oggi.protidiAssegnabili = st.obiettivo.protidi + st.altri.protidi;
    oggi.glucidiAssegnabili = st.obiettivo.glucidi + st.altri.glucidi;
    oggi.lipidiAssegnabili = st.obiettivo.lipidi + st.altri.lipidi;
    oggi.protidiBilanciati = st.obiettivoGiorno.Protidi;
    oggi.glucidiBilanciati = st.obiettivoGiorno.Glucidi;
    oggi.lipidiBilanciati = st.obiettivoGiorno.Lipidi;
    // What lunch and dinner left short (positive) or over (negative), in grams, is kept for the
    // next Obiettivi, which passes it to ObiettiviPastiPrincipali.
    st.riporto = {st.obiettivo.protidi - st.assegnato.protidi, st.obiettivo.glucidi - st.assegnato.glucidi,
                  st.obiettivo.lipidi - st.assegnato.lipidi};

    auto& k = st.contatori;
    // Fat trouble alone zeroes the tolerance; otherwise it narrows by a quarter, so Tp 8 becomes
    // 6. ApplicaLimiti below then resets it to the limits when it lies inside them.
    if (k[1] < 5 && k[2] < 5 && k[3] > 5)
        st.Tm = st.Tp = 0;
    else
        st.Tp -= st.Tp / 4;
    // With free meals the slimming limits hold, whatever the diet type.
    const double limInf = st.limInf, limSup = st.limSup;
    if (st.pastiLiberi > 0) {
        st.limInf = s_.stato.LimInfDim;
        st.limSup = s_.stato.LimSupDim;
    }
    ApplicaLimiti();
    // The type's own limits are restored right away, so the slimming limits affect only this one
    // clamp.
    st.limInf = limInf;
    st.limSup = limSup;
    // Whatever the clamp set, the next day starts symmetric, with Tm the negative of Tp.
    st.Tm = -st.Tp;

    // The hyperglycaemic drink added today, matched by code and by the planner's own mark, moves
    // from the weekday's drink list into the day's first free addition, and the drink entry is
    // emptied.
    if (st.iperGluOggi) {
        auto& bevande = s_.altriPasti.liste[Bevande][static_cast<size_t>(st.w - 1)];
        for (auto& v : bevande) {
            if (!v.delPianificatore || v.codice != Rifila(s_.stato.CodiceAlimentoIperGlu))
                continue;
            for (auto& a : oggi.aggiunte) {
                if (a.codice.empty()) {
                    a = v;
                    break;
                }
            }
            v = {};
        }
        st.iperGluOggi = false;
    }
}

} // namespace alvora
