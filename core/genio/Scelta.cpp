// The courses of a day: reading the week's pattern, the feasibility check,
// the pick with its rejection rules, the usage counters and the correlations.
#include "core/genio/Scelta.h"
#include "core/genio/Pianificatore.h"
#include "core/genio/StatoPianificatore.h"

#include "core/app/Sessione.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <algorithm>
#include <cmath>

namespace alvora {

namespace {

// Whether a code is in the not-together list (a "00" entry stands for its category).
bool InCoppieEscluse(const StatoDieta& st, const std::string& codice)
{
    // Entries are trimmed and skipped unless four characters long; an entry ending in "00" matches
    // every code with its first two letters, so "CF00" matches "CF08" too.
    for (const auto& voce : st.CoppieEscluse) {
        const std::string v = Rifila(voce);
        if (v.size() != 4)
            continue;
        if (v == codice || (v.compare(2, 2, "00") == 0 && codice.compare(0, 2, v, 0, 2) == 0))
            return true;
    }
    return false;
}

// Shared by Fattibile, when no cell code can be named, and by ScegliSlot; each appends its own
// closing sentence about bread.
const char* kMessaggioCandidati =
    "Attenzione:  gli alimenti disponibili non  \n"
    "riescono a soddisfare le esigenze del piano\n"
    "alimentare.                    \n"
    "Ad esempio, è possibile che sia stato      \n"
    "richiesto il contorno, ma tra gli alimenti \n"
    "disponibili non figurano contorni i quali  \n"
    "potrebbero essere stati esclusi dall'utente\n"
    "o da patologia.              \n";

} // namespace

void Pianificatore::LeggiSchema()
{
    Stato& st = *st_;
    const StatoDieta& sd = s_.stato;
    // Every plan cell keeps its limits; cells past the grid have no text, so they become "SI"
    // (free choice) and are never inverted or discouraged.
    for (int i = 0; i < kCellePiano; ++i) {
        const CellaPiano& c = s_.griglia.celle[static_cast<size_t>(i)];
        st.limiti[static_cast<size_t>(i)] = c;
        st.cella[static_cast<size_t>(i)] = i < kCelleGriglia ? Rifila(c.testo) : "SI";
        st.invertita[static_cast<size_t>(i)] = i < kCelleGriglia && c.invertita;
        st.sconsigliata[static_cast<size_t>(i)] = i < kCelleGriglia && c.sconsigliata;
    }
    for (int w = 1; w <= 7; ++w) {
        const size_t pane = static_cast<size_t>(CellaSlot(9, w)), condimento = static_cast<size_t>(CellaSlot(10, w));
        // A breadless diet empties the bread cells, manual bread puts the configured bread code in
        // them, automatic bread keeps the grid's text; the condiment cell is always replaced, by
        // the configured code or by "NO" when that is blank.
        if (sd.DietaSenzaPane == 'S')
            st.cella[pane] = "NO";
        else if (sd.PaneAutomatico == 'N')
            st.cella[pane] = Rifila(sd.CodiceAlimentoPane);
        st.cella[condimento] = Rifila(sd.CodiceCondimento).empty() ? "NO" : Rifila(sd.CodiceCondimento);
    }
    // The planner's own rice and soup picks leave room for those the dietitian fixed.
    int riso = 0, minestre = 0;
    // Runs after the overrides above, since TipoCella reads st.cella; only fixed cells count, and
    // MI04 counts for both quotas. Example: two fixed rice cells leave quotaRiso 1, four leave 0.
    for (int i = 0; i < kCelleGriglia; ++i) {
        if (TipoCella(i) != Fisso)
            continue;
        riso += Riso(st.cella[static_cast<size_t>(i)]) ? 1 : 0;
        minestre += Minestra(st.cella[static_cast<size_t>(i)]) ? 1 : 0;
    }
    st.quotaRiso = std::max(0, 3 - riso);
    st.quotaMinestre = std::max(0, 3 - minestre);
}

// Checks all seventy slot–weekday cells before any day is chosen, asking Candidati for each cell
// that needs a pick; a single warning names each failing code once, and the run stops as
// NonFattibile.
bool Pianificatore::Fattibile()
{
    Stato& st = *st_;
    if (st.famiglia)
        return true; // every course is fixed by the family member's diet, or empty
    std::string codici;
    bool fallita = false;
    for (int slot = 1; slot <= kSlotGiorno; ++slot) {
        for (int w = 1; w <= 7; ++w) {
            const int cella = CellaSlot(slot, w);
            const TipoScelta tipo = TipoCella(cella);
            if (tipo == NessunAlimento || tipo == Fisso)
                continue;
            bool ripiego = false;
            const auto candidati = Candidati(slot, cella, tipo, st.obiettivo.glucidi, ripiego);
            // Fallback foods are enough for bread, condiment and discouraged or inverted courses;
            // a plain course cell served only by fallback counts as failed.
            const bool bianca = slot <= 8 && !st.sconsigliata[static_cast<size_t>(cella)] &&
                                !st.invertita[static_cast<size_t>(cella)];
            if (!candidati.empty() && !(ripiego && bianca))
                continue;
            fallita = true;
            const std::string& c = st.cella[static_cast<size_t>(cella)];
            // Only real codes are named, each once; "SI", "NO" and empty cells fail without a name
            // and lead to the generic message.
            if (c != "SI" && c != "NO" && !c.empty() && codici.find(" " + c) == std::string::npos)
                codici += " " + c;
        }
    }
    if (!fallita)
        return true;
    std::string testo;
    if (!codici.empty())
        testo = "Attenzione:  gli alimenti disponibili non riescono  a soddisfare \n"
                "le esigenze del piano alimentare. I seguenti codici alimentari:\n" +
                codici +
                "\n"
                "non  esistono tra  gli alimenti  disponibili  per questa dieta,  in \n"
                "quanto  poosono risultare esclusi dal paziente, da patologia o \n"
                "più semplicemente considerati 'su richiesta'. Pertanto occorre \n"
                "andare  su   'alimenti preferiti'   e  selezionare  quei cibi  delle \n"
                "categorie sopra elencate affinché il programma abbia disponi-\n"
                "bilità di scelta.                      ";
    else
        testo = std::string(kMessaggioCandidati) + "Controllare anche la disponibilità del pane !  ";
    s_.avvisi.Mostra(testo, "Tavolario", Icona::Attenzione, Pulsanti::Ok);
    Ferma(EsitoElaborazione::NonFattibile);
    return false;
}

// Looks the food up among the given candidates, then in the working database's available foods,
// then in the reference food table; only that last source gets ApplicaRiduzioni here.
void Pianificatore::AssegnaAlimento(int slot, const std::string& codice, const std::vector<Candidato>& candidati,
                                    TipoScelta tipo)
{
    Stato& st = *st_;
    SlotPiano& sp = s_.piano.Giorno(st.d).Slot(slot);
    sp = SlotPiano{};
    sp.codice = codice;
    const auto it = std::find_if(candidati.begin(), candidati.end(), [&](const Candidato& c) { return c.codice == codice; });
    Candidato c;
    bool trovato = it != candidati.end();
    if (trovato) {
        c = *it;
    } else if (s_.lavoro) {
        Passo("alimento disponibile", [&] {
            SQLite::Statement& q = Interrogazione(st, *s_.lavoro,
                                                  "SELECT CodiceAlimento, QTAMINIMA, QTAMASSIMA, INCREMENTO, Protidi, "
                                                  "Glucidi, Lipidi FROM alimentidisponibili WHERE CodiceAlimento = ? LIMIT 1");
            q.bind(1, codice);
            if (q.executeStep()) {
                c = {codice, q.getColumn(1).getDouble(), q.getColumn(2).getDouble(), q.getColumn(3).getDouble(),
                     q.getColumn(4).getDouble(), q.getColumn(5).getDouble(), q.getColumn(6).getDouble(), 0};
                trovato = true;
            }
        });
    }
    if (!trovato && s_.riferimento) {
        Passo("alimento", [&] {
            SQLite::Statement& q = Interrogazione(st, *s_.riferimento,
                                                  "SELECT CodiceAlimento, QTAMINIMA, QTAMASSIMA, INCREMENTO, Protidi, "
                                                  "Glucidi, Lipidi FROM alimenti WHERE CodiceAlimento = ? LIMIT 1");
            q.bind(1, codice);
            if (q.executeStep()) {
                c = {codice, q.getColumn(1).getDouble(), q.getColumn(2).getDouble(), q.getColumn(3).getDouble(),
                     q.getColumn(4).getDouble(), q.getColumn(5).getDouble(), q.getColumn(6).getDouble(), 0};
                ApplicaRiduzioni(s_, codice, c.minimo, c.massimo);
                trovato = true;
            }
        });
        // An unknown code warns and returns, leaving the slot with the code but zero limits and
        // nutrients.
        if (!trovato) {
            s_.avvisi.Mostra(codice + " Attenzione: codice alimento non trovato !", "Tavolario", Icona::Attenzione,
                             Pulsanti::Ok);
            return;
        }
    }
    // For fixed courses the grid cell's limits win only when at least one of them is positive; all
    // zero keeps the food's own. Bread and condiment never take cell limits.
    if (tipo == Fisso && slot <= 8) {
        const CellaPiano& cella = st.limiti[static_cast<size_t>(CellaSlot(slot, st.w))];
        if (cella.massimo > 0 || cella.minimo > 0 || cella.incremento > 0) {
            c.minimo = cella.minimo;
            c.massimo = cella.massimo;
            c.incremento = cella.incremento;
        }
    }
    sp.minimo = c.minimo;
    sp.massimo = c.massimo;
    sp.incremento = c.incremento;
    sp.protidi = c.protidi;
    sp.glucidi = c.glucidi;
    sp.lipidi = c.lipidi;
    // Every portion starts at its minimum; balancing grows it from there.
    sp.assegnati = c.minimo;
}

// Each rule gives way as the attempt count k grows or when there are too few candidates n, so a
// short list still yields a food; false keeps the pick.
bool Pianificatore::Rifiuta(int slot, TipoScelta tipo, const Candidato& scelta, size_t n, int k, int primoSecondo) const
{
    const Stato& st = *st_;
    const GiornoPiano& oggi = s_.piano.Giorno(st.d);
    const std::string& f = scelta.codice;
    const bool primo = slot == 1 || slot == 5;
    // On day 1 there is no previous day, and the empty string matches no rule.
    auto giornoPrima = [&](int s) -> std::string {
        return st.d > 1 ? Rifila(s_.piano.Giorno(st.d - 1).Slot(s).codice) : "";
    };
    // Rice is refused once the week's quota is used, when the day's other Primo is rice, or when
    // either Primo of the previous day was; soups likewise. This rule ignores k and yields only at
    // ScegliSlot's cap.
    if (tipo == SceltaLibera && primo) {
        const std::string altro = Rifila(oggi.Slot(slot == 1 ? 5 : 1).codice);
        if (Riso(f) && (st.risoSettimana >= st.quotaRiso || Riso(altro) || Riso(giornoPrima(1)) || Riso(giornoPrima(5))))
            return true;
        if (Minestra(f) && (st.minestreSettimana >= st.quotaMinestre || Minestra(altro) || Minestra(giornoPrima(1)) ||
                            Minestra(giornoPrima(5))))
            return true;
    }
    const bool secondo = slot == 2 || slot == 6;
    if (n >= 2 && k < 20) {
        // Until attempt 20, with two or more candidates, a dinner Primo, Contorno or Frutta may
        // not repeat its lunch slot (slot − 4), nor the second Secondo the first.
        if (slot >= 5 && slot <= 8 && !secondo && Rifila(oggi.Slot(slot - 4).codice) == f)
            return true;
        if (secondo && slot != primoSecondo && Rifila(oggi.Slot(primoSecondo).codice) == f)
            return true;
    }
    // Until attempt 9, with four or more candidates, a slot may not repeat the previous day's
    // food; Mondays are exempt.
    if (n >= 4 && k < 9 && st.w != 1 && giornoPrima(slot) == f)
        return true;
    // For the second Secondo, while st.contatori[4] is below 12, k below 14 and the fat target
    // below 53: both Secondi may not come from the not-together list, and an FL first Secondo
    // excludes CF08 and CF09.
    if (secondo && slot != primoSecondo && n >= 3 && st.contatori[4] < 12 && k < 14 && st.obiettivo.lipidi < 53) {
        const std::string altro = Rifila(oggi.Slot(primoSecondo).codice);
        if (altro.size() == 4 && InCoppieEscluse(s_.stato, altro) && InCoppieEscluse(s_.stato, f))
            return true;
        if (Inizia(altro, "FL") && (f == "CF08" || f == "CF09"))
            return true;
    }
    // Reads the first usage entry for the food's prefix: when the category's highest used
    // frequency exceeds its least available one, foods at that maximum are refused. Example:
    // massimoUsato 3, minimoDisponibile 1 refuses frequency 3, keeps 2.
    if (n >= 2 && st.contatori[4] < 8 && k < 9 && (tipo == SceltaLibera || tipo == DellaCategoria)) {
        for (const auto& u : st.uso) {
            if (u.prefisso != f.substr(0, 2))
                continue;
            if (u.massimoUsato > u.minimoDisponibile && scelta.frequenza >= u.massimoUsato)
                return true;
            break;
        }
    }
    return false;
}

// Family mode ignores the grid: each slot is fixed to the member's code for the day, or empty when
// that code is "NO  ".
bool Pianificatore::ScegliSlot(int slot)
{
    Stato& st = *st_;
    const int cella = CellaSlot(slot, st.w);
    const TipoScelta tipo = st.famiglia ? (st.fissiFamiglia[static_cast<size_t>(st.d - 1)][static_cast<size_t>(slot - 1)] == "NO  "
                                               ? NessunAlimento
                                               : Fisso)
                                        : TipoCella(cella);
    SlotPiano& sp = s_.piano.Giorno(st.d).Slot(slot);
    if (tipo == NessunAlimento) {
        sp = SlotPiano{};
        return true;
    }
    if (tipo == Fisso) {
        const std::string codice = st.famiglia ? st.fissiFamiglia[static_cast<size_t>(st.d - 1)][static_cast<size_t>(slot - 1)]
                                               : st.cella[static_cast<size_t>(cella)];
        AssegnaAlimento(slot, codice, {}, Fisso);
        return true;
    }
    bool ripiego = false; // fallback foods come with their pathology reductions already applied
    const auto candidati = Candidati(slot, cella, tipo, st.obiettivo.glucidi, ripiego);
    if (candidati.empty()) {
        s_.avvisi.Mostra(std::string(kMessaggioCandidati) + "Controllare la disponibilità del pane !  ", "Tavolario",
                         Icona::Attenzione, Pulsanti::Ok);
        Ferma(EsitoElaborazione::NessunCandidato);
        return false;
    }
    // Without a fixed seed the generator is reseeded at every pick; with one it runs on from the
    // previous pick, so the whole run repeats.
    if (!opzioni_.seme)
        st.caso.seed(std::random_device{}());
    const int primoSecondo = OrdineSecondi(st.w);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    std::string rifiutato;
    const size_t n = candidati.size();
    // Enough attempts for every rule to give way; then the last pick stands.
    constexpr int kTentativiMassimi = 40;
    for (int k = 0;; ++k) {
        // Candidates come in rising Frequenza, and the draw spans only 95 % of them: with n = 20,
        // floor(19 × u) gives indices 0–18, so the most-used food is never drawn; with n = 1 the
        // index is 0.
        size_t indice = static_cast<size_t>(std::floor(static_cast<double>(n) * 0.95 * uniforme(st.caso)));
        // Up to 20 redraws steer away from the food rejected last; only that one code is
        // remembered.
        for (int r = 0; r < 20 && n > 1 && candidati[indice].codice == rifiutato; ++r)
            indice = static_cast<size_t>(std::floor(static_cast<double>(n) * 0.95 * uniforme(st.caso)));
        const Candidato& scelta = candidati[std::min(indice, n - 1)];
        AssegnaAlimento(slot, scelta.codice, candidati, tipo);
        // From attempt 40 the pick stands whatever Rifiuta says, so at most 41 picks are made.
        if (k >= kTentativiMassimi || !Rifiuta(slot, tipo, scelta, n, k, primoSecondo))
            return true;
        rifiutato = scelta.codice;
    }
}

// Resets st.scambiUova and st.scambiFormaggio, empties the later Secondo, then picks the one
// OrdineSecondi names first, because Rifiuta checks the later one against it.
bool Pianificatore::ScegliSecondi()
{
    Stato& st = *st_;
    st.scambiUova = 0;
    st.scambiFormaggio.fill(0);
    // New Secondi start at their minimum: the old ones' saturation is no
    // longer theirs, otherwise protein could never grow after a re-choice.
    st.saturo[2] = st.saturo[6] = false;
    const int primo = OrdineSecondi(st.w);
    const int secondo = primo == 2 ? 6 : 2;
    s_.piano.Giorno(st.d).Slot(secondo) = SlotPiano{};
    return ScegliSlot(primo) && ScegliSlot(secondo);
}

// Dinner courses follow their lunch ones because Rifiuta compares them; Contorni follow Primi
// because Candidati drops legumes after a legume Primo; correlations come last. Any slot without
// candidates returns false.
bool Pianificatore::ScegliGiorno()
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    for (auto& sp : oggi.slot)
        sp = SlotPiano{};
    if (!ScegliSlot(1) || !ScegliSlot(5) || !ScegliSecondi())
        return false;
    for (int slot : {3, 7, 4, 8, 9, 10})
        if (!ScegliSlot(slot))
            return false;
    Correla();
    return true;
}

