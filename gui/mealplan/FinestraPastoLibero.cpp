/*
 * Edits the week's free meals and free days on a copy of the session's enabled-meal table, through
 * a grid of picture buttons. Each meal is one button per weekday, and each weekday also has one
 * whole-day button below the meals. A click toggles the copy through CambiaPasto or CambiaGiorno,
 * then Mostra repaints every picture from the copy. Only accept writes the copy back to the
 * session. Each button carries its column and row as properties, which the event filter reads to
 * move focus with the arrow keys.
 */
#include "gui/mealplan/FinestraPastoLibero.h"

#include "core/app/Sessione.h"
#include "core/mealplan/AltriPasti.h"
#include "core/output/GetDescPasto.h"
#include "gui/ui/PulsantiDialogo.h"
#include "gui/ui/Risorse.h"
#include "gui/ui/Titolo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace alvora {

namespace {

// Logical row of the day pictures, one past the last meal: it is stored in their "riga" property
// and is the upper clamp in Sposta. In the layout it becomes row kRigaGiorni + 2, after the header
// row and the separator row; with six meals, the meals fill layout rows 1–6, the line row 7 and
// the days row 8.
constexpr int kRigaGiorni = kPastiGiorno; // the whole-day pictures sit below the six meals

QIcon Immagine(bool libero)
{
    return QIcon(libero ? ":/risorse/libero.png" : ":/risorse/normale.png");
}

QString Stato(bool libero)
{
    return libero ? "Libero" : "Normale";
}

// Column and row are kept as dynamic properties so Sposta can find a button's neighbours from the
// button alone. StrongFocus lets the buttons take focus both by Tab and by click.
QToolButton* Interruttore(const QString& nome, int colonna, int riga)
{
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setIconSize(QSize(32, 32));
    b->setFixedSize(44, 44);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setProperty("colonna", colonna);
    b->setProperty("riga", riga);
    return b;
}

// The tooltip must be set before it is copied into the accessible name. The "immagine" property
// repeats the state text, so the shown picture can be read without comparing icons.
void Imposta(QToolButton* b, bool libero, const QString& descrizione)
{
    b->setIcon(Immagine(libero));
    b->setProperty("immagine", Stato(libero));
    b->setToolTip(descrizione + ": " + Stato(libero));
    b->setAccessibleName(b->toolTip());
}

} // namespace

// settimana_ is a copy of PastiAbilitati: clicks change only this copy, so Annulla leaves the
// session untouched. The grid must be built before the tab order is chained and before Mostra and
// pasto(0, 0) are used, since all of them read pasti_ and giorni_.
FinestraPastoLibero::FinestraPastoLibero(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione), settimana_(sessione.stato.PastiAbilitati)
{
    InizializzaRisorse();
    setObjectName("PastoLibero");
    setWindowTitle("Gestione Pasto e Giorno Libero");
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(Immagine(true));

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(CreaGriglia());
    colonna->addLayout(CreaLegenda());
    colonna->addLayout(PulsantiDialogo(this, "Ok"));

    // Across each row, then the day row, then the two buttons.
    QWidget* precedente = nullptr;
    // Chains setTabOrder pairwise, each widget after the one passed before it, so the calls that
    // follow define the whole Tab sequence.
    auto segue = [&](QWidget* w) {
        if (precedente)
            setTabOrder(precedente, w);
        precedente = w;
    };
    // Meal rows are walked across the seven days, one row at a time, which matches the Left/Right
    // arrow movement.
    for (int p = 0; p < kPastiGiorno; ++p)
        for (int g = 0; g < 7; ++g)
            segue(pasto(g, p));
    for (int g = 0; g < 7; ++g)
        segue(giorno(g));
    segue(findChild<QWidget*>("Ok"));
    segue(findChild<QWidget*>("Annulla"));

    Mostra();
    pasto(0, 0)->setFocus();
}

