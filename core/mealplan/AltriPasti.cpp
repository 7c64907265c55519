/*
 * Edits and stores the five smaller meals of each weekday, one working-database table per day and
 * meal. ApriAltroPasto chooses first-time mode and, when tables already hold rows, rebuilds the
 * editor memory kept in the session. CaricaGiornoNellEditor loads one day's rows;
 * InserisciAlimento, EliminaAlimento and LeggiQuantita edit them in the editor only. AssegnaGiorni
 * writes the rows into every ticked day's table and refreshes the per-day lists the planner reads,
 * whose nutrients come from the reference database. Days holding the same rows share a version
 * name (V1, V2…), and these names drive the ticked, greyed or clear day panel.
 */
#include "core/mealplan/AltriPasti.h"

#include "core/app/Sessione.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace alvora {

// Index 0 is Monday, in the same order as kPrefissi, so a giorno value names both the day and its
// table.
const std::array<const char*, 7> kNomiGiorni{"Lunedì", "Martedì", "Mercoledì", "Giovedì",
                                             "Venerdì", "Sabato", "Domenica"};

namespace {

// Indexed by giorno; joined with the kSuffissi entry of the meal, each gives the table name of
// that day and meal.
constexpr std::array<const char*, 7> kPrefissi{"luned", "marte", "merco", "giove", "vener", "sabat", "domen"};
constexpr std::array<const char*, kAltriPasti> kCodici{"COL", "2CL", "MER", "BEV", "INT"};
constexpr std::array<const char*, kAltriPasti> kSuffissi{"col", "2cl", "mer", "bev", "int"};
constexpr std::array<const char*, kAltriPasti> kTitoli{"PRIMA COLAZIONE", "SECONDA COLAZIONE", "MERENDA",
                                                        "BEVANDE ED ALTRI ALIMENTI", "INTEGRATORI"};
// The foods each meal offers.
constexpr std::array<const char*, kAltriPasti> kFiltri{
    "PrimaColazione = 'S'", "SecondaColazione = 'S'", "SecondaColazione = 'S'", "posizionetre = 99",
    "posizionetre = 98"};

// All editor memory lives in the session, so definito, versione and the lists outlive each editor
// that is opened and closed.
StatoAltriPasti& Stato(Sessione& s)
{
    return s.altriPasti;
}

struct Nutrienti {
    double protidi = 0, glucidi = 0, lipidi = 0, grammiXUm = 0;
    bool trovato = false;
};

// With no reference database, or no row for the code, it returns zeros with trovato false, so
// callers add nothing for that food. It runs one query per call.
Nutrienti LeggiNutrienti(Sessione& s, const std::string& codice)
{
    Nutrienti n;
    if (s.riferimento)
        Passo("nutrienti", [&] {
            SQLite::Statement q(*s.riferimento, "SELECT Protidi, Glucidi, Lipidi, GrammiXUm FROM alimenti "
                                                "WHERE CodiceAlimento = ? LIMIT 1");
            q.bind(1, codice);
            if (!q.executeStep())
                return;
            // An unknown figure (9999) adds nothing.
            auto valore = [&](int i) {
                const double v = q.getColumn(i).getDouble();
                return v == 9999 ? 0.0 : v;
            };
            // Only the three nutrients go through the 9999 rule; GrammiXUm is kept as read and is
            // later written to each row's unmisval column.
            n = {valore(0), valore(1), valore(2), q.getColumn(3).getDouble(), true};
        });
    return n;
}

} // namespace

// Returns false with no working database; otherwise it counts the rows of the day's table.
bool TabellaAltroPastoConRighe(Sessione& s, int giorno, int pasto)
{
    bool righe = false;
    if (!s.lavoro)
        return false;
    Passo("altri pasti", [&] {
        righe = s.lavoro->execAndGet("SELECT count(*) FROM " + Identificatore(TabellaAltroPasto(giorno, pasto)))
                    .getInt64() > 0;
    });
    return righe;
}

