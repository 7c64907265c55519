/*
 * Runs the automatic proposal of the week's plan for a session. After the family-diet refusal and
 * the consent check, it feeds a GenioDeiPlans with each weekday's protein budget and
 * carbohydrate-to-protein ratio for lunch and dinner. It then rebuilds the available foods for
 * today's month and lets the planner check the plan. When the check succeeds, the proposed courses
 * are copied into the session grid and advice chosen from the planner's two flags is shown.
 * Progress goes to an optional Avanzamento through a small wrapper that accepts a null pointer.
 */
#include "core/genio/AutoPlan.h"

#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/Disponibili.h"
#include "core/genio/GenioDeiPlans.h"
#include "core/genio/Nutrienti.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"


#include <initializer_list>

namespace alvora {

namespace {

constexpr const char* kTitolo = "Tavolario";
constexpr const char* kDietaFamiliare =
    "Impossibile modificare il piano alimentare quando è attiva l'opzione operativa 'Dieta familiare'!";
constexpr const char* kDomanda =
    "Gli apporti disponibili per l'elaborazione sono cambiati. Elaborare in modo automatico il piano alimentare?"
    "\r\n\r\n"
    "Se sceglie 'NO' ricordi che può effettuare la scelta automatica in"
    " qualunque momento cliccando sul tasto 'Genio' posto sulla barra in alto";
constexpr const char* kElaborato = "Il piano alimentare è stato elaborato.";
constexpr const char* kPastiSecondari =
    "Si consiglia di assegnare la prima colazione e gli eventuali pasti secondari (seconda colazione, merenda, "
    "bevande ed altri alimenti) in linea con gli apporti energetici della dieta.";
constexpr const char* kPiuGlucidi =
    "E' opportuno, pertanto, assegnare uno o più alimenti ricchi di glucidi (es. succo di frutta, fette biscottate, "
    "crackers, biscotti, mermellata, miele, zucchero ecc.) e di rielaborare il piano alimentare selezionando la "
    "funzione Genio.";
constexpr const char* kMenoProtidi =
    "E' opportuno, pertanto, eliminare o ridurre la quantità di uno o più alimenti ricchi di proteine ed inserire o "
    "aumentare la quantità di uno o più alimenti ad alto contenuto di glucidi semplici (es. succo di frutta, frutta "
    "fresca, mermellata, zucchero ecc.); una volta effettuate le modifiche, rielaborare il piano alimentare "
    "selezionando la funzione Genio.";
constexpr const char* kRicalcolo = "Ricordi che se effettuerà modifiche alla colazione,seconda colazione ecc. potrà "
                                   "ricalcolare il piano in modo automatico premendo il tasto 'GENIO'";

// Puts CR LF between entries but not after the last, so an empty entry such as the "" in
// {kElaborato, "", …} yields a blank line.
std::string Righe(std::initializer_list<const char*> righe)
{
    std::string testo;
    bool prima = true;
    for (const char* riga : righe) {
        if (!prima)
            testo += "\r\n";
        testo += riga;
        prima = false;
    }
    return testo;
}

// Progress reporting that works with or without a window: with a null Avanzamento each call only
// keeps the running percentage.
class Progresso {
public:
    explicit Progresso(Avanzamento* a) : a_(a)
    {
        if (a_) {
            a_->Passo(kTestoSceltaAutomatica);
            a_->Percentuale(0);
            a_->Aggiorna();
        }
    }
    void Avanza(int punti)
    {
        // Points from each phase add up here (8 per day for budgets, 16 for available foods, 3 per
        // day for writing); nothing caps the sum.
        percento_ += punti;
        if (a_) {
            a_->Percentuale(percento_);
            a_->Aggiorna();
        }
    }

private:
    Avanzamento* a_;
    int percento_ = 0;
};

} // namespace

bool AutoPlan(Sessione& s, bool modoAutomatico, Avanzamento* avanzamento, bool* concluso)
{
    // Cleared first so that the refusals below report an analysis that did not run.
    if (concluso)
        *concluso = false;
    if (s.stato.DietaFamiliare != 0) {
        s.avvisi.Mostra(kDietaFamiliare, kTitolo, Icona::Informazione, Pulsanti::Ok);
        return false;
    }
    // Automatic mode needs the GenioAttivo setting and asks nothing; the manual path goes on only
    // after an explicit Yes.
    if (modoAutomatico ? !GenioAttivo(s)
                       : s.avvisi.Mostra(kDomanda, kTitolo, Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
        return false;

    Progresso progresso(avanzamento);
    GenioDeiPlans genio(s);
    ArchivioNutrienti archivio;
    if (s.riferimento)
        archivio.Carica(*s.riferimento);
    for (int giorno = 0; giorno < GenioDeiPlans::kGiorni; ++giorno) {
        const TotaliMacro budget = BudgetPastiPrincipali(s, archivio, giorno + 1);
        genio.Protidi(giorno, budget.protidi);
        // The ratio is not set when the protein budget is zero, which avoids a division by zero.
        if (budget.protidi != 0)
            genio.GlucidiSuProtidi(giorno, budget.glucidi / budget.protidi);
        progresso.Avanza(8);
    }

    // Today's month, converted through unsigned to 1–12, is what CostruisciDisponibili receives.
    CostruisciDisponibili(s, static_cast<int>(static_cast<unsigned>(s.oggi().month())));
    progresso.Avanza(16);

    bool consiglioGlucidi = false, consiglioProtidi = false;
    // ControllaPiano sets the two advice flags; when both are set, the carbohydrate advice below
    // wins over the protein advice.
    const bool riuscito = genio.ControllaPiano(consiglioGlucidi, consiglioProtidi);
    if (riuscito) {
        for (int giorno = 0; giorno < GenioDeiPlans::kGiorni; ++giorno) {
            for (int slot = 0; slot < GenioDeiPlans::kSlot; ++slot) {
                // Cells are stored in rows of seven days, one row per slot, so day 2 of slot 3 is
                // cell 2 + 7 × 3 = 23.
                CellaPiano& cella = s.griglia.celle[static_cast<size_t>(giorno + 7 * slot)];
                cella.testo = genio.Pasto(giorno, slot);
                // The previous text is made equal to the new text and the limits and flags are
                // reset, so each written cell starts with no portion grid.
                cella.precedente = cella.testo;
                cella.minimo = cella.massimo = cella.incremento = 0;
                cella.invertita = cella.sconsigliata = false;
            }
            progresso.Avanza(3);
        }
    }
    // The window is closed and concluso is set whether or not the check succeeded; only the two
    // refusals above leave the analysis unfinished.
    if (avanzamento)
        avanzamento->Fine();
    if (concluso)
        *concluso = true;
    if (!riuscito)
        return false;

    std::string consiglio;
    if (consiglioGlucidi)
        consiglio = Righe({kElaborato, "", kPastiSecondari, kPiuGlucidi});
    else if (consiglioProtidi)
        consiglio = Righe({kElaborato, "", kPastiSecondari, kMenoProtidi});
    else
        consiglio = Righe({kElaborato, "", kRicalcolo});
    s.avvisi.Mostra(consiglio, kTitolo, Icona::Informazione, Pulsanti::Ok);
    return true;
}

TotaliMacro BudgetPastiPrincipali(Sessione& s, const ArchivioNutrienti& archivio, int giornoSettimana)
{
    // Each of the kAltriPasti other meals of the weekday is loaded into the working store at
    // 0-based index giornoSettimana − 1 before they are totalled, so the weekday must be 1–7.
    for (int pasto = 0; pasto < kAltriPasti; ++pasto)
        CaricaPastoGiorno(s, giornoSettimana - 1, pasto);
    // No carry-over: the pattern is for the week, not for one day after another.
    return ObiettiviPastiPrincipali(s.stato.ApportiGiornalieri[static_cast<size_t>(giornoSettimana - 1)],
                                    TotaliAltriPasti(s, archivio, giornoSettimana), {});
}

std::string TestoBudgetGiorno(int giornoSettimana, const TotaliMacro& b)
{
    const auto numero = [](double v) { return Formatta(v, "#0.0"); };
    // A zero denominator prints the ratio as 0 instead of dividing; every value is shown to one
    // decimal.
    const auto rapporto = [&](double a, double c) { return numero(c == 0 ? 0 : a / c); };
    return "Giorno " + std::to_string(giornoSettimana) + " --- Glucidi: " + numero(b.glucidi) +
           "       Protidi: " + numero(b.protidi) + "       Lipidi: " + numero(b.lipidi) +
           "   ---   G/P : " + rapporto(b.glucidi, b.protidi) + "    G/L : " + rapporto(b.glucidi, b.lipidi) +
           "    P/L : " + rapporto(b.protidi, b.lipidi);
}

} // namespace alvora
