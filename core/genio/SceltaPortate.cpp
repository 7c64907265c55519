// Choosing the food of each course: candidate queries, the pick and the
// rules that reject a pick.
#include "core/genio/Pianificatore.h"
#include "core/genio/Scelta.h"
#include "core/genio/StatoPianificatore.h"

#include "core/app/Sessione.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <algorithm>
#include <cmath>

namespace alvora {

namespace {

// A four-character code ending in "00" names a whole category, as "CF00" does.
bool Categoria(const std::string& c)
{
    return c.size() == 4 && c.compare(2, 2, "00") == 0;
}

// The position code of a slot and the column the candidate query reads.
constexpr std::array<int, kSlotGiorno + 1> kPosizioneSlot{0, 1, 3, 5, 7, 2, 4, 6, 8, 12, 17};

// Odd positions (lunch courses 1, 3, 5, 7) and those above 10 (bread 12, condiment 17) read
// posizioneuno; even dinner positions read posizionedue. Example: slot 6 → position 4 →
// posizionedue.
std::string ColonnaPosizione(int p)
{
    return (p % 2 == 1 || p > 10) ? "posizioneuno" : "posizionedue";
}

// Columns follow kCampi with the frequency at index 7; a null frequency reads as 0.
Candidato LeggiCandidato(SQLite::Statement& q)
{
    Candidato c;
    c.codice = q.getColumn(0).getString();
    c.minimo = q.getColumn(1).getDouble();
    c.massimo = q.getColumn(2).getDouble();
    c.incremento = q.getColumn(3).getDouble();
    c.protidi = q.getColumn(4).getDouble();
    c.glucidi = q.getColumn(5).getDouble();
    c.lipidi = q.getColumn(6).getDouble();
    c.frequenza = q.getColumn(7).isNull() ? 0 : q.getColumn(7).getInt();
    return c;
}

constexpr const char* kCampi = "CodiceAlimento, QTAMINIMA, QTAMASSIMA, INCREMENTO, Protidi, Glucidi, Lipidi";

} // namespace

bool Inizia(const std::string& codice, const char* prefisso)
{
    return Rifila(codice).rfind(prefisso, 0) == 0;
}

// MI04 is compared untrimmed and, starting with MI, is also a Minestra.
bool Riso(const std::string& codice)
{
    return Inizia(codice, "RI") || codice == "MI04";
}

bool Minestra(const std::string& codice)
{
    return Inizia(codice, "MI");
}

// Index 0 gives 0; slots 1–10 map through kPosizioneSlot, e.g. slot 5 → 2.
int PosizioneSlot(int slot)
{
    return kPosizioneSlot[static_cast<size_t>(slot)];
}

int CellaSlot(int slot, int giornoSettimana)
{
    // Seven cells per slot, one per weekday: slot 2 on Wednesday is 7 + 2 = 9, slot 10 on Sunday
    // is 69.
    return 7 * (slot - 1) + (giornoSettimana - 1);
}

// Empty or "SI" is free, "NO" no food; a category code gives DellaCategoria, or FuoriCategoria
// when inverted; any other code gives Fisso, or TranneQuesto when inverted.
TipoScelta Pianificatore::TipoCella(int cella) const
{
    const std::string& c = st_->cella[static_cast<size_t>(cella)];
    const std::string t = Rifila(c);
    if (t.empty() || t == "SI")
        return SceltaLibera;
    if (t == "NO")
        return NessunAlimento;
    const bool inv = st_->invertita[static_cast<size_t>(cella)];
    if (Categoria(t))
        return inv ? FuoriCategoria : DellaCategoria;
    return inv ? TranneQuesto : Fisso;
}

// Statements live in st.query keyed by their SQL text; each call resets one and clears its
// bindings, so callers bind from scratch and share the same object for the same SQL.
SQLite::Statement& Interrogazione(Pianificatore::Stato& st, SQLite::Database& db, const std::string& sql)
{
    auto& q = st.query[sql];
    if (!q)
        q = std::make_unique<SQLite::Statement>(db, sql);
    q->reset();
    q->clearBindings();
    return *q;
}

namespace {

// The foods a candidate query offers or, when it offers none, the fallback:
// the cell's category straight from the food table, in season and not
// excluded by the patient, with the pathology reductions.
std::vector<Candidato> Interroga(Sessione& s, Pianificatore::Stato& st, const std::string& sql, int p,
                                 const std::vector<std::string>& testi, const std::string& colonna,
                                 const std::string& prefisso, bool& ripiego)
{
    std::vector<Candidato> candidati;
    ripiego = false;
    Passo("candidati", [&] {
        SQLite::Statement& q = Interrogazione(st, *s.lavoro, sql);
        // Parameter 1 is the position; the cell's texts follow from parameter 2.
        q.bind(1, p);
        for (size_t i = 0; i < testi.size(); ++i)
            q.bind(static_cast<int>(i + 2), testi[i]);
        while (q.executeStep())
            candidati.push_back(LeggiCandidato(q));
    });
    if (!candidati.empty())
        return candidati;

    // The flag is raised even when no reference database exists and the list stays empty.
    ripiego = true;
    if (!s.riferimento)
        return candidati;
    const int mese = st.mese;
    Passo("candidati di ripiego", [&] {
        SQLite::Statement& q = Interrogazione(
            st, *s.riferimento,
            std::string("SELECT ") + kCampi + ", 0 FROM alimenti WHERE " + colonna +
                " = ? AND posizionetre <> 999 AND CodiceAlimento BETWEEN ? AND ? AND surichiesta <> 'S' "
                "AND ((InizioStagione <= ? AND FineStagione >= ?) OR (InizioStagione <= ? AND FineStagione >= ?)) "
                "ORDER BY rowid");
        q.bind(1, p);
        q.bind(2, prefisso + "00");
        q.bind(3, prefisso + "99");
        // Seasons are tested against both the month and the month plus 12: a row with
        // InizioStagione 11 and FineStagione 14 matches month 2 through 11 ≤ 14 ≤ 14.
        q.bind(4, mese + 12);
        q.bind(5, mese + 12);
        q.bind(6, mese);
        q.bind(7, mese);
        while (q.executeStep())
            candidati.push_back(LeggiCandidato(q));
    });
    // The patient's exclusions still hold.
    std::vector<std::string> esclusi;
    Passo("esclusioni", [&] {
        SQLite::Statement& q = Interrogazione(st, *s.lavoro, "SELECT CodiceAlimento FROM esclusioni");
        while (q.executeStep())
            esclusi.push_back(q.getColumn(0).getString());
    });
    candidati.erase(std::remove_if(candidati.begin(), candidati.end(),
                                   [&](const Candidato& c) {
                                       return std::find(esclusi.begin(), esclusi.end(), c.codice) != esclusi.end();
                                   }),
                    candidati.end());
    // Reductions are applied here, and AssegnaAlimento takes candidate limits as they stand.
    for (auto& c : candidati)
        ApplicaRiduzioni(s, c.codice, c.minimo, c.massimo);
    return candidati;
}

} // namespace

// Lists are cached in st.candidati until AggiornaUso clears them, each with its fallback flag.
std::vector<Candidato> Pianificatore::Candidati(int slot, int cella, TipoScelta tipo, double glucidiPasti, bool& ripiego)
{
    ripiego = false;
    std::vector<Candidato> candidati;
    if (!s_.lavoro)
        return candidati;
    Stato& st = *st_;
    const int p = PosizioneSlot(slot);
    const std::string colonna = ColonnaPosizione(p);
    const std::string contenuto = Rifila(st.cella[static_cast<size_t>(cella)]);
    const std::string prefisso = contenuto.substr(0, std::min<size_t>(2, contenuto.size()));

    // A Contorno after a legume Primo of the same meal is no legume.
    bool senzaLegumi = false;
    // The same meal's Primo sits two slots earlier; an unset day reads day 1.
    if (slot == 3 || slot == 7) {
        const std::string primo = Rifila(s_.piano.Giorno(std::max(st.d, 1)).Slot(slot - 2).codice);
        senzaLegumi = Inizia(primo, "LF") || Inizia(primo, "LS");
    }
    std::string sql = std::string("SELECT ") + kCampi + ", Frequenza FROM alimentidisponibili WHERE " + colonna +
                      " = ? AND posizionetre <> 999";
    std::vector<std::string> testi;
    switch (tipo) {
    case SceltaLibera:
        // After a legume Primo, a free choice swaps the on-request filter for the legume filter.
        sql += senzaLegumi ? " AND legume <> 'S'" : " AND surichiesta <> 'S'";
        break;
    case DellaCategoria:
        // These bounds are exclusive, while the fallback query's BETWEEN includes xx00 and xx99.
        sql += " AND CodiceAlimento > ? AND CodiceAlimento < ?";
        testi = {prefisso + "00", prefisso + "99"};
        break;
    case FuoriCategoria:
        sql += " AND (CodiceAlimento < ? OR CodiceAlimento > ?) AND surichiesta <> 'S'";
        testi = {prefisso + "00", prefisso + "99"};
        break;
    case TranneQuesto:
        sql += " AND CodiceAlimento <> ? AND surichiesta <> 'S'";
        testi = {contenuto};
        break;
    // Fixed and empty cells never need candidates.
    default:
        return candidati;
    }
    if (senzaLegumi && tipo != SceltaLibera)
        sql += " AND legume <> 'S'";
    if (glucidiPasti < 230)
        sql += " AND CodiceAlimento <> 'CN55'";
    // Least-used foods come first, the part ScegliSlot's draw covers.
    sql += " ORDER BY Frequenza, rowid";
    // The table changes only when a day is accepted: until then the same
    // query gives the same foods, so the attempts of a day read them once.
    std::string chiave = sql + '\x1f' + std::to_string(p) + '\x1f' + prefisso;
    for (const auto& t : testi)
        chiave += '\x1f' + t;
    const auto [voce, nuova] = st.candidati.try_emplace(std::move(chiave));
    if (nuova)
        voce->second.first = Interroga(s_, st, sql, p, testi, colonna, prefisso, voce->second.second);
    ripiego = voce->second.second;
    return voce->second.first;
}

// When one side is free, the other goes first if it holds a code, but a "NO" side never does;
// otherwise a non-category beats a category, then UV or FL lunch, then UV or FL dinner, else
// lunch. Example: lunch "SI", dinner a code → 6.
int Pianificatore::OrdineSecondi(int w) const
{
    const std::string L = Rifila(st_->cella[static_cast<size_t>(CellaSlot(2, w))]);
    const std::string D = Rifila(st_->cella[static_cast<size_t>(CellaSlot(6, w))]);
    auto si = [](const std::string& c) { return c.empty() || c == "SI"; };
    auto codice = [&](const std::string& c) { return !si(c) && c != "NO"; };
    auto cat = [](const std::string& c) { return Categoria(c); };
    if (si(L) && si(D))
        return 2;
    if (si(L) && D == "NO")
        return 2;
    if (si(L) && codice(D))
        return 6;
    if (L == "NO" && si(D))
        return 6;
    if (codice(L) && si(D))
        return 2;
    if (cat(L) && !cat(D))
        return 6;
    if (cat(D) && !cat(L))
        return 2;
    if (Inizia(L, "UV") || Inizia(L, "FL"))
        return 2;
    if (Inizia(D, "UV") || Inizia(D, "FL"))
        return 6;
    return 2;
}

} // namespace alvora
