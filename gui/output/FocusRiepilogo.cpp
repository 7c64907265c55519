/*
 * Shows a ready RiepilogoFocus as a read-only table, one row per entry, under a line of patient
 * data and above a colour legend, notes and buttons to save a PDF or close. Tabella makes each
 * entry a row whose name cell carries the nutrient's group colour and its internal name, and whose
 * percentage and outcome cells are painted in the class colours; Legenda shows the same colours
 * with their meaning. The constructor stores each column's natural width in larghezze_ and filters
 * the table's viewport, so every viewport resize calls AdattaColonne to spread the spare width
 * over the columns. SalvaPdf hands the same summary to ScriviRiepilogoFocusPdf through the shared
 * save flow.
 */
#include "gui/output/FocusRiepilogo.h"

#include "core/app/Sessione.h"
#include "gui/output/FocusTesto.h"
#include "gui/ui/Centra.h"
#include "gui/ui/SalvaPdf.h"
#include "gui/ui/Titolo.h"
#include "stampa/FocusPdf.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace alvora {

namespace {

constexpr const char* kTitolo = "Riepilogo FOCUS";

// The enumerators double as column indices, and Colonne, coming last, is the column count.
enum Colonna { Nutriente, Unita, Media, Larn, Rda, Percentuale, Esito, SenzaDato, Colonne };

// One heading per Colonna, in the enum's order.
constexpr std::array<const char*, Colonne> kIntestazioni{
    "Nutriente", "Unità", "Media giornaliera", "L.A.R.N.", "RDA-USA", "% del riferimento", "Esito", "Senza dato"};

// The legend swatch's stylesheet, built from the same background and text colours that Tabella
// paints on the cells; %1 to %3 take the background components in order and %4 to %6 the text
// ones.
QString Stile(ClasseRiepilogo c)
{
    const ColoreRgb f = SfondoClasse(c), t = TestoClasse(c);
    return QString("background-color: rgb(%1, %2, %3); color: rgb(%4, %5, %6); padding: 2px 6px;")
        .arg(f.r)
        .arg(f.g)
        .arg(f.b)
        .arg(t.r)
        .arg(t.g)
        .arg(t.b);
}

QTableWidgetItem* Voce(const QString& testo, bool numero = false)
{
    auto* item = new QTableWidgetItem(testo);
    // Without ItemIsEditable a cell can be selected but never edited, whatever the table's edit
    // triggers.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Numeric cells align right so their digits line up; text aligns left.
    item->setTextAlignment(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

QTableWidget* Tabella(const RiepilogoFocus& r)
{
    auto* t = new QTableWidget(static_cast<int>(r.voci.size()), Colonne);
    t->setObjectName("Tabella");
    for (int c = 0; c < Colonne; ++c)
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(QString(kIntestazioni[static_cast<size_t>(c)])));
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setWordWrap(false);
    for (int riga = 0; riga < t->rowCount(); ++riga) {
        const VoceRiepilogo& v = r.voci[static_cast<size_t>(riga)];
        auto* nome = Voce(Testo(v.nutriente->didascalia));
        // The cell shows didascalia, while UserRole keeps the nutrient's nome, by which a row can
        // be found.
        nome->setData(Qt::UserRole, Testo(v.nutriente->nome));
        nome->setForeground(Colore(ColoreGruppo(v.nutriente->gruppo)));
        QFont grassetto = nome->font();
        grassetto.setBold(true);
        nome->setFont(grassetto);
        if (!v.nota.empty())
            nome->setToolTip(QString::fromStdString(v.nota).simplified());
        t->setItem(riga, Nutriente, nome);
        t->setItem(riga, Unita, Voce(QString::fromStdString(v.unita)));
        t->setItem(riga, Media, Voce(QString::fromStdString(TestoMedia(v)), true));
        t->setItem(riga, Larn, Voce(QString::fromStdString(v.larn)));
        t->setItem(riga, Rda, Voce(QString::fromStdString(v.rda)));
        t->setItem(riga, Percentuale, Voce(QString::fromStdString(TestoPercentuale(v)), true));
        t->setItem(riga, Esito, Voce(Testo(NomeClasse(v.valutazione.classe))));
        t->setItem(riga, SenzaDato, Voce(QString::fromStdString(TestoSenzaDato(v)), true));
        // Rows of class Nessuna keep the table's default colours in every cell.
        if (v.valutazione.classe != ClasseRiepilogo::Nessuna)
            for (int c : {Percentuale, Esito}) {
                t->item(riga, c)->setBackground(Colore(SfondoClasse(v.valutazione.classe)));
                t->item(riga, c)->setForeground(Colore(TestoClasse(v.valutazione.classe)));
            }
    }
    // These content-fitted widths are the natural widths the constructor then reads into
    // larghezze_.
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
    return t;
}

// The four classes, each a coloured swatch with what it means.
QGridLayout* Legenda()
{
    auto* griglia = new QGridLayout;
    griglia->setHorizontalSpacing(8);
    griglia->setVerticalSpacing(3);
    int i = 0;
    for (ClasseRiepilogo c :
         {ClasseRiepilogo::Sotto, ClasseRiepilogo::Adeguato, ClasseRiepilogo::Sopra, ClasseRiepilogo::Incerta}) {
        auto* campione = new QLabel(Testo(NomeClasse(c)));
        campione->setObjectName(QString("Legenda_") + Testo(NomeClasse(c)));
        campione->setAlignment(Qt::AlignCenter);
        campione->setStyleSheet(Stile(c));
        // All four as wide as the longest name.
        const QString piuLungo = Testo(NomeClasse(ClasseRiepilogo::Adeguato));
        // The 16 extra pixels leave room for the stylesheet's 6px padding on each side.
        campione->setMinimumWidth(campione->fontMetrics().horizontalAdvance(piuLungo) + 16);
        auto* spiegazione = new QLabel(Testo(LegendaClasse(c)));
        spiegazione->setWordWrap(true);
        // Two classes per row, swatch then explanation: Sopra (i = 2) goes to row 1, columns 0 and
        // 1, and Incerta (i = 3) to row 1, columns 2 and 3.
        griglia->addWidget(campione, i / 2, (i % 2) * 2);
        griglia->addWidget(spiegazione, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // Only the explanation columns stretch, so the swatches keep their width.
    griglia->setColumnStretch(1, 1);
    griglia->setColumnStretch(3, 1);
    return griglia;
}

} // namespace

// tabella_ is built from riepilogo_ in the initializer list, which works because riepilogo_ is
// declared before tabella_ and so already holds the moved-in summary.
FocusRiepilogo::FocusRiepilogo(Sessione& sessione, RiepilogoFocus riepilogo, QWidget* genitore)
    : QDialog(genitore), s_(sessione), riepilogo_(std::move(riepilogo)), tabella_(Tabella(riepilogo_))
{
    setObjectName("FocusRiepilogo");
    setWindowTitle(kTitolo);
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const DatiFocus& d = riepilogo_.dati;
    auto* intestazione = new QLabel;
    intestazione->setObjectName("Intestazione");
    intestazione->setTextFormat(Qt::RichText);
    // The text is rich text, so each value is HTML-escaped and a name holding "<" or "&" shows as
    // written instead of being read as markup.
    intestazione->setText(QString("<b>%1</b>&nbsp;&nbsp;%2 · %3")
                              .arg(QString::fromStdString(d.NomeCognome).toHtmlEscaped(),
                                   QString::fromStdString(TestoPaziente(d)).toHtmlEscaped(),
                                   QString::fromStdString(TestoGiorni(d)).toHtmlEscaped()));

    QStringList righe;
    for (const std::string& nota : NoteRiepilogo(riepilogo_))
        righe << QString::fromStdString(nota);
    // One note per line; plain text keeps the note text from being read as markup.
    auto* note = new QLabel(righe.join('\n'));
    note->setObjectName("Note");
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    QFont piccolo = note->font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.9);
    note->setFont(piccolo);

    auto* salva = new QPushButton("Salva PDF…");
    salva->setObjectName("SalvaPdf");
    connect(salva, &QPushButton::clicked, this, &FocusRiepilogo::SalvaPdf);
    auto* chiudi = new QPushButton("Chiudi");
    chiudi->setObjectName("Chiudi");
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* piede = new QHBoxLayout;
    piede->addWidget(salva);
    piede->addStretch();
    piede->addWidget(chiudi);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(intestazione);
    colonna->addWidget(tabella_, 1);
    colonna->addLayout(Legenda());
    colonna->addWidget(note);
    colonna->addLayout(piede);
    chiudi->setFocus();

    // Wide enough for every column, no taller than the screen leaves.
    int larghezza = 2 * tabella_->frameWidth() + 60;
    for (int c = 0; c < tabella_->columnCount(); ++c) {
        // Each column gets 12 pixels beyond its content. For example, with a 1-pixel frame and
        // padded widths summing to 700, larghezza is 762, and the std::max below raises it to 900.
        larghezze_.push_back(tabella_->columnWidth(c) + 12);
        larghezza += larghezze_.back();
    }
    // The viewport is watched rather than the table, since the viewport's width is the room the
    // columns share.
    tabella_->viewport()->installEventFilter(this);
    QSize dimensione(std::max(larghezza, 900), 560);
    // Without a screen, the size is left unbounded.
    if (const QScreen* schermo = screen())
        dimensione = dimensione.boundedTo(schermo->availableGeometry().size());
    resize(dimensione);
}

void FocusRiepilogo::SalvaPdf()
{
    const QString nome = QString::fromStdString(riepilogo_.dati.NomeCognome).simplified();
    // With no patient name, NomeFilePdf gets an empty first argument alongside "Riepilogo_FOCUS".
    alvora::SalvaPdf(this, s_, NomeFilePdf(nome.isEmpty() ? QString() : "Riepilogo FOCUS " + nome, "Riepilogo_FOCUS"),
                     kTitolo, [this](const QString& file, QString* errore) {
                         return ScriviRiepilogoFocusPdf(riepilogo_, file, errore);
                     });
}

// The room the columns do not need goes to all of them alike, so that the
// table fills its width without one column drifting off to the right.
void FocusRiepilogo::AdattaColonne()
{
    int naturale = 0;
    for (int l : larghezze_)
        naturale += l;
    const int disponibile = tabella_->viewport()->width();
    // The factor grows widths only when there is spare room; in a narrower viewport the natural
    // widths stay and the table scrolls. For example, 800 natural in 1000 available gives 1.25, so
    // a 100-pixel column becomes 125.
    const double fattore = naturale > 0 && disponibile > naturale ? double(disponibile) / naturale : 1.0;
    int usata = 0;
    for (size_t c = 0; c < larghezze_.size(); ++c) {
        const bool ultima = c + 1 == larghezze_.size();
        // int() drops fractions, so the last column takes whatever is left: three columns of 100
        // in 400 give 133, 133 and 400 − 266 = 134.
        const int l = ultima && fattore > 1 ? disponibile - usata : int(larghezze_[c] * fattore);
        tabella_->setColumnWidth(int(c), l);
        usata += l;
    }
}

bool FocusRiepilogo::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The event still goes on to the base filter, so the viewport also handles its own resize.
    if (oggetto == tabella_->viewport() && evento->type() == QEvent::Resize)
        AdattaColonne();
    return QDialog::eventFilter(oggetto, evento);
}

void FocusRiepilogo::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    CentraSulloSchermo(*this);
}

} // namespace alvora
