// The run of the planner: start, the day loop, stopping.
#include "core/genio/Pianificatore.h"

#include "core/genio/Affinamento.h"
#include "core/genio/DietaFamiliare.h"
#include "core/genio/Disponibili.h"
#include "core/genio/Scelta.h"
#include "core/genio/StatoPianificatore.h"

#include "core/app/Sessione.h"
#include "core/mealplan/Griglia.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/store/Percorsi.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <array>

namespace alvora {

namespace {

constexpr std::array<const char*, 7> kGiorniSettimana{"Lunedì ", "Martedì ", "Mercoledì ", "Giovedì ",
                                                      "Venerdì ", "Sabato ", "Domenica "};

} // namespace

std::string TestoGiornoElaborato(int d)
{
    const int w = GiornoSettimana(d);
    const int settimana = d / 7 + (d % 7 != 0 ? 1 : 0);
    return std::string(kGiorniSettimana[static_cast<size_t>(w - 1)]) + std::to_string(settimana) + "° Settimana";
}

std::optional<int> ControllaGiorni(const std::string& testo, Avvisi& avvisi)
{
    const auto valore = LeggiNumero(testo);
    if (!valore) {
        avvisi.Mostra("Giorni di elaborazione non corrispondenti", "Tavolario", Icona::Informazione, Pulsanti::Ok);
        return std::nullopt;
    }
    const int giorni = static_cast<int>(ArrotondaPari(*valore));
    if (giorni < 1 || giorni > 40) {
        avvisi.Mostra("Il numero di giorni da elaborare deve essere compresso nell'intervallo 1 - 40", "Tavolario",
                      Icona::Informazione, Pulsanti::Ok);
        return std::nullopt;
    }
    return giorni;
}

Pianificatore::Pianificatore(Sessione& s, Avanzamento& av, OpzioniElaborazione opzioni)
    : s_(s), av_(av), opzioni_(opzioni), st_(std::make_unique<Stato>())
{
    st_->caso.seed(opzioni_.seme.value_or(std::random_device{}()));
    st_->mese = opzioni_.mese > 0 ? opzioni_.mese : static_cast<int>(static_cast<unsigned>(s_.oggi().month()));
    if (s_.riferimento)
        st_->archivio.Carica(*s_.riferimento);
}

Pianificatore::~Pianificatore() = default;

Pianificatore::Stato& Pianificatore::stato()
{
    return *st_;
}

void Pianificatore::Ferma(EsitoElaborazione esito)
{
    Stato& st = *st_;
    if (st.fermato)
        return;
    st.fermato = true;
    st.esito = esito;
    // The foods the planner added on its own leave the other meals.
    for (auto& pasto : s_.altriPasti.liste)
        for (auto& lista : pasto)
            for (auto& v : lista)
                if (v.delPianificatore)
                    v = {};
    st.query.clear();
    st.candidati.clear();
    if (s_.lavoro)
        Passo("alimenti disponibili", [&] { s_.lavoro->exec("DROP TABLE IF EXISTS alimentidisponibili"); });
}

namespace {

bool ColazioneCompleta(Sessione& s)
{
    for (int g = 0; g < 7; ++g)
        if (!TabellaAltroPastoConRighe(s, g, Colazione))
            return false;
    return true;
}

void CaricaCorrelazioni(Sessione& s, std::vector<Correlazione>& correlazioni)
{
    correlazioni.clear();
    if (!s.lavoro)
        return;
    Passo("correlazione", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT codiceprincipale, codiceassociato, quantita FROM correlazione "
                                       "ORDER BY rowid");
        while (q.executeStep())
            // Codes written by hand (the headless input) may come in small letters.
            correlazioni.push_back({Maiuscolo(Rifila(q.getColumn(0).getString())), Maiuscolo(Rifila(q.getColumn(1).getString())),
                                    LeggiNumero(q.getColumn(2).getString()).value_or(0)});
    });
}

