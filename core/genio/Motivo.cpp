/*
 * Explains why a planned day misses its weekday targets. ScartiGiorno adds the other meals
 * (weekday lists, correlated foods, planner additions) to every filled slot's portion and gives
 * each macronutrient's distance from target in per cent. MotivoGiorno writes a sentence only for
 * nutrients more than kScartoAmmesso away, and builds one Analisi for them. Analisi picks causes
 * by the sign of the gap. A shortfall blames free meals, portions that cannot grow and required
 * courses left empty. An excess blames heavy other meals, large fixed foods, portions at their
 * minimum and a condiment raised after refinement.
 */
#include "core/genio/Motivo.h"

#include "core/app/Sessione.h"
#include "core/genio/DietaFamiliare.h"
#include "core/genio/Nutrienti.h"
#include "core/genio/Scelta.h"
#include "core/ui/Testo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace alvora {

namespace {

// Indexed by k in the same order Di and Obiettivo use: 0 protein, 1 carbohydrate, 2 fat.
constexpr std::array<const char*, 3> kNutrienti{"Proteine", "Carboidrati", "Grassi"};
// Indexed directly by slot number, so entry 0 is empty and slot 1 is the lunch first course; slots
// 9 and 10 are bread and condiment.
constexpr std::array<const char*, kSlotGiorno + 1> kPortate{
    "",
    "il primo del pranzo",
    "il secondo del pranzo",
    "il contorno del pranzo",
    "la frutta del pranzo",
    "il primo della cena",
    "il secondo della cena",
    "il contorno della cena",
    "la frutta della cena",
    "il pane",
    "il condimento",
};
constexpr int kSlotPane = 9, kSlotCondimento = 10;
// A portion that gives less than this share of a target could not have closed the gap.
constexpr double kQuotaUtile = 0.05;
// A fixed food, or the other meals, that give this share of a target dominate it.
constexpr double kQuotaFisso = 0.25, kQuotaAltriPasti = 0.5;
// Tolerance for gram comparisons, so that a portion sitting exactly at its maximum or minimum is
// still recognised after floating-point sums.
constexpr double eps = 1e-9;

double Di(const TotaliMacro& t, size_t k)
{
    return k == 0 ? t.protidi : k == 1 ? t.glucidi : t.lipidi;
}

double Obiettivo(const ApportoGiorno& a, size_t k)
{
    return k == 0 ? a.Protidi : k == 1 ? a.Glucidi : a.Lipidi;
}

double Percento(double valore, double obiettivo)
{
    // For 88 g against a 100 g target this gives -12; a target of 0 gives 0, so that nutrient
    // never counts as out of range.
    return obiettivo == 0 ? 0 : 100 * (valore - obiettivo) / obiettivo;
}

TotaliMacro Porzione(const ArchivioNutrienti& archivio, const SlotPiano& sp)
{
    return archivio.Contributo(sp.codice, sp.assegnati, sp.protidi, sp.glucidi, sp.lipidi);
}

// The other meals as eaten that day: the weekday's lists with the correlated
// foods, and what the planner added.
TotaliMacro AltriPasti(const Sessione& s, const ArchivioNutrienti& archivio, const GiornoPiano& g, int w)
{
    // The correlated foods are added here, so the day's totals include what the chosen foods bring
    // with them.
    TotaliMacro t = TotaliAltriPasti(s, archivio, w, &g.correlati);
    t += TotaliLista(archivio, g.aggiunte);
    return t;
}

// "A", "A e B", "A, B e C".
std::string Elenco(const std::vector<std::string>& voci)
{
    std::string testo;
    for (size_t i = 0; i < voci.size(); ++i) {
        if (i > 0)
            testo += i + 1 == voci.size() ? " e " : ", ";
        testo += voci[i];
    }
    return testo;
}

// Keeps the first position of each name, so a food appearing in two slots is named once in the
// sentence.
void AggiungiUnico(std::vector<std::string>& voci, std::string voce)
{
    if (std::find(voci.begin(), voci.end(), voce) == voci.end())
        voci.push_back(std::move(voce));
}

// "-12 %", "+7 %"; near the threshold a decimal shows which side it is on.
std::string Scarto(double percento)
{
    char testo[32];
    // The decimal shows only when the rounded value is within the threshold: 5.4 prints "+5,4 %"
    // rather than a misleading "+5 %", while 12.3 prints "+12 %".
    if (std::abs(std::round(percento)) <= kScartoAmmesso)
        std::snprintf(testo, sizeof testo, "%+.1f %%", percento);
    else
        std::snprintf(testo, sizeof testo, "%+.0f %%", percento);
    std::string r(testo);
    // Italian decimal comma.
    std::replace(r.begin(), r.end(), '.', ',');
    return r;
}

// Gathers the causes of one day's gaps; it holds references to the session, archive and day, so it
// lives only inside MotivoGiorno.
class Analisi {
public:
    // Reads the weekday's targets and enabled meals by w_ - 1, as the weekday runs 1..7; the other
    // meals' totals are computed once and reused for each nutrient.
    Analisi(const Sessione& s, const ArchivioNutrienti& archivio, const GiornoPiano& g, int giorno,
            const NomeAlimento& nome)
        : s_(s), archivio_(archivio), g_(g), w_(GiornoSettimana(giorno)), nome_(nome),
          obiettivo_(s.stato.ApportiGiornalieri[static_cast<size_t>(w_ - 1)]),
          abilitati_(s.stato.PastiAbilitati[static_cast<size_t>(w_ - 1)]), altri_(AltriPasti(s, archivio, g, w_)),
          famiglia_(!FileDietaFamiliare(s).empty())
    {
    }

