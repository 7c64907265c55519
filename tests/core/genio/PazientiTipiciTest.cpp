// Typical patients through a whole 40-day elaboration: every day must close
// inside the windows it was accepted with, and the days must stay close to
// the weekday targets on average. Then two single days that pin down how the
// protein phase keeps its windows and lets new Secondi grow.
#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/Nutrienti.h"
#include "core/genio/Pianificatore.h"
#include "core/genio/Scelta.h"
#include "core/mealplan/AltriPasti.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace alvora {
namespace {

using prova::Pasto;

// A patient as a dietitian would set her up: record, other meals composed
// for her energy, and what makes her case particular.
struct PazienteTipico {
    prova::SchedaPaziente scheda;
    double kcalMin, kcalMax; // the band of daily energy the case stands for
    Pasto colazione{}, secondaColazione{}, merenda{};
    std::vector<const char*> esclusioni{};
    bool pastiLiberi = false;  // Saturday dinner and Sunday lunch left free
    bool correlazione = false; // pasta always served with grated parmesan
    const char* pane = nullptr; // the bread a pathology imposes
    unsigned seme = 1;
};

void PrintTo(const PazienteTipico& p, std::ostream* os)
{
    *os << p.scheda.nome;
}

// Breakfasts rich in carbohydrate and snacks of juice, biscuits and fruit,
// sized to the energy; larger needs get more sugar, honey and juice, as the
// automatic pattern advises when the main meals would be left too much.
const std::vector<PazienteTipico> kPazienti{
    {.scheda = {.nome = "donna_dimagrante_1300",
                .sesso = "F", .eta = "45", .peso = "78", .altezza = "162", .attivita = "Sedentaria",
                .dieta = "DIMAGRANTE"},
     .kcalMin = 1200, .kcalMax = 1500,
     .colazione = {{"LT14", 200}, {"PN04", 30}, {"SP18", 20}},
     .secondaColazione = {{"LT19", 125}},
     .merenda = {{"FF01", 150}},
     .seme = 11},
    {.scheda = {.nome = "uomo_dimagrante_2000",
                .sesso = "M", .eta = "42", .peso = "98", .altezza = "178", .attivita = "Leggera",
                .dieta = "DIMAGRANTE"},
     .kcalMin = 1800, .kcalMax = 2200,
     .colazione = {{"LT01", 250}, {"PN04", 40}, {"SP18", 25}, {"SP02", 5}},
     .secondaColazione = {{"FF02", 150}},
     .merenda = {{"SF06", 200}, {"DO06", 20}},
     .seme = 12},
    {.scheda = {.nome = "donna_mantenimento_1900",
                .sesso = "F", .eta = "32", .peso = "58", .altezza = "165", .attivita = "Leggera",
                .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
     .kcalMin = 1700, .kcalMax = 2100,
     .colazione = {{"LT01", 200}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}},
     .merenda = {{"SF03", 200}, {"DO06", 30}},
     .seme = 13},
    {.scheda = {.nome = "uomo_dopo_dimagrante_2600",
                .sesso = "M", .eta = "36", .peso = "76", .altezza = "180", .attivita = "Moderata",
                .dieta = "MANTENIMENTO DOPO DIMAGRANTE"},
     .kcalMin = 2400, .kcalMax = 2800,
     .colazione = {{"LT01", 250}, {"PN04", 50}, {"SP18", 30}, {"SP02", 10}},
     .secondaColazione = {{"LT17", 125}, {"FF04", 150}},
     .merenda = {{"SF06", 200}, {"DO06", 40}},
     .seme = 14},
    {.scheda = {.nome = "uomo_attivo_3000",
                .sesso = "M", .eta = "30", .peso = "77", .altezza = "182", .attivita = "Moderata",
                .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
     .kcalMin = 2800, .kcalMax = 3100,
     .colazione = {{"LT01", 250}, {"PN04", 60}, {"SP18", 40}, {"SP02", 10}},
     .secondaColazione = {{"SF07", 200}, {"FF04", 150}, {"DO06", 30}},
     .merenda = {{"SF06", 250}, {"PN06", 30}, {"SP03", 20}, {"DO06", 30}},
     .seme = 15},
    {.scheda = {.nome = "donna_ingrassante_2000",
                .sesso = "F", .eta = "24", .peso = "47", .altezza = "165", .attivita = "Leggera",
                .dieta = "INGRASSANTE"},
     .kcalMin = 1800, .kcalMax = 2200,
     .colazione = {{"LT01", 150}, {"PN04", 40}, {"SP18", 30}, {"SP03", 15}},
     .secondaColazione = {{"SF07", 200}, {"DO06", 30}},
     .merenda = {{"SF06", 200}, {"FF04", 150}},
     .seme = 20},
    // Little milk: protein and phosphorus go to the main meals.
    {.scheda = {.nome = "donna_renale_1800",
                .sesso = "F", .eta = "67", .peso = "62", .altezza = "160", .attivita = "Leggera",
                .dieta = "MANTENIMENTO SENZA DIMAGRANTE",
                .patologie = {{"INSUFFICIENZA RENALE", "H"}}, .creatinina = 2.0},
     .kcalMin = 1600, .kcalMax = 2000,
     .colazione = {{"BV25", 200}, {"PN06", 30}, {"SP18", 30}, {"SP02", 10}},
     .merenda = {{"SF02", 200}, {"FF01", 150}},
     .pane = "PN35",
     .seme = 16},
    // Gluten-free: rice cakes instead of rusks.
    {.scheda = {.nome = "donna_celiaca_1900",
                .sesso = "F", .eta = "28", .peso = "56", .altezza = "163", .attivita = "Leggera",
                .dieta = "MANTENIMENTO SENZA DIMAGRANTE",
                .patologie = {{"CELIACHIA", ""}}},
     .kcalMin = 1700, .kcalMax = 2100,
     .colazione = {{"LT01", 200}, {"PN06", 30}, {"SP18", 25}, {"SP02", 10}},
     .secondaColazione = {{"FF01", 150}},
     .merenda = {{"LT17", 125}, {"SF09", 150}},
     .esclusioni = {"CF19", "CC07", "PF08", "FL29"}, // offal, liver paté, squid, pecorino
     .pane = "PN30",
     .seme = 17},
    {.scheda = {.nome = "uomo_pasti_liberi_2600",
                .sesso = "M", .eta = "51", .peso = "82", .altezza = "175", .attivita = "Leggera",
                .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
     .kcalMin = 2400, .kcalMax = 2800,
     .colazione = {{"LT01", 250}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}},
     .secondaColazione = {{"FF01", 150}},
     .merenda = {{"SF06", 200}, {"DO06", 40}},
     .pastiLiberi = true,
     .seme = 18},
    {.scheda = {.nome = "donna_correlazione_1800",
                .sesso = "F", .eta = "56", .peso = "64", .altezza = "160", .attivita = "Sedentaria",
                .dieta = "MANTENIMENTO DOPO DIMAGRANTE"},
     .kcalMin = 1600, .kcalMax = 2000,
     .colazione = {{"LT01", 200}, {"PN04", 30}, {"SP18", 20}, {"SP02", 5}},
     .merenda = {{"LT19", 125}, {"FF02", 150}},
     .correlazione = true,
     .seme = 19},
};

constexpr int kGiorni = 40;

using prova::AvvisiSenzaUtente;

double Percento(double valore, double obiettivo)
{
    return obiettivo == 0 ? 0 : 100 * (valore - obiettivo) / obiettivo;
}

// A session with the settings of a new installation and a patient's needs.
class Seduta : public prova::SessioneProva<AvvisiSenzaUtente> {
protected:
    Seduta()
    {
        s.oggi = [] { return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{9}}; };
        CaricaImpostazioni(s);
        archivio.Carica(*s.riferimento);
    }

    // 0 when the needs were computed.
    int Paziente(const prova::SchedaPaziente& p)
    {
        const int esito = prova::CompilaPaziente(s, p);
        PreparaPianoAlimentare(s);
        return esito;
    }

    void Inserisci(int giorno, int pasto, const Pasto& voci) { prova::InserisciPasto(s, giorno, pasto, voci); }

    EsitoElaborazione Elabora(int giorni, unsigned seme)
    {
        Avanzamento av;
        OpzioniElaborazione o;
        o.seme = seme;
        o.mese = 3;
        o.affinamento = affinamento;
        return Pianificatore(s, av, o).Elabora(giorni);
    }

    // Lunch, dinner, bread and condiment, with the condiment as balanced or as served.
    TotaliMacro PastiPrincipali(const GiornoPiano& g, bool condimentoServito) const
    {
        TotaliMacro t;
        for (int slot = 1; slot <= kSlotGiorno; ++slot) {
            const SlotPiano& sp = g.Slot(slot);
            if (sp.Vuoto())
                continue;
            const double grammi = slot == 10 && !condimentoServito ? g.condimentoBilanciato : sp.assegnati;
            t += archivio.Contributo(sp.codice, grammi, sp.protidi, sp.glucidi, sp.lipidi);
        }
        return t;
    }

    // The other meals of a day as the patient eats them: the weekday's lists,
    // the correlated foods and what the planner added.
    TotaliMacro AltriPasti(const GiornoPiano& g, int w) const
    {
        TotaliMacro t = TotaliAltriPasti(s, archivio, w, &g.correlati);
        t += TotaliLista(archivio, g.aggiunte);
        return t;
    }

    // How far lunch and dinner are from what they were given to provide, as
    // the planner reads it: per cent, positive when below the target.
    std::array<double, 3> Scarti(const GiornoPiano& g, int w) const
    {
        const TotaliMacro altri = AltriPasti(g, w), pasti = PastiPrincipali(g, false);
        return {-Percento(pasti.protidi, g.protidiAssegnabili - altri.protidi),
                -Percento(pasti.glucidi, g.glucidiAssegnabili - altri.glucidi),
                -Percento(pasti.lipidi, g.lipidiAssegnabili - altri.lipidi)};
    }

    ArchivioNutrienti archivio;
    bool affinamento = true;
};

// What a patient's run came to, for the table printed at the end.
struct Cifre {
    double kcal = 0;
    std::array<double, 3> scartoMedio{}; // mean |deviation| of the whole day's P, G, L, per cent
    int giornoPeggiore = 0;
    char macroPeggiore = ' ';
    double scartoPeggiore = 0;
    double tentativiMedi = 0;
    int tentativiMassimi = 0;
    int domande = 0; // questions the planner asked
};

class PazientiTipici : public Seduta, public ::testing::TestWithParam<PazienteTipico> {
protected:
    static std::map<std::string, Cifre>& Tabella()
    {
        static std::map<std::string, Cifre> tabella;
        return tabella;
    }

