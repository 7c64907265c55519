/*
 * Builds the FOCUS summary table. For each nutrient, CalcolaRiepilogo takes the average and its
 * coverage from MedieFocus and splits the reference text into its source (L.A.R.N. or RDA-USA) and
 * the cell. It reads the cell as a value, a limit or a range, scaled by the day's energy or the
 * patient's weight where the cell says so. It then classifies the average against that reference
 * with SogliaSotto and SogliaSopra. The remaining functions turn a summary row, the patient and
 * the footnotes into the texts and colours shown.
 */
#include "core/output/FocusRiepilogo.h"

#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <algorithm>
#include <array>
#include <utility>

namespace alvora {

namespace {

using C = ClasseRiepilogo;

constexpr std::string_view kLarn = "L.A.R.N.";
constexpr std::string_view kRda = "RDA-USA";

enum class Fonte { Nessuna, Larn, Rda };

// "L.A.R.N. : 800 mg" -> L.A.R.N. and "800 mg"; "L.A.R.N. < 300 mg" -> "< 300 mg".
std::pair<Fonte, std::string> Cella(std::string_view testo)
{
    Fonte fonte = Fonte::Nessuna;
    if (testo.starts_with(kLarn)) {
        fonte = Fonte::Larn;
        testo.remove_prefix(kLarn.size());
    } else if (testo.starts_with(kRda)) {
        fonte = Fonte::Rda;
        testo.remove_prefix(kRda.size());
    }
    std::string cella = Rifila(testo);
    // Blanks may follow the colon, hence the second trim.
    if (cella.starts_with(':'))
        cella = Rifila(std::string_view(cella).substr(1));
    return {fonte, cella};
}

// The numbers of a cell, decimal comma, with the character after each.
struct Cifra {
    double valore;
    char dopo;
};

// A number must start with a digit and may then hold commas: "0,05-0,2 mg" gives {0.05, '-'} and
// {0.2, ' '}. A sign is skipped, a run that LeggiNumero rejects is dropped, and dopo is '\0' at
// the cell's end.
std::vector<Cifra> Cifre(std::string_view testo)
{
    std::vector<Cifra> cifre;
    for (size_t i = 0; i < testo.size();) {
        if (testo[i] < '0' || testo[i] > '9') {
            ++i;
            continue;
        }
        const size_t inizio = i;
        while (i < testo.size() && ((testo[i] >= '0' && testo[i] <= '9') || testo[i] == ','))
            ++i;
        if (const auto v = LeggiNumero(testo.substr(inizio, i - inizio)))
            cifre.push_back({*v, i < testo.size() ? testo[i] : '\0'});
    }
    return cifre;
}

std::string Numero(double valore, const char* formato)
{
    return Formatta(valore, formato);
}

} // namespace

RiferimentoNumerico LeggiRiferimento(std::string_view cella, const DatiFocus& dati)
{
    using R = RiferimentoNumerico;
    const auto cifre = Cifre(cella);
    if (cifre.empty())
        return {};
    const double primo = cifre.front().valore;
    // Energy-relative cells are always limits: 10 /1000Kcal at 2000 kcal gives a limit of 20.
    // Without energy there is no reference.
    if (cella.find("/1000Kcal") != std::string_view::npos) {
        if (dati.Calorie_Focus <= 0)
            return {};
        const double limite = primo * dati.Calorie_Focus / 1000;
        return {R::Limite, 0, limite};
    }
    // Weight-relative cells give a single value: 0,9 gr/Kg at 70 kg gives 63. Both tests come
    // before the '<' test, so a '<' in such a cell changes nothing.
    if (cella.find("gr/Kg") != std::string_view::npos) {
        if (dati.Peso <= 0)
            return {};
        return {R::Valore, primo * dati.Peso, primo * dati.Peso};
    }
    if (Rifila(cella).starts_with('<'))
        return {R::Limite, 0, primo};
    if (cifre.size() == 1)
        return {R::Valore, primo, primo};
    // "0,05-0,2 mg", and "12/18(*) mg", whose note says which of the two applies.
    if (cifre.size() == 2 && (cifre.front().dopo == '-' || cifre.front().dopo == '/')) {
        // minmax orders the two ends, whichever order the cell writes them in.
        const auto [minimo, massimo] = std::minmax(primo, cifre.back().valore);
        return {R::Intervallo, minimo, massimo};
    }
    // Any other shape, for example three numbers, gives no reference and therefore no class.
    return {};
}

Valutazione Valuta(std::optional<double> media, bool completa, const RiferimentoNumerico& rif)
{
    using R = RiferimentoNumerico;
    // No reference gives an empty valuation; no average gives Incerta without a percentage.
    if (rif.tipo == R::Nessuno)
        return {};
    if (!media)
        return {std::nullopt, C::Incerta};
    // A range that may start at nothing is measured on its upper end.
    const double base = rif.tipo == R::Limite || rif.minimo <= 0 ? rif.massimo : rif.minimo;
    // A base of 0 gives no class, which keeps the division below from dividing by zero.
    if (base <= 0)
        return {};
    // Example: for a value of 800 and an average of 500, 62.5 % is below SogliaSotto, so the class
    // is Sotto. For a range of 12/18 and an average of 8, 8 is under 12 × 70 / 100 = 8.4, so the
    // class is Sotto at 66.7 %.
    const double percentuale = *media / base * 100;
    C classe = C::Adeguato;
    switch (rif.tipo) {
    case R::Limite:
        // A limit can only be exceeded: anything up to it is Adeguato.
        classe = *media > rif.massimo ? C::Sopra : C::Adeguato;
        break;
    case R::Intervallo:
        classe = *media < rif.minimo * SogliaSotto / 100 ? C::Sotto : *media > rif.massimo ? C::Sopra : C::Adeguato;
        break;
    case R::Valore:
        classe = percentuale < SogliaSotto ? C::Sotto : percentuale > SogliaSopra ? C::Sopra : C::Adeguato;
        break;
    case R::Nessuno:
        break;
    }
    // The missing figures can only add: what is already above stays above.
    if (!completa && classe != C::Sopra)
        classe = C::Incerta;
    return {percentuale, classe};
}

RiepilogoFocus CalcolaRiepilogo(SQLite::Database& lavoro, SQLite::Database& riferimento, const DatiFocus& dati)
{
    const auto medie = MedieFocus(lavoro, riferimento, dati);
    RiepilogoFocus riepilogo{dati, {}};
    for (const Nutriente& n : Nutrienti()) {
        VoceRiepilogo v;
        v.nutriente = &n;
        v.unita = Rifila(n.unita);
        if (const auto it = medie.find(n.nome); it != medie.end())
            v.media = it->second;
        // The source decides whether the cell goes to the larn or the rda column, leaving the
        // other untouched. A reference without a known source shows no cell, although it is still
        // parsed and evaluated.
        auto [fonte, cella] = Cella(TestoRiferimento(n, dati.Eta_Focus, dati.Sesso_Focus, dati.AllGrav));
        const RiferimentoNumerico rif = LeggiRiferimento(cella, dati);
        // A computed reference also shows its amount: the cell gains the computed figure, with one
        // decimal at most, and the unit in brackets.
        const bool calcolato = cella.find("/1000Kcal") != std::string::npos || cella.find("gr/Kg") != std::string::npos;
        if (calcolato && rif.tipo != RiferimentoNumerico::Nessuno)
            cella += " (" + Numero(rif.massimo, "#0.#") + " " + v.unita + ")";
        (fonte == Fonte::Rda ? v.rda : v.larn) = fonte == Fonte::Nessuna ? std::string() : cella;
        v.nota = NotaRiferimento(n, dati.Eta_Focus, dati.Sesso_Focus, dati.AllGrav);
        v.valutazione = Valuta(v.Disponibile() ? v.media.valore : std::nullopt, v.Completa(), rif);
        riepilogo.voci.push_back(std::move(v));
    }
    return riepilogo;
}

std::string TestoMedia(const VoceRiepilogo& v)
{
    if (!v.Disponibile())
        return std::string(kDatoNonDisponibile);
    const std::string cifra = Numero(*v.media.valore, "#0.00");
    if (v.Completa())
        return cifra;
    // A ratio of two partial sums may be off either way; a sum only falls short.
    return (v.nutriente && v.nutriente->campo == CampoRapporto ? "≈ " : "≥ ") + cifra;
}

std::string TestoPercentuale(const VoceRiepilogo& v)
{
    const auto& p = v.valutazione.percentuale;
    if (!p)
        return {};
    // Rounded to a whole number; with figures missing it is only a minimum.
    return (v.Completa() ? "" : "≥ ") + Numero(*p, "#0") + " %";
}

std::string TestoSenzaDato(const VoceRiepilogo& v)
{
    // Empty when every food has the figure; otherwise, for example, "3 su 25".
    if (v.media.senzaDato == 0)
        return {};
    return std::to_string(v.media.senzaDato) + " su " + std::to_string(v.media.alimenti);
}

std::string_view NomeClasse(ClasseRiepilogo c)
{
    // The four tables are indexed by the class's value: index 0 is the class of no reference,
    // followed by below, adequate, above and uncertain. A new class needs an entry in each table.
    static constexpr std::array<std::string_view, 5> kNomi{"", "sotto", "adeguato", "sopra", "incerto"};
    return kNomi[static_cast<size_t>(c)];
}

std::string_view LegendaClasse(ClasseRiepilogo c)
{
    // The legend writes the thresholds out, so changing them stops compilation until the texts are
    // updated.
    static_assert(SogliaSotto == 70 && SogliaSopra == 200, "the legend quotes the thresholds");
    static constexpr std::array<std::string_view, 5> kLegenda{
        "",
        "meno del 70% del riferimento (del minimo, se è un intervallo)",
        "dal 70% al 200% del riferimento; entro il massimo di un intervallo o di un limite",
        "oltre il 200% del riferimento, oltre il massimo di un intervallo o oltre un limite",
        "alcuni alimenti della dieta non hanno il dato: la media è solo un minimo (≥)",
    };
    return kLegenda[static_cast<size_t>(c)];
}

ColoreRgb SfondoClasse(ClasseRiepilogo c)
{
    static constexpr std::array<ColoreRgb, 5> kSfondi{
        {{255, 255, 255}, {248, 212, 207}, {210, 236, 210}, {255, 228, 176}, {226, 226, 226}}};
    return kSfondi[static_cast<size_t>(c)];
}

ColoreRgb TestoClasse(ClasseRiepilogo c)
{
    static constexpr std::array<ColoreRgb, 5> kTesti{
        {{0, 0, 0}, {140, 28, 18}, {24, 92, 30}, {122, 72, 0}, {64, 64, 64}}};
    return kTesti[static_cast<size_t>(c)];
}

std::string TestoPaziente(const DatiFocus& d)
{
    std::string testo = std::to_string(d.Eta_Focus) + (d.Eta_Focus == 1 ? " anno" : " anni");
    // A sex other than M or F adds nothing; pregnancy or lactation is shown only for F.
    if (d.Sesso_Focus == "M")
        testo += ", maschio";
    else if (d.Sesso_Focus == "F")
        testo += ", femmina";
    if (d.Sesso_Focus == "F" && d.AllGrav == "G")
        testo += ", in gravidanza";
    else if (d.Sesso_Focus == "F" && d.AllGrav == "A")
        testo += ", in allattamento";
    return testo;
}

std::string TestoGiorni(const DatiFocus& d)
{
    return "media giornaliera su " + std::to_string(d.Day_Focus) +
           (d.Day_Focus == 1 ? " giorno elaborato" : " giorni elaborati") + ", pasti liberi compresi";
}

std::vector<std::string> NoteRiepilogo(const RiepilogoFocus& r)
{
    // The general note always comes first, and the nutrients' footnotes follow in nutrient order.
    std::vector<std::string> note{
        "Senza dato: quanti alimenti della dieta (ingredienti dei piatti composti compresi) non hanno il valore "
        "nella tabella di composizione, sul totale degli alimenti; la media non li conta ed è quindi un minimo (≥). "
        "Dato non disponibile: nessun alimento della dieta ha il valore nelle tabelle di composizione."};
    for (const VoceRiepilogo& v : r.voci) {
        if (v.nota.empty())
            continue;
        // The footnotes are padded for the result window's lines: one blank is enough here.
        std::string nota;
        // Trims the footnote and folds each run of blanks into one, so notes that differ only in
        // padding are listed once.
        for (char c : Rifila(v.nota))
            if (c != ' ' || nota.empty() || nota.back() != ' ')
                nota += c;
        if (std::find(note.begin(), note.end(), nota) == note.end())
            note.push_back(nota);
    }
    return note;
}

} // namespace alvora
