/*
 * Shows the session's weekly grid as 56 line edits, split between a lunch frame and a dinner
 * frame, plus a line naming the food in the focused cell. Typed text stays only in the widget
 * until Conferma copies it into g_ and runs ConfermaCella on it. After that, Mostra and Aggiorna
 * repaint text and colours from g_. digitata_ marks user typing, so Aggiorna never overwrites text
 * that is still waiting for validation. eventFilter turns focus changes, Enter, the arrow keys and
 * double clicks into validation, selection and the food search; corrente_ tracks the cell the
 * selected-food line describes.
 */
#include "gui/mealplan/GrigliaPiano.h"

#include "core/app/Sessione.h"
#include "core/mealplan/AltriPasti.h"
#include "gui/foodtools/Ricerca.h"
#include "gui/mealplan/Campi.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace alvora {

namespace {

constexpr std::array<const char*, 2> kPasti{"Pranzo", "Cena"};
// The trailing spaces pad the row labels; the tooltip trims them.
constexpr std::array<const char*, 4> kPortate{"Primo ", "Secondo ", "Contorno ", "Frutta"};

int IndiceDi(const QObject* oggetto)
{
    // Reads the index stored on each cell in CreaPasto; eventFilter checks that the property
    // exists before calling this.
    return oggetto->property("indice").toInt();
}

} // namespace

GrigliaPiano::GrigliaPiano(Sessione& sessione, QWidget* genitore)
    : QWidget(genitore), s_(sessione), g_(sessione.griglia)
{
    setObjectName("GrigliaPiano");
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(8);
    for (int pasto = 0; pasto < 2; ++pasto)
        colonna->addWidget(CreaPasto(pasto));

    auto* riga = new QHBoxLayout;
    auto* etichetta = new QLabel("Alimento selezionato :");
    selezionato_ = new QLabel;
    selezionato_->setObjectName("AlimentoSelezionato");
    selezionato_->setMinimumWidth(360);
    selezionato_->setStyleSheet("font-weight: bold");
    riga->addWidget(etichetta);
    riga->addWidget(selezionato_, 1);
    colonna->addLayout(riga);
    colonna->addStretch(1);

    // The menu is built before Aggiorna, and Aggiorna needs every entry of celle_ already created,
    // since it ends by reading celle_[corrente_].
    CreaMenu();
    Aggiorna();
}