QWidget* FinestraPastoLibero::CreaGriglia()
{
    auto* riquadro = new QFrame;
    riquadro->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(riquadro);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    for (int giorno = 0; giorno < 7; ++giorno) {
        auto* nome = new QLabel(QString::fromUtf8(kNomiGiorni[static_cast<size_t>(giorno)]));
        nome->setAlignment(Qt::AlignCenter);
        nome->setStyleSheet("font-weight: bold");
        g->addWidget(nome, 0, giorno + 1);
        g->setColumnMinimumWidth(giorno + 1, 76); // every day as wide as "Mercoledì"
    }
    for (int p = 0; p < kPastiGiorno; ++p) {
        // GetDescPasto takes a 1-based meal number, hence p + 1.
        g->addWidget(new QLabel(QString::fromStdString(GetDescPasto(p + 1))), p + 1, 0);
        for (int giorno = 0; giorno < 7; ++giorno) {
            QToolButton* b = Interruttore(QString("Pasto_%1_%2").arg(giorno).arg(p), giorno, p);
            pasti_[static_cast<size_t>(giorno)][static_cast<size_t>(p)] = b;
            // After the toggle, every button is repainted and not only this one: the day picture
            // comes from GiornoLibero on the same table, so changing one meal can change its day's
            // picture too.
            connect(b, &QToolButton::clicked, this, [this, giorno, p] {
                CambiaPasto(settimana_, giorno, p);
                Mostra();
            });
            // Routes this button's key presses through eventFilter for arrow-key movement.
            b->installEventFilter(this);
            g->addWidget(b, p + 1, giorno + 1, Qt::AlignCenter);
        }
    }
    auto* linea = new QFrame;
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    // Spans all eight columns: the label column plus the seven days.
    g->addWidget(linea, kRigaGiorni + 1, 0, 1, 8);
    auto* intero = new QLabel("Giorno intero");
    intero->setStyleSheet("font-weight: bold");
    g->addWidget(intero, kRigaGiorni + 2, 0);
    for (int giorno = 0; giorno < 7; ++giorno) {
        // The row property is kRigaGiorni, so Sposta treats the day pictures as the row after the
        // last meal.
        QToolButton* b = Interruttore(QString("Giorno_%1").arg(giorno), giorno, kRigaGiorni);
        giorni_[static_cast<size_t>(giorno)] = b;
        connect(b, &QToolButton::clicked, this, [this, giorno] {
            CambiaGiorno(settimana_, giorno);
            Mostra();
        });
        b->installEventFilter(this);
        g->addWidget(b, kRigaGiorni + 2, giorno + 1, Qt::AlignCenter);
    }
    g->setColumnMinimumWidth(0, 170);
    return riquadro;
}

QLayout* FinestraPastoLibero::CreaLegenda()
{
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    for (bool libero : {true, false}) {
        auto* figura = new QLabel;
        figura->setPixmap(Immagine(libero).pixmap(QSize(32, 32)));
        auto* testo = new QLabel(libero ? "=   Libero" : "=   Normale");
        testo->setObjectName(libero ? "LegendaLibero" : "LegendaNormale");
        riga->addWidget(figura);
        riga->addWidget(testo);
        riga->addSpacing(30);
    }
    riga->addStretch(1);
    return riga;
}

void FinestraPastoLibero::Mostra()
{
    // A meal shows "Libero" when its entry in settimana_ is false, so the picture is the inverse
    // of the stored flag.
    for (int g = 0; g < 7; ++g) {
        const QString giornata = QString::fromUtf8(kNomiGiorni[static_cast<size_t>(g)]);
        for (int p = 0; p < kPastiGiorno; ++p)
            Imposta(pasto(g, p), !settimana_[static_cast<size_t>(g)][static_cast<size_t>(p)],
                    giornata + " - " + QString::fromStdString(GetDescPasto(p + 1)));
        Imposta(giorno(g), GiornoLibero(settimana_, g), giornata);
    }
}

void FinestraPastoLibero::accept()
{
    // Writes the edited copy into the session before closing. Annulla goes through reject, skips
    // this step and discards the copy.
    ConfermaPastiLiberi(s_, settimana_);
    QDialog::accept();
}

// The arrow keys walk the pictures as they are drawn.
bool FinestraPastoLibero::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Only tool buttons are filtered. The arrow keys are consumed (true) so the button never
    // handles them itself; every other event goes on to QDialog.
    auto* b = qobject_cast<QToolButton*>(oggetto);
    if (b && evento->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Left: Sposta(b, -1, 0); return true;
        case Qt::Key_Right: Sposta(b, 1, 0); return true;
        case Qt::Key_Up: Sposta(b, 0, -1); return true;
        case Qt::Key_Down: Sposta(b, 0, 1); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void FinestraPastoLibero::Sposta(QToolButton* da, int colonne, int righe)
{
    // Both moves are clamped, so an arrow at an edge keeps the focus where it is. For example,
    // Left on Monday's column gives clamp(-1, 0, 6) = 0. Down from the last meal row reaches
    // kRigaGiorni, the day row, and Down there stays on it.
    const int g = std::clamp(da->property("colonna").toInt() + colonne, 0, 6);
    const int r = std::clamp(da->property("riga").toInt() + righe, 0, kRigaGiorni);
    (r == kRigaGiorni ? giorno(g) : pasto(g, r))->setFocus(Qt::OtherFocusReason);
}

bool MostraFinestraPastoLibero(Sessione& sessione, QWidget* genitore)
{
    // Lives on the stack: exec blocks until the dialog closes, so the dialog cannot outlive this
    // call.
    FinestraPastoLibero finestra(sessione, genitore);
    return finestra.exec() == QDialog::Accepted;
}

} // namespace alvora
