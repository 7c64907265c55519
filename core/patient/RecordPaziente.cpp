/*
 * Copies the session's form, shown results and shared diet state into the working database, and
 * compares the form with what was last stored there. CampiDatiPaziente and ValoriClinici turn the
 * state into ordered column and value lists. ScriviRiga builds one parameterised INSERT from such
 * a list, and ScriviPatologie writes one row per listed state or pathology. Inserisci_Dati needs
 * the session's working database and writes nothing without it; Chk_UgualeBil answers from the
 * fat-free mass alone without one. CalcolaFlagFisiologia reads only the in-memory list of states.
 */
#include "core/patient/RecordPaziente.h"

#include "core/app/Sessione.h"
#include "core/patient/Codici.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

namespace alvora {

namespace {


// One field and its value, written in the table's order.
struct Campo {
    // Column name, passed through Identificatore before it enters the SQL text.
    const char* nome;
    // The alternative held picks the bind overload in Lega: text, real or 64-bit integer.
    std::variant<std::string, double, int64_t> valore;
};

// Both datipaziente tables get this same list; booleans become 0/1 integers.
std::vector<Campo> CampiDatiPaziente(const Sessione& s)
{
    const ModuloPaziente& m = s.modulo;
    const StatoDieta& st = s.stato;
    const RisultatiMostrati& r = m.Risultati;
    const OpzioniModulo& o = m.Opzioni;
    // Built from the three 'S'/'N' options (true only for 'S') plus the form's flag, so that
    // CodificaOpzione1 yields the one integer stored as opzione1.
    const RegimiSpeciali regimi{o.RegimiSpeciali, st.Cancro == 'S', st.Omeop == 'S', st.OssOz == 'S'};
    auto si = [](bool b) { return static_cast<int64_t>(b ? 1 : 0); };
    // A '\0' composition method is stored as one space, so the tipoplico/impe column always gets a
    // one-character string.
    return {
        {"NomePazi", m.Nome},
        {"SessoPazi", m.Sesso},
        {"EtaPazi", ValoreCampo(m.Eta)},
        {"AltezzaPazi", ValoreCampo(m.Altezza)},
        {"PesoPazi", ValoreCampo(m.Peso)},
        {"StrutturaFisica", m.Struttura},
        {"AttivitaFisica", m.Attivita},
        {"TipoDieta", m.TipoDieta},
        {"MetaboBasale", r.MetabolismoBasale},
        {"Auspicabili", si(st.Auspicabili)},
        {"Bee", r.Bee},
        {"Bmi", r.Bmi},
        {"GrammiProtidi", r.GrammiProtidi},
        {"GrammiGlucidi", r.GrammiGlucidi},
        {"GrammiLipidi", r.GrammiLipidi},
        {"PercProtidi", r.PercProtidi},
        {"PercGlucidi", r.PercGlucidi},
        {"PercLipidi", r.PercLipidi},
        {"Polso", st.Polso},
        {"Gomito", static_cast<double>(st.Gomito)},
        {"VisualW", si(o.VisualWeight)},
        {"DietaSMult", si(o.DietaFamiliare)},
        {"DietaFastS", si(o.DietaFastSoft)},
        {"DietaFastH", si(o.DietaFastHard)},
        {"DietaEconomica", si(o.DietaEconomica)},
        {"opzione1", static_cast<int64_t>(CodificaOpzione1(regimi))},
        {"FFM", static_cast<double>(st.FFM)},
        {"tipoplico/impe", std::string(1, st.MetodoComposizione == '\0' ? ' ' : st.MetodoComposizione)},
        {"bicipitale", st.bicipitale},
        {"tricipitale", st.tricipitale},
        {"soprailiaca", st.soprailiaca},
        {"sottoscapolare", st.sottoscapolare},
        {"fianchi", st.fianchi},
        {"vita", st.vita},
        {"cosce", st.cosce},
        {"CalPro", st.CalorieProtidi},
        {"CalGlu", st.CalorieGlucidi},
        {"CalLip", st.CalorieLipidi},
        {"CalTot", st.CalorieTotali},
        // Kept with the record so that reopening the diet does not lose it.
        {"pesodesiderabile", ValoreCampo(m.PesoDesiderabile)},
    };
}

// std::visit calls the q.bind overload for the held type, so measures stay REAL and flags stay
// INTEGER.
void Lega(SQLite::Statement& q, int indice, const Campo& campo)
{
    std::visit([&](const auto& v) { q.bind(indice, v); }, campo.valore);
}

// Two fields, for example, give two names and "?, ?"; values are bound by position in the order of
// campi. It only inserts, so callers empty the table first.
void ScriviRiga(SQLite::Database& db, const std::string& tabella, const std::vector<Campo>& campi)
{
    std::string nomi, segnaposto;
    for (const auto& c : campi) {
        nomi += (nomi.empty() ? "" : ", ") + Identificatore(c.nome);
        segnaposto += segnaposto.empty() ? "?" : ", ?";
    }
    SQLite::Statement q(db, "INSERT INTO " + Identificatore(tabella) + " (" + nomi + ") VALUES (" + segnaposto + ")");
    // SQLite numbers parameters from 1, hence i + 1.
    for (size_t i = 0; i < campi.size(); ++i)
        Lega(q, static_cast<int>(i + 1), campi[i]);
    q.exec();
}

// The clinical columns that patologiepaziente carries on its first row only; months, types and
// flags are stored as integers.
std::vector<Campo> ValoriClinici(const StatoDieta& st)
{
    auto si = [](bool b) { return static_cast<int64_t>(b ? 1 : 0); };
    return {
        {"PressioneMinima", st.PressioneMinima},   {"PressioneMassima", st.PressioneMassima},
        {"Colesterolo", st.Colesterolo},           {"Trigliceridi", st.Trigliceridi},
        {"Glicemia", st.Glicemia},                 {"Creatinemia", st.Creatinemia},
        {"ProteinePerse", st.ProteinePerse},       {"AcidiUrici", st.AcidiUrici},
        {"Potassiemia", st.Potassiemia},           {"Sideremia", st.Sideremia},
        {"MeseGravidanza", static_cast<int64_t>(st.MeseGravidanza)},
        {"DiminuzioneAttivita", static_cast<int64_t>(st.DiminuzioneAttivita)},
        {"TratFarmac", si(st.TratFarmac)},         {"AsciteEdemi", si(st.AsciteEdemi)},
        {"EncefaCronica", si(st.EncefaCronica)},   {"VariciEsofagee", si(st.VariciEsofagee)},
        {"PresenzaMeteorismo", si(st.PresenzaMeteorismo)}, {"StatoIpert", si(st.StatoIpert)},
        {"GlicemiaBasale", si(st.GlicemiaBasale)},
        {"MeseAllattamento", static_cast<int64_t>(st.MeseAllattamento)},
        {"TipoAllattamento", static_cast<int64_t>(st.TipoAllattamento)},
    };
}

// Writes the states first (TipoPatologia 0), then the pathologies (1), stopping each list at its
// first empty slot. Only the first row written gets the clinical values; when both lists are empty
// no row is written, so no clinical values are stored.
void ScriviPatologie(SQLite::Database& db, const StatoDieta& st)
{
    bool prima = true;
    auto scrivi = [&](const ListaVoci& lista, int64_t tipo) {
        for (const auto& voce : lista) {
            if (voce.codice == 0)
                break;
            std::vector<Campo> campi{{"CodicePatologia", static_cast<int64_t>(voce.codice)},
                                     {"TipoPatologia", tipo}};
            // prima is shared by both passes, so with no states the first pathology row takes the
            // values.
            if (prima) {
                const auto clinici = ValoriClinici(st);
                campi.insert(campi.end(), clinici.begin(), clinici.end());
                prima = false;
            }
            ScriviRiga(db, "patologiepaziente", campi);
        }
    };
    scrivi(st.ListaFisiologie, 0);
    scrivi(st.ListaPatologie, 1);
}

} // namespace

// Each table is emptied and refilled inside one SQLite::Transaction run through Passo, so an
// exception while inserting rolls back that table's delete as well. Tables already committed keep
// their new contents.
void Inserisci_Dati(Sessione& s)
{
    if (!s.lavoro)
        return;
    SQLite::Database& db = *s.lavoro;
    const auto campi = CampiDatiPaziente(s);
    for (const char* tabella : {"datipaziente", "datipaziente1"}) {
        Passo(tabella, [&] {
            SQLite::Transaction t(db);
            db.exec(std::string("DELETE FROM ") + tabella);
            ScriviRiga(db, tabella, campi);
            t.commit();
        });
    }
    Passo("patologiepaziente", [&] {
        SQLite::Transaction t(db);
        db.exec("DELETE FROM patologiepaziente");
        ScriviPatologie(db, s.stato);
        t.commit();
    });
}

// The cheapest check runs first: a fat-free mass that differs from the one of the last basal
// computation answers true without reading the database. Otherwise the first stored row is
// compared with the form: text trimmed on both sides, height and weight within 1e-9, age exactly,
// Auspicabili as nonzero.
bool Chk_UgualeBil(Sessione& s)
{
    if (s.stato.FFM != s.stato.FFMBasale)
        return true;
    if (!s.lavoro)
        return false;
    const ModuloPaziente& m = s.modulo;
    bool cambiato = false;
    const bool letto = Passo("confronto con la scheda salvata", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT SessoPazi, EtaPazi, AltezzaPazi, PesoPazi, StrutturaFisica, "
                                       "AttivitaFisica, Auspicabili, TipoDieta FROM datipaziente LIMIT 1");
        // An empty table leaves cambiato false, so the answer then rests on PatologieCambiate
        // alone.
        if (!q.executeStep())
            return;
        auto numero = [&](int i) { return q.getColumn(i).getDouble(); };
        auto testo = [&](int i) { return Rifila(q.getColumn(i).getString()); };
        cambiato = testo(0) != Rifila(m.Sesso) || numero(1) != ValoreCampo(m.Eta) ||
                   std::abs(numero(2) - ValoreCampo(m.Altezza)) > 1e-9 ||
                   std::abs(numero(3) - ValoreCampo(m.Peso)) > 1e-9 || testo(4) != Rifila(m.Struttura) ||
                   testo(5) != Rifila(m.Attivita) || (q.getColumn(6).getInt() != 0) != s.stato.Auspicabili ||
                   testo(7) != Rifila(m.TipoDieta);
    });
    // When Passo reports failure, the result is false even if PatologieCambiate is set.
    if (!letto)
        return false;
    return cambiato || s.stato.PatologieCambiate;
}

// The scan stops at the first empty slot, and later matches overwrite earlier ones. For the list
// 257, 259, for example, the flag ends as 'G'; other codes leave it unchanged.
char CalcolaFlagFisiologia(const StatoDieta& st)
{
    char flag = ' ';
    for (const auto& voce : st.ListaFisiologie) {
        if (voce.codice == 0)
            break;
        if (voce.codice == 257)
            flag = 'A';
        else if (voce.codice >= 258 && voce.codice <= 260)
            flag = 'G';
    }
    return flag;
}

} // namespace alvora
