/*
 * Edits one smaller meal, held as an EditorAltroPasto in e_, through a grid of code and quantity
 * rows, a totals box, a side panel and a toolbar. Edits flow from the widgets into e_ through core
 * calls: InserisciAlimento for codes, QuantitaDigitata on each keystroke and LeggiQuantita on
 * confirmation. After each edit the row and the totals are shown again from e_. The rientro_ flag
 * stops the quantity box's change signal from writing back while the code fills that box. Focus
 * changes and Enter, caught by eventFilter, confirm fields. ConfermaInSospeso checks every row
 * before saving or closing, and the named-set commands work through insiemi_, which points at e_.
 */
#include "gui/mealplan/AltriPastiEditor.h"

#include "core/app/Sessione.h"
#include "core/mealplan/PastoDelGiorno.h"
#include "core/output/MisureCasalinghe.h"
#include "core/store/Passo.h"
#include "core/ui/Formati.h"
#include "gui/app/WinAlvora.h"
#include "gui/mealplan/Campi.h"
#include "gui/archive/Savepast.h"
#include "gui/ui/Titolo.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace alvora {

namespace {

// One total's widget name, caption and unit suffix. The order of kTotali must match the values
// array built in MostraTotali: proteins, carbohydrates, fats, energy, daily share.
struct Totale {
    const char* nome;
    const char* etichetta;
    const char* unita;
};
constexpr std::array<Totale, 5> kTotali{{
    {"TotProtidi", "Protidi :", " gr"},
    {"TotGlucidi", "Glucidi :", " gr"},
    {"TotLipidi", "Lipidi :", " gr"},
    {"TotCalorie", "Energia :", " KCal"},
    {"TotQuota", "Quota giornaliera :", " %"},
}};

// True only for a key press of Return or of the keypad Enter.
bool Invio(QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tasto = static_cast<QKeyEvent*>(evento)->key();
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

} // namespace

AltriPastiEditor::AltriPastiEditor(WinAlvora& principale, EditorAltroPasto editor, QWidget* genitore)
    : QDialog(genitore), principale_(principale), s_(principale.sessione()), e_(std::move(editor))
{
    setObjectName("AltriPasti");
    setWindowTitle("ALTRI PASTI");
    // Ties the named-set state to this meal's code and to e_, so the open, save and delete dialogs
    // read and fill this editor's rows.
    insiemi_.est = CodiceAltroPasto(e_.pasto);
    insiemi_.editor = &e_;
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* titolo = new QLabel(TitoloAltroPasto(e_.pasto));
    titolo->setObjectName("Titolo");
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet("font-weight: bold; font-size: 14pt; color: #000080");

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(titolo);
    sinistra->addWidget(CreaRighe());
    sinistra->addWidget(CreaTotali());
    sinistra->addStretch(1);

    // The order of adding makes the food list page 0 and the weekday panel page 1 of the stack.
    lato_ = new QStackedWidget;
    lato_->setObjectName("Lato");
    lato_->addWidget(CreaElenco());
    lato_->addWidget(CreaGiorni());

    auto* corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 5);
    corpo->addWidget(lato_, 4);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(CreaStrumenti());
    colonna->addLayout(corpo, 1);
    colonna->addLayout(CreaComandi());

    // Runs only after every row and total widget exists, because it writes into all of them.
    MostraRighe();
    codice(0)->setFocus();
}

// Sizing waits for the first show, when the screen is known. adattata_ keeps later shows from
// undoing the user's own size and position.
void AltriPastiEditor::showEvent(QShowEvent* evento)
{
    if (!adattata_) {
        adattata_ = true;
        AdattaAlloSchermo();
    }
    QDialog::showEvent(evento);
}