namespace {

// Picks the lowest free name among the meal's seven days. If days hold "V1" and "V3", it returns
// "V2". The loop always ends because seven days can use at most seven names.
std::string NuovaVersione(const StatoAltriPasti& st, int pasto)
{
    for (int n = 1;; ++n) {
        const std::string nome = "V" + std::to_string(n);
        const auto& v = st.versione[static_cast<size_t>(pasto)];
        if (std::find(v.begin(), v.end(), nome) == v.end())
            return nome;
    }
}

// Empties the table, the planner list and the editor memory of one day together, so the three stay
// in step. It uses s.lavoro without checking it; its only caller checks first.
void SvuotaGiorno(Sessione& s, int giorno, int pasto)
{
    Passo("altri pasti", [&] { s.lavoro->exec("DELETE FROM " + Identificatore(TabellaAltroPasto(giorno, pasto))); });
    AggiornaListaPasto(s, "", 0, 0, giorno, pasto);
    Stato(s).definito[static_cast<size_t>(pasto)][static_cast<size_t>(giorno)] = false;
    Stato(s).versione[static_cast<size_t>(pasto)][static_cast<size_t>(giorno)].clear();
}

} // namespace

const char* CodiceAltroPasto(int pasto)
{
    return kCodici[static_cast<size_t>(pasto)];
}

const char* TitoloAltroPasto(int pasto)
{
    return kTitoli[static_cast<size_t>(pasto)];
}

// giorno must be 0–6 and pasto 0–4, because both index fixed arrays directly.
std::string TabellaAltroPasto(int giorno, int pasto)
{
    return std::string(kPrefissi[static_cast<size_t>(giorno)]) + kSuffissi[static_cast<size_t>(pasto)];
}

// The list is cleared first, so a day whose table is empty, or that has no working database, ends
// with an empty list. Up to 8 rows are then read in rowid order into consecutive slots.
void CaricaPastoGiorno(Sessione& s, int giorno, int pasto)
{
    AggiornaListaPasto(s, "", 0, 0, giorno, pasto);
    if (!s.lavoro)
        return;
    Passo("altri pasti", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT codicealimento, quantita FROM " +
                                           Identificatore(TabellaAltroPasto(giorno, pasto)) + " ORDER BY rowid LIMIT 8");
        for (int riga = 0; q.executeStep(); ++riga)
            AggiornaListaPasto(s, q.getColumn(0).getString(), q.getColumn(1).getDouble(), riga, giorno, pasto);
    });
}

// riga must be below kRigheAltroPasto. delPianificatore is reset to false, so an entry stored here
// counts as the user's. The nutrients are fetched afresh on each call.
void AggiornaListaPasto(Sessione& s, const std::string& codice, double grammi, int riga, int giorno, int pasto)
{
    ListaAltroPasto& lista = Stato(s).liste[static_cast<size_t>(pasto)][static_cast<size_t>(giorno)];
    if (codice.empty()) {
        lista = {};
        return;
    }
    const Nutrienti n = LeggiNutrienti(s, codice);
    lista[static_cast<size_t>(riga)] = {codice, grammi, n.protidi, n.glucidi, n.lipidi, false};
    for (size_t r = static_cast<size_t>(riga) + 1; r < lista.size(); ++r)
        lista[r] = {};
}

// The WHERE clause is spliced in from kFiltri, so pasto selects one fixed clause. The ITALIANO
// collation must exist on the connection, or SQLite rejects the query. With no reference database
// the result is empty.
std::vector<std::pair<std::string, std::string>> AlimentiDelPasto(Sessione& s, int pasto)
{
    std::vector<std::pair<std::string, std::string>> alimenti;
    if (s.riferimento)
        Passo("alimenti del pasto", [&] {
            SQLite::Statement q(*s.riferimento, std::string("SELECT CodiceAlimento, DescrAlimento FROM alimenti WHERE ") +
                                                    kFiltri[static_cast<size_t>(pasto)] +
                                                    " ORDER BY DescrAlimento COLLATE ITALIANO");
            while (q.executeStep())
                alimenti.emplace_back(q.getColumn(0).getString(), q.getColumn(1).getString());
        });
    return alimenti;
}

