// Time of a whole elaboration as the dietitian waits for it: 40 days of the
// planner and the print table, for a few representative patients.
//
//   alvora_bench [--benchmark_filter=renale] [--benchmark_repetitions=5]
//
// The working store lives in a temporary copy of the application folder
// (TMPDIR decides where); AutoPlan and the patient's setup are not timed.
#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/Pianificatore.h"
#include "core/mealplan/AltriPasti.h"
#include "core/output/DietaStampa.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace alvora {
namespace {

constexpr int kGiorni = 40;

struct Caso {
    prova::SchedaPaziente paziente;
    prova::Pasto colazione{}, merenda{};
    std::vector<const char*> esclusioni{};
    bool pastiLiberi = false; // Saturday dinner and Sunday lunch
};

const std::vector<Caso> kCasi{
    {.paziente = {.nome = "senza_patologie", .sesso = "F", .eta = "32", .peso = "58", .altezza = "165",
                  .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
     .colazione = {{"LT01", 200}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}},
     .merenda = {{"SF03", 200}, {"DO06", 30}}},
    {.paziente = {.nome = "renale", .sesso = "F", .eta = "67", .peso = "62", .altezza = "160",
                  .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE",
                  .patologie = {{"INSUFFICIENZA RENALE", "H"}}, .creatinina = 2.0},
     .colazione = {{"BV25", 200}, {"PN06", 30}, {"SP18", 30}, {"SP02", 10}},
     .merenda = {{"SF02", 200}, {"FF01", 150}}},
    {.paziente = {.nome = "celiaca_con_esclusioni", .sesso = "F", .eta = "28", .peso = "56", .altezza = "163",
                  .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE",
                  .patologie = {{"CELIACHIA", ""}}},
     .colazione = {{"LT01", 200}, {"PN06", 30}, {"SP18", 25}, {"SP02", 10}},
     .merenda = {{"LT17", 125}, {"SF09", 150}},
     .esclusioni = {"CF19", "CC07", "PF08", "FL29"}},
    {.paziente = {.nome = "pasti_liberi", .sesso = "M", .eta = "51", .peso = "82", .altezza = "175",
                  .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE"},
     .colazione = {{"LT01", 250}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}},
     .merenda = {{"SF06", 200}, {"DO06", 40}},
     .pastiLiberi = true},
};

// Nobody at the keyboard: the planner's questions are answered No (go on).
class SenzaUtente : public Avvisi {
public:
    Risposta Mostra(std::string_view, std::string_view, Icona, Pulsanti pulsanti) override
    {
        return pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Ok;
    }
    void Segnale() override {}
};

// A patient ready to elaborate: needs computed, other meals, week pattern.
class Banco : private prova::SessioneProva<SenzaUtente> {
public:
    explicit Banco(const Caso& c)
    {
        CaricaImpostazioni(s);
        if (prova::CompilaPaziente(s, c.paziente) != 0)
            return;
        PreparaPianoAlimentare(s);
        for (int g = 0; g < 7; ++g) {
            prova::InserisciPasto(s, g, Colazione, c.colazione);
            prova::InserisciPasto(s, g, MerendaAP, c.merenda);
        }
        prova::InserisciEsclusioni(s, c.esclusioni);
        if (c.pastiLiberi) {
            s.stato.PastiAbilitati[5][Cena] = false;
            s.stato.PastiAbilitati[6][Pranzo] = false;
        }
        Avanzamento av;
        pronto = AutoPlan(s, true, &av);
    }

    EsitoElaborazione Elabora()
    {
        Avanzamento av;
        OpzioniElaborazione o;
        o.seme = 7;
        o.mese = 3;
        const EsitoElaborazione esito = Pianificatore(s, av, o).Elabora(kGiorni);
        if (esito == EsitoElaborazione::Completata)
            CreaDietaStampa(s, &av);
        return esito;
    }

    bool pronto = false;
};

void Elaborazione(benchmark::State& state, const Caso& caso)
{
    Banco banco(caso);
    if (!banco.pronto) {
        state.SkipWithError("patient not ready: needs or week pattern failed");
        return;
    }
    double ms = 0;
    long giorni = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const EsitoElaborazione esito = banco.Elabora();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
        giorni += kGiorni;
        if (esito != EsitoElaborazione::Completata) {
            state.SkipWithError("the elaboration did not complete");
            break;
        }
    }
    if (giorni > 0)
        state.counters["ms_giorno"] = ms / static_cast<double>(giorni);
}

} // namespace
} // namespace alvora

int main(int argc, char** argv)
{
    for (const alvora::Caso& caso : alvora::kCasi)
        benchmark::RegisterBenchmark((std::string("Elaborazione40/") + caso.paziente.nome).c_str(),
                                     alvora::Elaborazione, caso)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
