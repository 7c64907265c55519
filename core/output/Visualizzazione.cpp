/*
 * Builds the viewer's list for one day from the working store's dietastampa. The list holds meal
 * headers, free-day and free-meal stripes, and food rows whose descriptions and household measures
 * come from the reference database. TrovaElementi drives the flow. It reads the weekday's free
 * meals and the day's rows, and turns each served row into list rows through a LettoreRiferimento.
 * A composite dish becomes one row plus one row per component. Bread of the whole-day meal is
 * moved ahead of that meal's other foods. The same module computes day totals from the nutrient
 * archive, edits or deletes a food and asks for confirmation.
 */
#include "core/output/Visualizzazione.h"

#include "core/app/Sessione.h"
#include "core/genio/Nutrienti.h"
#include "core/genio/PianoGiorni.h"
#include "core/mealplan/AltriPasti.h"
#include "core/output/DietaStampa.h"
#include "core/output/GetDescPasto.h"
#include "core/output/MisureCasalinghe.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace alvora {

namespace {

constexpr const char* kGiornoLibero = " G  I  O  R  N  O     A     D  I  E  T  A     L  I  B  E  R  A";
constexpr const char* kPastoLibero = " P A S T O   L I B E R O";
constexpr const char* kQtaBastante = "Q.tà bastante";
// Meal type 6 matches the sixth pastolibero column, ArcoGiornata; its bread is placed first among
// its foods.
constexpr int kGiornata = 6; // "Nell'arco della giornata"
// Twelve levels, matching the columns grammi1 to grammi12 of AlimentiComposti.
constexpr int kLivelli = 12;

// Capitals of a UTF-8 text: ASCII and the accented letters of Latin-1, which
// is all an Italian name or weekday holds ("Lunedì" -> "LUNEDÌ").
std::string MaiuscoloLatino(std::string_view testo)
{
    // In UTF-8 the accented letters from à to þ are 0xC3 followed by 0xA0..0xBE, and subtracting
    // 0x20 from the second byte gives their capitals: "ì" C3 AC becomes "Ì" C3 8C. ++i skips that
    // second byte so it is never read as a character of its own.
    std::string r(testo);
    for (size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z')
            r[i] = static_cast<char>(c - 32);
        else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) // à..þ without ÷
                r[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return r;
}

// The free meals of the weekday of day d: true where the meal's switch is off.
// A weekday without its row leaves every meal served.
std::array<bool, 6> PastiLiberi(Sessione& s, int giorno)
{
    // Every meal starts as served; only the row read below can free one.
    std::array<bool, 6> liberi{};
    Passo("pastolibero", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT PrimaColazione, SecondaColazione, pranzo, Merenda, cena, ArcoGiornata "
                                       "FROM pastolibero WHERE Giorno = ? LIMIT 1");
        q.bind(1, GiornoSettimana(giorno));
        if (q.executeStep())
            for (int c = 0; c < 6; ++c) {
                const SQLite::Column campo = q.getColumn(c);
                // A NULL switch counts as served; only an explicit 0 frees the meal.
                liberi[static_cast<size_t>(c)] = !campo.isNull() && campo.getInt() == 0;
            }
    });
    return liberi;
}

bool Libero(const std::array<bool, 6>& liberi, int tipoPasto)
{
    // Meal types outside 1..6 are never free.
    return tipoPasto >= 1 && tipoPasto <= 6 && liberi[static_cast<size_t>(tipoPasto - 1)];
}

// Grams as the 16-bit amount the measure texts take.
int Intero(double grammi)
{
    // The rounded grams are clamped to the 16-bit range: 40000 g becomes 32767.
    return static_cast<int>(std::clamp(ArrotondaPari(grammi), -32768.0, 32767.0));
}

struct RigaStampa {
    int tipoPasto = 0;
    std::string codice;
    double grammi = 0;
    int cad = 0;
    std::string nome;
};

