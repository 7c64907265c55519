/*
 * Rebuilds the print tables of the elaborated diet. Inside one transaction on the working store it
 * empties primofoglio and dietastampa, then for each plan day writes that day's primofoglio needs,
 * a dietastampa row for each food of the other meals, addition lists and grid slots, and the day's
 * statistics. CostruttoreStampa prepares its statements once and keeps per-day state (d_, giorno_,
 * energy figures) that ScriviGiorno sets before any Scrivi binds a row from it. Writing a day also
 * changes the plan: bread and dressing can be halved, and the addition lists are merged and
 * emptied as they are written.
 */
#include "core/output/DietaStampa.h"

#include "core/app/Sessione.h"
#include "core/genio/Motivo.h"
#include "core/genio/Nutrienti.h"
#include "core/output/DietaStampaCAD.h"
#include "core/output/Statistica.h"
#include "core/patient/PrimoFoglio.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace alvora {

namespace {

// Meal codes of dietastampa.
enum TipoPasto { kColazione = 1, kSecondaColazione = 2, kPranzo = 3, kMerenda = 4, kCena = 5, kGiornata = 6 };

constexpr int kSlotPane = 9, kSlotCondimento = 10;
constexpr int kSecondoPranzo = 2, kSecondoCena = 6;

// Scrivi binds these 35 placeholders strictly in this column order; a new column needs a
// placeholder and a bind at the same position.
constexpr const char* kInserimento =
    "INSERT INTO dietastampa (Giorno, TipoPasto, CodiceAlimento, PosizioneAlimento, grammiassegnati, "
    "prioritaalimento, CAD, protidialimento, glucidialimento, Lipidialimento, nomecognome, sesso, Eta, Altezza, "
    "Peso, pesodesiderabile, ProtidiAssegnabili, GlucidiAssegnabili, LipidiAssegnabili, ProtidiBilanciati, "
    "GlucidiBilanciati, LipidiBilanciati, CalorieBilanciate, protidicalcolati, glucidicalcolati, lipidicalcolati, "
    "caloriecalcolate, AllattamentoGravidanza, VisualWeight, Nota34, MetabolismoBasale, bmi, bee, "
    "dataelaborazione, motivo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?)";

struct InfoAlimento {
    int livello = 0, nota = 0, nota3 = 0, nota4 = 0;
    std::string nome;
    std::optional<std::pair<int, int>> patologia; // CADPatologie's pair for the patient
};

// One dietastampa row before the patient and day fields.
struct Riga {
    // Only grid rows carry a posizione, the slot number; list rows bind NULL there and for
    // pesodesiderabile.
    Riga(int tipo, std::string cod, double g, std::optional<int> pos = std::nullopt)
        : tipoPasto(tipo), codice(std::move(cod)), grammi(g), posizione(pos)
    {
    }
    int tipoPasto;
    std::string codice;
    double grammi;
    std::optional<int> posizione, priorita, cad;
    // Points into the list being written and is read only within that Scrivi call; null for grid
    // rows, whose macro columns become NULL.
    const VoceAltroPasto* voce = nullptr; // the figures of a list row
};

class CostruttoreStampa {
public:
    explicit CostruttoreStampa(Sessione& s);

    void ScriviGiorno(int d);
    void ScriviStatistica(int d) { statistica_.ScriviStatistica(d, s_.piano.Giorno(d)); }

private:
    void PrimoFoglio(int d);
    void DimezzaSeUnPastoLibero(int d);
    void ScriviAltriPasti(const ListaAltroPasto& lista, int tipoPasto);
    void ScriviAggiunte(ListaAltroPasto& lista);
    void ScriviGriglia();
    void Classifica(Riga& riga, bool conPriorita);
    const InfoAlimento* Alimento(const std::string& codice);
    void Scrivi(const Riga& riga);

    Sessione& s_;
    RicercaCAD cad_;
    ScrittoreStatistica statistica_;
    std::optional<SQLite::Statement> inserisci_, alimento_, pastoLibero_;
    // A code missing from alimenti is cached as nullopt, so it is not queried again.
    std::map<std::string, std::optional<InfoAlimento>, std::less<>> alimenti_;
    double pesoDesiderabile_ = 0;
    std::string data_;
    ArchivioNutrienti archivio_;

