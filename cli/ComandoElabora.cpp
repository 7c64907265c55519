/*
 * Runs a whole diet elaboration without a user. It reads a diet JSON from standard input, loads
 * the patient, computes the needs and fills the meal plan. With --genio it first lets AutoPlan
 * propose the week, then runs the Pianificatore for the requested days and builds the print table.
 * AvvisiSenzaUtente answers every question No. Output is either a JSON report per day, with
 * targets, achieved macros and elapsed milliseconds, or a day-by-day listing in household
 * measures. --store also exports the diet as a .SLV file.
 */
#include "Comandi.h"
#include "JsonDieta.h"
#include "JsonPaziente.h"
#include "SessioneCli.h"

#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Impostazioni.h"
#include "core/app/IstanzaUnica.h"
#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/Nutrienti.h"
#include "core/genio/Pianificatore.h"
#include "core/output/DietaStampa.h"
#include "core/output/MisureCasalinghe.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

namespace {

// Nobody can answer a question in a headless run: No lets the planner go on
// and refuses an input food the checks advise against.
class AvvisiSenzaUtente : public AvvisiRegistrati {
public:
    // For Yes/No questions the answer is set before delegating to the base class, which records
    // the message. Other button sets pass through unchanged.
    Risposta Mostra(std::string_view testo, std::string_view titolo, Icona icona, Pulsanti pulsanti) override
    {
        if (pulsanti == Pulsanti::SiNo || pulsanti == Pulsanti::SiNoAnnulla)
            Rispondi(Risposta::No);
        return AvvisiRegistrati::Mostra(testo, titolo, icona, pulsanti);
    }
};

// Adds nothing to Avanzamento; it only gives the planner a concrete progress object.
class AvanzamentoSilenzioso : public Avanzamento {};

// Days and slot positions start at 1. Empty slots are skipped, so positions can have gaps.
// CalorieBilanciate is rounded with ArrotondaPari and made an integer, while caloriecalcolate
// comes from the same Energia formula unrounded.
json Piano(const Sessione& s)
{
    json giorni = json::array();
    for (int d = 1; d <= s.piano.N; ++d) {
        const GiornoPiano& g = s.piano.Giorno(d);
        json slot = json::array();
        for (int i = 1; i <= kSlotGiorno; ++i) {
            const SlotPiano& sp = g.Slot(i);
            if (!sp.Vuoto())
                slot.push_back({{"posizione", i}, {"CodiceAlimento", Rifila(sp.codice)}, {"grammi", sp.assegnati}});
        }
        giorni.push_back({{"Giorno", d},
                          {"tentativi", g.tentativi},
                          {"slot", slot},
                          {"ProtidiBilanciati", g.protidiBilanciati},
                          {"GlucidiBilanciati", g.glucidiBilanciati},
                          {"LipidiBilanciati", g.lipidiBilanciati},
                          {"CalorieBilanciate", static_cast<long long>(ArrotondaPari(
                                                    Energia({g.protidiBilanciati, g.glucidiBilanciati, g.lipidiBilanciati})))},
                          {"protidicalcolati", g.protidiCalcolati},
                          {"glucidicalcolati", g.glucidiCalcolati},
                          {"lipidicalcolati", g.lipidiCalcolati},
                          {"caloriecalcolate", Energia({g.protidiCalcolati, g.glucidiCalcolati, g.lipidiCalcolati})},
                          {"affinato", g.affinato},
                          {"motivo", g.motivo}});
    }
    return giorni;
}

// Gives the text printed after "alvora-cli: " for a failed elaboration. The empty string is
// reached only for a value outside the enumeration.
const char* Esito(EsitoElaborazione e)
{
    switch (e) {
    case EsitoElaborazione::Completata: return "completata";
    case EsitoElaborazione::DatiNonValidi: return "giorni non validi";
    case EsitoElaborazione::ColazioneIncompleta: return "prima colazione incompleta";
    case EsitoElaborazione::NonFattibile: return "alimenti disponibili insufficienti";
    case EsitoElaborazione::NessunCandidato: return "nessun alimento per una portata";
    case EsitoElaborazione::Fermata: return "elaborazione interrotta";
    case EsitoElaborazione::NonBilanciabile: return "un giorno non si riesce a bilanciare";
    }
    return "";
}

// The elaborated diet as the patient reads it: day by day, meal by meal, each
// food with its household measure.
void StampaTesto(Sessione& s, std::ostream& out, bool visual)
{
    // Indexed by TipoPasto from 1 to 6; entry 0 is a placeholder, so the index needs no shift.
    static constexpr std::array<const char*, 7> kPasti{"", "1° Colazione", "2° Colazione", "Pranzo",
                                                       "Merenda", "Cena", "Nell'arco della giornata"};
    // The ordering groups rows by day, then by meal, and the header logic below relies on that.
    // Within a meal, foods follow priority, then Progre.
    SQLite::Statement q(*s.lavoro, "SELECT Giorno, TipoPasto, CodiceAlimento, grammiassegnati FROM dietastampa "
                                   "ORDER BY Giorno, TipoPasto, prioritaalimento, Progre");
    // pasto is reset to -1 on each new day. This way the first meal of a day gets its header even
    // when it has the same type as the last meal of the day before.
    int giorno = 0, pasto = -1;
    while (q.executeStep()) {
        const int g = q.getColumn(0).getInt(), t = q.getColumn(1).getInt();
        if (g != giorno) {
            giorno = g;
            pasto = -1;
            out << "\n" << TestoGiornoElaborato(g) << " (giorno " << g << ")\n";
        }
        if (t != pasto) {
            pasto = t;
            // A type outside 1..6 prints an empty header line instead of indexing past the array.
            out << "  " << (t >= 1 && t <= 6 ? kPasti[static_cast<size_t>(t)] : "") << "\n";
        }
        const std::string codice = q.getColumn(2).getString();
        // The cast truncates toward zero: 85.9 grams prints as 85.
        const int grammi = static_cast<int>(q.getColumn(3).getDouble());
        // Falls back to the raw code when there is no description, and to plain grams when the
        // food has no measures.
        const std::string descrizione = DescrizioneAlimento(s, codice).value_or(codice);
        std::string misura = std::to_string(grammi) + " g";
        if (const auto m = LeggiMisureAlimento(*s.riferimento, codice))
            misura = visual ? GetVisualWeight(*m, grammi) : GetNormalWeight(m->standard, grammi);
        out << "    " << descrizione << ": " << misura << "\n";
    }
}

} // namespace

