// Time of a whole elaboration as the dietitian waits for it: 40 days of the
// planner, portion refinement included, and the print table, for each of the
// typical patients of the planner's tests.
//
//   alvora_bench [--benchmark_filter=renale] [--benchmark_repetitions=5]
//   alvora_bench --tabella        one run per patient, the table of deviations from the targets
//   alvora_bench --senza-affinamento …   the balancing alone, for comparison
//
// The working store lives in a temporary copy of the application folder
// (TMPDIR decides where); AutoPlan and the patient's setup are not timed.
#include "core/app/Sessione.h"
#include "core/genio/PazientiTipici.h"
#include "core/output/DietaStampa.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace alvora {
namespace {

using prova::PazienteTipico;

bool affinamento = true;

void Elaborazione(benchmark::State& state, const PazienteTipico& paziente)
{
    prova::SedutaTipica seduta;
    if (const std::string errore = seduta.Prepara(paziente); !errore.empty()) {
        state.SkipWithError(("patient not ready: " + errore).c_str());
        return;
    }
    double ms = 0;
    long giorni = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const EsitoElaborazione esito = seduta.Elabora(prova::kGiorniTipici, paziente.seme, paziente.mese, affinamento);
        if (esito == EsitoElaborazione::Completata)
            CreaDietaStampa(seduta.s);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
        giorni += prova::kGiorniTipici;
        seduta.avvisi.messaggi.clear();
        if (esito != EsitoElaborazione::Completata) {
            state.SkipWithError("the elaboration did not complete");
            break;
        }
    }
    if (giorni > 0)
        state.counters["ms_giorno"] = ms / static_cast<double>(giorni);
}

// One run per patient and the table of how far the days land from the targets.
int Tabella()
{
    std::vector<prova::RigaScarti> righe;
    int falliti = 0;
    for (const PazienteTipico& p : prova::PazientiTipici()) {
        std::string errore;
        const prova::RigaScarti riga = prova::ElaboraPazienteTipico(p, affinamento, errore);
        if (errore.empty()) {
            righe.push_back(riga);
        } else {
            std::fprintf(stderr, "%s: %s\n", p.scheda.nome, errore.c_str());
            ++falliti;
        }
    }
    prova::StampaTabellaScarti(stdout, righe);
    return falliti == 0 ? 0 : 1;
}

} // namespace
} // namespace alvora

int main(int argc, char** argv)
{
    bool tabella = false;
    std::vector<char*> argomenti;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tabella") == 0)
            tabella = true;
        else if (std::strcmp(argv[i], "--senza-affinamento") == 0)
            alvora::affinamento = false;
        else
            argomenti.push_back(argv[i]);
    }
    if (tabella)
        return alvora::Tabella();
    int n = static_cast<int>(argomenti.size());
    for (const alvora::PazienteTipico& p : alvora::prova::PazientiTipici())
        benchmark::RegisterBenchmark((std::string("Elaborazione40/") + p.scheda.nome).c_str(), alvora::Elaborazione, p)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::Initialize(&n, argomenti.data());
    if (benchmark::ReportUnrecognizedArguments(n, argomenti.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