std::vector<RigaStampa> RigheDelGiorno(Sessione& s, int giorno)
{
    std::vector<RigaStampa> righe;
    Passo("dietastampa", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT TipoPasto, CodiceAlimento, grammiassegnati, CAD, nomecognome "
                                       "FROM dietastampa WHERE Giorno = ? ORDER BY TipoPasto, prioritaalimento, Progre");
        q.bind(1, giorno);
        while (q.executeStep())
            righe.push_back({q.getColumn(0).getInt(), Rifila(q.getColumn(1).getString()), q.getColumn(2).getDouble(),
                             q.getColumn(3).getInt(), q.getColumn(4).getString()});
    });
    return righe;
}

// The day's reason; a diet saved before it was printed has none.
std::string MotivoDelGiorno(Sessione& s, int giorno)
{
    std::string motivo;
    Passo("dietastampa: motivo", [&] {
        // The column is checked first, so a table without motivo yields an empty reason instead of
        // a failing query.
        if (!HaColonnaMotivo(*s.lavoro))
            return;
        SQLite::Statement q(*s.lavoro, "SELECT motivo FROM dietastampa WHERE Giorno = ? AND motivo <> '' LIMIT 1");
        q.bind(1, giorno);
        if (q.executeStep())
            motivo = q.getColumn(0).getString();
    });
    return motivo;
}

struct Componente {
    std::string codice;
    std::array<double, kLivelli> grammi{};
    std::string visualWeight; // VisualWeightComponente
};

// The level the list opens a composite at: the first whose grams on the first
// component's row reach the portion; a level without grams ends the search on
// the one before it (0 when that is the first: no level at all).
int LivelloElenco(const std::array<double, kLivelli>& grammi, double porzione)
{
    // Levels are 1-based. Grams {50, 100, 150, …} with portion 120 return 3, the first level
    // reaching 120. {50, 0, …} returns 1, stopping before the empty level. A leading 0 returns 0,
    // and twelve values all under the portion return 12.
    for (int k = 0; k < kLivelli; ++k) {
        const double g = grammi[static_cast<size_t>(k)];
        if (g == 0)
            return k;
        if (g >= porzione)
            return k + 1;
    }
    return kLivelli;
}

// The reference database as the list reads it, one statement per question.
class LettoreRiferimento {
public:
    // Each statement is prepared once and reset for every code. While one is empty, Descrizione or
    // Composto returns an empty result.
    explicit LettoreRiferimento(SQLite::Database& rif) : rif_(rif)
    {
        Passo("alimenti", [&] {
            descrizione_.emplace(rif_, "SELECT DescrAlimento FROM alimenti WHERE CodiceAlimento = ? LIMIT 1");
        });
        Passo("alimenti composti", [&] {
            composto_.emplace(rif_, "SELECT CodiceComponente, grammi1, grammi2, grammi3, grammi4, grammi5, grammi6, "
                                    "grammi7, grammi8, grammi9, grammi10, grammi11, grammi12, VisualWeightComponente "
                                    "FROM AlimentiComposti WHERE CodiceComposto = ? ORDER BY prgcomp");
        });
    }

    std::string Descrizione(const std::string& codice)
    {
        std::string testo;
        if (descrizione_)
            Passo("alimenti", [&] {
                descrizione_->reset();
                descrizione_->bind(1, codice);
                if (descrizione_->executeStep())
                    testo = descrizione_->getColumn(0).getString();
            });
        return testo;
    }

    std::vector<Componente> Composto(const std::string& codice)
    {
        std::vector<Componente> righe;
        if (composto_)
            Passo("alimenti composti", [&] {
                composto_->reset();
                composto_->bind(1, codice);
                while (composto_->executeStep()) {
                    Componente c;
                    c.codice = Rifila(composto_->getColumn(0).getString());
                    for (int k = 0; k < kLivelli; ++k)
                        c.grammi[static_cast<size_t>(k)] = composto_->getColumn(1 + k).getDouble();
                    c.visualWeight = Rifila(composto_->getColumn(13).getString());
                    righe.push_back(std::move(c));
                }
            });
        return righe;
    }

