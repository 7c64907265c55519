/*
 * Sets up typical patients, runs each one through set-up and a multi-day elaboration, and measures
 * how far each day lands from its weekday targets. Prepara comes first: it fills in the record,
 * exclusions, the other meals entered through the editor, any correlation and free meals, then the
 * week pattern. Elabora then runs the planner and gives each day its reason. Riga reads the result
 * through ScartiGiorno, which combines AltriPasti and PastiPrincipali. TotaleScarti weights the
 * per-patient means by scored days, StampaTabellaScarti prints all rows, and ElaboraPazienteTipico
 * chains the whole sequence on a fresh session.
 */
#include "core/genio/PazientiTipici.h"

#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/Motivo.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avanzamento.h"

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <cmath>

namespace alvora::prova {

// Breakfast and two snacks carry about a third of the day's carbohydrate:
// rusks, bread, biscuits or cereals with milk or yogurt, jam, honey or sugar,
// fresh fruit of the month and juice, more of them as the energy grows.
const std::vector<PazienteTipico>& PazientiTipici()
{
    // Built once on first call and then shared by every caller. Each seme is distinct and becomes
    // the planner's seed in ElaboraPazienteTipico. The meal entries pair a food code with grams.
    static const std::vector<PazienteTipico> pazienti{
        {.scheda = {.nome = "donna_dimagrante_1300",
                    .sesso = "F", .eta = "45", .peso = "78", .altezza = "162", .attivita = "Sedentaria",
                    .dieta = "DIMAGRANTE"},
         .kcalMin = 1200, .kcalMax = 1500, .mese = 1,
         .colazione = {{"LT14", 200}, {"PN04", 30}, {"SP18", 20}},
         .secondaColazione = {{"LT19", 125}},
         .merenda = {{"FF01", 150}},
         .seme = 11},
        {.scheda = {.nome = "uomo_dimagrante_2000",
                    .sesso = "M", .eta = "42", .peso = "98", .altezza = "178", .attivita = "Leggera",
                    .dieta = "DIMAGRANTE"},
         .kcalMin = 1800, .kcalMax = 2200, .mese = 10,
         .colazione = {{"LT01", 250}, {"PN04", 40}, {"SP18", 25}, {"SP02", 5}},
         .secondaColazione = {{"FF02", 150}},
         .merenda = {{"SF06", 200}, {"DO06", 20}},
         .seme = 12},
        {.scheda = {.nome = "donna_mantenimento_1900",
                    .sesso = "F", .eta = "32", .peso = "58", .altezza = "165", .attivita = "Leggera",
                    .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
         .kcalMin = 1700, .kcalMax = 2100, .mese = 12,
         .colazione = {{"LT01", 200}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}},
         .merenda = {{"SF03", 200}, {"DO06", 30}},
         .seme = 13},
        {.scheda = {.nome = "uomo_dopo_dimagrante_2600",
                    .sesso = "M", .eta = "36", .peso = "76", .altezza = "180", .attivita = "Moderata",
                    .dieta = "MANTENIMENTO DOPO DIMAGRANTE"},
         .kcalMin = 2400, .kcalMax = 2800, .mese = 6,
         .colazione = {{"LT01", 250}, {"PN04", 50}, {"SP18", 30}, {"SP02", 10}},
         .secondaColazione = {{"LT17", 125}, {"FF04", 150}},
         .merenda = {{"SF06", 200}, {"DO06", 40}},
         .seme = 14},
        {.scheda = {.nome = "uomo_attivo_3000",
                    .sesso = "M", .eta = "30", .peso = "77", .altezza = "182", .attivita = "Moderata",
                    .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
         .kcalMin = 2800, .kcalMax = 3100, .mese = 8,
         .colazione = {{"LT01", 250}, {"PN04", 60}, {"SP18", 40}, {"SP02", 10}},
         .secondaColazione = {{"SF07", 200}, {"FF04", 150}, {"DO06", 30}},
         .merenda = {{"SF06", 250}, {"PN06", 30}, {"SP03", 20}, {"DO06", 30}},
         .seme = 15},
        {.scheda = {.nome = "donna_ingrassante_2000",
                    .sesso = "F", .eta = "24", .peso = "47", .altezza = "165", .attivita = "Leggera",
                    .dieta = "INGRASSANTE"},
         .kcalMin = 1800, .kcalMax = 2200, .mese = 4,
         .colazione = {{"LT01", 150}, {"PN04", 40}, {"SP18", 30}, {"SP03", 15}},
         .secondaColazione = {{"SF07", 200}, {"DO06", 30}},
         .merenda = {{"SF06", 200}, {"FF04", 150}},
         .seme = 20},
        // Little milk: protein and phosphorus go to the main meals; no bread
        // but the protein-free one, so tea and biscuits.
        {.scheda = {.nome = "donna_renale_1800",
                    .sesso = "F", .eta = "67", .peso = "62", .altezza = "160", .attivita = "Leggera",
                    .dieta = "MANTENIMENTO SENZA DIMAGRANTE",
                    .patologie = {{"INSUFFICIENZA RENALE", "H"}}, .creatinina = 2.0},
         .kcalMin = 1600, .kcalMax = 2000, .mese = 3,
         .colazione = {{"BV25", 200}, {"DO06", 30}, {"SP18", 30}, {"SP02", 10}},
         .merenda = {{"SF02", 200}, {"FF01", 150}},
         .pane = "PN35",
         .seme = 16},
        // Gluten-free: rice cakes instead of rusks.
        {.scheda = {.nome = "donna_celiaca_1900",
                    .sesso = "F", .eta = "28", .peso = "56", .altezza = "163", .attivita = "Leggera",
                    .dieta = "MANTENIMENTO SENZA DIMAGRANTE",
                    .patologie = {{"CELIACHIA", ""}}},
         .kcalMin = 1700, .kcalMax = 2100, .mese = 2,
         .colazione = {{"LT01", 200}, {"PN06", 30}, {"SP18", 25}, {"SP02", 10}},
         .secondaColazione = {{"FF01", 150}},
         .merenda = {{"LT17", 125}, {"SF09", 150}},
         .esclusioni = {"CF19", "CC07", "PF08", "FL29"}, // offal, liver paté, squid, pecorino
         .pane = "PN30",
         .seme = 17},
        {.scheda = {.nome = "uomo_pasti_liberi_2600",
                    .sesso = "M", .eta = "51", .peso = "82", .altezza = "175", .attivita = "Leggera",
                    .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
         .kcalMin = 2400, .kcalMax = 2800, .mese = 3,
         .colazione = {{"LT01", 250}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}},
         .secondaColazione = {{"FF01", 150}},
         .merenda = {{"SF06", 200}, {"DO06", 40}},
         .pastiLiberi = true,
         .seme = 18},
        {.scheda = {.nome = "donna_correlazione_1800",
                    .sesso = "F", .eta = "56", .peso = "64", .altezza = "160", .attivita = "Sedentaria",
                    .dieta = "MANTENIMENTO DOPO DIMAGRANTE"},
         .kcalMin = 1600, .kcalMax = 2000, .mese = 11,
         .colazione = {{"LT01", 200}, {"PN04", 30}, {"SP18", 20}, {"SP02", 5}},
         .merenda = {{"LT19", 125}, {"FF02", 150}},
         .correlazione = true,
         .seme = 19},
        // An elderly woman slimming: small breakfast, citrus of the season.
        {.scheda = {.nome = "anziana_dimagrante_1200",
                    .sesso = "F", .eta = "72", .peso = "70", .altezza = "155", .attivita = "Sedentaria",
                    .dieta = "DIMAGRANTE"},
         .kcalMin = 1100, .kcalMax = 1350, .mese = 12,
         .colazione = {{"LT14", 200}, {"PN04", 25}, {"SP18", 15}},
         .secondaColazione = {{"FF13", 150}},
         .merenda = {{"LT20", 125}},
         .seme = 21},
        // A heavy worker slimming.
        {.scheda = {.nome = "uomo_dimagrante_pesante_2700",
                    .sesso = "M", .eta = "40", .peso = "105", .altezza = "185", .attivita = "Pesante",
                    .dieta = "DIMAGRANTE"},
         .kcalMin = 2400, .kcalMax = 3000, .mese = 11,
         .colazione = {{"LT01", 250}, {"PN04", 50}, {"SP18", 30}, {"SP02", 5}},
         .secondaColazione = {{"FF21", 200}, {"PN04", 30}},
         .merenda = {{"LT19", 125}, {"FF18", 150}, {"DO06", 30}},
         .seme = 22},
        {.scheda = {.nome = "donna_pesante_2100",
                    .sesso = "F", .eta = "30", .peso = "63", .altezza = "170", .attivita = "Pesante",
                    .dieta = "MANTENIMENTO DOPO DIMAGRANTE"},
         .kcalMin = 1900, .kcalMax = 2400, .mese = 9,
         .colazione = {{"LT01", 250}, {"PN04", 40}, {"SP18", 25}, {"SP02", 5}},
         .secondaColazione = {{"FF14", 150}},
         .merenda = {{"LT19", 125}, {"FF41", 150}},
         .seme = 23},
        // Large needs: the snacks are juice, fruit, cake and honey, little
        // protein, so that lunch and dinner can hold their carbohydrate.
        {.scheda = {.nome = "uomo_pesante_3600",
                    .sesso = "M", .eta = "35", .peso = "84", .altezza = "182", .attivita = "Pesante",
                    .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
         .kcalMin = 3400, .kcalMax = 3900, .mese = 7,
         .colazione = {{"LT01", 200}, {"DO06", 50}, {"SP03", 25}, {"SF06", 200}},
         .secondaColazione = {{"PN01", 60}, {"SP18", 30}, {"FF34", 200}, {"SF07", 200}},
         .merenda = {{"SF05", 250}, {"DO03", 50}, {"FF04", 150}, {"SP02", 10}},
         .seme = 24},
        {.scheda = {.nome = "uomo_ingrassante_3000",
                    .sesso = "M", .eta = "28", .peso = "62", .altezza = "180", .attivita = "Moderata",
                    .dieta = "INGRASSANTE"},
         .kcalMin = 2700, .kcalMax = 3400, .mese = 10,
         .colazione = {{"LT01", 150}, {"CL05", 60}, {"SP03", 30}, {"FF04", 150}, {"SF06", 200}},
         .secondaColazione = {{"FF41", 200}, {"DO03", 50}, {"SF07", 250}},
         .merenda = {{"SF05", 250}, {"DO24", 80}, {"SP18", 30}},
         .seme = 25},
        {.scheda = {.nome = "atleta_4000",
                    .sesso = "M", .eta = "26", .peso = "92", .altezza = "190", .attivita = "Pesante",
                    .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
         .kcalMin = 3800, .kcalMax = 4300, .mese = 5,
         .colazione = {{"LT01", 200}, {"CL05", 60}, {"FF04", 150}, {"SP03", 30}, {"SF06", 200}, {"SP02", 10}},
         .secondaColazione = {{"DO24", 80}, {"SP14", 30}, {"SF07", 250}, {"FF01", 150}, {"SP02", 10}},
         .merenda = {{"FF16", 200}, {"DO01", 50}, {"SF09", 250}, {"SP03", 20}},
         .seme = 26},
    };
    return pazienti;
}

// Signed per cent of valore above obiettivo. Example: 110 against 100 gives +10, and 90 gives -10.
// A zero target gives 0 instead of dividing by zero.
double Percento(double valore, double obiettivo)
{
    return obiettivo == 0 ? 0 : 100 * (valore - obiettivo) / obiettivo;
}

namespace {

// Short diet label for the table. Any name other than the three matched here, INGRASSANTE
// included, falls through to "ING".
const char* SiglaDieta(const std::string& dieta)
{
    if (dieta == "DIMAGRANTE")
        return "DIM";
    if (dieta == "MANTENIMENTO DOPO DIMAGRANTE")
        return "MAN1";
    if (dieta == "MANTENIMENTO SENZA DIMAGRANTE")
        return "MAN2";
    return "ING";
}

// Share as a per cent, 0 when tutto is 0. Example: 30 of 40 days gives 75.
double Quota(int parte, int tutto)
{
    return tutto == 0 ? 0 : 100.0 * parte / tutto;
}

} // namespace

SedutaTipica::SedutaTipica()
{
    // A fixed "today", so nothing computed from the current date changes between runs.
    s.oggi = [] { return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{9}}; };
    // Settings are loaded before the nutrient archive is read from the reference database.
    CaricaImpostazioni(s);
    archivio.Carica(*s.riferimento);
}

// Returns CompilaPaziente's result, but PreparaPianoAlimentare runs even when that result is
// non-zero.
int SedutaTipica::Paziente(const SchedaPaziente& p)
{
    const int esito = CompilaPaziente(s, p);
    PreparaPianoAlimentare(s);
    return esito;
}

std::string SedutaTipica::Prepara(const PazienteTipico& p)
{
    // A failed needs computation stops set-up before exclusions or meals are touched.
    if (Paziente(p.scheda) != 0)
        return "needs not computed";
    prova::InserisciEsclusioni(s, p.esclusioni);
    // Walks the three other meals, pairing each meal's id with the patient's list for it.
    for (const auto& [pasto, voci] : {std::pair{int{Colazione}, &p.colazione}, std::pair{int{SecondaColazioneAP}, &p.secondaColazione},
                                      std::pair{int{MerendaAP}, &p.merenda}}) {
        EditorAltroPasto editor;
        editor.pasto = pasto;
        // Foods go through the editor one row at a time, as a dietitian would enter them. The
        // first refusal ends set-up with the food, the meal title and the latest warning, if any.
        for (size_t r = 0; r < voci->size(); ++r)
            if (InserisciAlimento(s, editor, static_cast<int>(r), (*voci)[r].codice) != EsitoRiga::Accettata)
                return std::string("the editor refuses ") + (*voci)[r].codice + " in " + TitoloAltroPasto(pasto) +
                       (avvisi.messaggi.empty() ? "" : ": " + avvisi.messaggi.back().testo);
        // Once every row is accepted, the same list is stored for all seven weekdays, 0 to 6.
        for (int g = 0; g < 7; ++g)
            Inserisci(g, pasto, *voci);
    }
    // Adds one correlation row: PA00 pasta with FL14 grated parmesan, quantity 10.
    if (p.correlazione)
        s.lavoro->exec("INSERT INTO correlazione (CodicePrincipale, DescrPrincipale, CodiceAssociato, DescrAssociato, "
                       "Quantita) VALUES ('PA00', 'PASTA', 'FL14', 'Formaggio parmigiano grattugiato', '10')");
    // Weekday rows 5 and 6 lose dinner and lunch respectively. ScartiGiorno then skips those days.
    if (p.pastiLiberi) {
        s.stato.PastiAbilitati[5][Cena] = false;
        s.stato.PastiAbilitati[6][Pranzo] = false;
    }
    // Earlier editor warnings are cleared, so the check below sees only what AutoPlan said.
    avvisi.messaggi.clear();
    Avanzamento av;
    if (!AutoPlan(s, true, &av))
        return "no week pattern";
    // The dietitian has followed the pattern's advice on the other meals.
    if (avvisi.messaggi.empty() || avvisi.messaggi.back().testo.find("Ricordi che") == std::string::npos)
        return "the pattern advises: " + (avvisi.messaggi.empty() ? std::string() : avvisi.messaggi.back().testo);
    avvisi.messaggi.clear();
    return {};
}

// Runs the planner with the given seed, month and refinement flag. Every plan day then gets its
// reason from MotivoGiorno, with codes passed through unchanged, whether or not the elaboration
// completed.
EsitoElaborazione SedutaTipica::Elabora(int giorni, unsigned seme, int mese, bool affinamento)
{
    Avanzamento av;
    OpzioniElaborazione o;
    o.seme = seme;
    o.mese = mese;
    o.affinamento = affinamento;
    const EsitoElaborazione esito = Pianificatore(s, av, o).Elabora(giorni);
    // Each day's reason, as the print table gives it (the builder itself would
    // consume the day's addition lists these checks still read).
    for (int d = 1; d <= s.piano.N; ++d)
        s.piano.Giorno(d).motivo =
            MotivoGiorno(s, archivio, s.piano.Giorno(d), d, [](const std::string& codice) { return codice; });
    return esito;
}

TotaliMacro SedutaTipica::PastiPrincipali(const GiornoPiano& g, bool condimentoServito) const
{
    TotaliMacro t;
    // Covers every slot of the day. Empty slots add nothing.
    for (int slot = 1; slot <= kSlotGiorno; ++slot) {
        const SlotPiano& sp = g.Slot(slot);
        if (sp.Vuoto())
            continue;
        // Slot 10 is the condiment. Unless the served amount is wanted, the balanced grams replace
        // the assigned ones. Example: 15 g assigned and 10 g balanced gives 10 g when
        // condimentoServito is false.
        const double grammi = slot == 10 && !condimentoServito ? g.condimentoBilanciato : sp.assegnati;
        // Each slot is costed with its own stored figures, not those looked up again by code.
        t += archivio.Contributo(sp.codice, grammi, sp.protidi, sp.glucidi, sp.lipidi);
    }
    return t;
}

TotaliMacro SedutaTipica::AltriPasti(const GiornoPiano& g, int w) const
{
    // The weekday's three lists with the day's correlated foods, then the planner's additions for
    // that day.
    TotaliMacro t = TotaliAltriPasti(s, archivio, w, &g.correlati);
    t += TotaliLista(archivio, g.aggiunte);
    return t;
}

// w is 1-based and indexes the weekday rows as w - 1. A day whose lunch or dinner is disabled has
// no score, because the patient eats it freely. Otherwise the whole day is compared with the
// weekday targets, condiment as served.
std::optional<std::array<double, 3>> SedutaTipica::ScartiGiorno(int d) const
{
    const int w = GiornoSettimana(d);
    const auto& abilitati = s.stato.PastiAbilitati[static_cast<size_t>(w - 1)];
    if (!abilitati[Pranzo] || !abilitati[Cena])
        return std::nullopt;
    const GiornoPiano& g = s.piano.Giorno(d);
    TotaliMacro giorno = AltriPasti(g, w);
    giorno += PastiPrincipali(g, true);
    const ApportoGiorno& obiettivo = s.stato.ApportiGiornalieri[static_cast<size_t>(w - 1)];
    return std::array<double, 3>{Percento(giorno.protidi, obiettivo.Protidi),
                                 Percento(giorno.glucidi, obiettivo.Glucidi),
                                 Percento(giorno.lipidi, obiettivo.Lipidi)};
}

// The header fields come straight from the patient's record and the session's total calories.
RigaScarti SedutaTipica::Riga(const PazienteTipico& p) const
{
    RigaScarti r{.nome = p.scheda.nome, .dieta = SiglaDieta(p.scheda.dieta), .attivita = p.scheda.attivita,
                 .mese = p.mese, .kcal = s.stato.CalorieTotali};
    double glucidiAltri = 0, glucidi = 0;
    // quotaGlucidiAltri compares the carbohydrate of the three weekly lists with the sum of the
    // seven weekday targets. Correlated foods and planner additions are not counted here. Example:
    // 700 g against 2100 g gives 33.3.
    for (int w = 1; w <= 7; ++w) {
        for (int pasto : {int{Colazione}, int{SecondaColazioneAP}, int{MerendaAP}})
            glucidiAltri += TotaliLista(archivio, s.altriPasti.liste[static_cast<size_t>(pasto)][static_cast<size_t>(w - 1)]).glucidi;
        glucidi += s.stato.ApportiGiornalieri[static_cast<size_t>(w - 1)].Glucidi;
    }
    r.quotaGlucidiAltri = glucidi == 0 ? 0 : 100 * glucidiAltri / glucidi;
    // Every plan day adds to the attempts, refinements and reasons. Only days with both main meals
    // add to giorni, the deviation sums and the within-5 % counts.
    for (int d = 1; d <= s.piano.N; ++d) {
        const GiornoPiano& g = s.piano.Giorno(d);
        ++r.giorniElaborati;
        r.tentativi += g.tentativi;
        r.affinati += g.affinato ? 1 : 0;
        r.conMotivo += g.motivo.empty() ? 0 : 1;
        const auto scarti = ScartiGiorno(d);
        if (!scarti)
            continue;
        ++r.giorni;
        for (size_t k = 0; k < 3; ++k) {
            r.scartoMedio[k] += (*scarti)[k];
            // The bound is inclusive, so a deviation of exactly 5 % counts as within.
            r.entroCinque[k] += std::abs((*scarti)[k]) <= 5 ? 1 : 0;
        }
    }
    // The sums become means over scored days, or 0 when there were none.
    for (double& v : r.scartoMedio)
        v = r.giorni == 0 ? 0 : v / r.giorni;
    return r;
}

// Each row's mean is weighted by its scored days. Example: +2 over 30 days and -4 over 10 days
// gives (60 - 40) / 40 = +0.5. The per-patient fields such as kcal and mese stay at their
// defaults.
RigaScarti TotaleScarti(const std::vector<RigaScarti>& righe)
{
    RigaScarti t;
    t.nome = "totale";
    for (const RigaScarti& r : righe) {
        for (size_t k = 0; k < 3; ++k) {
            t.scartoMedio[k] += r.scartoMedio[k] * r.giorni;
            t.entroCinque[k] += r.entroCinque[k];
        }
        t.giorni += r.giorni;
        t.tentativi += r.tentativi;
        t.giorniElaborati += r.giorniElaborati;
        t.affinati += r.affinati;
        t.conMotivo += r.conMotivo;
    }
    for (double& v : t.scartoMedio)
        v = t.giorni == 0 ? 0 : v / t.giorni;
    return t;
}

// Prints a header, one line per patient, then the overall row from TotaleScarti, then a legend for
// the abbreviated columns.
void StampaTabellaScarti(std::FILE* out, const std::vector<RigaScarti>& righe)
{
    std::fprintf(out, "\nScarti dei giorni dagli apporti bilanciati\n");
    std::fprintf(out, "%-29s %5s %-4s %-10s %4s %5s %4s | %6s %6s %6s | %5s %5s %5s | %5s %4s %4s\n", "paziente",
                 "kcal", "dieta", "attivita", "mese", "Galt%", "gg", "P med%", "G med%", "L med%", "P±5%", "G±5%",
                 "L±5%", "tent.", "aff.", "mot.");
    const auto riga = [out](const RigaScarti& r, bool totale) {
        if (totale)
            std::fprintf(out, "%-29s %5s %-4s %-10s %4s %5s %4d |", r.nome.c_str(), "", "", "", "", "", r.giorni);
        else
            std::fprintf(out, "%-29s %5.0f %-4s %-10s %4d %5.1f %4d |", r.nome.c_str(), r.kcal, r.dieta.c_str(),
                         r.attivita.c_str(), r.mese, r.quotaGlucidiAltri, r.giorni);
        // The last three columns are mean attempts per elaborated day (0 when none), refined days
        // and days with a reason.
        std::fprintf(out, " %+6.1f %+6.1f %+6.1f | %5.1f %5.1f %5.1f | %5.2f %4d %4d\n", r.scartoMedio[0],
                     r.scartoMedio[1], r.scartoMedio[2], Quota(r.entroCinque[0], r.giorni),
                     Quota(r.entroCinque[1], r.giorni), Quota(r.entroCinque[2], r.giorni),
                     r.giorniElaborati == 0 ? 0.0 : static_cast<double>(r.tentativi) / r.giorniElaborati, r.affinati,
                     r.conMotivo);
    };
    for (const RigaScarti& r : righe)
        riga(r, false);
    riga(TotaleScarti(righe), true);
    std::fprintf(out, "(med%%: scarto medio con segno; ±5%%: quota di giorni entro il 5 %%; Galt%%: glucidi della "
                      "settimana in colazione e spuntini; gg: giorni con pranzo e cena)\n");
    // The table is flushed right away, so it is not left waiting in the stream's buffer.
    std::fflush(out);
}

// Each call uses a fresh session, so no patient's state carries over to the next.
RigaScarti ElaboraPazienteTipico(const PazienteTipico& p, bool affinamento, std::string& errore)
{
    SedutaTipica seduta;
    errore = seduta.Prepara(p);
    // A failed set-up or elaboration returns a default row with an empty nome, and the cause in
    // errore.
    if (!errore.empty())
        return {};
    // Runs for kGiorniTipici days with the patient's own seed and month. Any outcome other than
    // Completata counts as failure.
    if (seduta.Elabora(kGiorniTipici, p.seme, p.mese, affinamento) != EsitoElaborazione::Completata) {
        errore = "the elaboration did not complete";
        return {};
    }
    return seduta.Riga(p);
}

} // namespace alvora::prova