namespace {

// The rows of a day's table as one text, to tell equal versions apart.
std::string Firma(Sessione& s, int giorno, int pasto)
{
    std::string firma;
    Passo("altri pasti", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT codicealimento, quantita FROM " +
                                           Identificatore(TabellaAltroPasto(giorno, pasto)) + " ORDER BY rowid");
        while (q.executeStep())
            firma += q.getColumn(0).getString() + "=" + q.getColumn(1).getString() + ";";
    });
    return firma;
}

// A diet opened from the archive brings tables but no editor memory: the
// days with rows count as defined, and days with the same rows share a version.
void AllineaAlleTabelle(Sessione& s, int pasto)
{
    StatoAltriPasti& st = Stato(s);
    const size_t p = static_cast<size_t>(pasto);
    std::vector<std::pair<std::string, std::string>> firme; // signature -> version
    for (int g = 0; g < 7; ++g) {
        const size_t gg = static_cast<size_t>(g);
        const std::string firma = Firma(s, g, pasto);
        if (firma.empty()) {
            st.definito[p][gg] = false;
            st.versione[p][gg].clear();
            continue;
        }
        st.definito[p][gg] = true;
        // A day that already has a name keeps it, so names given earlier in this session survive.
        // Only unnamed days are grouped by signature.
        if (!st.versione[p][gg].empty())
            continue;
        // With no names kept, Monday and Wednesday with identical rows both get V1, and a
        // different Tuesday gets V2. The first day of each new signature takes a fresh name, and
        // later matches reuse it.
        auto it = std::find_if(firme.begin(), firme.end(), [&](const auto& f) { return f.first == firma; });
        st.versione[p][gg] = it != firme.end() ? it->second : NuovaVersione(st, pasto);
        if (it == firme.end())
            firme.emplace_back(firma, st.versione[p][gg]);
    }
}

} // namespace

// First-time mode holds only when all seven tables are empty, or when there is no working
// database; otherwise the memory is rebuilt from the tables.
EditorAltroPasto ApriAltroPasto(Sessione& s, int pasto)
{
    EditorAltroPasto e;
    e.pasto = pasto;
    e.primaVolta = true;
    if (s.lavoro)
        for (int giorno = 0; giorno < 7; ++giorno)
            if (TabellaAltroPastoConRighe(s, giorno, pasto))
                e.primaVolta = false;
    if (!e.primaVolta)
        AllineaAlleTabelle(s, pasto);
    // The wipe covers definito and versione of all five meals, not just this one, and only after a
    // return from the weekly plan.
    if (e.primaVolta && Stato(s).ritornoDalPiano) {
        StatoAltriPasti& st = Stato(s);
        for (auto& d : st.definito)
            d.fill(false);
        for (auto& v : st.versione)
            v.fill("");
    }
    return e;
}

void CaricaGiornoNellEditor(Sessione& s, EditorAltroPasto& e, int giorno)
{
    e.righe = {};
    StatoAltriPasti& st = Stato(s);
    // The chosen day is always ticked. Other days are ticked only when they share a non-empty
    // version name with it.
    e.nomeVersione = st.versione[static_cast<size_t>(e.pasto)][static_cast<size_t>(giorno)];
    for (int g = 0; g < 7; ++g)
        e.giorniVersione[static_cast<size_t>(g)] =
            g == giorno || (!e.nomeVersione.empty() && st.versione[static_cast<size_t>(e.pasto)][static_cast<size_t>(g)] ==
                                                           e.nomeVersione);
    if (!s.lavoro)
        return;
    Passo("altri pasti", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT codicealimento, quantita FROM " +
                                           Identificatore(TabellaAltroPasto(giorno, e.pasto)) + " ORDER BY rowid LIMIT 8");
        // Reads at most 8 rows, matching the fixed row array. precedente is set equal to codice,
        // so re-entering the same code skips the food check in InserisciAlimento.
        for (size_t r = 0; q.executeStep(); ++r) {
            RigaAltroPasto& riga = e.righe[r];
            riga.codice = riga.precedente = q.getColumn(0).getString();
            riga.quantita = q.getColumn(1).getDouble();
            // The meal's whole food query runs again for each loaded row. A code the meal no
            // longer offers keeps an empty description, because the rows were reset above.
            for (const auto& [codice, descrizione] : AlimentiDelPasto(s, e.pasto))
                if (codice == riga.codice)
                    riga.descrizione = descrizione;
        }
    });
}