// The always-assigned food joins the weekday's beverages unless it is there.
void AssegnaSempre(Sessione& s, int w)
{
    const StatoDieta& sd = s.stato;
    const std::string codice = Rifila(sd.CodiceAssegnaSempre);
    if (sd.Assegnasempre != 1 || codice.size() != 4)
        return;
    auto& bevande = s.altriPasti.liste[Bevande][static_cast<size_t>(w - 1)];
    for (const auto& v : bevande)
        if (v.codice == codice)
            return;
    for (auto& v : bevande) {
        if (!v.codice.empty())
            continue;
        double p = 0, g = 0, l = 0;
        if (s.riferimento)
            Passo("alimento sempre assegnato", [&] {
                SQLite::Statement q(*s.riferimento, "SELECT Protidi, Glucidi, Lipidi FROM alimenti WHERE CodiceAlimento = ?");
                q.bind(1, codice);
                if (q.executeStep()) {
                    p = q.getColumn(0).getDouble();
                    g = q.getColumn(1).getDouble();
                    l = q.getColumn(2).getDouble();
                }
            });
        v = {codice, sd.GrammiCodAssSempre, p, g, l, true};
        return;
    }
}

} // namespace

void Pianificatore::AffinaPorzioni()
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    // A free meal leaves the day short on purpose: the other meal must not make up for it.
    if (st.pastiLiberi > 0)
        return;
    // The main meals are to give what the balancing assigned them (the
    // carry-over and the protein kept up with meat and fish twice are in it),
    // the other meals as they stand now: the condiment top-up measures the
    // same way.
    const TotaliMacro altri = TotaliAltriPasti(s_, st.archivio, st.w, &oggi.correlati);
    TotaliMacro obiettivo = st.obiettivo;
    obiettivo += altri;
    // The day stays inside the windows it was accepted with (per cent short
    // of the main meals' targets); fat may only fall short, as there.
    const auto& f = oggi.finestre;
    auto entro = [](double fuori, double meta, double finestra) { return fuori + meta * (1 - finestra / 100); };
    LimitiGiorno limiti;
    if (st.obiettivo.protidi > 0) {
        limiti.minimi.protidi = entro(altri.protidi, st.obiettivo.protidi, f.pH);
        limiti.massimi.protidi = entro(altri.protidi, st.obiettivo.protidi, f.pL);
    }
    if (st.obiettivo.glucidi > 0) {
        limiti.minimi.glucidi = entro(altri.glucidi, st.obiettivo.glucidi, f.cH);
        limiti.massimi.glucidi = entro(altri.glucidi, st.obiettivo.glucidi, f.cL);
    }
    if (st.obiettivo.lipidi > 0)
        limiti.massimi.lipidi = entro(altri.lipidi, st.obiettivo.lipidi, f.Tm);
    const SlotPiano& condimento = oggi.Slot(10);
    if (!condimento.Vuoto() && st.incrementiCondimento <= 1 + st.N / 2)
        limiti.rabbocco = condimento.incremento * condimento.lipidi / 100;
    oggi.affinato = AffinaGiorno(oggi, st.archivio, obiettivo, altri, opzioni_.secondiAffinamento, limiti);
    oggi.condimentoBilanciato = oggi.Slot(10).assegnati;
}