int ComandoElabora(Contesto& c)
{
    // The options that take a value are listed so that their values are not mistaken for
    // positional arguments.
    if (!c.Posizionali({"--giorni", "--seme", "--mese", "--store"}).empty())
        throw ErroreUso{"elabora legge la dieta dallo standard input"};
    // Reads an optional integer option. When it is absent the result is predefinito. Trailing
    // characters ("12x"), a value outside minimo..massimo, or a stoi failure all become a usage
    // error naming the option.
    auto intero = [&](const char* opzione, int predefinito, int minimo, int massimo) {
        const auto v = c.Opzione(opzione);
        if (!v)
            return predefinito;
        try {
            size_t fine = 0;
            const int n = std::stoi(*v, &fine);
            if (fine != v->size() || n < minimo || n > massimo)
                throw std::out_of_range("");
            return n;
        } catch (const std::exception&) {
            throw ErroreUso{std::string(opzione) + " fuori intervallo: " + *v};
        }
    };
    const int giorni = intero("--giorni", 14, 1, 40);
    // The default 0 lies outside 1..12, but the range check applies only to a given value, so an
    // absent --mese still yields 0.
    const int mese = intero("--mese", 0, 1, 12);
    const auto seme = c.Opzione("--seme");
    const json dieta = LeggiJson(c.in, "della dieta");
    if (!dieta.is_object())
        throw std::runtime_error("la dieta deve essere un oggetto JSON");
    // The folder is locked only after the input has been read and checked.
    const auto istanza = BloccaCartella(c.cartella);

    const auto inizio = std::chrono::steady_clock::now();
    AvvisiSenzaUtente avvisi;
    Sessione s(c.cartella, avvisi);
    AvviaSessione(s);
    if (!s.lavoro || !s.riferimento)
        throw std::runtime_error("archivi dell'applicazione non disponibili");
    LeggiPaziente(dieta.value("paziente", json::object()), s);
    // A non-zero result stops before the plan is filled, and the collected messages go to the
    // error stream.
    if (CalcoloApporti(s) != 0) {
        StampaMessaggi(avvisi, c.err);
        return 1;
    }
    PreparaPianoAlimentare(s);
    LeggiDieta(dieta, s, avvisi);

    if (c.Interruttore("--genio") && !AutoPlan(s, true, nullptr)) {
        c.err << "alvora-cli: lo schema automatico della settimana non è stato scritto\n";
        return 1;
    }

    OpzioniElaborazione opzioni;
    // The seed is parsed again through intero so a malformed value is rejected. The upper bound
    // keeps it within int before the cast to unsigned.
    if (seme)
        opzioni.seme = static_cast<unsigned>(intero("--seme", 0, 0, 2147483647));
    opzioni.mese = mese;
    // Refinement needs both the absence of --senza-affinamento and the session's own setting.
    opzioni.affinamento = !c.Interruttore("--senza-affinamento") && AffinamentoPorzioni(s);
    AvanzamentoSilenzioso avanzamento;
    // Messages from loading and from AutoPlan are dropped, so a failure reports only what the
    // planner said.
    avvisi.messaggi.clear();
    const EsitoElaborazione esito = Pianificatore(s, avanzamento, opzioni).Elabora(giorni);
    if (esito != EsitoElaborazione::Completata) {
        c.err << "alvora-cli: " << Esito(esito) << '\n';
        StampaMessaggi(avvisi, c.err);
        return 1;
    }
    CreaDietaStampa(s);
    // The elapsed time covers session start through the print table, but not the export or the
    // output.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inizio).count();
    if (const auto store = c.Opzione("--store"))
        if (const auto errore = EsportaDieta(s, std::filesystem::absolute(*store)))
            throw std::runtime_error(*errore);
    if (c.Interruttore("--testo"))
        StampaTesto(s, c.out, c.Interruttore("--visual"));
    else
        c.out << json{{"giorni", Piano(s)}, {"ms", ms}}.dump(2) << '\n';
    return 0;
}

} // namespace alvora::cli