// Example: on an available area of 1280x720, the size stays 1000x600, and the 1000x632 frame with
// its title bar is centred. The qBound limits then keep the top-left corner inside the area; qMax
// stops the lower limit passing the upper one when the frame is larger than the screen.
void AltriPastiEditor::AdattaAlloSchermo()
{
    const QScreen* schermo = screen();
    if (!schermo)
        return;
    // Centred, and whole even on a small screen: the title bar needs its room too.
    constexpr int kBarraTitolo = 32;
    const QRect spazio = schermo->availableGeometry();
    // Caps 1000x600 to the screen less the title bar, but never goes below the layout's minimum,
    // even if that overflows the screen.
    resize(QSize(1000, 600).boundedTo(spazio.size() - QSize(0, kBarraTitolo)).expandedTo(minimumSizeHint()));
    QRect posto(QPoint(), size() + QSize(0, kBarraTitolo));
    posto.moveCenter(spazio.center());
    posto.moveTopLeft(QPoint(qBound(spazio.left(), posto.left(), qMax(spazio.left(), spazio.right() - posto.width())),
                             qBound(spazio.top(), posto.top(), qMax(spazio.top(), spazio.bottom() - posto.height()))));
    move(posto.topLeft());
}

// Each entry wires one toolbar button to a member function through a pointer-to-member.
QLayout* AltriPastiEditor::CreaStrumenti()
{
    struct Strumento {
        const char* nome;
        const char* testo;
        const char* icona;
        void (AltriPastiEditor::*azione)();
        const char* suggerimento;
    };
    const Strumento strumenti[] = {
        {"Nuovo", "Nuovo", ":/risorse/nuova.png", &AltriPastiEditor::Nuovo, "Svuota le righe del pasto"},
        {"Apri", "Apri", ":/risorse/apri.png", &AltriPastiEditor::Apri, "Apre un pasto salvato"},
        {"Salva", "Salva", ":/risorse/salva.png", &AltriPastiEditor::Salva, "Salva il pasto con un nome"},
        {"Elimina", "Elimina", ":/risorse/elimina.png", &AltriPastiEditor::Elimina, "Elimina un pasto salvato"},
        {"Aiuto", "Aiuto", ":/risorse/aiuto.png", &AltriPastiEditor::Aiuto, "Guida del piano alimentare"},
    };
    auto* riga = new QHBoxLayout;
    for (const Strumento& s : strumenti) {
        auto* pulsante = new QToolButton;
        pulsante->setObjectName(s.nome);
        pulsante->setText(s.testo);
        pulsante->setIcon(QIcon(s.icona));
        pulsante->setIconSize(QSize(22, 22));
        pulsante->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        pulsante->setAutoRaise(true);
        pulsante->setToolTip(QString::fromUtf8(s.suggerimento));
        connect(pulsante, &QToolButton::clicked, this, s.azione);
        // Adds a gap before the help button, which is the last entry.
        if (QByteArray(s.nome) == "Aiuto")
            riga->addSpacing(16);
        riga->addWidget(pulsante);
    }
    riga->addStretch(1);
    return riga;
}