    // A negative gap selects the shortfall causes and a positive one the excess causes; causes are
    // joined with "; " after "Name ±x %: ".
    std::string Frase(size_t k, double scarto) const
    {
        std::vector<std::string> cause = scarto < 0 ? CauseInDifetto(k) : CauseInEccesso(k);
        if (cause.empty())
            cause.push_back(scarto < 0 ? "nessuna porzione al massimo, scarto accettato dal bilanciamento"
                                       : "nessuna porzione al minimo, scarto accettato dal bilanciamento");
        std::string frase = std::string(kNutrienti[k]) + " " + Scarto(scarto) + ": ";
        for (size_t i = 0; i < cause.size(); ++i)
            frase += (i > 0 ? "; " : "") + cause[i];
        return frase + ".";
    }

private:
    // Slots 1-4 belong to lunch and 5-8 to dinner; bread and condiment count as free when either
    // meal is free.
    bool Libero(int slot) const
    {
        const bool pranzo = !abilitati_[Pranzo], cena = !abilitati_[Cena];
        if (slot <= 4)
            return pranzo;
        if (slot <= 8)
            return cena;
        return pranzo || cena;
    }

    // The grid, the bread setting or the condiment setting asked for a food there.
    bool Richiesto(int slot) const
    {
        // A free meal asks for nothing, so its empty courses are never reported as lacking a food.
        if (Libero(slot))
            return false;
        if (slot == kSlotPane)
            return s_.stato.DietaSenzaPane != 'S';
        if (slot == kSlotCondimento)
            return !Rifila(s_.stato.CodiceCondimento).empty();
        // A family diet takes its courses from the other member's diet, not from the grid.
        return !famiglia_ && Rifila(s_.griglia.celle[static_cast<size_t>(CellaSlot(slot, w_))].testo) != "NO";
    }

    // Bread and condiment are never fixed; with a family diet every course is, and otherwise a
    // course is fixed when its grid cell is not inverted and names the chosen food.
    bool Fisso(int slot) const
    {
        if (slot > 8)
            return false;
        if (famiglia_)
            return true;
        const CellaPiano& c = s_.griglia.celle[static_cast<size_t>(CellaSlot(slot, w_))];
        return !c.invertita && Rifila(c.testo) == Rifila(g_.Slot(slot).codice);
    }

    // With a 60 g protein target a portion must give at least 3 g to count as able to have closed
    // the gap.
    bool Utile(int slot, size_t k) const
    {
        return Di(Porzione(archivio_, g_.Slot(slot)), k) >= kQuotaUtile * Obiettivo(obiettivo_, k);
    }

    std::string Nome(int slot) const { return nome_(Rifila(g_.Slot(slot).codice)); }

    std::string PastiLiberi() const
    {
        const bool pranzo = !abilitati_[Pranzo], cena = !abilitati_[Cena];
        if (pranzo && cena)
            return "pasti liberi a pranzo e a cena";
        return pranzo ? "pasto libero a pranzo" : cena ? "pasto libero a cena" : "";
    }

    // The causes come in this order: free meals, portions that cannot grow, and empty slots that
    // were required.
    std::vector<std::string> CauseInDifetto(size_t k) const
    {
        std::vector<std::string> cause, alMassimo, vuote;
        if (const std::string liberi = PastiLiberi(); !liberi.empty())
            cause.push_back(liberi);
        for (int slot = 1; slot <= kSlotGiorno; ++slot) {
            const SlotPiano& sp = g_.Slot(slot);
            if (sp.Vuoto()) {
                if (Richiesto(slot))
                    vuote.push_back(kPortate[static_cast<size_t>(slot)]);
                continue;
            }
            // A portion is blocked when it has no increment or one more step would pass its
            // maximum: 80 g with a 10 g step and an 85 g maximum gives 90 > 85.
            const bool bloccato = sp.incremento <= 0 || sp.assegnati + sp.incremento > sp.massimo + eps;
            if (bloccato && Utile(slot, k))
                AggiungiUnico(alMassimo, Nome(slot));
        }
        if (!alMassimo.empty())
            cause.push_back(Elenco(alMassimo) + " al massimo della porzione");
        if (!vuote.empty())
            cause.push_back("nessun alimento disponibile per " + Elenco(vuote));
        return cause;
    }