    std::optional<MisureAlimento> Misure(const std::string& codice)
    {
        std::optional<MisureAlimento> m;
        // Measures are not cached; each call reads them again through LeggiMisureAlimento.
        Passo("misure", [&] { m = LeggiMisureAlimento(rif_, codice); });
        return m;
    }

private:
    SQLite::Database& rif_;
    std::optional<SQLite::Statement> descrizione_, composto_;
};

// The quantity texts of a food at some grams; a food missing from the
// reference database leaves them empty.
void Quantita(LettoreRiferimento& rif, RigaVisualizzazione& v, double grammi, bool qtaBastante = false)
{
    v.grammi = grammi;
    if (const auto m = rif.Misure(v.codice)) {
        v.peso = GetNormalWeight(m->standard, Intero(grammi));
        // When asked, and when the food has a visual weight, the fixed "Q.tà bastante" replaces
        // the computed visual measure.
        v.visualWeight = qtaBastante && m->visualWeight ? kQtaBastante : GetVisualWeight(*m, Intero(grammi));
    }
}

// A food of the print table as the list shows it: its own row and, for a
// composite dish, one row per component at the dish's level.
std::vector<RigaVisualizzazione> RigheAlimento(LettoreRiferimento& rif, const RigaStampa& r)
{
    RigaVisualizzazione a;
    a.tipo = RigaVisualizzazione::Tipo::Alimento;
    a.tipoPasto = r.tipoPasto;
    a.codice = r.codice;
    a.descrizione = rif.Descrizione(r.codice);
    a.grammi = r.grammi;
    a.cad = r.cad;

    const std::vector<Componente> componenti = rif.Composto(r.codice);
    // A code without components is a plain food: a single row with its own quantities.
    if (componenti.empty()) {
        Quantita(rif, a, r.grammi);
        return {a};
    }
    std::vector<RigaVisualizzazione> righe{a};
    // The level is chosen on the first component's grams only and then applied to every other
    // component.
    const int livello = LivelloElenco(componenti.front().grammi, r.grammi);
    for (size_t i = 0; i < componenti.size(); ++i) {
        const Componente& c = componenti[i];
        RigaVisualizzazione v;
        v.tipo = RigaVisualizzazione::Tipo::Componente;
        v.tipoPasto = r.tipoPasto;
        v.codice = c.codice;
        v.descrizione = "- " + rif.Descrizione(c.codice);
        // Without a level only the first component, which takes the dish's grams, has a quantity.
        if (i == 0)
            Quantita(rif, v, r.grammi, Maiuscolo(c.visualWeight) != "S");
        else if (livello > 0)
            Quantita(rif, v, c.grammi[static_cast<size_t>(livello - 1)], Maiuscolo(c.visualWeight) != "S");
        righe.push_back(std::move(v));
    }
    return righe;
}

RigaVisualizzazione Striscia(RigaVisualizzazione::Tipo tipo, int tipoPasto, std::string testo)
{
    RigaVisualizzazione r;
    r.tipo = tipo;
    r.tipoPasto = tipoPasto;
    r.testo = std::move(testo);
    return r;
}

bool Pane(const std::string& codice)
{
    // Codes starting with "PN", in either case, count as bread.
    return Maiuscolo(codice.substr(0, 2)) == "PN";
}

} // namespace

std::string EtichettaGiorno(int giorno)
{
    if (giorno < 1)
        return {};
    // The weekday indexes kNomiGiorni from 1. The week comes from integer division: day 9 gives 1
    // + 8 / 7 = 2, "… 2° Settimana". Days below 1 get no label.
    const std::string nome = MaiuscoloLatino(kNomiGiorni[static_cast<size_t>(GiornoSettimana(giorno) - 1)]);
    return nome + " " + std::to_string(1 + (giorno - 1) / 7) + "° Settimana";
}