    // the day being written
    int d_ = 0;
    // Points into s_.piano; set by ScriviGiorno and used by every writer of the day.
    GiornoPiano* giorno_ = nullptr;
    long long calorieBilanciate_ = 0;
    std::string calorieCalcolate_;
};

CostruttoreStampa::CostruttoreStampa(Sessione& s)
    : s_(s), cad_(s), statistica_(s), pesoDesiderabile_(LeggiNumero(s.modulo.PesoDesiderabile).value_or(0)),
      data_(DataElaborazione(s))
{
    // Dereferences the working connection without a check; CreaDietaStampa returns earlier when it
    // is absent.
    SQLite::Database& db = *s.lavoro;
    Passo("dietastampa: inserimento", [&] { inserisci_.emplace(db, kInserimento); });
    Passo("pastolibero", [&] {
        pastoLibero_.emplace(db, "SELECT pranzo, cena FROM pastolibero WHERE Giorno = ? LIMIT 1");
    });
    Passo("alimenti", [&] {
        alimento_.emplace(s.riferimento.value(), "SELECT livellostampa, codicenota, codicenota3, codicenota4, "
                                                 "DescrAlimento FROM alimenti WHERE codicealimento = ? LIMIT 1");
    });
    if (s.riferimento)
        archivio_.Carica(*s.riferimento);
}

void CostruttoreStampa::ScriviGiorno(int d)
{
    // Steps run in order: needs first, then the free-meal halving, then the reason and energy
    // figures, so the calculated totals already reflect halved bread.
    d_ = d;
    giorno_ = &s_.piano.Giorno(d);
    PrimoFoglio(d);
    DimezzaSeUnPastoLibero(d);
    // As printed, before the writers below consume the day's addition lists.
    giorno_->motivo = MotivoGiorno(s_, archivio_, *giorno_, d, [&](const std::string& codice) {
        const InfoAlimento* a = Alimento(codice);
        return a && !Rifila(a->nome).empty() ? Rifila(a->nome) : codice;
    });

    const GiornoPiano& g = *giorno_;
    calorieBilanciate_ = static_cast<long long>(
        ArrotondaPari(Energia({g.protidiBilanciati, g.glucidiBilanciati, g.lipidiBilanciati})));
    // Kept as formatted text with two decimals and bound as such to caloriecalcolate.
    calorieCalcolate_ = Formatta(Energia({g.protidiCalcolati, g.glucidiCalcolati, g.lipidiCalcolati}), "#0.00");

    auto& liste = s_.altriPasti.liste;
    const auto w = static_cast<size_t>(GiornoSettimana(d) - 1);
    // Order matters: beverages absorb matching entries of correlati before ScriviAggiunte writes
    // that list, and supplements come after it, so they find it emptied; the grid is last.
    ScriviAltriPasti(liste[Colazione][w], kColazione);
    ScriviAltriPasti(liste[SecondaColazioneAP][w], kSecondaColazione);
    ScriviAltriPasti(liste[MerendaAP][w], kMerenda);
    ScriviAltriPasti(liste[Bevande][w], kGiornata);
    ScriviAggiunte(giorno_->correlati);
    ScriviAggiunte(giorno_->aggiunte);
    ScriviAltriPasti(liste[Integratori][w], kGiornata);
    ScriviGriglia();
}

// Day 1 writes the row, Monday from the plan and the other weekdays from
// the weekly distribution; days 2..7 replace their weekday with the plan.
void CostruttoreStampa::PrimoFoglio(int d)
{
    // Only days 1 to 7 touch primofoglio.
    if (d > 7)
        return;
    const GiornoPiano& g = *giorno_;
    ApportoGiorno a{g.protidiBilanciati, g.glucidiBilanciati, g.lipidiBilanciati,
                    ArrotondaPari(Energia({g.protidiBilanciati, g.glucidiBilanciati, g.lipidiBilanciati}))};
    if (d == 1) {
        // Starts from the weekly distribution and replaces index 0 with this day's balanced
        // figures before writing the whole row to the emptied table.
        auto giorni = s_.stato.ApportiGiornalieri;
        giorni[0] = a;
        Passo("primofoglio", [&] { ScriviPrimoFoglio(s_, giorni); });
        return;
    }
    if (d == 7) // Sunday's columns hold whole numbers
        a = {ArrotondaPari(a.Protidi), ArrotondaPari(a.Glucidi), ArrotondaPari(a.Lipidi), a.Calorie};
    const auto& c = kColonnePrimoFoglio[static_cast<size_t>(d - 1)];
    Passo("primofoglio", [&] {
        // Updates every primofoglio row, setting the four quoted columns of weekday d.
        SQLite::Statement q(*s_.lavoro, std::string("UPDATE primofoglio SET \"") + c[0] + "\" = ?, \"" + c[1] +
                                            "\" = ?, \"" + c[2] + "\" = ?, \"" + c[3] + "\" = ?");
        q.bind(1, a.Protidi);
        q.bind(2, a.Glucidi);
        q.bind(3, a.Lipidi);
        q.bind(4, a.Calorie);
        q.exec();
    });
}

void CostruttoreStampa::DimezzaSeUnPastoLibero(int d)
{
    if (!pastoLibero_)
        return;
    int liberi = 0;
    Passo("pastolibero", [&] {
        pastoLibero_->reset();
        pastoLibero_->bind(1, GiornoSettimana(d));
        if (!pastoLibero_->executeStep())
            return;
        for (int c = 0; c < 2; ++c) {
            const SQLite::Column campo = pastoLibero_->getColumn(c);
            // Counts meals whose flag is 0, not NULL. Halving happens only when exactly one of
            // lunch and dinner is 0; none or both leave the day unchanged.
            if (!campo.isNull() && campo.getInt() == 0)
                ++liberi;
        }
    });
    if (liberi == 1)
        DimezzaPane(*giorno_);
}

// The beverages absorb the entries of the day's first addition list with
// their code; the supplements, written after that list, find it consumed.
void CostruttoreStampa::ScriviAltriPasti(const ListaAltroPasto& lista, int tipoPasto)
{
    for (const VoceAltroPasto& voce : lista) {
        Riga r(tipoPasto, Rifila(voce.codice), voce.grammi);
        if (r.codice.empty())
            continue;
        Classifica(r, tipoPasto == kGiornata);
        // Example: a beverage of 200 g with a correlati entry of the same code and 100 g writes
        // one 300 g row; the entry is blanked so ScriviAggiunte skips it.
        if (tipoPasto == kGiornata)
            for (VoceAltroPasto& c : giorno_->correlati)
                if (Rifila(c.codice) == r.codice) {
                    r.grammi += c.grammi;
                    c.codice = " ";
                    c.grammi = 0;
                }
        r.voce = &voce;
        Scrivi(r);
    }
}

void CostruttoreStampa::ScriviAggiunte(ListaAltroPasto& lista)
{
    // Folds duplicates into their first occurrence: X 30, Y 10, X 20 becomes X 50 and Y 10, and
    // the later X is blanked.
    for (size_t i = 0; i + 1 < lista.size(); ++i) {
        const std::string codice = Rifila(lista[i].codice);
        if (codice.empty())
            continue;
        for (size_t k = i + 1; k < lista.size(); ++k)
            if (Rifila(lista[k].codice) == codice) {
                lista[i].grammi += lista[k].grammi;
                lista[k].codice = " ";
            }
    }
    for (VoceAltroPasto& voce : lista) {
        Riga r(kGiornata, Rifila(voce.codice), voce.grammi);
        // Blank or merged entries trim to something other than four characters and are skipped.
        if (r.codice.size() != 4)
            continue;
        Classifica(r, true);
        r.voce = &voce;
        Scrivi(r);
        // Emptied after writing, so the supplements written later merge nothing from this list.
        voce = VoceAltroPasto{};
    }
}

void CostruttoreStampa::ScriviGriglia()
{
    GiornoPiano& g = *giorno_;
    for (int s = 1; s <= kSlotGiorno; ++s) {
        const SlotPiano& slot = g.Slot(s);
        if (slot.Vuoto())
            continue;
        // Slots 1 to 4 are lunch, 5 to 8 dinner and the rest the whole day; the slot number
        // becomes the position.
        Riga r(s <= 4 ? kPranzo : s <= 8 ? kCena : kGiornata, Rifila(slot.codice), slot.assegnati, s);
        // Only the dressing slot gets a print priority among grid rows.
        Classifica(r, s == kSlotCondimento);
        // With divided bread the first Scrivi writes the lunch share, and the common Scrivi below
        // writes the rest as dinner.
        if (s == kSlotPane && s_.stato.PaneDiviso == 'S') {
            const auto [pranzo, cena] =
                DividiPane(slot.assegnati, !g.Slot(kSecondoPranzo).Vuoto(), !g.Slot(kSecondoCena).Vuoto());
            r.tipoPasto = kPranzo;
            r.grammi = pranzo;
            Scrivi(r);
            r.tipoPasto = kCena;
            r.grammi = cena;
        }
        Scrivi(r);
    }
}

// Print level and CAD advice of a food; a food missing from alimenti gets neither.
void CostruttoreStampa::Classifica(Riga& r, bool conPriorita)
{
    const InfoAlimento* a = Alimento(r.codice);
    if (!a)
        return;
    if (conPriorita)
        r.priorita = a->livello;
    const int nota34 = s_.piano.Nota34;
    if (a->patologia) {
        // A CADPatologie pair for the patient overrides the food's own notes: second when Nota34
        // is above 2, else first.
        r.cad = nota34 > 2 ? a->patologia->second : a->patologia->first;
        return;
    }
    // Nota34 4 tries nota4, then nota3, then nota; 3 tries nota3, then nota; other values use
    // nota.
    if (nota34 == 4 && a->nota4 != 0)
        r.cad = a->nota4;
    else if ((nota34 == 3 || nota34 == 4) && a->nota3 != 0)
        r.cad = a->nota3;
    else
        r.cad = a->nota;
}

const InfoAlimento* CostruttoreStampa::Alimento(const std::string& codice)
{
    auto trovato = alimenti_.find(codice);
    if (trovato == alimenti_.end()) {
        std::optional<InfoAlimento> info;
        if (alimento_)
            Passo("alimenti", [&] {
                alimento_->reset();
                alimento_->bind(1, codice);
                if (alimento_->executeStep())
                    info = InfoAlimento{alimento_->getColumn(0).getInt(), alimento_->getColumn(1).getInt(),
                                        alimento_->getColumn(2).getInt(), alimento_->getColumn(3).getInt(),
                                        alimento_->getColumn(4).getString(), {}};
            });
        // The CAD pair is looked up only for foods that alimenti knows.
        if (info)
            info->patologia = cad_.Trova(codice);
        trovato = alimenti_.emplace(codice, info).first;
    }
    return trovato->second ? &*trovato->second : nullptr;
}

void CostruttoreStampa::Scrivi(const Riga& r)
{
    if (!inserisci_)
        return;
    const StatoDieta& st = s_.stato;
    const GiornoPiano& g = *giorno_;
    Passo("dietastampa", [&] {
        SQLite::Statement& q = *inserisci_;
        // The single prepared insert is reset for each row; i counts the 1-based placeholders.
        q.reset();
        int i = 1;
        // Binds NULL for an empty optional, which also covers rows with no list entry.
        auto lega = [&](const auto& v) {
            if (v)
                q.bind(i++, *v);
            else
                q.bind(i++);
        };
        q.bind(i++, d_);
        q.bind(i++, r.tipoPasto);
        q.bind(i++, r.codice);
        lega(r.posizione);
        q.bind(i++, r.grammi);
        lega(r.priorita);
        lega(r.cad);
        for (double VoceAltroPasto::*campo : {&VoceAltroPasto::protidi, &VoceAltroPasto::glucidi,
                                              &VoceAltroPasto::lipidi})
            lega(r.voce ? std::optional<double>(r.voce->*campo) : std::nullopt);
        q.bind(i++, st.Nome);
        q.bind(i++, st.Sesso);
        q.bind(i++, st.Eta);
        q.bind(i++, DaSingola(st.Altezza));
        q.bind(i++, DaSingola(static_cast<float>(st.Peso)));
        lega(r.posizione ? std::optional<double>(pesoDesiderabile_) : std::nullopt); // grid rows only
        for (double v : {g.protidiAssegnabili, g.glucidiAssegnabili, g.lipidiAssegnabili, g.protidiBilanciati,
                         g.glucidiBilanciati, g.lipidiBilanciati})
            q.bind(i++, v);
        q.bind(i++, static_cast<int64_t>(calorieBilanciate_));
        for (double v : {g.protidiCalcolati, g.glucidiCalcolati, g.lipidiCalcolati})
            q.bind(i++, v);
        q.bind(i++, calorieCalcolate_);
        q.bind(i++, std::string(1, st.FlagFisiologia));
        q.bind(i++, std::string(1, st.VisualWeight));
        q.bind(i++, s_.piano.Nota34);
        q.bind(i++, st.MetabolismoBasale);
        q.bind(i++, st.Bmi);
        q.bind(i++, st.Bee);
        q.bind(i++, data_);
        q.bind(i++, g.motivo);
        q.exec();
    });
}

} // namespace