// Row 0 of the grid holds the headers, so data row r sits at grid row r + 1.
QWidget* AltriPastiEditor::CreaRighe()
{
    auto* riquadro = new QGroupBox("Alimenti del pasto");
    auto* g = new QGridLayout(riquadro);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    const char* intestazioni[] = {"Codice", "Alimento", "Quantità (gr.)", "Misura casalinga"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(new QLabel(QString::fromUtf8(intestazioni[c])), 0, c);
    for (int r = 0; r < kRigheAltroPasto; ++r) {
        Riga& riga = righe_[static_cast<size_t>(r)];
        riga.codice = new QLineEdit;
        riga.codice->setObjectName(QString("Codice_%1").arg(r));
        riga.codice->setMaxLength(4);
        riga.codice->setValidator(new Maiuscole(riga.codice));
        riga.codice->setFixedWidth(64);
        riga.descrizione = new EtichettaElisa;
        riga.descrizione->setObjectName(QString("Descrizione_%1").arg(r));
        riga.descrizione->setFrameShape(QFrame::StyledPanel);
        riga.quantita = new QLineEdit;
        riga.quantita->setObjectName(QString("Quantita_%1").arg(r));
        riga.quantita->setAlignment(Qt::AlignRight);
        riga.quantita->setFixedWidth(80);
        riga.unita = new EtichettaElisa;
        riga.unita->setObjectName(QString("Unita_%1").arg(r));
        for (QWidget* w : {static_cast<QWidget*>(riga.codice), static_cast<QWidget*>(riga.quantita)}) {
            // The "riga" property is how eventFilter finds the row and tells these boxes from
            // every other object it watches.
            w->setProperty("riga", r);
            w->installEventFilter(this);
        }
        // textChanged also fires on setText from code, which is why MostraRiga and
        // InserisciNellaRiga raise rientro_ around their writes.
        connect(riga.quantita, &QLineEdit::textChanged, this, [this, r] { QuantitaCambiata(r); });
        g->addWidget(riga.codice, r + 1, 0);
        g->addWidget(riga.descrizione, r + 1, 1);
        g->addWidget(riga.quantita, r + 1, 2);
        g->addWidget(riga.unita, r + 1, 3);
    }
    g->setColumnStretch(1, 5);
    g->setColumnStretch(3, 3);
    // Across a row, then down: code, quantity, next code.
    for (int r = 0; r < kRigheAltroPasto; ++r) {
        // Builds a Tab chain code(0), quantity(0), code(1) and so on; the last quantity does not
        // link to anything.
        setTabOrder(codice(r), quantita(r));
        if (r + 1 < kRigheAltroPasto)
            setTabOrder(quantita(r), codice(r + 1));
    }
    return riquadro;
}

// Lays out label and value pairs three to a row. For example, i = 4 (daily share) goes to row 1,
// label in column 3 and value in column 4, with a 14-pixel spacer in column 5; the stretch on
// column 8 keeps the pairs packed to the left.
QWidget* AltriPastiEditor::CreaTotali()
{
    auto* riquadro = new QGroupBox("Totali del pasto");
    auto* g = new QGridLayout(riquadro);
    g->setHorizontalSpacing(6);
    for (size_t i = 0; i < kTotali.size(); ++i) {
        totali_[i] = new QLabel;
        totali_[i]->setObjectName(kTotali[i].nome);
        totali_[i]->setMinimumWidth(110);
        totali_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totali_[i]->setFrameShape(QFrame::StyledPanel);
        // Three pairs a row, a little air between the pairs.
        const int riga = static_cast<int>(i) / 3, colonna = 3 * (static_cast<int>(i) % 3);
        g->addWidget(new QLabel(kTotali[i].etichetta), riga, colonna, Qt::AlignRight);
        g->addWidget(totali_[i], riga, colonna + 1);
        g->setColumnMinimumWidth(colonna + 2, 14);
    }
    g->setColumnStretch(8, 1);
    return riquadro;
}

QLayout* AltriPastiEditor::CreaComandi()
{
    auto* conferma = new QPushButton("Conferma");
    conferma->setObjectName("Conferma");
    auto* elimina = new QPushButton("Elimina Alimento");
    elimina->setObjectName("EliminaAlimento");
    auto* integratori = new QPushButton("Integratori");
    integratori->setObjectName("Integratori");
    integratori->setToolTip("Compone gli integratori della settimana");
    // The supplements' own editor does not open itself again.
    integratori->setVisible(e_.pasto != Integratori);
    auto* chiudi = new QPushButton("Chiudi");
    chiudi->setObjectName("Chiudi");
    chiudi->setToolTip("Torna al piano alimentare");
    // Without auto-default, Enter in a row field is not turned into a button click; eventFilter
    // handles it instead.
    for (QPushButton* p : {conferma, elimina, integratori, chiudi})
        p->setAutoDefault(false);
    connect(conferma, &QPushButton::clicked, this, &AltriPastiEditor::Conferma);
    connect(elimina, &QPushButton::clicked, this, &AltriPastiEditor::EliminaAlimentoCorrente);
    connect(integratori, &QPushButton::clicked, this, &AltriPastiEditor::ApriIntegratori);
    // Goes through the overridden reject, so "Chiudi" is checked like the close box and Escape.
    connect(chiudi, &QPushButton::clicked, this, &AltriPastiEditor::reject);
    auto* riga = new QHBoxLayout;
    riga->addWidget(conferma);
    riga->addWidget(elimina);
    riga->addStretch(1);
    riga->addWidget(integratori);
    riga->addSpacing(16);
    riga->addWidget(chiudi);
    return riga;
}

void AltriPastiEditor::MostraRighe()
{
    for (int r = 0; r < kRigheAltroPasto; ++r)
        MostraRiga(r);
    MostraTotali();
}

// A row without a code shows an empty quantity box rather than a number. The flag stops this write
// from flowing back into e_.
void AltriPastiEditor::MostraRiga(int r)
{
    const RigaAltroPasto& riga = e_.righe[static_cast<size_t>(r)];
    Riga& w = righe_[static_cast<size_t>(r)];
    w.codice->setText(QString::fromStdString(riga.codice));
    w.descrizione->ImpostaTesto(QString::fromStdString(riga.descrizione));
    rientro_ = true;
    w.quantita->setText(riga.codice.empty() ? QString() : QString::fromStdString(TestoNumero(riga.quantita)));
    rientro_ = false;
    MostraMisura(r);
}

// The measure is looked up only for a row with a code and when the reference database is open.
// When no measures are found, the label is cleared.
void AltriPastiEditor::MostraMisura(int r)
{
    const RigaAltroPasto& riga = e_.righe[static_cast<size_t>(r)];
    QString testo;
    if (!riga.codice.empty() && s_.riferimento)
        Passo("misure", [&] {
            if (const auto misure = LeggiMisureAlimento(*s_.riferimento, riga.codice))
                testo = QString::fromStdString(MisuraDellaQuantita(*misure, riga.quantita, s_.stato.VisualWeight == 'S'));
        });
    righe_[static_cast<size_t>(r)].unita->ImpostaTesto(testo);
}

// An empty meal blanks every total. Otherwise each value is formatted with "0.00" and its unit
// appended, such as " KCal".
void AltriPastiEditor::MostraTotali()
{
    const TotaliAltroPasto t = CalcolaTotali(s_, e_.righe);
    const double valori[] = {t.protidi, t.glucidi, t.lipidi, t.energia, t.quota};
    for (size_t i = 0; i < kTotali.size(); ++i)
        totali_[i]->setText(t.vuoto ? QString()
                                    : QString::fromStdString(Formatta(valori[i], "0.00") + kTotali[i].unita));
}

// The row is shown again whatever the outcome, so a refused code reverts to the row's previous
// food.
bool AltriPastiEditor::InserisciNellaRiga(int r, const QString& testo)
{
    const EsitoRiga esito = InserisciAlimento(s_, e_, r, testo.toStdString());
    RigaAltroPasto& riga = e_.righe[static_cast<size_t>(r)];
    MostraRiga(r);
    // An accepted food with an empty box gets the row's stored quantity written in, under the
    // flag.
    if (esito == EsitoRiga::Accettata && quantita(r)->text().isEmpty()) {
        // A row without quantity counts nothing: it shows 0.
        rientro_ = true;
        quantita(r)->setText(QString::fromStdString(TestoNumero(riga.quantita)));
        rientro_ = false;
    }
    MostraTotali();
    // Nothing typed is no refusal: the row keeps its food.
    const bool accettata = esito == EsitoRiga::Accettata || esito == EsitoRiga::Vuota;
    if (!accettata) {
        codice(r)->setFocus(Qt::OtherFocusReason);
        codice(r)->selectAll();
    }
    return accettata;
}

// Unchanged text, after trimming, is skipped, so leaving an untouched code field never runs the
// food check again.
void AltriPastiEditor::ConfermaCodice(int r)
{
    if (codice(r)->text().trimmed() == QString::fromStdString(e_.righe[static_cast<size_t>(r)].codice))
        return;
    InserisciNellaRiga(r, codice(r)->text());
}

void AltriPastiEditor::QuantitaCambiata(int r)
{
    // The row itself is being shown: its amount is already in the row.
    if (rientro_)
        return;
    // Totals and measure follow every key; a text that is no amount yet
    // leaves the grams as they were until the box is confirmed.
    if (const auto valore = QuantitaDigitata(quantita(r)->text().toStdString())) {
        e_.righe[static_cast<size_t>(r)].quantita = *valore;
        MostraMisura(r);
        MostraTotali();
    }
}

// This is the strict reading used on confirmation, unlike the per-keystroke QuantitaDigitata. On
// failure e_ keeps its last grams, the box is selected for retyping and false is returned.
bool AltriPastiEditor::ConfermaQuantita(int r)
{
    const auto valore = LeggiQuantita(s_, quantita(r)->text().toStdString());
    if (!valore) {
        quantita(r)->setFocus(Qt::OtherFocusReason);
        quantita(r)->selectAll();
        return false;
    }
    e_.righe[static_cast<size_t>(r)].quantita = *valore;
    MostraMisura(r);
    MostraTotali();
    return true;
}

// Rows are checked in order, code before quantity, and the first refusal stops the loop with the
// focus left on the refused field.
bool AltriPastiEditor::ConfermaInSospeso()
{
    for (int r = 0; r < kRigheAltroPasto; ++r) {
        if (codice(r)->text().trimmed() != QString::fromStdString(e_.righe[static_cast<size_t>(r)].codice) &&
            !InserisciNellaRiga(r, codice(r)->text()))
            return false;
        if (!ConfermaQuantita(r))
            return false;
    }
    return true;
}

bool AltriPastiEditor::eventFilter(QObject* oggetto, QEvent* evento)
{
    const QVariant proprieta = oggetto->property("riga");
    if (!proprieta.isValid())
        return QDialog::eventFilter(oggetto, evento);
    const int r = proprieta.toInt();
    // Any watched field that is not the row's code box is its quantity box.
    const bool campoCodice = oggetto == codice(r);
    // riga_ remembers the last row that had focus; deleting a food and picking from the list both
    // act on it.
    if (evento->type() == QEvent::FocusIn)
        riga_ = r;
    // Confirmation is deferred to the event loop so it runs after the focus has moved. It is
    // skipped if the dialog has been hidden by then.
    if (evento->type() == QEvent::FocusOut && UscitaDalCampo(static_cast<QFocusEvent*>(evento)->reason()))
        QTimer::singleShot(0, this, [this, r, campoCodice] {
            if (!isVisible())
                return;
            if (campoCodice)
                ConfermaCodice(r);
            else if (!quantita(r)->hasFocus()) // a refusal already took the focus back
                ConfermaQuantita(r);
        });
    // Enter moves on only when the field is accepted: from code to quantity, and from quantity to
    // the next row's code, with the last row wrapping to row 0. Enter is consumed even on a
    // refusal.
    if (Invio(evento)) {
        if (campoCodice) {
            const bool uguale =
                codice(r)->text().trimmed() == QString::fromStdString(e_.righe[static_cast<size_t>(r)].codice);
            if (uguale || InserisciNellaRiga(r, codice(r)->text())) {
                quantita(r)->setFocus(Qt::OtherFocusReason);
                quantita(r)->selectAll();
            }
        } else if (ConfermaQuantita(r)) {
            codice((r + 1) % kRigheAltroPasto)->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

// The rows are redrawn only when the core removed something; the focus returns to the current
// row's code either way.
void AltriPastiEditor::EliminaAlimentoCorrente()
{
    if (EliminaAlimento(s_, e_, riga_))
        MostraRighe();
    codice(riga_)->setFocus(Qt::OtherFocusReason);
}

// Clearing the set name and the open flag means the next "Salva" asks for a name instead of
// overwriting the set that was last open.
void AltriPastiEditor::Nuovo()
{
    e_.righe = {};
    insiemi_.namefile.clear();
    insiemi_.file_open = false;
    MostraRighe();
    MostraGiorni(false);
    codice(0)->setFocus(Qt::OtherFocusReason);
}

// The archive mode is set to this kind before the dialog. The rows are redrawn only when a set was
// actually opened.
void AltriPastiEditor::Apri()
{
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::AltriPasti).testo;
    if (MostraSavepast(s_, "Apri altri pasti", insiemi_, this))
        MostraRighe();
    codice(0)->setFocus(Qt::OtherFocusReason);
}

void AltriPastiEditor::Salva()
{
    // A code still being typed belongs to the meal being saved.
    if (!ConfermaInSospeso())
        return;
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::AltriPasti).testo;
    // A save in place is tried first; only when it does not happen does the dialog ask for a name.
    if (!SalvaInsiemeAperto(s_, TipoInsieme::AltriPasti, insiemi_))
        MostraSavepast(s_, "Salva altri pasti", insiemi_, this);
}

void AltriPastiEditor::Elimina()
{
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::AltriPasti).testo;
    // Deleting a set leaves the rows on screen unchanged.
    MostraSavepast(s_, "Elimina altri pasti", insiemi_, this);
}

void AltriPastiEditor::Aiuto()
{
    principale_.ApriGuida(ContestoAiuto);
}

void AltriPastiEditor::reject()
{
    // A code still being typed is validated first, as leaving its field would.
    if (!ConfermaInSospeso() || !PuoChiudere(s_, e_))
        return;
    // Reached only when every row is valid and the core allows closing; returning earlier keeps
    // the dialog open.
    QDialog::reject();
}

} // namespace alvora