    static void TearDownTestSuite()
    {
        std::printf("\n%-26s %5s | %5s %5s %5s | %-15s | %5s %4s %4s\n", "paziente", "kcal", "|P|%", "|G|%", "|L|%",
                    "giorno peggiore", "tent.", "max", "dom.");
        for (const auto& [nome, c] : Tabella())
            std::printf("%-26s %5.0f | %5.1f %5.1f %5.1f | d%-2d %c %+6.1f %%   | %5.2f %4d %4d\n", nome.c_str(), c.kcal,
                        c.scartoMedio[0], c.scartoMedio[1], c.scartoMedio[2], c.giornoPeggiore, c.macroPeggiore,
                        c.scartoPeggiore, c.tentativiMedi, c.tentativiMassimi, c.domande);
    }

    void Prepara(const PazienteTipico& p)
    {
        ASSERT_EQ(Paziente(p.scheda), 0);
        for (int g = 0; g < 7; ++g) {
            Inserisci(g, Colazione, p.colazione);
            Inserisci(g, SecondaColazioneAP, p.secondaColazione);
            Inserisci(g, MerendaAP, p.merenda);
        }
        prova::InserisciEsclusioni(s, p.esclusioni);
        if (p.correlazione)
            s.lavoro->exec("INSERT INTO correlazione (CodicePrincipale, DescrPrincipale, CodiceAssociato, DescrAssociato, "
                           "Quantita) VALUES ('PA00', 'PASTA', 'FL14', 'Formaggio parmigiano grattugiato', '10')");
        if (p.pastiLiberi) {
            s.stato.PastiAbilitati[5][Cena] = false;
            s.stato.PastiAbilitati[6][Pranzo] = false;
        }
        Avanzamento av;
        ASSERT_TRUE(AutoPlan(s, true, &av));
        // The dietitian has followed the pattern's advice on the other meals.
        ASSERT_FALSE(avvisi.messaggi.empty());
        EXPECT_NE(avvisi.messaggi.back().testo.find("Ricordi che"), std::string::npos) << avvisi.messaggi.back().testo;
        avvisi.messaggi.clear();
    }
};

TEST_P(PazientiTipici, QuarantaGiorniNelleFinestre)
{
    const PazienteTipico& p = GetParam();
    Prepara(p);
    if (HasFatalFailure())
        return;
    Cifre cifre;
    cifre.kcal = s.stato.CalorieTotali;
    EXPECT_GE(cifre.kcal, p.kcalMin);
    EXPECT_LE(cifre.kcal, p.kcalMax);
    // A breakfast within the editor's own bounds: 10–27 % of the day.
    for (int w = 1; w <= 7; ++w) {
        const size_t i = static_cast<size_t>(w - 1);
        const double quota = 100 * Energia(TotaliLista(archivio, s.altriPasti.liste[Colazione][i])) /
                             s.stato.ApportiGiornalieri[i].Calorie;
        EXPECT_GE(quota, 10) << "weekday " << w;
        EXPECT_LE(quota, 27) << "weekday " << w;
    }

    ASSERT_EQ(Elabora(kGiorni, p.seme), EsitoElaborazione::Completata)
        << (avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo);

    int giorniPieni = 0, tentativi = 0, correlati = 0;
    constexpr double eps = 1e-9;
    for (int d = 1; d <= kGiorni; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        const int w = GiornoSettimana(d);
        const GiornoPiano& g = s.piano.Giorno(d);
        tentativi += g.tentativi;
        cifre.tentativiMassimi = std::max(cifre.tentativiMassimi, g.tentativi);

        // What makes the case particular shows in the plan.
        for (const SlotPiano& sp : g.slot)
            for (const char* escluso : p.esclusioni)
                EXPECT_NE(sp.codice, escluso);
        if (p.pane) {
            EXPECT_EQ(g.Slot(9).codice, p.pane);
        }
        correlati += static_cast<int>(std::count_if(g.correlati.begin(), g.correlati.end(),
                                                    [](const VoceAltroPasto& v) { return v.codice == "FL14"; }));

        // Inside the windows the day was accepted with; fat only may not pass its target.
        const auto& f = g.finestre;
        const auto [sp, sg, sl] = Scarti(g, w);
        EXPECT_GT(sp, f.pL - eps);
        EXPECT_LT(sp, f.pH + eps);
        EXPECT_GT(sg, f.cL - eps);
        EXPECT_LT(sg, f.cH + eps);
        EXPECT_GE(sl, f.Tm - eps);

        // The whole day as served against the weekday's targets; a day with a
        // free meal is whatever the patient eats.
        const auto& abilitati = s.stato.PastiAbilitati[static_cast<size_t>(w - 1)];
        if (!abilitati[Pranzo] || !abilitati[Cena])
            continue;
        TotaliMacro giorno = AltriPasti(g, w);
        giorno += PastiPrincipali(g, true);
        const ApportoGiorno& obiettivo = s.stato.ApportiGiornalieri[static_cast<size_t>(w - 1)];
        const std::array<double, 3> scarti{Percento(giorno.protidi, obiettivo.Protidi),
                                           Percento(giorno.glucidi, obiettivo.Glucidi),
                                           Percento(giorno.lipidi, obiettivo.Lipidi)};
        for (size_t k = 0; k < 3; ++k) {
            cifre.scartoMedio[k] += std::abs(scarti[k]);
            if (std::abs(scarti[k]) > std::abs(cifre.scartoPeggiore)) {
                cifre.scartoPeggiore = scarti[k];
                cifre.giornoPeggiore = d;
                cifre.macroPeggiore = "PGL"[k];
            }
        }
        ++giorniPieni;
    }
    if (p.correlazione) {
        EXPECT_GT(correlati, 0) << "no pasta in 40 days";
    }
    ASSERT_GT(giorniPieni, 0);
    for (double& v : cifre.scartoMedio)
        v /= giorniPieni;
    cifre.tentativiMedi = static_cast<double>(tentativi) / kGiorni;
    cifre.domande = avvisi.Domande();
    EXPECT_LT(cifre.scartoMedio[0], 10) << "protein";
    EXPECT_LT(cifre.scartoMedio[1], 10) << "carbohydrate";
    EXPECT_LT(cifre.scartoMedio[2], 10) << "fat";
    Tabella()[p.scheda.nome] = cifre;
}

std::string NomeCaso(const ::testing::TestParamInfo<PazienteTipico>& caso)
{
    return caso.param.scheda.nome;
}

INSTANTIATE_TEST_SUITE_P(Tabella, PazientiTipici, ::testing::ValuesIn(kPazienti), NomeCaso);

// One Monday under control: water for breakfast, no bread, no condiment,
// every course "NO" unless a test fixes it, and targets set by hand.
class GiornoControllato : public Seduta, public ::testing::Test {
protected:
    GiornoControllato()
    {
        affinamento = false; // these days pin the balancing's own steps
        EXPECT_EQ(Paziente({.nome = "controllo", .sesso = "F", .eta = "35", .peso = "60", .altezza = "165",
                            .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE"}),
                  0);
        for (int g = 0; g < 7; ++g)
            Inserisci(g, Colazione, {{"BV04", 200}});
        s.stato.DietaSenzaPane = 'S';
        s.stato.CodiceCondimento.clear();
        for (int i = 0; i < kCelleGriglia; ++i)
            s.griglia.celle[static_cast<size_t>(i)].testo = "NO";
    }
    // A Monday course fixed to a food with the cell's own limits.
    void Fissa(int slot, const char* codice, double minimo, double massimo, double incremento)
    {
        CellaPiano& c = s.griglia.celle[static_cast<size_t>(CellaSlot(slot, 1))];
        c.testo = codice;
        c.minimo = minimo;
        c.massimo = massimo;
        c.incremento = incremento;
    }
    TotaliMacro Porzione(const char* codice, double grammi) const { return archivio.Contributo(codice, grammi); }
    void Obiettivi(double p, double g, double l) { s.stato.ApportiGiornalieri[0] = {p, g, l, 0}; }
};

// The carbohydrate phase may accept carbohydrate 0.6 points past its window;
// the protein phase must keep that margin and not recompute the window from
// the tolerances, or it would take back what was accepted.
TEST_F(GiornoControllato, MargineDeiGlucidiRestaNellaFaseProteica)
{
    Fissa(1, "PA01", 80, 80, 0);
    const TotaliMacro pasta = Porzione("PA01", 80);
    ASSERT_GT(pasta.glucidi, 0);
    // 4.7 % more carbohydrate than the target: past −4.4, inside −5.0.
    Obiettivi(pasta.protidi, pasta.glucidi / 1.047, pasta.lipidi);
    ASSERT_EQ(Elabora(1, 1), EsitoElaborazione::Completata);

    const GiornoPiano& g = s.piano.Giorno(1);
    const auto [sp, sg, sl] = Scarti(g, 1);
    EXPECT_NEAR(sg, -4.7, 1e-6);
    EXPECT_NEAR(g.finestre.cL, s.stato.LimInfMan2 * 1.1 - 0.6, 1e-9);
    EXPECT_GT(sg, g.finestre.cL);
    EXPECT_EQ(g.finestre.Tp, s.stato.LimSupMan2) << "the day needed no wider window";
    EXPECT_EQ(g.tentativi, 1);
}

// Secondi that ran out of room are chosen again and the new ones start at
// their minimum: they must be able to grow again.
TEST_F(GiornoControllato, SecondiNuoviPossonoCrescere)
{
    Fissa(2, "CF01", 80, 100, 10);
    Fissa(6, "PF01", 80, 100, 10);
    const double pieni = Porzione("CF01", 100).protidi + Porzione("PF01", 100).protidi;
    // Both at their maximum still leave a tenth of the protein short.
    Obiettivi(pieni / 0.9, 0, 0);
    ASSERT_EQ(Elabora(1, 1), EsitoElaborazione::Completata);

    const GiornoPiano& g = s.piano.Giorno(1);
    EXPECT_EQ(g.Slot(2).assegnati, 100);
    EXPECT_EQ(g.Slot(6).assegnati, 100);
    EXPECT_NEAR(Scarti(g, 1)[0], 10, 1e-6);
}

} // namespace
} // namespace alvora