// After a day is accepted, each course food's Frequenza grows by 1 if preferred and by 2
// otherwise, so preferred foods come back sooner. Without the working database nothing is
// recorded, not even the rice and soup counts.
void Pianificatore::AggiornaUso()
{
    Stato& st = *st_;
    if (!s_.lavoro)
        return;
    st.candidati.clear(); // the usage order changes
    const GiornoPiano& oggi = s_.piano.Giorno(st.d);
    for (int slot = 1; slot <= 8; ++slot) {
        const std::string f = Rifila(oggi.Slot(slot).codice);
        if (f.size() != 4)
            continue;
        Passo("frequenza", [&] {
            SQLite::Statement& preferito = Interrogazione(st, *s_.lavoro, "SELECT 1 FROM preferenze WHERE CodiceAlimento = ?");
            preferito.bind(1, f);
            const int aumento = preferito.executeStep() ? 1 : 2;
            SQLite::Statement& u = Interrogazione(st, *s_.lavoro,
                                                  "UPDATE alimentidisponibili SET Frequenza = Frequenza + ? WHERE CodiceAlimento = ?");
            u.bind(1, aumento);
            u.bind(2, f);
            u.exec();
            // The new frequency and the category's least frequency (codes above xx00 up to xx99,
            // 999 when none) feed the entry Rifiuta reads; massimoUsato only rises,
            // minimoDisponibile is replaced.
            SQLite::Statement& v = Interrogazione(st, *s_.lavoro,
                                                  "SELECT max(Frequenza) FROM alimentidisponibili WHERE CodiceAlimento = ?");
            v.bind(1, f);
            const int valore = v.executeStep() && !v.getColumn(0).isNull() ? v.getColumn(0).getInt() : 0;
            SQLite::Statement& minimo = Interrogazione(
                st, *s_.lavoro, "SELECT min(Frequenza) FROM alimentidisponibili WHERE CodiceAlimento > ? AND CodiceAlimento <= ?");
            minimo.bind(1, f.substr(0, 2) + "00");
            minimo.bind(2, f.substr(0, 2) + "99");
            const int minimoDisponibile = minimo.executeStep() && !minimo.getColumn(0).isNull() ? minimo.getColumn(0).getInt() : 999;
            for (auto& uso : st.uso) {
                if (uso.prefisso != f.substr(0, 2))
                    continue;
                uso.massimoUsato = std::max(uso.massimoUsato, valore);
                uso.minimoDisponibile = minimoDisponibile;
                break;
            }
        });
        // Only free-choice Primi count toward the weekly quotas, matching LeggiSchema's reserve
        // for fixed ones.
        if ((slot == 1 || slot == 5) && TipoCella(CellaSlot(slot, st.w)) == SceltaLibera) {
            st.risoSettimana += Riso(f) ? 1 : 0;
            st.minestreSettimana += Minestra(f) ? 1 : 0;
        }
    }
}

