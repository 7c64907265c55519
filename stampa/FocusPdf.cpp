/*
 * Turns a FOCUS summary from the core into HTML blocks and hands them to the paginator.
 * DisegnaRiepilogoFocus sets the page and builds a header block, then one table block for each
 * nutrient group in a fixed order, then a legend block. Every block carries the section "FOCUS"
 * and the default group -1, so none of them is shrunk to fit. StampaBlocchi then lays the blocks
 * out and paints them. ScriviRiepilogoFocusPdf wraps that painting in ScriviPdf. Every table takes
 * its cells from kColonne by index and its look from the shared style sheet.
 */
#include "stampa/FocusPdf.h"

#include "core/output/FocusRiepilogo.h"
#include "stampa/DietaPdf.h"
#include "stampa/FilePdf.h"
#include "stampa/Impaginatore.h"

#include <QPagedPaintDevice>

#include <array>
#include <vector>

namespace alvora {

namespace {

// This style sheet goes into the frame, and from there into every block's document; the classes
// here are the ones the HTML builders below emit.
const char* const kStile = R"(
h1 { font-family: 'DejaVu Serif'; font-weight: normal; color: #0f4f4b; font-size: 22pt; margin: 0; }
h2 { font-size: 11pt; font-weight: bold; margin-top: 0; margin-bottom: 3px; }
p { margin-top: 0; margin-bottom: 3px; }
.nome { font-size: 14pt; font-weight: bold; color: #222222; }
.sotto { font-size: 9.5pt; color: #555555; }
.testa { background-color: #0b6e69; color: #ffffff; font-weight: bold; font-size: 7.5pt;
         padding-left: 3px; padding-right: 3px; white-space: nowrap; }
.cella { font-size: 8pt; padding-left: 3px; padding-right: 3px; white-space: nowrap; }
.nota { font-size: 8pt; color: #333333; }
)";

// Every table has the same columns, so that the groups line up on paper.
struct Colonna {
    const char* titolo;
    int larghezza; // percent
    // Right-aligns both the header cell and the data cells of the column.
    bool destra;
};
// The widths add up to 100 percent. Gruppo emits cells by their index into this array, so
// reordering it also means reordering the Cella calls.
constexpr std::array<Colonna, 8> kColonne{{{"Nutriente", 27, false},
                                           {"Unità", 7, false},
                                           {"Media", 10, true},
                                           {"L.A.R.N.", 16, false},
                                           {"RDA-USA", 10, false},
                                           {"% rif.", 9, true},
                                           {"Esito", 10, false},
                                           {"Senza dato", 11, true}}};

// Escapes core text so that a name holding <, > or & cannot break the markup.
QString H(const std::string& testo)
{
    return QString::fromStdString(testo).toHtmlEscaped();
}

// Builds #rrggbb with two zero-padded hex digits per channel; for example, r=11, g=110, b=105
// gives #0b6e69.
QString Html(const ColoreRgb& c)
{
    return QString("#%1%2%3").arg(c.r, 2, 16, QChar('0')).arg(c.g, 2, 16, QChar('0')).arg(c.b, 2, 16, QChar('0'));
}

// Empty text becomes &nbsp; so the cell keeps its height and background. `attributi` is pasted
// into the tag as it stands, so callers pass already-formed attributes.
QString Cella(const Colonna& c, const QString& testo, const QString& attributi = {})
{
    return QString("<td width=\"%1%\" class=\"cella\"%2%3>%4</td>")
        .arg(c.larghezza)
        .arg(c.destra ? " align=\"right\"" : "")
        .arg(attributi)
        .arg(testo.isEmpty() ? "&nbsp;" : testo);
}

// Builds one group's coloured title and table, taking from r.voci only the rows whose nutrient
// belongs to `gruppo`, in the order they appear there.
QString Gruppo(const RiepilogoFocus& r, GruppoNutriente gruppo)
{
    QString html = QString("<h2 style=\"color: %1\">%2</h2>")
                       .arg(Html(ColoreGruppo(gruppo)), H(std::string(TitoloGruppo(gruppo))));
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\"><tr>";
    for (const Colonna& c : kColonne)
        html += QString("<td width=\"%1%\" class=\"testa\"%2>%3</td>")
                    .arg(c.larghezza)
                    .arg(c.destra ? " align=\"right\"" : "")
                    .arg(QString(c.titolo).toHtmlEscaped());
    html += "</tr>";
    // `pari` flips once for each printed row, not for each entry of r.voci, so skipped rows of
    // other groups leave the striping intact.
    bool pari = false;
    for (const VoceRiepilogo& v : r.voci) {
        if (v.nutriente->gruppo != gruppo)
            continue;
        const ClasseRiepilogo classe = v.valutazione.classe;
        // A row of class Nessuna gets no colour attributes; any other class colours both the
        // percentage cell and the outcome cell.
        const QString esito = classe == ClasseRiepilogo::Nessuna
                                  ? QString()
                                  : QString(" bgcolor=\"%1\" style=\"color: %2\"")
                                        .arg(Html(SfondoClasse(classe)), Html(TestoClasse(classe)));
        html += QString("<tr%1>").arg(pari ? " bgcolor=\"#f3f6f6\"" : "");
        html += Cella(kColonne[0], "<b>" + H(std::string(v.nutriente->didascalia)) + "</b>",
                      QString(" style=\"color: %1\"").arg(Html(ColoreGruppo(gruppo))));
        html += Cella(kColonne[1], H(v.unita));
        html += Cella(kColonne[2], H(TestoMedia(v)));
        html += Cella(kColonne[3], H(v.larn));
        html += Cella(kColonne[4], H(v.rda));
        html += Cella(kColonne[5], H(TestoPercentuale(v)), esito);
        html += Cella(kColonne[6], H(std::string(NomeClasse(classe))), esito);
        html += Cella(kColonne[7], H(TestoSenzaDato(v)));
        html += "</tr>";
        pari = !pari;
    }
    return html + "</table>";
}

QString Testata(const RiepilogoFocus& r)
{
    QString html = "<h1>Riepilogo FOCUS</h1>";
    // The name line is left out when there is no name.
    if (!r.dati.NomeCognome.empty())
        html += "<p class=\"nome\">" + H(r.dati.NomeCognome) + "</p>";
    return html + "<p class=\"sotto\">" + H(TestoPaziente(r.dati)) + " · " + H(TestoGiorni(r.dati)) + "</p>";
}

QString Legenda(const RiepilogoFocus& r)
{
    QString html = "<h2>Legenda</h2><table cellspacing=\"0\" cellpadding=\"2\">";
    // The legend lists four classes in this fixed order; Nessuna is left out.
    for (ClasseRiepilogo c : {ClasseRiepilogo::Sotto, ClasseRiepilogo::Adeguato, ClasseRiepilogo::Sopra,
                              ClasseRiepilogo::Incerta})
        html += QString("<tr><td width=\"70\" class=\"cella\" bgcolor=\"%1\" style=\"color: %2\">%3</td>"
                        "<td class=\"nota\">%4</td></tr>")
                    .arg(Html(SfondoClasse(c)), Html(TestoClasse(c)), H(std::string(NomeClasse(c))),
                         H(std::string(LegendaClasse(c))));
    html += "</table>";
    for (const std::string& nota : NoteRiepilogo(r))
        html += "<p class=\"nota\">" + H(nota) + "</p>";
    return html;
}

// The running header adds the name only when there is one. The footer text and the 9-point font
// apply to every block.
Cornice CorniceRiepilogo(const RiepilogoFocus& r)
{
    QString titolo = "Riepilogo FOCUS";
    if (!r.dati.NomeCognome.empty())
        titolo += " · " + QString::fromStdString(r.dati.NomeCognome);
    return {titolo, "Alvora", kStile, CarattereStampa(9)};
}

} // namespace

int DisegnaRiepilogoFocus(const RiepilogoFocus& r, QPagedPaintDevice& device)
{
    // The page must be set before StampaBlocchi builds the layout, which reads the device's width
    // and height.
    ImpostaPaginaDieta(device);
    const QString sezione = "FOCUS";
    // The header opens the first page with no space above it; each later block asks for 5 mm above
    // it.
    std::vector<Blocco> blocchi{{Testata(r), false, 0, sezione}};
    for (GruppoNutriente g : {GruppoNutriente::Macro, GruppoNutriente::Minerali, GruppoNutriente::Vitamine,
                              GruppoNutriente::Aminoacidi})
        blocchi.push_back({Gruppo(r, g), false, 5, sezione});
    blocchi.push_back({Legenda(r), false, 5, sezione});
    return StampaBlocchi(device, blocchi, CorniceRiepilogo(r));
}

bool ScriviRiepilogoFocusPdf(const RiepilogoFocus& r, const QString& file, QString* errore)
{
    // The document title always ends with a blank and the name, even when the name is empty.
    return ScriviPdf(
        file, "Riepilogo FOCUS " + QString::fromStdString(r.dati.NomeCognome),
        [&](QPagedPaintDevice& pdf) { return DisegnaRiepilogoFocus(r, pdf); }, errore);
}

} // namespace alvora
