/*
 * Runs the energy-needs computation and the gates of the diet-plan buttons over one Sessione,
 * whose form (modulo) and shared diet state (stato) every function here reads or writes.
 * CalcoloApporti checks the record, copies it into the state, computes reference values and then
 * needs, stores the rounded results and clears stale activity levels. VerificaApporti is the gate
 * a button passes first, and CondizionePulsante adds per-button limits on the age and weight the
 * gate has just copied. PreparaPianoAlimentare then hands the macronutrient grams to the planner.
 */
#include "core/patient/CalcoloApporti.h"

#include "core/app/Sessione.h"
#include "core/patient/Codici.h"
#include "core/patient/ControlloScheda.h"
#include "core/patient/Fabbisogni.h"
#include "core/patient/PatologiePaziente.h"
#include "core/patient/RecordPaziente.h"
#include "core/patient/Settimana.h"
#include "core/patient/ValoriRiferimento.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <string>

namespace alvora {

namespace {

// Packs the state for the reference-value formulas: male only when Sesso is exactly "M", and only
// the first letter of the structure text.
DatiAntropometrici Antropometria(const StatoDieta& s)
{
    return {s.Sesso == "M", s.Eta, s.Peso, s.Altezza, LetteraStruttura(s.StrutturaFisica), s.MetodoComposizione,
            s.FFM};
}

// Returned by VerificaApporti when the record passes but some macronutrient grams are still 0; it
// matches no field code, so nothing gets the focus.
constexpr int kNonCalcolati = 99;

} // namespace

int CalcoloApporti(Sessione& s)
{
    StatoDieta& st = s.stato;
    ModuloPaziente& m = s.modulo;
    // Cleared so that Fabbisogni rereads the form and takes the activity code from its text.
    st.UsaApportiGiornalieri = false;
    st.PatologieCambiate = false;
    // Only the first listed state sets the switch; a pregnancy listed second leaves it false here.
    m.CamBil = !m.Stati.empty() && (m.Stati.front() == "GRAVIDANZA" || m.Stati.front() == "ALLATTAMENTO");
    Ver_NumPatologie(s);
    const int codice = ControllaScheda(m);
    m.posso = codice == SchedaValida;
    // On a failing record the state has only had the flags above changed, and the code returned
    // names the field to focus.
    if (!m.posso) {
        s.avvisi.Mostra(MessaggioScheda(codice), "Impossibile eseguire calcolo bilanciamento", Icona::Nessuna,
                        Pulsanti::Ok);
        return codice;
    }

    LeggiModulo(m, st);
    const DatiAntropometrici d = Antropometria(st);
    // The reference values are written into the state before Fabbisogni reads it; FFMBasale keeps
    // the FFM as computed at this point.
    CalcolaValoriRiferimento(d, st);
    st.FFMBasale = st.FFM;
    Fabbisogni(st, m);
    VisualizzaDati(s);

    // The record keeps the values as the frames show them.
    m.Risultati.MetabolismoBasale = ArrotondaLontanoDaZero(st.MetabolismoBasale);
    m.Risultati.Bee = ArrotondaLontanoDaZero(st.Bee);
    m.Risultati.Bmi = ArrotondaLontanoDaZero(st.Bmi, 2);
    // Bee and Bmi in the state take their rounded values so later reads match the record;
    // MetabolismoBasale stays unrounded in the state.
    st.Bee = m.Risultati.Bee;
    st.Bmi = m.Risultati.Bmi;
    Inserisci_Dati(s);

    if (m.PesoDesiderabile.empty())
        m.PesoDesiderabile = "0";
    // Activity levels computed for the previous needs no longer apply, so their table rows go too
    // when a database is open.
    if (!st.TipoLafd.empty()) {
        st.TipoLafd.clear();
        if (s.lavoro)
            Passo("livelli di attività", [&] { s.lavoro->exec("DELETE FROM lafd"); });
    }
    st.AvvisaPiano = true;
    return SchedaValida;
}

int VerificaApporti(Sessione& s, PulsanteGate pulsante)
{
    StatoDieta& st = s.stato;
    ModuloPaziente& m = s.modulo;
    // The record is checked before the fields are copied, but the copy below happens whatever the
    // check returns.
    int codice = ControllaScheda(m);
    st.Eta = static_cast<int>(ArrotondaPari(ValoreCampo(m.Eta)));
    st.Peso = static_cast<float>(ValoreCampo(m.Peso));
    st.Sesso = m.Sesso;
    st.Nome = Rifila(m.Nome);
    st.Altezza = static_cast<float>(ValoreCampo(m.Altezza));
    if (!m.PesoDesiderabile.empty())
        st.PesoObiettivo = ValoreCampo(m.PesoDesiderabile);
    st.CodiceTipoDieta = CodiceTipoDietaDaTesto(m.TipoDieta);
    LeggiModulo(m, st); // the trimmed structure
    // Example: a valid record whose needs were never computed has GrammiProtidi 0, so the code
    // becomes 99 and the message reads "Apporti Energetici non calcolati".
    if (codice == SchedaValida && (st.GrammiProtidi == 0 || st.GrammiGlucidi == 0 || st.GrammiLipidi == 0))
        codice = kNonCalcolati;
    if (codice != SchedaValida) {
        s.avvisi.Mostra(codice == kNonCalcolati ? std::string_view("Apporti Energetici non calcolati")
                                                : MessaggioScheda(codice),
                        "Impossibile L.A.F.D.-Sport", Icona::Attenzione, Pulsanti::Ok);
        return codice;
    }
    const OpzioniModulo& o = m.Opzioni;
    st.VisualWeight = o.VisualWeight ? 'S' : 'N';
    st.DietaFastHard = o.DietaFastHard ? 'S' : 'N';
    st.DietaFastSoft = o.DietaFastSoft ? 'S' : 'N';
    st.DietaEconomica = o.DietaEconomica ? 'S' : 'N';
    st.RegimiSpecDiet = o.RegimiSpeciali ? 'S' : 'N';
    // The close button skips the unsaved-change test; any other button refused here returns 1 so
    // the focus goes to the name.
    if (pulsante != PulsanteGate::Chiusura && Chk_UgualeBil(s)) {
        const std::string seconda = pulsante == PulsanteGate::Lafd
                                        ? "Ricalcolare gli apporti energetici prima di effettuare L.A.F.D.-SPORT."
                                        : "Ricalcolare gli apporti energetici per proseguire.";
        s.avvisi.Mostra("Alcuni dati sono stati modificati. " + seconda, "Piano dietetico modificato",
                        Icona::Attenzione, Pulsanti::Ok);
        return CampoNome;
    }
    Inserisci_Dati(s);
    return SchedaValida;
}

bool CondizionePulsante(Sessione& s, PulsanteGate pulsante)
{
    const StatoDieta& st = s.stato;
    if (pulsante == PulsanteGate::Lafd) {
        const std::string fine = "dall'intervallo di validità delle formule quì utilizzate.";
        // Example: age 60 or weight 105 refuses the activity-level button.
        if (st.Eta < 18 || st.Eta > 59) {
            s.avvisi.Mostra("Il valore dell'età del paziente è fuori " + fine, "Attenzione!!!", Icona::Informazione,
                            Pulsanti::Ok);
            return false;
        }
        if (st.Peso > 104) {
            s.avvisi.Mostra("Il valore del peso del paziente è fuori " + fine, "Attenzione!!!", Icona::Informazione,
                            Pulsanti::Ok);
            return false;
        }
    }
    if (pulsante == PulsanteGate::StudioPesiIdeali && st.Eta < 3) {
        s.avvisi.Mostra("Impossibile selezionare lo Studio dei Pesi Ideali per persone con età inferiore a 3 anni",
                        "Attenzione", Icona::Attenzione, Pulsanti::Ok);
        return false;
    }
    return true;
}

void PreparaPianoAlimentare(Sessione& s)
{
    StatoDieta& st = s.stato;
    st.FlagFisiologia = CalcolaFlagFisiologia(st);
    st.ProtidiGenio = st.GrammiProtidi;
    st.GlucidiGenio = st.GrammiGlucidi;
    st.LipidiGenio = st.GrammiLipidi;
}

} // namespace alvora