// Each course slot's correlated entry is cleared, then filled only when the slot holds a
// four-character code and its meal (lunch for 1–4, dinner for 5–8) is enabled that weekday.
void Pianificatore::Correla()
{
    Stato& st = *st_;
    GiornoPiano& oggi = s_.piano.Giorno(st.d);
    const auto& pasti = s_.stato.PastiAbilitati[static_cast<size_t>(st.w - 1)];
    for (int slot = 1; slot <= 8; ++slot) {
        VoceAltroPasto& voce = oggi.correlati[static_cast<size_t>(slot - 1)];
        voce = {};
        const std::string f = Rifila(oggi.Slot(slot).codice);
        const bool libero = slot <= 4 ? !pasti[Pranzo] : !pasti[Cena];
        if (f.size() != 4 || libero)
            continue;
        // Two passes let a rule for the exact code win over its category's (xx00) rule whatever
        // the list order; within a pass the first match wins.
        const Correlazione* regola = nullptr;
        for (const auto& c : st.correlazioni)
            if (!regola && c.principale == f)
                regola = &c;
        for (const auto& c : st.correlazioni)
            if (!regola && c.principale == f.substr(0, 2) + "00")
                regola = &c;
        if (!regola)
            continue;
        voce.codice = regola->associato;
        voce.grammi = regola->quantita;
        // A correlated food missing from the archive keeps its code and grams with zero nutrients.
        if (const auto* a = st.archivio.Trova(regola->associato)) {
            voce.protidi = a->protidi;
            voce.glucidi = a->glucidi;
            voce.lipidi = a->lipidi;
        }
    }
}

} // namespace alvora