// The checks run in this order: offered by the meal, then the food check for a changed code only,
// then duplicates. The text is trimmed and upper-cased first, so a lower-case entry still matches.
// Every rejection restores riga.codice from precedente; an empty entry leaves the row untouched.
EsitoRiga InserisciAlimento(Sessione& s, EditorAltroPasto& e, int r, const std::string& testo)
{
    RigaAltroPasto& riga = e.righe[static_cast<size_t>(r)];
    const std::string codice = Maiuscolo(Rifila(testo));
    if (codice.empty())
        return EsitoRiga::Vuota;
    std::string descrizione;
    for (const auto& [c, d] : AlimentiDelPasto(s, e.pasto))
        if (c == codice)
            descrizione = d;
    if (descrizione.empty()) {
        s.avvisi.Mostra("Alimento non trovato", "Attenzione", Icona::Attenzione, Pulsanti::Ok);
        riga.codice = riga.precedente;
        return EsitoRiga::NonTrovato;
    }
    if (codice != riga.precedente) {
        int answer = 0;
        bool LoStesso = false;
        // In asking mode, VerificaAlimento may prompt the user. Only an answer of RispostaNo
        // rejects the food; LoStesso is not read here.
        VerificaAlimento(s, codice, answer, ModoChiedi, LoStesso);
        if (answer == RispostaNo) {
            riga.codice = riga.precedente;
            return EsitoRiga::Rifiutata;
        }
    }
    for (size_t altra = 0; altra < e.righe.size(); ++altra) {
        // Row r itself is skipped, so re-entering a row's own code is not a duplicate.
        if (static_cast<int>(altra) != r && e.righe[altra].codice == codice) {
            s.avvisi.Mostra("Alimento già selezionato", "Attenzione", Icona::Attenzione, Pulsanti::Ok);
            riga.codice = riga.precedente;
            return EsitoRiga::GiaSelezionato;
        }
    }
    riga.codice = riga.precedente = codice;
    riga.descrizione = descrizione;
    return EsitoRiga::Accettata;
}

bool EliminaAlimento(Sessione& s, EditorAltroPasto& e, int r)
{
    if (s.avvisi.Mostra("Desidera eliminare l'alimento selezionato", "Elimina Alimento", Icona::Domanda,
                        Pulsanti::SiNo) != Risposta::Si)
        return false;
    // After a Yes, with rows 0–2 filled and r = 1, row 2 moves up to 1 and the last row is
    // blanked. r must be 0–7.
    for (size_t i = static_cast<size_t>(r); i + 1 < e.righe.size(); ++i)
        e.righe[i] = e.righe[i + 1];
    e.righe.back() = {};
    return true;
}

std::optional<double> QuantitaDigitata(std::string_view testo)
{
    constexpr double kMassimo = 32767; // the plan keeps grams in 16 bits
    // Blank or all-space text counts as 0 grams rather than as invalid.
    if (Rifila(testo).empty())
        return 0.0;
    const auto valore = LeggiNumero(testo, Punto::Decimale);
    // Anything not finite, below 0 or above 32767 gives nullopt: "40000" fails and "32767" passes.
    if (valore && std::isfinite(*valore) && *valore >= 0 && *valore <= kMassimo)
        return *valore;
    return std::nullopt;
}

std::optional<double> LeggiQuantita(Sessione& s, std::string_view testo)
{
    if (const auto valore = QuantitaDigitata(testo))
        return valore;
    s.avvisi.Mostra("Quantità non valida: digitare i grammi, da 0 a 32767 (decimali con la virgola).", "Attenzione",
                    Icona::Attenzione, Pulsanti::Ok);
    return std::nullopt;
}

