/*
 * Turns a DietaDaStampare into a list of Blocco, each an HTML fragment styled by kStile, and into
 * the Cornice that frames every page. The blocks come in this order: heading, patient data, weekly
 * needs when present, notes when present, the reading guide, and then for each day its title,
 * meals, totals, any reason for a gap, and advice. Each day's blocks carry the day's label as
 * their section and the day's index as their group. Text from the data is HTML-escaped before it
 * goes into the markup.
 */
#include "stampa/DocumentoDieta.h"

#include "core/output/DietaDaStampare.h"
#include "core/ui/Formati.h"

#include <QStringList>

#include <array>
#include <string>

namespace alvora {

namespace {

// This one stylesheet reaches every block through CorniceDieta. The class names used by the
// builders below must match the selectors here.
const char* const kStile = R"(
h1, h2 { font-family: 'DejaVu Serif'; font-weight: normal; color: #0f4f4b; margin-top: 0; }
h1 { font-size: 30pt; margin-bottom: 2px; }
h2 { font-size: 14pt; margin-bottom: 6px; }
p { margin-top: 0; margin-bottom: 4px; }
.marchio { font-size: 10pt; font-weight: bold; color: #0b6e69; margin-bottom: 10px; }
.nome { font-size: 17pt; font-weight: bold; color: #222222; margin-bottom: 4px; }
.sotto { font-size: 9.5pt; color: #555555; }
.guida { font-size: 9pt; color: #444444; }
.etichetta { color: #555555; }
.valore { font-weight: bold; }
.testa { background-color: #0b6e69; color: #ffffff; font-weight: bold; }
.pari { background-color: #eef6f5; }
.giorno { font-family: 'DejaVu Serif'; font-size: 20pt; color: #0f4f4b; }
.progressivo { font-size: 9pt; color: #666666; }
.filetto { background-color: #0b6e69; font-size: 1.5pt; }
.pasto { background-color: #0b6e69; color: #ffffff; font-weight: bold; font-size: 10.5pt; }
.quantita { font-weight: bold; color: #1d3b39; }
.componente { color: #555555; font-size: 9pt; }
.libero { color: #80007f; font-style: italic; font-size: 11pt; }
.totali { background-color: #e3efee; }
.voce { font-size: 8pt; color: #555555; }
.cifra { font-size: 10.5pt; font-weight: bold; color: #0f4f4b; }
.consiglio { font-size: 8.5pt; color: #333333; }
.motivo { font-size: 9pt; color: #8b0000; }
.numero { font-size: 8.5pt; font-weight: bold; color: #0b6e69; }
.banda { background-color: #f6ecf6; color: #80007f; font-family: 'DejaVu Serif'; font-size: 20pt; }
)";

// These are indexed by position in the weekly needs array, so entry 0 is Monday.
constexpr std::array<const char*, 7> kGiorni{"Lunedì", "Martedì", "Mercoledì", "Giovedì",
                                             "Venerdì", "Sabato", "Domenica"};

// Escapes data text so that characters such as < or & print as they are.
QString H(const std::string& testo)
{
    return QString::fromStdString(testo).toHtmlEscaped();
}

QString N(double valore, const char* formato)
{
    // Formatta turns the value into text with the given pattern, such as "#,##0".
    return QString::fromStdString(Formatta(valore, formato));
}

// A measure of the patient: 0 means it was never given.
QString Misura(double valore, const char* formato, const char* unita)
{
    // The unit is appended straight after the number, which is why the units passed in begin with
    // a space.
    return valore == 0 ? QString("—") : N(valore, formato) + unita;
}

// The quantity texts pad numbers with blanks for the viewer's columns; on
// paper they are right-aligned, so one blank is enough.
QString Quantita(const std::string& testo)
{
    // Runs of blanks become one: "  120   g" becomes "120 g".
    return QString::fromStdString(testo).simplified().toHtmlEscaped();
}

// "2026-03-09" as the patient reads a date.
QString Data(const std::string& iso)
{
    const QString d = QString::fromStdString(iso);
    // Only the exact YYYY-MM-DD shape becomes DD/MM/YYYY. Any other string, empty included, is
    // returned unchanged.
    if (d.size() == 10 && d[4] == u'-' && d[7] == u'-')
        return d.mid(8, 2) + "/" + d.mid(5, 2) + "/" + d.left(4);
    return d;
}

QString Paragrafi(const std::string& testo, const QString& classe)
{
    QString html;
    for (const QString& riga : QString::fromStdString(testo).split(u'\n'))
        if (!riga.trimmed().isEmpty())
            html += "<p class=\"" + classe + "\">" + riga.trimmed().toHtmlEscaped() + "</p>";
    return html;
}

QString Filetto()
{
    // The cell holds a non-breaking space so it does not collapse. Its coloured background and
    // tiny font make it a thin full-width rule.
    return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"filetto\">&nbsp;</td></tr>"
           "</table>";
}

QString Sesso(const std::string& sesso)
{
    if (sesso == "M")
        return "Maschile";
    if (sesso == "F")
        return "Femminile";
    // Codes other than "M" and "F" are printed as given, escaped, and an empty code prints as "—".
    return sesso.empty() ? QString("—") : H(sesso);
}

QString MisureScelte(const DietaDaStampare& dieta)
{
    return dieta.visualWeight ? "quantità in misure casalinghe" : "quantità in grammi";
}

Blocco Intestazione(const DietaDaStampare& dieta)
{
    const PazienteStampa& p = dieta.paziente;
    QStringList sotto;
    if (!p.dataElaborazione.empty())
        sotto << "Elaborato il " + Data(p.dataElaborazione).toHtmlEscaped();
    // Gives "1 giorno" for a single day and, for example, "7 giorni" otherwise.
    sotto << QString("%1 %2").arg(dieta.giorni.size()).arg(dieta.giorni.size() == 1 ? "giorno" : "giorni");
    sotto << MisureScelte(dieta);
    QString html = "<p class=\"marchio\">Alvora</p><h1>Piano dietetico</h1>";
    if (!p.nomeCognome.empty())
        html += "<p class=\"nome\">" + H(p.nomeCognome) + "</p>";
    if (!dieta.nomeDieta.empty())
        html += "<p class=\"sotto\">Dieta " + H(dieta.nomeDieta) + "</p>";
    html += "<p class=\"sotto\">" + sotto.join(" · ") + "</p>";
    // Built with an empty section, as are all the blocks before the days.
    return {html + Filetto(), false, 0, {}};
}

Blocco DatiPaziente(const PazienteStampa& p)
{
    // The tenth entry is empty so that the ten entries pair into five full rows of two label/value
    // pairs.
    const std::array<std::pair<QString, QString>, 10> voci{{
        {"Sesso", Sesso(p.sesso)},
        {"Età", Misura(p.eta, "##0", " anni")},
        {"Altezza", Misura(p.altezza, "##0", " cm")},
        {"Peso", Misura(p.peso, "##0.0", " kg")},
        {"Peso desiderabile", Misura(p.pesoDesiderabile, "##0.0", " kg")},
        {"Indice di massa corporea", Misura(p.bmi, "#0.00", "")},
        {"Metabolismo basale", Misura(p.metabolismoBasale, "#,##0", " kcal")},
        {"Dispendio di base", Misura(p.bee, "#,##0", " kcal")},
        {"Energia del piano", Misura(p.calorieBilanciate, "#,##0", " kcal")},
        {"", ""},
    }};
    QString html = "<h2>Dati del paziente</h2><table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\">";
    for (size_t i = 0; i < voci.size(); i += 2) {
        // The row number is i/2, and even rows are shaded: entries 0–1 on a shaded row, entries
        // 2–3 on a plain one.
        html += (i / 2) % 2 == 0 ? "<tr class=\"pari\">" : "<tr>";
        for (size_t k = i; k < i + 2; ++k)
            html += "<td class=\"etichetta\" width=\"31%\">" + voci[k].first +
                    "</td><td class=\"valore\" width=\"19%\">" + voci[k].second + "</td>";
        html += "</tr>";
    }
    return {html + "</table>", false, 9, {}};
}

Blocco Fabbisogni(const std::array<FabbisognoStampa, 7>& settimana)
{
    QString html = "<h2>Fabbisogni giornalieri</h2><table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\">"
                   "<tr class=\"testa\"><td>Giorno</td><td align=\"right\">Proteine</td>"
                   "<td align=\"right\">Carboidrati</td><td align=\"right\">Grassi</td>"
                   "<td align=\"right\">Energia</td></tr>";
    for (size_t g = 0; g < settimana.size(); ++g) {
        const FabbisognoStampa& f = settimana[g];
        // Odd days are shaded here, so the first data row under the header bar is plain.
        html += QString(g % 2 == 1 ? "<tr class=\"pari\">" : "<tr>") + "<td>" + kGiorni[g] + "</td>";
        for (double grammi : {f.protidi, f.glucidi, f.lipidi})
            html += "<td align=\"right\">" + N(grammi, "#0.0") + " g</td>";
        html += "<td align=\"right\"><b>" + N(f.calorie, "#,##0") + " kcal</b></td></tr>";
    }
    return {html + "</table>", false, 9, {}};
}

Blocco Guida(const DietaDaStampare& dieta)
{
    const QString html =
        "<h2>Come leggere il piano</h2><p class=\"guida\">Ogni pagina che segue riporta una giornata: i pasti "
        "nell'ordine in cui si consumano, ciascun alimento con la sua " +
        QString(dieta.visualWeight ? "quantità in misure casalinghe" : "quantità") +
        ". I pesi sono a crudo e al netto degli scarti (parte edibile), salvo dove il nome dice altrimenti "
        "(per esempio «lessati» o «in scatola, sgocciolati»). I piatti composti elencano sotto di sé i loro "
        "ingredienti; la quantità del piatto è quella del suo ingrediente principale. Un numero accanto a un "
        "alimento rimanda ai consigli in fondo alla giornata.</p>";
    return {html, false, 9, {}};
}

QString RigaAlimento(const DietaDaStampare& dieta, const GiornoStampa& g, const RigaVisualizzazione& r, bool pari)
{
    const bool componente = r.tipo == RigaVisualizzazione::Tipo::Componente;
    QString descrizione = QString::fromStdString(r.descrizione).trimmed();
    // A component's leading "-" is replaced by an indented en dash, so the printed line does not
    // show both.
    if (componente && descrizione.startsWith(u'-'))
        descrizione = descrizione.mid(1).trimmed();
    QString html = pari ? "<tr class=\"pari\">" : "<tr>";
    if (componente)
        html += "<td class=\"componente\">&nbsp;&nbsp;&nbsp;&nbsp;– " + descrizione.toHtmlEscaped();
    else
        html += "<td>" + descrizione.toHtmlEscaped();
    // A positive number from NumeroConsiglio adds a superscript after the name; zero or less adds
    // nothing.
    if (const int n = g.NumeroConsiglio(r.cad); n > 0)
        html += QString("<sup class=\"numero\"> %1</sup>").arg(n);
    html += "</td><td align=\"right\" width=\"34%\" class=\"" + QString(componente ? "componente" : "quantita") +
            "\">" + Quantita(dieta.Quantita(r)) + "</td></tr>";
    return html;
}

// One block per meal: the header bar and its foods, or the free-meal mark.
std::vector<QString> Pasti(const DietaDaStampare& dieta, const GiornoStampa& g)
{
    // Splits a day's rows into one table per meal.
    std::vector<QString> pasti;
    QString corrente;
    int riga = 0;
    // An empty buffer is skipped, so no empty table is ever pushed.
    auto chiudi = [&] {
        if (!corrente.isEmpty())
            pasti.push_back(corrente + "</table>");
        corrente.clear();
    };
    for (const RigaVisualizzazione& r : g.giorno.righe) {
        using Tipo = RigaVisualizzazione::Tipo;
        // GiornoLibero rows are skipped here, because Giorno handles a free day before this runs.
        if (r.tipo == Tipo::GiornoLibero)
            continue;
        // A header row, or the first food row of the day when no header came before it, starts a
        // new table. For example, rows [header A, food, food, header B, free meal] give two
        // blocks: A with two foods, and B with "Pasto libero".
        if (r.tipo == Tipo::Intestazione || corrente.isEmpty()) {
            chiudi();
            corrente = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">";
            // Shading restarts with each meal.
            riga = 0;
            if (r.tipo == Tipo::Intestazione) {
                corrente += "<tr><td colspan=\"2\" class=\"pasto\">" + H(r.testo) + "</td></tr>";
                continue;
            }
        }
        // A free meal prints its mark and does not move the shading counter.
        if (r.tipo == Tipo::PastoLibero)
            corrente += "<tr><td colspan=\"2\" class=\"libero\">Pasto libero</td></tr>";
        else
            corrente += RigaAlimento(dieta, g, r, riga++ % 2 == 1);
    }
    // The last meal has no header after it to close it, so it is closed here.
    chiudi();
    return pasti;
}

Blocco Totali(const TotaliVisualizzazione& t, const QString& sezione)
{
    QString html = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr class=\"totali\">"
                   "<td width=\"24%\" valign=\"middle\"><b>Apporti della giornata</b></td>";
    const std::array<std::pair<const char*, QString>, 4> voci{{
        {"Proteine", N(t.protidi, "#0.0") + " g"},
        {"Carboidrati", N(t.glucidi, "#0.0") + " g"},
        {"Grassi", N(t.lipidi, "#0.0") + " g"},
        {"Energia", N(t.Kcalorie(), "#,##0") + " kcal"},
    }};
    for (const auto& [nome, valore] : voci)
        html += QString("<td width=\"19%\"><span class=\"voce\">") + nome + "</span><br/><span class=\"cifra\">" +
                valore + "</span></td>";
    // This block carries the day's section like the meals around it.
    return {html + "</tr></table>", false, 4, sezione};
}

void Consigli(const GiornoStampa& g, const QString& sezione, std::vector<Blocco>& blocchi)
{
    // Advice items are numbered from 1 in list order. Only the first carries the "Consigli"
    // heading, and it is built with 5.0 as its third field where the others have 1.0.
    for (size_t i = 0; i < g.consigli.size(); ++i) {
        // The advice lines are sentences: run on, they take half the height.
        QStringList frasi;
        for (const QString& riga : QString::fromStdString(g.consigli[i].testo).split(u'\n'))
            if (!riga.trimmed().isEmpty())
                frasi << riga.trimmed().toHtmlEscaped();
        const QString testo = frasi.join(' ');
        QString html = i == 0 ? "<h2>Consigli</h2>" : "";
        html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr><td width=\"4%\" "
                "class=\"numero\">" + QString::number(i + 1) + "</td><td class=\"consiglio\">" + testo +
                "</td></tr></table>";
        blocchi.push_back({html, false, i == 0 ? 5.0 : 1.0, sezione});
    }
}

void Giorno(const DietaDaStampare& dieta, const GiornoStampa& g, size_t indice, std::vector<Blocco>& blocchi)
{
    // The day's label serves both as the printed title and as the section of every block of the
    // day.
    const QString sezione = QString::fromStdString(g.giorno.etichetta);
    const QString titolo =
        QString("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"giorno\">%1</td>"
                "<td align=\"right\" valign=\"bottom\" class=\"progressivo\">Giorno %2 di %3</td></tr></table>")
            .arg(sezione.toHtmlEscaped())
            .arg(indice + 1)
            .arg(dieta.giorni.size()) +
        Filetto();
    // The day's title is the only block built with the flag set to true.
    blocchi.push_back({titolo, true, 0, sezione});
    // A free day gets only its title and the band: no meals, totals, reason or advice.
    if (g.giorno.giornoLibero) {
        blocchi.push_back({"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"40\"><tr><td align=\"center\" "
                           "class=\"banda\">Giorno di dieta libera</td></tr></table>",
                           false, 30, sezione});
        return;
    }
    for (const QString& pasto : Pasti(dieta, g))
        blocchi.push_back({pasto, false, 3.5, sezione});
    blocchi.push_back(Totali(g.giorno.totali, sezione));
    // The "Scarto dagli obiettivi" block appears only when the day has a reason.
    if (!g.giorno.motivo.empty())
        blocchi.push_back({"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr><td class=\"motivo\">"
                           "<b>Scarto dagli obiettivi</b><br/>" + H(g.giorno.motivo) + "</td></tr></table>",
                           false, 1, sezione});
    Consigli(g, sezione, blocchi);
}

} // namespace

std::vector<Blocco> BlocchiDieta(const DietaDaStampare& dieta)
{
    // The heading and the patient data are always there, even for a diet with no days.
    std::vector<Blocco> blocchi{Intestazione(dieta), DatiPaziente(dieta.paziente)};
    if (dieta.fabbisogni)
        blocchi.push_back(Fabbisogni(*dieta.fabbisogni));
    if (!dieta.note.empty())
        blocchi.push_back({"<h2>Note</h2>" + Paragrafi(dieta.note, "guida"), false, 9, {}});
    blocchi.push_back(Guida(dieta));
    for (size_t i = 0; i < dieta.giorni.size(); ++i) {
        // `primo` marks where this day's blocks begin, so only those blocks get the day's index as
        // their group; the blocks before the days keep the gruppo they were built with.
        const size_t primo = blocchi.size();
        Giorno(dieta, dieta.giorni[i], i, blocchi);
        for (size_t k = primo; k < blocchi.size(); ++k)
            blocchi[k].gruppo = static_cast<int>(i);
    }
    return blocchi;
}

Cornice CorniceDieta(const DietaDaStampare& dieta)
{
    Cornice c;
    c.titolo = "Piano dietetico";
    // The page title shows the patient's name only when there is one; the footer likewise adds the
    // processing date only when it is known.
    if (!dieta.paziente.nomeCognome.empty())
        c.titolo += " · " + QString::fromStdString(dieta.paziente.nomeCognome);
    c.piede = "Alvora";
    if (!dieta.paziente.dataElaborazione.empty())
        c.piede += " · elaborato il " + Data(dieta.paziente.dataElaborazione);
    c.stile = kStile;
    c.carattere = CarattereStampa(10);
    return c;
}

} // namespace alvora