EsitoElaborazione Pianificatore::Elabora(int N)
{
    Stato& st = *st_;
    StatoDieta& sd = s_.stato;
    if (N < 1 || N > kGiorniMassimi)
        return EsitoElaborazione::DatiNonValidi;
    if (!ColazioneCompleta(s_)) {
        s_.avvisi.Mostra("Prima Colazione incompleta", "Attenzione", Icona::Attenzione, Pulsanti::Ok);
        return EsitoElaborazione::ColazioneIncompleta;
    }
    av_.Riprendi();
    av_.Percentuale(0);
    av_.Passo("Inizializzazione");

    CaricaCorrelazioni(s_, st.correlazioni);
    SalvaGriglia(s_, s_.griglia);
    SalvaPastoLibero(s_);
    for (int g = 0; g < 7; ++g)
        for (int pasto = 0; pasto < kAltriPasti; ++pasto)
            CaricaPastoGiorno(s_, g, pasto);

    s_.piano.Reimposta();
    s_.piano.N = N;
    st.N = N;
    const EsitoDisponibili disponibili = CostruisciDisponibili(s_, st.mese);
    st.candidati.clear(); // a new table
    st.riduzioneApplicata = disponibili.riduzioneApplicata;
    st.uso = disponibili.categorie;

    LeggiSchema();
    // A family diet takes its foods from the chosen member's saved diet; one
    // that cannot be read leaves the grid in charge.
    const std::filesystem::path familiare = FileDietaFamiliare(s_);
    st.famiglia = !familiare.empty() && LeggiDietaFamiliare(familiare, sd.SettimanaFamiliare, st.fissiFamiglia);
    st.d = 1;
    st.w = 1;
    st.obiettivo.glucidi = sd.GrammiGlucidi;
    if (!Fattibile())
        return st.esito;

    // A configured bread that cannot be served gives way to the automatic bread.
    const char paneAutomatico = sd.PaneAutomatico;
    if (sd.PaneAutomatico != 'S') {
        bool servibile = st.archivio.Trova(Rifila(sd.CodiceAlimentoPane)) != nullptr;
        if (servibile && s_.lavoro)
            Passo("pane", [&] {
                SQLite::Statement q(*s_.lavoro, "SELECT 1 FROM esclusioni WHERE CodiceAlimento = ?");
                q.bind(1, Rifila(sd.CodiceAlimentoPane));
                servibile = !q.executeStep();
            });
        if (!servibile) {
            sd.PaneAutomatico = 'S';
            LeggiSchema();
        }
    }

    switch (sd.CodiceTipoDieta) {
    case 1: st.limInf = sd.LimInfDim, st.limSup = sd.LimSupDim, st.actTvl = sd.ActTvlDim; break;
    case 2: st.limInf = sd.LimInfMan1, st.limSup = sd.LimSupMan1, st.actTvl = sd.ActTvlMan1; break;
    case 4: st.limInf = sd.LimInfIng, st.limSup = sd.LimSupIng, st.actTvl = sd.ActTvlIng; break;
    default: st.limInf = sd.LimInfMan2, st.limSup = sd.LimSupMan2, st.actTvl = sd.ActTvlMan2; break;
    }
    st.Tm = st.Tp = 0;
    ApplicaLimiti();

    for (int d = 1; d <= N && !st.fermato; ++d) {
        st.d = d;
        st.w = GiornoSettimana(d);
        if (st.w == 1)
            st.risoSettimana = st.minestreSettimana = 0;
        st.obiettivoGiorno = sd.ApportiGiornalieri[static_cast<size_t>(st.w - 1)];
        av_.Passo(TestoGiornoElaborato(d));
        st.tentativiGiorno = 0;
        st.iperGluOggi = false;
        AssegnaSempre(s_, st.w);
        if (!BilanciaGiorno())
            break;
        if (opzioni_.affinamento)
            AffinaPorzioni();
        ChiudiGiorno();
        AggiornaUso();
        av_.Percentuale(100 * d / N);
        av_.Aggiorna();
        if (st.w == 7) {
            // From the next week on, fixed foods take the limits of the food table.
            for (auto& c : st.limiti)
                c.minimo = c.massimo = c.incremento = 0;
        }
    }
    sd.PaneAutomatico = paneAutomatico;
    if (st.fermato)
        return st.esito;
    s_.piano.Nota34 = sd.VisualWeight == 'S' ? 3 : (st.riduzioneApplicata ? 4 : 0);
    st.query.clear();
    return EsitoElaborazione::Completata;
}

} // namespace alvora