TotaliAltroPasto CalcolaTotali(Sessione& s, const RigheAltroPasto& righe)
{
    TotaliAltroPasto t;
    for (const auto& riga : righe) {
        if (riga.codice.empty())
            continue;
        const Nutrienti n = LeggiNutrienti(s, riga.codice);
        // The nutrient figures are per 100 g. For example, 150 g of a food with 8 g of protein per
        // 100 g adds 12 g of protein.
        t.protidi += riga.quantita * n.protidi / 100;
        t.glucidi += riga.quantita * n.glucidi / 100;
        t.lipidi += riga.quantita * n.lipidi / 100;
    }
    // With 10 g of protein, 20 g of carbohydrate and 5 g of fat, the energy is 40 + 78 + 45 = 163
    // kcal.
    t.energia = 4 * t.protidi + 3.9 * t.glucidi + 9 * t.lipidi;
    // The quota is a percentage of CalorieTotali: 163 kcal out of 2000 gives 8.15. A zero daily
    // total gives 0 instead of dividing by zero.
    t.quota = s.stato.CalorieTotali != 0 ? 100 * t.energia / s.stato.CalorieTotali : 0;
    // This is also true when every food is missing from the reference database, since those foods
    // add zeros.
    t.vuoto = t.protidi == 0 && t.glucidi == 0 && t.lipidi == 0;
    return t;
}

bool ControllaQuota(Sessione& s, const EditorAltroPasto& e)
{
    // Only breakfast in first-time mode is checked; every other case passes without asking.
    if (e.pasto != Colazione || !e.primaVolta)
        return true;
    const TotaliAltroPasto t = CalcolaTotali(s, e.righe);
    const char* domanda = nullptr;
    // The range 10–27 % passes silently. Following the 2000 kcal example, 163 kcal (8.15 %) asks
    // about a low intake and 600 kcal (30 %) asks about an excessive one. Either way, only a Yes
    // goes on.
    if (t.vuoto || t.quota < 10)
        domanda = "Attenzione !! L'apporto calorico di questo pasto è troppo basso. Continuare ?";
    else if (t.quota > 27)
        domanda = "Attenzione !! L'apporto calorico di questo pasto è eccessivo. Continuare ?";
    return !domanda || s.avvisi.Mostra(domanda, "Tavolario", Icona::Attenzione, Pulsanti::SiNo) == Risposta::Si;
}

std::array<CasellaGiorno, 7> CaselleGiorni(Sessione& s, const EditorAltroPasto& e)
{
    std::array<CasellaGiorno, 7> caselle{};
    const StatoAltriPasti& st = Stato(s);
    for (size_t g = 0; g < 7; ++g) {
        // A tick overrides everything else. Otherwise a defined day is greyed when the editor has
        // no version name or the day holds another version; undefined days stay clear.
        const bool altraVersione = st.definito[static_cast<size_t>(e.pasto)][g] &&
                                   (e.nomeVersione.empty() || st.versione[static_cast<size_t>(e.pasto)][g] != e.nomeVersione);
        caselle[g] = e.giorniVersione[g] ? CasellaGiorno::Spuntata
                                         : (altraVersione ? CasellaGiorno::Grigia : CasellaGiorno::Libera);
    }
    return caselle;
}

std::array<bool, 7> Tutti(Sessione& s, const std::array<CasellaGiorno, 7>& caselle, bool& annullato)
{
    annullato = false;
    std::array<bool, 7> giorni{};
    giorni.fill(true);
    // With no greyed day, all seven are ticked without asking.
    if (std::find(caselle.begin(), caselle.end(), CasellaGiorno::Grigia) == caselle.end())
        return giorni;
    const Risposta r = s.avvisi.Mostra("Desidera assegnare questo pasto anche nei giorni selezionati in precedenza?",
                                       "Selezione giorni", Icona::Domanda, Pulsanti::SiNoAnnulla);
    if (r == Risposta::Annulla) {
        annullato = true;
        return {};
    }
    // Yes ticks all seven days and No ticks every day except the greyed ones. On Annulla the
    // result is all false, with annullato set.
    if (r == Risposta::No)
        for (size_t g = 0; g < 7; ++g)
            giorni[g] = caselle[g] != CasellaGiorno::Grigia;
    return giorni;
}