std::vector<int> GiorniElaborati(Sessione& s)
{
    std::vector<int> giorni;
    if (s.lavoro)
        Passo("dietastampa", [&] {
            SQLite::Statement q(*s.lavoro, "SELECT DISTINCT Giorno FROM dietastampa ORDER BY Giorno");
            while (q.executeStep())
                giorni.push_back(q.getColumn(0).getInt());
        });
    return giorni;
}

bool VisualWeightPreferito(Sessione& s)
{
    bool si = false;
    if (s.lavoro)
        Passo("dietastampa", [&] {
            SQLite::Statement q(*s.lavoro, "SELECT VisualWeight FROM dietastampa ORDER BY Progre LIMIT 1");
            // Only the first row by Progre decides the preference for the whole print table.
            si = q.executeStep() && Maiuscolo(Rifila(q.getColumn(0).getString())) == "S";
        });
    return si;
}

GiornoVisualizzato TrovaElementi(Sessione& s, int giorno)
{
    GiornoVisualizzato g;
    g.giorno = giorno;
    g.etichetta = EtichettaGiorno(giorno);
    if (!s.lavoro || !s.riferimento)
        return g;

    const auto liberi = PastiLiberi(s, giorno);
    const std::vector<RigaStampa> stampa = RigheDelGiorno(s, giorno);
    if (!stampa.empty())
        g.paziente = MaiuscoloLatino(Rifila(stampa.front().nome));
    // With all six meals free the day is a single stripe: no food rows, and the totals keep their
    // initial values.
    if (std::all_of(liberi.begin(), liberi.end(), [](bool l) { return l; })) {
        g.giornoLibero = true;
        g.righe.push_back(Striscia(RigaVisualizzazione::Tipo::GiornoLibero, 0, kGiornoLibero));
        return g;
    }

    g.motivo = MotivoDelGiorno(s, giorno);

    LettoreRiferimento rif(*s.riferimento);
    std::optional<int> precedente;
    bool strisciaPastoLibero = false;
    std::optional<size_t> inizioGiornata; // where the bread of the day's foods goes
    for (const RigaStampa& r : stampa) {
        // A header is added whenever the meal type changes.
        if (r.tipoPasto != precedente) {
            precedente = r.tipoPasto;
            strisciaPastoLibero = false;
            g.righe.push_back(Striscia(RigaVisualizzazione::Tipo::Intestazione, r.tipoPasto, GetDescPasto(r.tipoPasto)));
        }
        // A free meal keeps its header, gets one stripe, and all of its foods are skipped.
        if (Libero(liberi, r.tipoPasto)) {
            if (!strisciaPastoLibero)
                g.righe.push_back(Striscia(RigaVisualizzazione::Tipo::PastoLibero, r.tipoPasto, kPastoLibero));
            strisciaPastoLibero = true;
            continue;
        }
        auto righe = RigheAlimento(rif, r);
        auto dove = g.righe.end();
        if (r.tipoPasto == kGiornata) {
            // The position is recorded after the whole-day header, before its first food row. Each
            // bread is inserted there, so a later bread lands above an earlier one.
            if (!inizioGiornata)
                inizioGiornata = g.righe.size();
            if (Pane(r.codice))
                dove = g.righe.begin() + static_cast<std::ptrdiff_t>(*inizioGiornata);
        }
        g.righe.insert(dove, std::make_move_iterator(righe.begin()), std::make_move_iterator(righe.end()));
    }

    // Numbering runs after every insertion, so moved bread gets the lower numbers. Headers and
    // stripes are never numbered.
    int numero = 0;
    for (RigaVisualizzazione& r : g.righe)
        if (r.tipo == RigaVisualizzazione::Tipo::Alimento || r.tipo == RigaVisualizzazione::Tipo::Componente)
            r.numero = ++numero;
    g.totali = CalcolaApporti(s, giorno);
    return g;
}