QWidget* GrigliaPiano::CreaPasto(int pasto)
{
    // The frame's title and its object name are the same text, "Pranzo" or "Cena".
    auto* riquadro = new QGroupBox(kPasti[static_cast<size_t>(pasto)]);
    riquadro->setObjectName(kPasti[static_cast<size_t>(pasto)]);
    auto* griglia = new QGridLayout(riquadro);
    griglia->setHorizontalSpacing(6);
    griglia->setVerticalSpacing(4);
    for (int giorno = 0; giorno < 7; ++giorno) {
        auto* intestazione = new QLabel(QString::fromUtf8(kNomiGiorni[static_cast<size_t>(giorno)]));
        intestazione->setAlignment(Qt::AlignCenter);
        griglia->addWidget(intestazione, 0, giorno + 1);
        griglia->setColumnStretch(giorno + 1, 1);
    }
    // Created row by row: the tab order is the order of the indices.
    for (int portata = 0; portata < 4; ++portata) {
        griglia->addWidget(new QLabel(kPortate[static_cast<size_t>(portata)]), portata + 1, 0);
        for (int giorno = 0; giorno < 7; ++giorno) {
            const int i = IndiceCella(pasto, portata, giorno);
            auto* cella = new QLineEdit;
            cella->setObjectName(QString("Cibi_%1").arg(i));
            cella->setProperty("indice", i);
            // At most four characters, through the Maiuscole validator.
            cella->setMaxLength(4);
            cella->setAlignment(Qt::AlignCenter);
            cella->setValidator(new Maiuscole(cella));
            cella->setMinimumSize(62, 28);
            QFont carattere = cella->font();
            carattere.setBold(true);
            cella->setFont(carattere);
            // With CustomContextMenu, a right click emits customContextMenuRequested instead of
            // opening QLineEdit's own menu, so the cell menu replaces it.
            cella->setContextMenuPolicy(Qt::CustomContextMenu);
            cella->setToolTip(QString("%1 - %2 %3")
                                  .arg(QString::fromUtf8(kNomiGiorni[static_cast<size_t>(giorno)]),
                                       QString(kPortate[static_cast<size_t>(portata)]).trimmed(),
                                       kPasti[static_cast<size_t>(pasto)]));
            cella->installEventFilter(this);
            // textEdited fires only on user edits, never on setText, so digitata_ marks real
            // typing alone; Mostra clears the mark when it shows the grid's text.
            connect(cella, &QLineEdit::textEdited, this, [this, i] { digitata_[static_cast<size_t>(i)] = true; });
            // textChanged fires for both typing and setText; the selected-food line is refreshed
            // only when the change is in the current cell.
            connect(cella, &QLineEdit::textChanged, this, [this, i] {
                if (i == corrente_)
                    MostraSelezionato();
            });
            // The menu pops up in screen coordinates, so the cell-local point is mapped to global
            // first.
            connect(cella, &QWidget::customContextMenuRequested, this,
                    [this, i, cella](const QPoint& p) { MostraMenu(i, cella->mapToGlobal(p)); });
            celle_[static_cast<size_t>(i)] = cella;
            griglia->addWidget(cella, portata + 1, giorno + 1);
        }
    }
    return riquadro;
}

QColor GrigliaPiano::Sfondo(const CellaPiano& c)
{
    // A red (inverted) cell stays red whatever the food check said.
    if (c.invertita)
        return QColor(255, 0, 0);
    if (c.sconsigliata)
        return QColor(0, 0, 128);
    return Qt::white;
}

QColor GrigliaPiano::ColoreTesto(const CellaPiano& c)
{
    return c.invertita || c.sconsigliata ? Qt::white : Qt::black;
}

void GrigliaPiano::Mostra(int i, bool conTesto)
{
    const CellaPiano& c = g_.celle[static_cast<size_t>(i)];
    QLineEdit* cella = celle_[static_cast<size_t>(i)];
    const QString testo = QString::fromStdString(c.testo);
    // With conTesto false, the user's typed text is kept and only the colours follow the grid.
    // setText is skipped when the text already matches, which leaves that cell's cursor and
    // selection alone.
    if (conTesto) {
        if (cella->text() != testo)
            cella->setText(testo);
        digitata_[static_cast<size_t>(i)] = false;
    }
    QPalette colori = cella->palette();
    colori.setColor(QPalette::Base, Sfondo(c));
    colori.setColor(QPalette::Text, ColoreTesto(c));
    cella->setPalette(colori);
}

// A cell with pending input gets its colours but keeps its typed text.
void GrigliaPiano::Aggiorna()
{
    for (int i = 0; i < kCelleGriglia; ++i) {
        // What is being typed in a cell waits for that cell's own validation.
        Mostra(i, !InSospeso(i));
    }
    MostraSelezionato();
}

bool GrigliaPiano::InSospeso(int i) const
{
    // Typed by the user and different from what the grid holds.
    return digitata_[static_cast<size_t>(i)] && celle_[static_cast<size_t>(i)]->text().trimmed() !=
                                                    QString::fromStdString(g_.celle[static_cast<size_t>(i)].testo);
}

void GrigliaPiano::MostraSelezionato()
{
    // Takes the cell's current text, not the grid's, so the line names what is being typed.
    const std::string testo = celle_[static_cast<size_t>(corrente_)]->text().trimmed().toStdString();
    selezionato_->setText(QString::fromStdString(DescrizioneSelezionata(s_, testo)));
}