bool HaColonnaMotivo(SQLite::Database& db)
{
    const std::vector<std::string> colonne = ColonneTabella(db, "dietastampa");
    // Column names are compared in upper case, so "Motivo" also counts.
    return std::any_of(colonne.begin(), colonne.end(), [](const std::string& c) { return Maiuscolo(c) == "MOTIVO"; });
}

// A diet saved before the day's reason was printed has no room for it.
void AggiungiColonnaMotivo(SQLite::Database& db)
{
    if (EsisteTabella(db, "dietastampa") && !HaColonnaMotivo(db))
        db.exec("ALTER TABLE dietastampa ADD COLUMN motivo TEXT");
}

void DimezzaPane(GiornoPiano& g)
{
    auto dimezza = [&](SlotPiano& slot, int multiplo, int aggiunta) {
        if (slot.Vuoto())
            return;
        // Halves without going below the slot minimum, then rounds up: bread 90 becomes 45, not a
        // multiple of 10, so 50; dressing 14 becomes 7, then 8.
        slot.assegnati = std::max(slot.assegnati / 2, slot.minimo);
        if (Mod(slot.assegnati, multiplo) != 0)
            slot.assegnati += aggiunta;
        // Per 100 g: 50 g of bread with protidi 8 takes 4 off protidiCalcolati.
        g.protidiCalcolati -= slot.assegnati * slot.protidi / 100;
        g.glucidiCalcolati -= slot.assegnati * slot.glucidi / 100;
        g.lipidiCalcolati -= slot.assegnati * slot.lipidi / 100;
    };
    dimezza(g.Slot(kSlotPane), 10, 5);
    dimezza(g.Slot(kSlotCondimento), 2, 1);
}

