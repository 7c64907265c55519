/*
 * Views the elaborated diet one day at a time: a table of meal headers, foods and banners, the
 * day's totals, a grams or household-measure switch, day navigation and edit commands. Costruisci
 * builds the widgets once. DoUpdateScreen reloads giorno_ for MainDay_ and rebuilds the table, and
 * each line's food cell stores an index into giorno_.righe, which Riga resolves. Navigation goes
 * through VaiAlGiorno. Edits call session functions and then Ricostruisci, which reloads and keeps
 * the current line. Pointers returned by Riga last only until the next reload.
 */
#include "gui/output/Visualizza.h"

#include "core/app/Sessione.h"
#include "core/output/GetDescPasto.h"
#include "core/ui/Formati.h"
#include "gui/output/ModQta.h"
#include "gui/output/VaiA.h"
#include "gui/patient/DialogoModName.h"
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/ProssimaVersione.h"
#include "gui/ui/Titolo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace alvora {

namespace {

using Tipo = RigaVisualizzazione::Tipo;

// Columns of the list: the food, the meal header, the quantity, a margin.
enum Colonna { kAlimento, kPasto, kQuantita, kMargine, kColonne };

// Widths in pixels of the list's twips (15 to a pixel).
constexpr int kLarghezze[kColonne] = {3300 / 15, 2200 / 15, 2200 / 15, 1300 / 15};
// The header column's width on a free day: 8000 / 15 = 533 pixels, by integer division.
constexpr int kLarghezzaGiornoLibero = 8000 / 15;
constexpr int kRigaGiornoLibero = 8; // the banner's line, under eight empty ones
constexpr int kLarghezzaDestra = 240; // the commands' column: a long reason wraps inside it

// Background of meal-header lines; their text is white.
const QColor kSfondoPasto(0, 128, 128);
// Text colour of banner lines.
const QColor kViola(128, 0, 128);

QPushButton* Pulsante(const char* testo, const char* nome)
{
    auto* p = new QPushButton(QString::fromUtf8(testo));
    p->setObjectName(nome);
    // Without auto-default, a focused button does not take Enter; in the table, the event filter
    // handles Enter instead.
    p->setAutoDefault(false);
    return p;
}

QLabel* Totale(const char* nome)
{
    // A placeholder, shown until DoUpdateScreen writes the day's totals.
    auto* l = new QLabel("0,00");
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

QString Testo(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

Visualizza::Visualizza(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione), elenco_(new QTableWidget(0, kColonne)), etichettaGiorno_(new QLabel),
      paziente_(new QLabel), protidi_(Totale("Protidi")), glucidi_(Totale("Glucidi")), lipidi_(Totale("Lipidi")),
      kcalorie_(Totale("Kcalorie")), scarto_(new QGroupBox("Scarto dagli obiettivi")), motivo_(new QLabel),
      grammi_(new QRadioButton("Peso in grammi")),
      visualWeight_(new QRadioButton("Visual Weight")), primo_(Pulsante("Primo Giorno", "PrimoGiorno")),
      precedente_(Pulsante("Giorno Precedente", "GiornoPrecedente")),
      successivo_(Pulsante("Giorno Successivo", "GiornoSuccessivo")),
      ultimo_(Pulsante("Ultimo Giorno", "UltimoGiorno")), vaiA_(Pulsante("Vai a", "VaiA")),
      modificaQuantita_(Pulsante("Modifica quantità", "ModificaQuantita")), cancella_(Pulsante("Cancella", "Cancella")),
      sostituzione_(Pulsante("Sostituzione", "Sostituzione")), modificaNome_(Pulsante("Modifica Nome", "ModificaNome"))
{
    setObjectName("frmVisualizza");
    setWindowTitle("Visualizzazione");
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Costruisci();

    // Day 1 first; the weight as the diet asked for it.
    MainDay_ = 1;
    // The table is filled before a radio button is checked. Checking it fires idToggled, which
    // sets ChkVW_ and writes the quantity column through GetWeight.
    DoUpdateScreen();
    (VisualWeightPreferito(s_) ? visualWeight_ : grammi_)->setChecked(true);
    // Days are taken as numbered 1 to the count of elaborated days; for example, 14 days make day
    // 14 the last.
    UltimoGiorno_ = static_cast<int>(GiorniElaborati(s_).size());
    // The dialog starts on day 1, so First and Previous start disabled. Next and Last are enabled
    // only when there is more than one day.
    primo_->setEnabled(false);
    precedente_->setEnabled(false);
    successivo_->setEnabled(UltimoGiorno_ != MainDay_);
    ultimo_->setEnabled(UltimoGiorno_ != MainDay_);
    PrimoAlimento();
    elenco_->setFocus();
}

void Visualizza::Costruisci()
{
    elenco_->setObjectName("Elenco");
    elenco_->horizontalHeader()->setVisible(false);
    elenco_->verticalHeader()->setVisible(false);
    elenco_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elenco_->setSelectionBehavior(QAbstractItemView::SelectRows);
    elenco_->setSelectionMode(QAbstractItemView::SingleSelection);
    elenco_->setShowGrid(false);
    elenco_->setWordWrap(false);
    elenco_->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < kColonne; ++c)
        elenco_->setColumnWidth(c, kLarghezze[c]);
    // The minimum width is the four column widths, 220 + 146 + 146 + 86 = 598, plus 24 pixels,
    // which gives 622 pixels by 420.
    elenco_->setMinimumSize(kLarghezze[0] + kLarghezze[1] + kLarghezze[2] + kLarghezze[3] + 24, 420);
    // The dialog watches the table's key presses; see eventFilter.
    elenco_->installEventFilter(this);
    // Double-clicking any cell edits the quantity of the selected line.
    connect(elenco_, &QTableWidget::cellDoubleClicked, this, &Visualizza::ModificaQuantitaSelezionata);

    etichettaGiorno_->setObjectName("Giorno");
    paziente_->setObjectName("Paziente");
    for (QLabel* l : {etichettaGiorno_, paziente_})
        l->setStyleSheet("font-weight: bold; font-size: 11pt");
    // Room for the longest day label, so that it never waits for the layout.
    QFont grassetto = etichettaGiorno_->font();
    grassetto.setPointSize(11);
    grassetto.setBold(true);
    // The width is measured with an explicit bold 11 pt font, matching the style sheet above, plus
    // 4 pixels.
    etichettaGiorno_->setMinimumWidth(QFontMetrics(grassetto).horizontalAdvance("MERCOLEDÌ 10° Settimana") + 4);
    etichettaGiorno_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* testa = new QHBoxLayout;
    testa->addWidget(paziente_, 1);
    testa->addWidget(etichettaGiorno_);

    // The edit commands.
    sostituzione_->setEnabled(false);
    // Sostituzione stays disabled because Disattiva and Riattiva leave it out, so navigation never
    // enables it.
    sostituzione_->setToolTip(kProssimaVersione);
    connect(modificaQuantita_, &QPushButton::clicked, this, &Visualizza::ModificaQuantitaSelezionata);
    connect(cancella_, &QPushButton::clicked, this, &Visualizza::CancellaSelezionato);
    connect(modificaNome_, &QPushButton::clicked, this, &Visualizza::ModificaNome);
    auto* comandi = new QVBoxLayout;
    for (QPushButton* p : {modificaQuantita_, cancella_, sostituzione_, modificaNome_})
        comandi->addWidget(p);

    grammi_->setObjectName("PesoGrammi");
    visualWeight_->setObjectName("VisualWeight");
    auto* gruppo = new QButtonGroup(this);
    gruppo->addButton(grammi_, 0);
    gruppo->addButton(visualWeight_, 1);
    // idToggled fires both for the button turning off and for the one turning on. Only the second
    // is handled, so GetWeight runs once per switch. ChkVW_ takes the button's id: 0 for grams, 1
    // for Visual Weight.
    connect(gruppo, &QButtonGroup::idToggled, this, [this](int id, bool acceso) {
        if (!acceso)
            return;
        ChkVW_ = id;
        GetWeight();
    });
    auto* peso = new QGroupBox("Peso");
    auto* pesoColonna = new QVBoxLayout(peso);
    pesoColonna->addWidget(grammi_);
    pesoColonna->addWidget(visualWeight_);

    auto* totali = new QGroupBox("Totali del giorno");
    auto* griglia = new QGridLayout(totali);
    int r = 0;
    for (auto [testo, valore] : {std::pair{"Protidi :", protidi_}, std::pair{"Glucidi :", glucidi_},
                                 std::pair{"Lipidi :", lipidi_}, std::pair{"Kcalorie :", kcalorie_}}) {
        griglia->addWidget(new QLabel(testo), r, 0);
        // Each total gets its own grid row (0 to 3), with the caption in column 0 and the value in
        // column 1.
        griglia->addWidget(valore, r++, 1);
    }

    // Why the day misses a target, under its totals; only on such a day.
    scarto_->setObjectName("Scarto");
    motivo_->setObjectName("Motivo");
    motivo_->setWordWrap(true);
    motivo_->setTextFormat(Qt::PlainText);
    motivo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    motivo_->setStyleSheet("color: #8b0000");
    (new QVBoxLayout(scarto_))->addWidget(motivo_);
    scarto_->setMaximumWidth(kLarghezzaDestra);
    scarto_->hide();

    auto* destra = new QVBoxLayout;
    destra->addLayout(comandi);
    destra->addSpacing(8);
    destra->addWidget(peso);
    destra->addWidget(totali);
    destra->addWidget(scarto_);
    destra->addStretch(1);

    auto* centro = new QHBoxLayout;
    centro->addWidget(elenco_, 1);
    centro->addLayout(destra);

    auto* chiudi = Pulsante("Chiudi", "Chiudi");
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(primo_, &QPushButton::clicked, this, &Visualizza::Primo);
    connect(precedente_, &QPushButton::clicked, this, &Visualizza::Precedente);
    connect(successivo_, &QPushButton::clicked, this, &Visualizza::Successivo);
    connect(ultimo_, &QPushButton::clicked, this, &Visualizza::Ultimo);
    connect(vaiA_, &QPushButton::clicked, this, &Visualizza::Vai);
    auto* navigazione = new QHBoxLayout;
    for (QPushButton* p : {primo_, precedente_, successivo_, ultimo_, vaiA_})
        navigazione->addWidget(p);
    navigazione->addStretch(1);
    navigazione->addWidget(chiudi);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(testa);
    colonna->addLayout(centro, 1);
    colonna->addLayout(navigazione);

    // The Tab order follows the layout: the list, the commands, the weight choice, navigation and
    // then Chiudi.
    setTabOrder(elenco_, modificaQuantita_);
    setTabOrder(modificaQuantita_, cancella_);
    setTabOrder(cancella_, modificaNome_);
    setTabOrder(modificaNome_, grammi_);
    setTabOrder(grammi_, visualWeight_);
    setTabOrder(visualWeight_, primo_);
    setTabOrder(primo_, precedente_);
    setTabOrder(precedente_, successivo_);
    setTabOrder(successivo_, ultimo_);
    setTabOrder(ultimo_, vaiA_);
    setTabOrder(vaiA_, chiudi);
}

void Visualizza::DoUpdateScreen()
{
    // The wait cursor lasts for the whole reload. Updates stay off until the end, so the table is
    // not repainted line by line.
    CursoreAttesa attesa;
    elenco_->setUpdatesEnabled(false);
    // Replacing giorno_ invalidates every row pointer obtained earlier, so callers copy the row
    // they need first.
    giorno_ = TrovaElementi(s_, MainDay_);
    etichettaGiorno_->setText(Testo(giorno_.etichetta));
    paziente_->setText(Testo(giorno_.paziente));

    // Clearing spans, contents and rows, then showing and resizing every column again, undoes the
    // layout left by a free day or by the previous day's banners.
    elenco_->clearSpans();
    elenco_->clearContents();
    elenco_->setRowCount(0);
    for (int c = 0; c < kColonne; ++c) {
        elenco_->setColumnHidden(c, false);
        elenco_->setColumnWidth(c, kLarghezze[c]);
    }
    // On a free day the food and quantity columns are hidden and the header column widens. Lines
    // appended afterwards come after the empty lines.
    if (giorno_.giornoLibero) {
        elenco_->setColumnHidden(kAlimento, true);
        elenco_->setColumnHidden(kQuantita, true);
        elenco_->setColumnWidth(kPasto, kLarghezzaGiornoLibero);
        elenco_->setRowCount(kRigaGiornoLibero);
    }
    for (const RigaVisualizzazione& r : giorno_.righe)
        AggiungiRiga(r, static_cast<int>(&r - giorno_.righe.data()));
    // Quantities are written only after every line exists, following the current ChkVW_.
    GetWeight();

    const TotaliVisualizzazione& t = giorno_.totali;
    protidi_->setText(Testo(Formatta(t.protidi, "#0.00")));
    glucidi_->setText(Testo(Formatta(t.glucidi, "#0.00")));
    lipidi_->setText(Testo(Formatta(t.lipidi, "#0.00")));
    kcalorie_->setText(Testo(Formatta(t.Kcalorie(), "#0.00")));
    motivo_->setText(Testo(giorno_.motivo));
    // The reason's group appears only when motivo has text.
    scarto_->setVisible(!giorno_.motivo.empty());
    elenco_->setUpdatesEnabled(true);
}

// One line of the list; the description's cell remembers the day's row.
void Visualizza::AggiungiRiga(const RigaVisualizzazione& r, int indice)
{
    // n is the new line's index. Every line gets an item in all four columns, so item(n, c) below
    // is never null.
    const int n = elenco_->rowCount();
    elenco_->insertRow(n);
    auto* alimento = new QTableWidgetItem(Testo(r.descrizione));
    // Riga reads this index back to find the day's row behind the line.
    alimento->setData(Qt::UserRole, indice);
    elenco_->setItem(n, kAlimento, alimento);
    elenco_->setItem(n, kPasto, new QTableWidgetItem(Testo(r.testo)));
    elenco_->setItem(n, kQuantita, new QTableWidgetItem);
    elenco_->setItem(n, kMargine, new QTableWidgetItem);
    if (r.tipo == Tipo::Intestazione) {
        for (int c = 0; c < kColonne; ++c) {
            elenco_->item(n, c)->setBackground(kSfondoPasto);
            elenco_->item(n, c)->setForeground(Qt::white);
        }
    } else if (r.tipo == Tipo::Alimento || r.tipo == Tipo::Componente) {
        // A food line has no header text: its description may run over that column.
        elenco_->setSpan(n, kAlimento, 1, 2);
        alimento->setToolTip(Testo(r.descrizione + "  " + r.codice));
    } else {
        // Any other type is a banner: bold and violet, in the header cell spanning kColonne -
        // kPasto = 3 columns.
        elenco_->setSpan(n, kPasto, 1, kColonne - kPasto); // the banner is wider than its column
        QFont f = elenco_->font();
        f.setBold(true);
        elenco_->item(n, kPasto)->setFont(f);
        elenco_->item(n, kPasto)->setForeground(kViola);
    }
}

void Visualizza::GetWeight()
{
    // Lines with no row behind them, such as the empty lines of a free day, are skipped. Headers
    // and banners get their quantity text too.
    for (int n = 0; n < elenco_->rowCount(); ++n)
        if (const RigaVisualizzazione* r = Riga(n))
            elenco_->item(n, kQuantita)->setText(Testo(ChkVW_ == 1 ? r->visualWeight : r->peso));
}

const RigaVisualizzazione* Visualizza::Riga(int riga) const
{
    // No current row (-1) or a line without a food item gives null.
    const QTableWidgetItem* voce = riga >= 0 ? elenco_->item(riga, kAlimento) : nullptr;
    if (!voce)
        return nullptr;
    const int i = voce->data(Qt::UserRole).toInt();
    // The stored index is checked against the rows loaded now, so an out-of-range value gives null
    // rather than a read past the end.
    return i >= 0 && i < static_cast<int>(giorno_.righe.size()) ? &giorno_.righe[static_cast<size_t>(i)] : nullptr;
}

const RigaVisualizzazione* Visualizza::Selezionata() const
{
    return Riga(elenco_->currentRow());
}

void Visualizza::Disattiva()
{
    // Disattiva and Riattiva cover the same eight buttons. Sostituzione is not among them.
    for (QPushButton* p : {primo_, precedente_, successivo_, ultimo_, vaiA_, modificaQuantita_, cancella_, modificaNome_})
        p->setEnabled(false);
}

void Visualizza::Riattiva()
{
    for (QPushButton* p : {primo_, precedente_, successivo_, ultimo_, vaiA_, modificaQuantita_, cancella_, modificaNome_})
        p->setEnabled(true);
}

// A neighbour day is reachable when the print table holds it.
void Visualizza::AbilitaNavigazione()
{
    // Next and Previous depend on whether the neighbouring day is present in the list, not on
    // arithmetic. With days {1, 2, 4}, on day 2 Next is disabled because day 3 is missing. First
    // and Last are judged only by number.
    const std::vector<int> giorni = GiorniElaborati(s_);
    const auto presente = [&](int d) { return std::find(giorni.begin(), giorni.end(), d) != giorni.end(); };
    successivo_->setEnabled(presente(MainDay_ + 1));
    precedente_->setEnabled(presente(MainDay_ - 1));
    ultimo_->setEnabled(MainDay_ != UltimoGiorno_);
    primo_->setEnabled(MainDay_ != 1);
}

void Visualizza::VaiAlGiorno(int giorno)
{
    // The order matters: disable, reload, enable all, then let AbilitaNavigazione narrow the
    // navigation buttons to the new day. The edit buttons end up enabled.
    MainDay_ = giorno;
    Disattiva();
    DoUpdateScreen();
    Riattiva();
    AbilitaNavigazione();
    PrimoAlimento();
}

// The current line moves to the first plain food, skipping headers, components and banners. With
// none, the current line is left as it is.
void Visualizza::PrimoAlimento()
{
    for (int n = 0; n < elenco_->rowCount(); ++n)
        if (const RigaVisualizzazione* r = Riga(n); r && r->tipo == Tipo::Alimento) {
            elenco_->setCurrentCell(n, kAlimento);
            return;
        }
}

void Visualizza::Primo()
{
    VaiAlGiorno(1);
}

void Visualizza::Precedente()
{
    VaiAlGiorno(MainDay_ - 1);
}

void Visualizza::Successivo()
{
    VaiAlGiorno(MainDay_ + 1);
}

void Visualizza::Ultimo()
{
    VaiAlGiorno(UltimoGiorno_);
}

void Visualizza::Vai()
{
    QStringList giorni;
    for (int d : GiorniElaborati(s_))
        giorni << Testo(EtichettaGiorno(d));
    // Entry i of the list is taken to be day i + 1; for example, on day 3 the dialog opens on
    // entry 2.
    VaiA dialogo(s_, giorni, MainDay_ - 1, this);
    dialogo.exec();
    // Cancel gives -1, and picking the day already shown does nothing.
    if (dialogo.indice() >= 0 && dialogo.indice() + 1 != MainDay_)
        VaiAlGiorno(dialogo.indice() + 1);
}

void Visualizza::Ricostruisci()
{
    // The old row is clamped into the new table. A line past the end, after a deletion, becomes
    // the last line, and a row of -1 becomes 0.
    const int riga = elenco_->currentRow();
    DoUpdateScreen();
    if (elenco_->rowCount() > 0)
        elenco_->setCurrentCell(std::clamp(riga, 0, elenco_->rowCount() - 1), kAlimento);
}

void Visualizza::ModificaQuantitaSelezionata()
{
    const RigaVisualizzazione* r = Selezionata();
    if (!r || r->tipo != Tipo::Alimento || r->codice.empty())
        return;
    const RigaVisualizzazione scelta = *r; // the list is rebuilt below
    // The old quantity is the grams passed through ArrotondaPari. It goes to the dialog and is
    // later compared with the new one.
    const int vecchia = static_cast<int>(ArrotondaPari(scelta.grammi));
    ModQta dialogo(s_, this);
    dialogo.Imposta(Testo(GetDescPasto(scelta.tipoPasto)), Testo(scelta.codice), Testo(scelta.descrizione), vecchia);
    dialogo.exec();
    const auto nuova = dialogo.quantita();
    // An empty result leaves the diet untouched.
    if (!nuova)
        return;
    // The diet is marked modified as soon as a quantity is confirmed, even an unchanged one. The
    // table is rebuilt only when the quantity differs and ModificaQuantita returns true.
    s_.stato.DietaModificata = true;
    if (*nuova != vecchia && ModificaQuantita(s_, MainDay_, scelta.tipoPasto, scelta.codice, *nuova))
        Ricostruisci();
}

void Visualizza::CancellaSelezionato()
{
    const RigaVisualizzazione* r = Selezionata();
    // Only plain food lines with a description can be deleted, and the copy is taken before the
    // question is asked.
    if (!r || r->tipo != Tipo::Alimento || r->descrizione.empty())
        return;
    const RigaVisualizzazione scelta = *r;
    // Nothing is removed unless ChiediCancellazione returns true.
    if (!ChiediCancellazione(s_))
        return;
    CancellaAlimento(s_, MainDay_, scelta.tipoPasto, scelta.codice);
    Ricostruisci();
}

void Visualizza::ModificaNome()
{
    // The rename dialog starts from the name shown. The list is reloaded however the dialog ends,
    // so the header shows whatever the session now holds.
    DialogoModName dialogo(s_, paziente_->text(), this);
    dialogo.exec();
    Ricostruisci();
}

// Enter changes the quantity of the food on the line, Delete removes it.
bool Visualizza::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Enter and Delete on the table are always consumed, even on a line they ignore, so the table
    // never sees them. Every other event goes to the base filter.
    if (oggetto == elenco_ && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            ModificaQuantitaSelezionata();
            return true;
        }
        if (tasto == Qt::Key_Delete) {
            CancellaSelezionato();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void MostraVisualizzazione(Sessione& sessione, QWidget* genitore)
{
    // The viewer is modal and lives on the stack, so it is destroyed when exec returns.
    Visualizza finestra(sessione, genitore);
    finestra.exec();
}

} // namespace alvora
