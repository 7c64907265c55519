#include "Comandi.h"
#include "JsonPaziente.h"
#include "SessioneCli.h"

#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Impostazioni.h"
#include "core/app/IstanzaUnica.h"
#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/Pianificatore.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Griglia.h"
#include "core/output/DietaStampa.h"
#include "core/output/MisureCasalinghe.h"
#include "core/patient/CalcoloApporti.h"
#include "core/store/Database.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

namespace {

// Nobody can answer a question in a headless run: the planner goes on.
class AvvisiSenzaUtente : public AvvisiRegistrati {
public:
    Risposta Mostra(std::string_view testo, std::string_view titolo, Icona icona, Pulsanti pulsanti) override
    {
        if (pulsanti == Pulsanti::SiNo || pulsanti == Pulsanti::SiNoAnnulla)
            Rispondi(Risposta::No);
        return AvvisiRegistrati::Mostra(testo, titolo, icona, pulsanti);
    }
};

class AvanzamentoSilenzioso : public Avanzamento {};

std::string Codice(const json& v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_object())
        return v.value("codicealimento", v.value("CodiceAlimento", std::string()));
    throw std::runtime_error("atteso un codice alimento");
}

void LeggiGriglia(const json& j, Sessione& s)
{
    if (!j.is_object())
        throw std::runtime_error("pianoalimentare deve essere un oggetto");
    for (int i = 0; i < kCelleGriglia; ++i) {
        CellaPiano& c = s.griglia.celle[static_cast<size_t>(i)];
        c = {};
        const std::string colonna = ColonnaCella(i);
        if (!j.contains(colonna))
            continue;
        std::string valore = j.at(colonna).get<std::string>();
        c.invertita = valore.size() > 4 && valore.back() == 'X';
        c.testo = Rifila(valore.substr(0, 4));
    }
    // Through the store, so the cells get their limits and checks as on reopening.
    SalvaGriglia(s, s.griglia);
    GrigliaSettimanale ricaricata;
    CaricaGriglia(s, ricaricata);
    s.griglia = ricaricata;
}

void Inserisci(SQLite::Database& db, const std::string& sql, const std::vector<std::string>& valori)
{
    SQLite::Statement q(db, sql);
    for (size_t i = 0; i < valori.size(); ++i)
        q.bind(static_cast<int>(i + 1), valori[i]);
    q.exec();
}