std::pair<double, double> DividiPane(double grammi, bool secondoPranzo, bool secondoCena)
{
    // Halves by default; a second course only at lunch sends two thirds to lunch, only at dinner
    // one third.
    double quota = grammi / 2;
    if (secondoPranzo && !secondoCena)
        quota = 2 * grammi / 3;
    else if (secondoCena && !secondoPranzo)
        quota = grammi / 3;
    // Example from the comment's rule: 100 g with a lunch-only second course gives a quota of
    // 66.67, so lunch 70 and dinner 30; dinner always takes the remainder.
    const double pranzo = Int((Int(quota) + 5) / 10) * 10; // nearest ten, a half up
    return {pranzo, grammi - pranzo};
}

void CreaDietaStampa(Sessione& s, Avanzamento* avanzamento)
{
    if (!s.lavoro)
        return;
    // First, while this connection holds no lock: the copy writes the
    // working store through the reference database's connection.
    RicreaStatistica(s);

    SQLite::Database& db = *s.lavoro;
    std::optional<SQLite::Transaction> transazione;
    // Opened only after RicreaStatistica, and all clearing and writing below share this
    // transaction.
    Passo("dietastampa: transazione", [&] { transazione.emplace(db); });
    Passo("primofoglio: svuotamento", [&] { db.exec("DELETE FROM primofoglio"); });
    Passo("dietastampa: svuotamento", [&] { db.exec("DELETE FROM dietastampa"); });
    Passo("wrkprefer", [&] { db.exec("DROP TABLE IF EXISTS wrkprefer"); });
    // Must run before CostruttoreStampa prepares the insert, which names the motivo column.
    Passo("dietastampa: motivo", [&] { AggiungiColonnaMotivo(db); });
    {
        CostruttoreStampa costruttore(s);
        // N is kept within 0..kGiorniMassimi; 0 writes no days and never reaches the division.
        const int n = std::clamp(s.piano.N, 0, kGiorniMassimi);
        for (int d = 1; d <= n; ++d) {
            costruttore.ScriviGiorno(d);
            if (avanzamento) {
                // Integer percentage: day 3 of 7 gives 42.
                avanzamento->Percentuale(100 * d / n);
                avanzamento->Aggiorna();
            }
            costruttore.ScriviStatistica(d);
        }
    } // statements finished before the commit
    // Commits only if the transaction was opened.
    if (transazione)
        Passo("dietastampa: conferma", [&] { transazione->commit(); });
    // A new elaboration of a saved diet is not what its file holds.
    s.stato.DietaModificata = true;
}

} // namespace alvora