bool GrigliaPiano::Conferma(int i)
{
    // Re-entry guard: a validation started while another is running returns false at once. This
    // covers a deferred focus-out validation or a focus change set off from inside ConfermaCella.
    if (validando_)
        return false;
    validando_ = true;
    // The raw, untrimmed text goes into the grid before ConfermaCella judges it. Afterwards
    // Mostra(i) shows whatever the grid holds and clears the typing mark. Aggiorna then repaints
    // every other cell, since the check may have changed more than this one.
    g_.celle[static_cast<size_t>(i)].testo = celle_[static_cast<size_t>(i)]->text().toStdString();
    const EsitoCella esito = ConfermaCella(s_, g_, i);
    validando_ = false;
    Mostra(i);
    Aggiorna();
    // An emptied cell counts as accepted.
    const bool accettata = esito == EsitoCella::Accettata || esito == EsitoCella::Vuota;
    if (!accettata) {
        QLineEdit* cella = celle_[static_cast<size_t>(i)];
        cella->setFocus(Qt::OtherFocusReason);
        cella->selectAll();
    }
    return accettata;
}

bool GrigliaPiano::ConfermaInSospeso()
{
    // Stops at the first refused entry; cells validated before it keep their new contents.
    for (int i = 0; i < kCelleGriglia; ++i)
        if (InSospeso(i) && !Conferma(i))
            return false;
    return true;
}

void GrigliaPiano::ApriRicerca(int i)
{
    // Other pending cells are validated first. Cell i itself is left out, because the search will
    // fill it.
    for (int j = 0; j < kCelleGriglia; ++j)
        if (j != i && InSospeso(j) && !Conferma(j))
            return;
    auto* ricerca = new Ricerca(s_, g_, i, this);
    // The search window is opened with open, so this returns at once. WA_DeleteOnClose frees the
    // window when it closes, and its accepted signal repaints the grid and gives the focus back to
    // the cell.
    ricerca->setAttribute(Qt::WA_DeleteOnClose);
    connect(ricerca, &QDialog::accepted, this, [this, i] {
        Mostra(i);
        Aggiorna();
        celle_[static_cast<size_t>(i)]->setFocus(Qt::OtherFocusReason);
    });
    ricerca->open();
}

bool GrigliaPiano::eventFilter(QObject* oggetto, QEvent* evento)
{
    auto* cella = qobject_cast<QLineEdit*>(oggetto);
    // Only the grid's own cells carry "indice"; any other object is passed on unchanged.
    if (!cella || !oggetto->property("indice").isValid())
        return QWidget::eventFilter(oggetto, evento);
    const int i = IndiceDi(oggetto);
    switch (evento->type()) {
    case QEvent::FocusIn:
        corrente_ = i;
        MostraSelezionato();
        break;
    case QEvent::FocusOut:
        // Validated once the focus has settled: a refusal can then take it back.
        if (UscitaDalCampo(static_cast<QFocusEvent*>(evento)->reason()) && InSospeso(i))
            QTimer::singleShot(0, this, [this, i] {
                if (InSospeso(i))
                    Conferma(i);
            });
        break;
    case QEvent::KeyPress: {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // Enter always validates, unchanged text included: the patient's
            // lists may have moved since the food was put there. A cell
            // already marked dark blue or red is not asked about again.
            Conferma(i);
            // Consumed, so QLineEdit never sees the key and never emits returnPressed.
            return true;
        }
        if (tasto == Qt::Key_Up || tasto == Qt::Key_Down) {
            // Moves to the neighbouring index. At the first and last cell the key is still
            // consumed, but the focus stays where it is.
            const int verso = tasto == Qt::Key_Up ? i - 1 : i + 1;
            if (verso >= 0 && verso < kCelleGriglia)
                celle_[static_cast<size_t>(verso)]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            // Consumed, so the line edit does not also select a word on the double click.
            ApriRicerca(i);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace alvora