void LeggiDieta(const json& dieta, Sessione& s)
{
    SQLite::Database& db = *s.lavoro;
    if (dieta.contains("pianoalimentare"))
        LeggiGriglia(dieta.at("pianoalimentare"), s);
    if (dieta.contains("altripasti")) {
        for (const auto& [tabella, righe] : dieta.at("altripasti").items()) {
            bool nota = false;
            for (int g = 0; g < 7; ++g)
                for (int p = 0; p < kAltriPasti; ++p)
                    nota = nota || TabellaAltroPasto(g, p) == tabella;
            if (!nota)
                throw std::runtime_error("altripasti: tabella sconosciuta " + tabella);
            for (const auto& riga : righe)
                Inserisci(db, "INSERT INTO " + Identificatore(tabella) + " (codicealimento, quantita) VALUES (?, ?)",
                          {Codice(riga), std::to_string(riga.value("quantita", 0.0))});
        }
    }
    if (dieta.contains("pastolibero")) {
        static constexpr std::array<const char*, 6> kPasti{"PrimaColazione", "SecondaColazione", "pranzo",
                                                           "Merenda",        "cena",             "ArcoGiornata"};
        for (const auto& riga : dieta.at("pastolibero")) {
            const int giorno = riga.at("Giorno").get<int>();
            if (giorno < 1 || giorno > 7)
                throw std::runtime_error("pastolibero: Giorno deve andare da 1 a 7");
            for (size_t p = 0; p < kPasti.size(); ++p)
                if (riga.contains(kPasti[p]))
                    s.stato.PastiAbilitati[static_cast<size_t>(giorno - 1)][p] = riga.at(kPasti[p]).get<bool>();
        }
        SalvaPastoLibero(s);
    }
    for (const char* lista : {"preferenze", "esclusioni"})
        if (dieta.contains(lista))
            for (const auto& v : dieta.at(lista))
                Inserisci(db, std::string("INSERT INTO ") + lista + " (CodiceAlimento) VALUES (?)", {Codice(v)});
    if (dieta.contains("correlazione"))
        for (const auto& c : dieta.at("correlazione"))
            Inserisci(db, "INSERT INTO correlazione (codiceprincipale, codiceassociato, quantita) VALUES (?, ?, ?)",
                      {c.at("codiceprincipale").get<std::string>(), c.at("codiceassociato").get<std::string>(),
                       std::to_string(c.value("quantita", 0.0))});
}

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
                          {"protidicalcolati", g.protidiCalcolati},
                          {"glucidicalcolati", g.glucidiCalcolati},
                          {"lipidicalcolati", g.lipidiCalcolati}});
    }
    return giorni;
}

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
    static constexpr std::array<const char*, 7> kPasti{"", "1° Colazione", "2° Colazione", "Pranzo",
                                                       "Merenda", "Cena", "Nell'arco della giornata"};
    SQLite::Statement q(*s.lavoro, "SELECT Giorno, TipoPasto, CodiceAlimento, grammiassegnati FROM dietastampa "
                                   "ORDER BY Giorno, TipoPasto, prioritaalimento, Progre");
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
            out << "  " << (t >= 1 && t <= 6 ? kPasti[static_cast<size_t>(t)] : "") << "\n";
        }
        const std::string codice = q.getColumn(2).getString();
        const int grammi = static_cast<int>(q.getColumn(3).getDouble());
        std::string descrizione = codice, misura = std::to_string(grammi) + " g";
        SQLite::Statement d(*s.riferimento, "SELECT DescrAlimento FROM alimenti WHERE CodiceAlimento = ?");
        d.bind(1, codice);
        if (d.executeStep())
            descrizione = d.getColumn(0).getString();
        if (const auto m = LeggiMisureAlimento(*s.riferimento, codice))
            misura = visual ? GetVisualWeight(*m, grammi) : GetNormalWeight(m->standard, grammi);
        out << "    " << descrizione << ": " << misura << "\n";
    }
}

} // namespace

int ComandoElabora(Contesto& c)
{
    if (!c.Posizionali({"--giorni", "--seme", "--mese", "--store"}).empty())
        throw ErroreUso{"elabora legge la dieta dallo standard input"};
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
    const int mese = intero("--mese", 0, 1, 12);
    const auto seme = c.Opzione("--seme");
    const json dieta = LeggiJson(c.in, "della dieta");
    if (!dieta.is_object())
        throw std::runtime_error("la dieta deve essere un oggetto JSON");
    const auto istanza = BloccaCartella(c.cartella);

    const auto inizio = std::chrono::steady_clock::now();
    AvvisiSenzaUtente avvisi;
    Sessione s(c.cartella, avvisi);
    AvviaSessione(s);
    if (!s.lavoro || !s.riferimento)
        throw std::runtime_error("archivi dell'applicazione non disponibili");
    LeggiPaziente(dieta.value("paziente", json::object()), s);
    if (CalcoloApporti(s) != 0) {
        StampaMessaggi(avvisi, c.err);
        return 1;
    }
    PreparaPianoAlimentare(s);
    try {
        LeggiDieta(dieta, s);
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("dieta non valida: ") + e.what());
    }

    if (c.Interruttore("--genio") && !AutoPlan(s, true, nullptr)) {
        c.err << "alvora-cli: lo schema automatico della settimana non è stato scritto\n";
        return 1;
    }

    OpzioniElaborazione opzioni;
    if (seme)
        opzioni.seme = static_cast<unsigned>(intero("--seme", 0, 0, 2147483647));
    opzioni.mese = mese;
    AvanzamentoSilenzioso avanzamento;
    avvisi.messaggi.clear();
    const EsitoElaborazione esito = Pianificatore(s, avanzamento, opzioni).Elabora(giorni);
    if (esito != EsitoElaborazione::Completata) {
        c.err << "alvora-cli: " << Esito(esito) << '\n';
        StampaMessaggi(avvisi, c.err);
        return 1;
    }
    CreaDietaStampa(s);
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