bool AssegnaGiorni(Sessione& s, EditorAltroPasto& e, const std::array<bool, 7>& giorni)
{
    if (std::find(giorni.begin(), giorni.end(), true) == giorni.end()) {
        s.avvisi.Segnale();
        return false;
    }
    if (!s.lavoro)
        return false;
    StatoAltriPasti& st = Stato(s);
    // Naming the version before writing lets every day written below share the same name.
    if (e.nomeVersione.empty())
        e.nomeVersione = NuovaVersione(st, e.pasto);
    const size_t p = static_cast<size_t>(e.pasto);
    for (int g = 0; g < 7; ++g) {
        if (!giorni[static_cast<size_t>(g)]) {
            // Only a day that held this version is emptied. Days holding other versions are left
            // alone.
            if (e.giorniVersione[static_cast<size_t>(g)])
                SvuotaGiorno(s, g, e.pasto); // the version leaves this day
            continue;
        }
        int scritte = 0;
        Passo("altri pasti", [&] {
            // The day's delete and inserts commit together. If the lambda exits by exception
            // before commit, SQLiteCpp's Transaction rolls that day back.
            SQLite::Transaction t(*s.lavoro);
            const std::string tabella = Identificatore(TabellaAltroPasto(g, e.pasto));
            s.lavoro->exec("DELETE FROM " + tabella);
            SQLite::Statement q(*s.lavoro, "INSERT INTO " + tabella + " (codicealimento, unmisval, quantita) VALUES (?, ?, ?)");
            for (const auto& riga : e.righe) {
                if (riga.codice.empty())
                    continue;
                q.reset();
                q.bind(1, riga.codice);
                q.bind(2, LeggiNutrienti(s, riga.codice).grammiXUm);
                q.bind(3, riga.quantita);
                q.exec();
                // scritte counts only non-empty rows, so the planner list is packed: editor rows 0
                // and 2 land in list slots 0 and 1.
                AggiornaListaPasto(s, riga.codice, riga.quantita, scritte++, g, e.pasto);
            }
            t.commit();
        });
        // With no row written, the list is cleared explicitly, because AggiornaListaPasto clears
        // only past a written row.
        if (scritte == 0)
            AggiornaListaPasto(s, "", 0, 0, g, e.pasto);
        // A ticked day whose rows were all blank becomes undefined and loses its version.
        st.definito[p][static_cast<size_t>(g)] = scritte > 0;
        st.versione[p][static_cast<size_t>(g)] = scritte > 0 ? e.nomeVersione : "";
    }
    // The planner's budgets moved: the plan window reminds of Genio.
    if (s.stato.DietaFamiliare == 0)
        s.stato.ApportiCambiati = true;
    e.giorniVersione = giorni;
    // Returns true when all seven days are defined or when not in first-time mode. Otherwise the
    // editor is reset for the next version.
    if (PastoCompleto(s, e.pasto) || !e.primaVolta)
        return true;
    // First-time mode: the next version starts from empty rows.
    e.righe = {};
    e.nomeVersione.clear();
    e.giorniVersione = {};
    return false;
}

// True only when all seven days of the meal are defined; it reads the session memory directly.
bool PastoCompleto(const Sessione& s, int pasto)
{
    const auto& d = s.altriPasti.definito[static_cast<size_t>(pasto)];
    return std::all_of(d.begin(), d.end(), [](bool b) { return b; });
}

bool PuoChiudere(Sessione& s, const EditorAltroPasto& e)
{
    // Only breakfast blocks closing. Other meals may close with undefined days.
    if (e.pasto != Colazione || PastoCompleto(s, Colazione))
        return true;
    s.avvisi.Mostra("Colazione Incompleta! E' necessario assegnare le colazioni per tutti i giorna della settimana "
                    "prima di continuare.",
                    "Tavolario", Icona::Informazione, Pulsanti::Ok);
    return false;
}

} // namespace alvora