    // The causes come in this order: other meals, fixed foods, portions at their minimum, then the
    // condiment.
    std::vector<std::string> CauseInEccesso(size_t k) const
    {
        std::vector<std::string> cause, fissi, alMinimo;
        const double obiettivo = Obiettivo(obiettivo_, k);
        // For 35 g of protein from the other meals against 60 g, 35 ≥ 30 and the text reads "58
        // %"; the target check keeps the division away from zero.
        if (Di(altri_, k) >= kQuotaAltriPasti * obiettivo && obiettivo > 0)
            cause.push_back("gli altri pasti ne danno già il " +
                            std::to_string(static_cast<int>(std::lround(100 * Di(altri_, k) / obiettivo))) + " %");
        for (int slot = 1; slot <= kSlotGiorno; ++slot) {
            const SlotPiano& sp = g_.Slot(slot);
            if (sp.Vuoto())
                continue;
            // A fixed food too small to dominate is not reported as fixed, but may still be listed
            // as being at its minimum.
            if (Fisso(slot) && Di(Porzione(archivio_, sp), k) >= kQuotaFisso * obiettivo)
                AggiungiUnico(fissi, Nome(slot));
            else if (sp.assegnati <= sp.minimo + eps && Utile(slot, k))
                AggiungiUnico(alMinimo, Nome(slot));
        }
        if (!fissi.empty())
            cause.push_back(Elenco(fissi) + (fissi.size() > 1 ? " fissati" : " fissato") + " nel piano");
        if (!alMinimo.empty())
            cause.push_back(Elenco(alMinimo) + " al minimo della porzione");
        // This applies to fat only: the condiment's grams are compared with condimentoBilanciato,
        // which the planner records right after refining portions, and a zero record gives no
        // sentence.
        const SlotPiano& condimento = g_.Slot(kSlotCondimento);
        if (k == 2 && !condimento.Vuoto() && condimento.assegnati > g_.condimentoBilanciato + eps &&
            g_.condimentoBilanciato > 0)
            cause.push_back(Nome(kSlotCondimento) + " aumentato a fine giornata");
        return cause;
    }

    const Sessione& s_;
    const ArchivioNutrienti& archivio_;
    const GiornoPiano& g_;
    int w_;
    const NomeAlimento& nome_;
    ApportoGiorno obiettivo_;
    std::array<bool, 6> abilitati_;
    TotaliMacro altri_;
    bool famiglia_;
};

} // namespace

// Takes the day number and uses the weekday from GiornoSettimana both to look up the targets and
// to choose the other meals.
std::array<double, 3> ScartiGiorno(const Sessione& s, const ArchivioNutrienti& archivio, const GiornoPiano& g,
                                   int giorno)
{
    const int w = GiornoSettimana(giorno);
    TotaliMacro totale = AltriPasti(s, archivio, g, w);
    // Empty slots add nothing; all other slots count, including bread and condiment.
    for (const SlotPiano& sp : g.slot)
        if (!sp.Vuoto())
            totale += Porzione(archivio, sp);
    const ApportoGiorno& obiettivo = s.stato.ApportiGiornalieri[static_cast<size_t>(w - 1)];
    std::array<double, 3> scarti{};
    for (size_t k = 0; k < 3; ++k)
        scarti[k] = Percento(Di(totale, k), Obiettivo(obiettivo, k));
    return scarti;
}

std::string MotivoGiorno(const Sessione& s, const ArchivioNutrienti& archivio, const GiornoPiano& g, int giorno,
                         const NomeAlimento& nome)
{
    // The Analisi is created only when a first nutrient falls outside the threshold, so a day that
    // is within all three costs no analysis.
    const std::array<double, 3> scarti = ScartiGiorno(s, archivio, g, giorno);
    std::string motivo;
    std::optional<Analisi> analisi;
    for (size_t k = 0; k < 3; ++k) {
        // A gap of exactly kScartoAmmesso is still accepted.
        if (std::abs(scarti[k]) <= kScartoAmmesso)
            continue;
        if (!analisi)
            analisi.emplace(s, archivio, g, giorno, nome);
        // Sentences are separated by a single space, in protein, carbohydrate, fat order.
        motivo += (motivo.empty() ? "" : " ") + analisi->Frase(k, scarti[k]);
    }
    return motivo;
}

} // namespace alvora