TotaliVisualizzazione CalcolaApporti(Sessione& s, int giorno)
{
    TotaliVisualizzazione t;
    if (!s.lavoro || !s.riferimento)
        return t;
    const auto liberi = PastiLiberi(s, giorno);
    const std::vector<RigaStampa> righe = RigheDelGiorno(s, giorno);
    // all_of is true on an empty day too, so a day without rows returns zero totals without
    // loading the archive.
    if (std::all_of(righe.begin(), righe.end(), [&](const RigaStampa& r) { return Libero(liberi, r.tipoPasto); }))
        return t;
    // The archive is loaded from the reference database again on every call.
    ArchivioNutrienti archivio;
    archivio.Carica(*s.riferimento);
    for (const RigaStampa& r : righe)
        if (!Libero(liberi, r.tipoPasto)) {
            const TotaliMacro c = archivio.Contributo(r.codice, r.grammi);
            t.protidi += c.protidi;
            t.glucidi += c.glucidi;
            t.lipidi += c.lipidi;
        }
    return t;
}

bool ModificaQuantita(Sessione& s, int giorno, int tipoPasto, const std::string& codice, int grammi)
{
    if (!s.lavoro)
        return false;
    SQLite::Database& db = *s.lavoro;
    std::optional<int64_t> progre;
    // Only the first matching row by Progre is changed, even when the same food appears more than
    // once in that meal.
    Passo("dietastampa", [&] {
        SQLite::Statement q(db, "SELECT Progre FROM dietastampa WHERE CodiceAlimento = ? AND TipoPasto = ? "
                                "AND Giorno = ? ORDER BY Progre LIMIT 1");
        q.bind(1, codice);
        q.bind(2, tipoPasto);
        q.bind(3, giorno);
        if (q.executeStep())
            progre = q.getColumn(0).getInt64();
    });
    if (!progre)
        return false;
    Passo("dietastampa: quantità", [&] {
        SQLite::Statement q(db, "UPDATE dietastampa SET grammiassegnati = ? WHERE Progre = ?");
        q.bind(1, grammi);
        q.bind(2, *progre);
        q.exec();
    });
    s.stato.DietaModificata = true;

    // The totals go in as the viewer shows them, two decimals.
    const TotaliVisualizzazione t = CalcolaApporti(s, giorno);
    // Each macro is stored as the number read back from its two-decimal text, and 0 if that text
    // does not parse. The calories are bound as the text itself.
    const auto mostrato = [](double v) { return LeggiNumero(Formatta(v, "#0.00")).value_or(0); };
    Passo("dietastampa: totali", [&] {
        // The recomputed totals are written on every row of the day, not only on the edited one.
        SQLite::Statement q(db, "UPDATE dietastampa SET protidicalcolati = ?, glucidicalcolati = ?, "
                                "lipidicalcolati = ?, caloriecalcolate = ? WHERE Giorno = ?");
        q.bind(1, mostrato(t.protidi));
        q.bind(2, mostrato(t.glucidi));
        q.bind(3, mostrato(t.lipidi));
        q.bind(4, Formatta(t.Kcalorie(), "#0.00"));
        q.bind(5, giorno);
        q.exec();
    });
    return true;
}

void CancellaAlimento(Sessione& s, int giorno, int tipoPasto, const std::string& codice)
{
    if (!s.lavoro)
        return;
    Passo("dietastampa: cancellazione", [&] {
        // This removes every row of the food in that meal and day, unlike ModificaQuantita, and
        // leaves the stored totals as they were.
        SQLite::Statement q(*s.lavoro, "DELETE FROM dietastampa WHERE CodiceAlimento = ? AND TipoPasto = ? AND Giorno = ?");
        q.bind(1, codice);
        q.bind(2, tipoPasto);
        q.bind(3, giorno);
        q.exec();
    });
    s.stato.DietaModificata = true;
}

bool ChiediCancellazione(Sessione& s)
{
    // Any answer other than Sì returns false.
    return s.avvisi.Mostra("Desidera cancellare l'alimento selezionato?", "Attenzione", Icona::Domanda,
                           Pulsanti::SiNo) == Risposta::Si;
}

} // namespace alvora
