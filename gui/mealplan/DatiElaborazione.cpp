/*
 * Fills a DspGrd with the planner's state for its current day. First come the ten slot rows with
 * minimum, assigned, maximum, step and macros. Then come macro totals for the other meals, the
 * target, the assigned amount and their gram and percent differences, followed by three limit rows
 * and five counters. Row titles build up in titoli in row order and are set at the end.
 */
#include "gui/mealplan/DatiElaborazione.h"

#include "core/app/Sessione.h"
#include "core/genio/StatoPianificatore.h"
#include "core/ui/Formati.h"
#include "gui/ui/DspGrd.h"

#include <QStringList>

namespace alvora {

namespace {

// Titles of the day slots in slot order; slot n uses index n-1.
const char* const kSlot[kSlotGiorno] = {"Primo Pranzo", "Secondo Pranzo", "Contorno Pranzo", "Frutta Pranzo",
                                        "Primo Cena",   "Secondo Cena",   "Contorno Cena",   "Frutta Cena",
                                        "Pane",         "Condimento"};

struct RigaDatiAltroPasto {
    const char* titolo;
    int pasto;
};
// The other meals shown as totals; pasto is their index into s.altriPasti.liste.
constexpr RigaDatiAltroPasto kAltri[] = {{"Colazione->", Colazione},
                                     {"2° Colazione->", SecondaColazioneAP},
                                     {"Merenda->", MerendaAP},
                                     {"Bevande->", Bevande}};

QString Numero(double v)
{
    return QString::fromStdString(Formatta(v, "#0.0"));
}

double Percento(double obiettivo, double assegnato)
{
    // Signed percent gap from the target, giving 0 when the target is 0 so there is no division by
    // zero. Example: target 80 and assigned 92 give 100*12/80 = 15.
    return obiettivo == 0 ? 0 : 100 * (assegnato - obiettivo) / obiettivo;
}

} // namespace

void MostraDatiElaborazione(DspGrd& display, Pianificatore& pianificatore, const Sessione& s)
{
    const Pianificatore::Stato& st = pianificatore.stato();
    // Nothing is shown while the planner has no current day (d below 1).
    if (st.d < 1)
        return;
    const GiornoPiano& oggi = s.piano.Giorno(st.d);
    display.ImpostaDimensioni(0, 8);
    display.ImpostaIntestazioni(
        {"Alimento", "Qtà Min", "Qtà Assegn.", "Qtà Max", "Incremento", "Protidi", "Glucidi", "Lipidi"});
    QStringList titoli;
    int r = 0;
    for (int slot = 1; slot <= kSlotGiorno; ++slot, ++r) {
        const SlotPiano& sp = oggi.Slot(slot);
        titoli << kSlot[slot - 1];
        display.ImpostaCella(r, 0, QString::fromStdString(sp.codice));
        const double valori[] = {sp.minimo, sp.assegnati, sp.massimo, sp.incremento, sp.protidi, sp.glucidi, sp.lipidi};
        for (int c = 0; c < 7; ++c)
            display.ImpostaCella(r, c + 1, Numero(valori[c]));
    }
    const auto totali = [&](int riga, const char* titolo, const TotaliMacro& t) {
        titoli << titolo;
        display.ImpostaCella(riga, 5, Numero(t.protidi));
        display.ImpostaCella(riga, 6, Numero(t.glucidi));
        display.ImpostaCella(riga, 7, Numero(t.lipidi));
    };
    for (const RigaDatiAltroPasto& a : kAltri)
        totali(r++, a.titolo,
               TotaliLista(st.archivio, s.altriPasti.liste[static_cast<size_t>(a.pasto)][static_cast<size_t>(st.w - 1)]));
    totali(r++, "Assegnabili->", st.obiettivo);
    totali(r++, "Assegnati->", st.assegnato);
    totali(r++, "Diff.Grammi->",
           {st.assegnato.protidi - st.obiettivo.protidi, st.assegnato.glucidi - st.obiettivo.glucidi,
            st.assegnato.lipidi - st.obiettivo.lipidi});
    totali(r++, "Diff.Perc.->",
           {Percento(st.obiettivo.protidi, st.assegnato.protidi), Percento(st.obiettivo.glucidi, st.assegnato.glucidi),
            Percento(st.obiettivo.lipidi, st.assegnato.lipidi)});

    // Limit rows fill only column 1 with the low bound and column 3 with the high one, under "Qtà
    // Min" and "Qtà Max".
    const auto finestra = [&](const char* titolo, double basso, double alto) {
        titoli << titolo;
        display.ImpostaCella(r, 1, Numero(basso));
        display.ImpostaCella(r, 3, Numero(alto));
        ++r;
    };
    finestra("Limiti", st.Tm, st.Tp);
    finestra("Lim.Protidi", st.pL, st.pH);
    finestra("Lim.Glucidi", st.cL, st.cH);
    // Counters 1 to 5 are read from contatori by k, so entry 0 is not shown. Each count sits in
    // column 1.
    for (int k = 1; k <= 5; ++k, ++r) {
        titoli << QString("Probl.Calc(%1)->").arg(k);
        display.ImpostaCella(r, 1, QString::number(st.contatori[static_cast<size_t>(k)]));
    }
    display.ImpostaIntestazioniRighe(titoli);
}

} // namespace alvora
