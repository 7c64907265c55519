/*
 * Serves the weekly grid's food search window. A cell index becomes the window's caption, the
 * reference database supplies the categories and foods allowed at a position, and a pick is
 * written into the cell. Elenco runs each query, binding the text parameters first and then the
 * position twice, once for posizioneuno and once for posizionedue. ScegliInRicerca runs the food
 * check, asking the user, before it sets the cell's code, limits and single-dish rule.
 */
#include "core/foodtools/Ricerca.h"

#include "core/app/Sessione.h"
#include "core/mealplan/Griglia.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/store/Passo.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <array>

namespace alvora {

namespace {

constexpr std::array<const char*, 4> kPortate{"PRIMO", "SECONDO", "CONTORNO", "FRUTTA"};
constexpr std::array<const char*, 7> kGiorni{" LUNEDI", " MARTEDI", " MERCOLEDI", " GIOVEDI",
                                             " VENERDI", " SABATO", " DOMENICA"};

VociAlimenti Elenco(Sessione& s, const std::string& sql, const std::vector<std::string>& testi, int posizione)
{
    VociAlimenti voci;
    // With no reference database the list comes back empty.
    if (s.riferimento)
        Passo("ricerca alimenti", [&] {
            SQLite::Statement q(*s.riferimento, sql);
            int i = 1;
            for (const auto& t : testi)
                q.bind(i++, t);
            q.bind(i++, posizione);
            q.bind(i, posizione);
            while (q.executeStep())
                voci.emplace_back(q.getColumn(0).getString(), q.getColumn(1).getString());
        });
    return voci;
}

} // namespace

std::string CaptionRicerca(int i)
{
    // Cells 0–27 are lunch and 28–55 dinner. Cell 30 gives (30/7)%4 = 0 "PRIMO", then "A CENA",
    // then 30%7 = 2 " MERCOLEDI"; the leading blank in each day spaces the words.
    return std::string(kPortate[static_cast<size_t>((i / 7) % 4)]) + (i <= 27 ? " A PRANZO" : " A CENA") +
           kGiorni[static_cast<size_t>(i % 7)];
}

VociAlimenti CategorieRicerca(Sessione& s, int posizione)
{
    // Category rows are the codes whose third and fourth characters are "00".
    return Elenco(s,
                  "SELECT CodiceAlimento, DescrAlimento FROM alimenti WHERE substr(CodiceAlimento, 3, 2) = '00' "
                  "AND (posizioneuno = ? OR posizionedue = ?) ORDER BY DescrAlimento COLLATE ITALIANO",
                  {}, posizione);
}

VociAlimenti AlimentiRicerca(Sessione& s, const std::string& prefisso, int posizione)
{
    // Foods share the category's first two characters but never have "00" after them.
    return Elenco(s,
                  "SELECT CodiceAlimento, DescrAlimento FROM alimenti WHERE substr(CodiceAlimento, 1, 2) = ? "
                  "AND substr(CodiceAlimento, 3, 2) <> '00' AND (posizioneuno = ? OR posizionedue = ?) "
                  "ORDER BY DescrAlimento COLLATE ITALIANO",
                  {prefisso}, posizione);
}

bool ScegliInRicerca(Sessione& s, GrigliaSettimanale& g, int i, const std::string& scelta)
{
    std::string codice = Rifila(scelta);
    if (codice.empty())
        return false;
    if (codice == "-SI-" || codice == "-NO-")
        codice = codice.substr(1, 2);
    CellaPiano& c = g.celle[static_cast<size_t>(i)];
    // Cleared first, so a true left over from an earlier pick does not mark this cell.
    g.LoStesso = false;
    // "SI" and "NO" are not foods, so they skip the check.
    if (codice != "SI" && codice != "NO") {
        int answer = 0;
        VerificaAlimento(s, codice, answer, ModoChiedi, g.LoStesso);
        if (answer == RispostaNo)
            return false;
    }
    if (g.LoStesso)
        c.sconsigliata = true;
    c.testo = c.precedente = codice;
    // Zeroed first, so a code whose limits cannot be read keeps zero limits.
    c.minimo = c.massimo = c.incremento = 0;
    if (codice == "SI" || codice == "NO") {
        // "SI"/"NO" cells lose both flags and take no limits or single-dish rule.
        c.sconsigliata = c.invertita = false;
        return true;
    }
    LimitiAlimento l;
    if (LeggiLimiti(s, codice, l)) {
        // The reductions change only the minimum and the maximum; the increment is stored as read.
        ApplicaRiduzioni(s, codice, l.minimo, l.massimo);
        c.minimo = l.minimo;
        c.massimo = l.massimo;
        c.incremento = l.incremento;
    }
    ApplicaPiattoUnico(g, i);
    return true;
}

} // namespace alvora
