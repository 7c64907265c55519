// The frame of the weekly plan window: its place in the main window, the
// toolbar and menus, the opening and the return to the diet-plan window.
#include "gui/mealplan/PianoAlimentare.h"

#include "core/app/Impostazioni.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Griglia.h"
#include "gui/app/WinAlvora.h"
#include "gui/archive/OpenSave.h"
#include "gui/mealplan/AvvertimentoGenio.h"
#include "gui/mealplan/CorrelazioneAlimenti.h"
#include "gui/mealplan/FinestraPastoLibero.h"
#include "gui/mealplan/GrigliaPiano.h"
#include "gui/ui/CFill.h"
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/DspGrd.h"
#include "gui/ui/FinestraMdi.h"
#include "gui/ui/ProssimaVersione.h"
#include "gui/ui/Risorse.h"
#include "gui/ui/Titolo.h"
#include "gui/ui/TitoloAnimato.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace alvora {

namespace {

// Carica resets the window to this title each time the window is loaded.
const char* const kTitoloBase = "Piano Alimentare";

// Each entry gives both a side button and an "Altri Pasti" menu item, and both call
// MostraAltroPasto with the entry's meal.
struct ComandoAltroPasto {
    const char* nome;
    const char* menu;
    const char* pulsante;
    int pasto;
};
constexpr std::array<ComandoAltroPasto, 4> kComandiAltriPasti{{
    {"PrimaColazione", "&Prima Colazione", "Prima Colazione", Colazione},
    {"SecondaColazione", "Se&conda Colazione", "Seconda Colazione", SecondaColazioneAP},
    {"Merenda", "&Merenda", "Merenda", MerendaAP},
    {"Bevande", "&Bevande ed altri alimenti", "Bevande ed altri alimenti", Bevande},
}};

// The free meals and the correlations.
struct VoceImpostazione {
    const char* nome;
    const char* menu;
    const char* pulsante;
    void (PianoAlimentare::*comando)();
};
// The member pointers are connected directly to the side buttons and to the menu items.
const std::array<VoceImpostazione, 2> kImpostazioni{{
    {"PastoLibero", "Pasto &Libero", "Pasto Libero", &PianoAlimentare::PastoLibero},
    {"CorrelazioneAlimenti", "Co&rrelazione Alimenti", "Correlazione Alimenti", &PianoAlimentare::Correlazioni},
}};

// A bold line a size above the rest.
QLabel* Intestazione(const char* testo, const char* nome, QLabel* etichetta = new QLabel)
{
    // When no label is passed, each call makes a new plain QLabel; the layout it is added to
    // reparents it.
    etichetta->setText(testo);
    etichetta->setObjectName(nome);
    QFont f = etichetta->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    etichetta->setFont(f);
    return etichetta;
}

// Disabled, and its tooltip and status tip carry the kProssimaVersione text.
void InProssimaVersione(QAction* azione)
{
    azione->setEnabled(false);
    azione->setToolTip(kProssimaVersione);
    azione->setStatusTip(kProssimaVersione);
}

} // namespace

// Qt::Widget makes the main window embeddable in an MDI subwindow. CreaInCorso must run before
// CreaComandi, because AvvertimentoGenio needs the reminder button. CreaComandi in turn creates
// giorni_, affinamento_ and dietaFamiliare_, which Carica uses.
PianoAlimentare::PianoAlimentare(WinAlvora& principale)
    : QMainWindow(nullptr, Qt::Widget), principale_(principale), s_(principale.sessione()),
      griglia_(new GrigliaPiano(principale.sessione()))
{
    InizializzaRisorse();
    setObjectName("PianoAlimentare");
    setWindowTitle(kTitoloBase);
    setWindowIcon(QIcon(":/risorse/modifica.png"));

    auto* fondo = new QWidget;
    fondo->setObjectName("Fondo");
    auto* colonna = new QVBoxLayout(fondo);
    colonna->setContentsMargins(10, 10, 10, 10);
    colonna->setSpacing(8);
    colonna->addWidget(CreaInCorso());
    auto* riga = new QHBoxLayout;
    riga->setSpacing(14);
    riga->addWidget(griglia_, 1);
    riga->addWidget(CreaLato());
    colonna->addLayout(riga, 1);
    colonna->addWidget(CreaBudgetGiorni());

    FondoScorrevole(this, fondo);

    CreaComandi();
    connect(griglia_, &GrigliaPiano::comando, this, [this] { StopWarning(); });
}

PianoAlimentare::~PianoAlimentare()
{
    // Gives back any menus still lent to the main menu bar.
    RestituisciMenu();
}

// The strip above the grid: the window's title, what a run shows (banner,
// day being planned, progress bar; hidden while idle) and the Genio reminder.
QWidget* PianoAlimentare::CreaInCorso()
{
    auto* striscia = new QWidget;
    auto* fila = new QHBoxLayout(striscia);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(16);
    // The caption, animated, as the window's own caption reads.
    QLabel* titolo = Intestazione(kTitoloBase, "TitoloPiano", new TitoloAnimato);
    // The caption follows every change of the window title, including the ones ApplicaTitolo
    // makes.
    connect(this, &QWidget::windowTitleChanged, titolo, &QLabel::setText);
    titolo->installEventFilter(this);
    fila->addWidget(titolo);

    inCorso_ = new QWidget;
    inCorso_->setObjectName("InCorso");
    auto* riga = new QHBoxLayout(inCorso_);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(16);
    QLabel* banner = Intestazione("Elaborazione in corso", "Banner");
    banner->setStyleSheet("color: #a00000;");
    passo_ = new QLabel;
    passo_->setObjectName("Passo");
    passo_->setMinimumWidth(220);
    barra_ = new CFill;
    barra_->setMinimumWidth(260);
    riga->addWidget(banner);
    riga->addWidget(passo_);
    riga->addWidget(barra_, 1);
    inCorso_->hide();
    fila->addWidget(inCorso_, 1);

    // The reminder starts Genio too; its room stays while it blinks so that
    // nothing around it jumps.
    rigaAvvertimento_ = new QPushButton("         Usate GENIO per la selezione automatica del piano alimentare");
    rigaAvvertimento_->setObjectName("AvvertimentoGenio");
    rigaAvvertimento_->setFlat(true);
    rigaAvvertimento_->setFocusPolicy(Qt::NoFocus);
    rigaAvvertimento_->setToolTip("Elaborazione automatica del piano alimentare");
    rigaAvvertimento_->setStyleSheet("color: #c00000; font-weight: bold;");
    QSizePolicy spazio = rigaAvvertimento_->sizePolicy();
    // Keeps its space in the layout while hidden, so its neighbours stay in place when it appears
    // or disappears.
    spazio.setRetainSizeWhenHidden(true);
    rigaAvvertimento_->setSizePolicy(spazio);
    connect(rigaAvvertimento_, &QPushButton::clicked, this, &PianoAlimentare::Genio);
    rigaAvvertimento_->hide();
    fila->addStretch(0);
    fila->addWidget(rigaAvvertimento_);
    return striscia;
}

QWidget* PianoAlimentare::CreaLato()
{
    auto* lato = new QWidget;
    lato_ = lato;
    lato->setObjectName("Lato");
    auto* colonna = new QVBoxLayout(lato);
    colonna->setContentsMargins(0, 0, 0, 0);

    auto* altri = new QGroupBox("Altri Pasti");
    auto* l = new QVBoxLayout(altri);
    for (const ComandoAltroPasto& v : kComandiAltriPasti) {
        auto* pulsante = new QPushButton(v.pulsante);
        pulsante->setObjectName(v.nome);
        pulsante->setMinimumHeight(30);
        // Copied so the lambda captures the meal number by value.
        const int pasto = v.pasto;
        connect(pulsante, &QPushButton::clicked, this, [this, pasto] { MostraAltroPasto(pasto); });
        l->addWidget(pulsante);
    }
    colonna->addWidget(altri);

    auto* impostazioni = new QGroupBox("Impostazioni");
    auto* m = new QVBoxLayout(impostazioni);
    for (const VoceImpostazione& v : kImpostazioni) {
        auto* pulsante = new QPushButton(v.pulsante);
        pulsante->setObjectName(v.nome);
        pulsante->setMinimumHeight(30);
        connect(pulsante, &QPushButton::clicked, this, v.comando);
        m->addWidget(pulsante);
    }
    colonna->addWidget(impostazioni);
    colonna->addStretch(1);
    lato->setMinimumWidth(210);
    return lato;
}

void PianoAlimentare::CreaComandi()
{
    QToolBar* barra = addToolBar("Piano Alimentare");
    barra->setObjectName("BarraPianoAlimentare");
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(24, 24));
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The toolbar cannot be hidden from the toolbar context menu.
    barra->toggleViewAction()->setEnabled(false);

    QAction* ritorna = barra->addAction(QIcon(":/risorse/esci.png"), "Piano Dietetico");
    ritorna->setObjectName("Ritorna");
    ritorna->setToolTip("Memorizza il piano alimentare e torna al piano dietetico");
    connect(ritorna, &QAction::triggered, this, &PianoAlimentare::Ritorna);
    barra->addSeparator();
    QAction* broma = barra->addAction("Broma");
    broma->setObjectName("Broma");
    InProssimaVersione(broma);
    genio_ = barra->addAction(QIcon(":/risorse/genio.png"), "Genio");
    genio_->setObjectName("Genio");
    genio_->setToolTip("Scelta automatica del piano alimentare");
    connect(genio_, &QAction::triggered, this, &PianoAlimentare::Genio);
    // The reminder works with both the blinking line and the toolbar's Genio button.
    avvertimento_ = new AvvertimentoGenio(rigaAvvertimento_, barra->widgetForAction(genio_), this);
    barra->addSeparator();
    QAction* aiuto = barra->addAction(QIcon(":/risorse/aiuto.png"), "Aiuto");
    aiuto->setObjectName("Aiuto");
    aiuto->setToolTip("Guida del piano alimentare (F1)");
    // F1 stays active anywhere inside this window, because the action is added to the window and
    // uses WidgetWithChildrenShortcut.
    aiuto->setShortcut(QKeySequence::HelpContents);
    aiuto->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(aiuto);
    connect(aiuto, &QAction::triggered, this, &PianoAlimentare::Aiuto);

    auto* elaborazione = new QWidget;
    elaborazione->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* riga = new QHBoxLayout(elaborazione);
    riga->setContentsMargins(24, 0, 6, 0);
    auto* etichetta = new QLabel("Giorni da elaborare:");
    giorni_ = new QLineEdit;
    giorni_->setObjectName("GiorniElaborazione");
    giorni_->setMaxLength(2);
    giorni_->setFixedWidth(44);
    giorni_->setAlignment(Qt::AlignRight);
    etichetta->setBuddy(giorni_);
    elabora_ = new QPushButton("&ELABORA");
    elabora_->setObjectName("Elabora");
    elabora_->setMinimumWidth(110);
    connect(elabora_, &QPushButton::clicked, this, &PianoAlimentare::Elabora);
    // Enter in the day-count field runs Elabora, the same as the button.
    connect(giorni_, &QLineEdit::returnPressed, this, &PianoAlimentare::Elabora);
    riga->addWidget(etichetta);
    riga->addWidget(giorni_);
    riga->addWidget(elabora_);
    // Stored with the general settings at once: it holds for every diet.
    affinamento_ = new QCheckBox("Affinamento delle porzioni");
    affinamento_->setObjectName("AffinamentoPorzioni");
    affinamento_->setToolTip("Porzioni esatte sulle griglie degli alimenti dopo il bilanciamento");
    // Every toggle is stored at once; Carica blocks this signal when it sets the box from the
    // stored value.
    connect(affinamento_, &QCheckBox::toggled, this, [this](bool acceso) { ImpostaAffinamentoPorzioni(s_, acceso); });
    riga->addWidget(affinamento_);
    barra->addWidget(elaborazione);

    auto* altri = new QMenu("&Altri Pasti", this);
    altri->setObjectName("MenuAltriPasti");
    for (const ComandoAltroPasto& v : kComandiAltriPasti) {
        QAction* voce = altri->addAction(v.menu);
        voce->setObjectName(QString("Menu") + v.nome);
        const int pasto = v.pasto;
        connect(voce, &QAction::triggered, this, [this, pasto] { MostraAltroPasto(pasto); });
    }
    auto* impostazioni = new QMenu("&Impostazioni", this);
    impostazioni->setObjectName("MenuImpostazioni");
    impostazioni->setToolTipsVisible(true);
    for (const VoceImpostazione& v : kImpostazioni) {
        QAction* voce = impostazioni->addAction(v.menu);
        voce->setObjectName(QString("Menu") + v.nome);
        connect(voce, &QAction::triggered, this, v.comando);
    }
    // Its dialog comes with the archive; shown only for a family diet.
    dietaFamiliare_ = impostazioni->addAction("&Dieta Familiare");
    dietaFamiliare_->setObjectName("MenuDietaFamiliare");
    connect(dietaFamiliare_, &QAction::triggered, this, &PianoAlimentare::DietaFamiliare);
    // These three menus are the ones PrendiMenu lends to the main menu bar.
    menu_ = {CreaMenuInsiemi(), altri, impostazioni};

    // The planner's diagnostic display: a switch the planner reads.
    auto* ctrlW = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    ctrlW->setObjectName("VisualizzaDati");
    ctrlW->setContext(Qt::WidgetWithChildrenShortcut);
    // Ctrl+W only sets the flag. Ctrl+Q clears it and also closes the display if one is open.
    connect(ctrlW, &QShortcut::activated, this, [this] { visualizzaDati_ = true; });
    auto* ctrlQ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    ctrlQ->setObjectName("NascondiDati");
    ctrlQ->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlQ, &QShortcut::activated, this, [this] {
        visualizzaDati_ = false;
        if (display_)
            display_->close();
    });
}

PianoAlimentare* PianoAlimentare::Aperta(WinAlvora& principale)
{
    return FinestraAperta<PianoAlimentare>(principale.areaMdi());
}

PianoAlimentare* PianoAlimentare::Mostra(WinAlvora& principale)
{
    // The window is built and added to the MDI area only once; later calls reuse it, but every
    // call reloads the data and takes over the menus.
    PianoAlimentare* piano = Aperta(principale);
    if (!piano) {
        piano = new PianoAlimentare(principale);
        // The window menu only goes back.
        QMdiSubWindow* contenitore =
            AggiungiMassimizzata(principale.areaMdi(), piano, "FinestraPianoAlimentare", piano->windowIcon());
        QAction* chiudi = contenitore->systemMenu()->addAction("Chi&udi");
        chiudi->setObjectName("ChiudiFinestra");
        // The system menu's "Chiudi" goes through Ritorna, so closing from there runs the same
        // save path in closeEvent.
        connect(chiudi, &QAction::triggered, piano, &PianoAlimentare::Ritorna);
    }
    piano->Carica();
    piano->PrendiMenu();
    Sessione& s = principale.sessione();
    // For a new diet whose breakfast is not complete yet, the breakfast window is shown instead of
    // the grid.
    if (s.stato.DietaNuova && !PastoCompleto(s, Colazione)) {
        piano->MostraAltroPasto(Colazione); // the grid follows when the breakfast is done
    } else {
        piano->MostraGriglia();
        // The needs were computed again since the plan was last shown.
        if (s.stato.AvvisaPiano)
            piano->Avvertimento();
    }
    // Cleared in both branches, so the reminder is shown at most once per recomputation.
    s.stato.AvvisaPiano = false;
    return piano;
}

void PianoAlimentare::Carica()
{
    CursoreAttesa attesa;
    setWindowTitle(kTitoloBase);
    ApplicaTitolo(*this, s_);
    // A window that opens starts from empty cells, a clean buffer and no flags;
    // the store then gives the grid it holds.
    s_.griglia = GrigliaSettimanale{};
    s_.altriPasti.ritornoDalPiano = false;
    // The session's day count fills the field each time the window loads.
    giorni_->setText(QString::number(s_.stato.GiorniPiano));
    {
        // Blocked so that setting the box from the stored value does not write it back through the
        // toggled connection.
        const QSignalBlocker muto(affinamento_);
        affinamento_->setChecked(AffinamentoPorzioni(s_));
    }
    CaricaGriglia(s_, s_.griglia);
    CaricaPastoLibero(s_);
    dietaFamiliare_->setVisible(s_.stato.DietaFamiliare != 0);
    // Repaints the cells last, after the new grid and the free meals have been loaded.
    griglia_->Aggiorna();
}

void PianoAlimentare::MostraGriglia()
{
    // Outside an MDI subwindow the window is just shown; inside one, its subwindow is maximized
    // and activated, and the focus returns to the last current cell.
    auto* contenitore = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!contenitore) {
        show();
        return;
    }
    contenitore->showMaximized();
    principale_.areaMdi()->setActiveSubWindow(contenitore);
    griglia_->cella(griglia_->corrente())->setFocus(Qt::OtherFocusReason);
}

// While the window is up its menus take the place of the main window's, as
// the diet-plan window's do.
void PianoAlimentare::PrendiMenu()
{
    prestito_.Prendi(principale_.menuBar(), menu_);
}

void PianoAlimentare::RestituisciMenu()
{
    prestito_.Restituisci();
}

bool PianoAlimentare::PrimaDelComando()
{
    // Returns false when a pending entry was refused; the grid has then put the focus back in that
    // cell.
    StopWarning();
    // A command works on accepted cells: what is being typed is validated first.
    return griglia_->ConfermaInSospeso();
}

void PianoAlimentare::PastoLibero()
{
    // Runs in place of the grid, like Correlazioni below.
    AlPostoDellaGriglia([this] { MostraFinestraPastoLibero(s_, &principale_); });
}

// Another member's week replaces the grid: the planner then serves that
// diet's foods from the chosen week on.
void PianoAlimentare::DietaFamiliare()
{
    if (!PrimaDelComando())
        return;
    // The grid is reloaded only when a family member was chosen and that member's plan was
    // imported.
    if (ScegliDietaFamiliare(s_, &principale_) && ImportaPianoAlimentare(s_, s_.stato.NomeFamiliare))
        Carica();
}

void PianoAlimentare::Correlazioni()
{
    // Avvertimento is shown only when the correlation window was actually shown and the intakes
    // changed.
    if (AlPostoDellaGriglia([this] { MostraCorrelazioneAlimenti(s_, &principale_); }) && s_.stato.ApportiCambiati)
        Avvertimento();
}

// A settings window takes the place of this one while it is up.
bool PianoAlimentare::AlPostoDellaGriglia(const std::function<void()>& finestra)
{
    if (!PrimaDelComando())
        return false;
    // The MDI subwindow is hidden rather than the widget alone, so no empty frame stays in the
    // area.
    QWidget* contenitore = parentWidget() ? parentWidget() : this;
    contenitore->hide();
    // The grid comes back as soon as this call returns, so it stays hidden only for as long as the
    // call blocks.
    finestra();
    MostraGriglia();
    return true;
}

void PianoAlimentare::Aiuto()
{
    StopWarning();
    principale_.ApriGuida(ContestoAiuto);
}

void PianoAlimentare::Ritorna()
{
    // Closing the subwindow closes this widget too, so both paths end in closeEvent.
    if (auto* contenitore = qobject_cast<QMdiSubWindow*>(parentWidget()))
        contenitore->close();
    else
        close();
}

void PianoAlimentare::closeEvent(QCloseEvent* evento)
{
    // The close is refused while a run is in progress or when a pending entry is refused.
    // Otherwise the grid and the free meals are saved first. Then the return flag is set, the
    // diagnostic switch is turned off and the menus are given back, before the diet-plan window is
    // shown.
    if (inElaborazione_ || !PrimaDelComando()) {
        evento->ignore();
        return;
    }
    SalvaGriglia(s_, s_.griglia);
    SalvaPastoLibero(s_);
    s_.altriPasti.ritornoDalPiano = true;
    visualizzaDati_ = false;
    RestituisciMenu();
    evento->accept();
    MostraPianoDietetico();
}

void PianoAlimentare::MostraPianoDietetico()
{
    // The diet-plan window hid itself when it opened this one.
    for (QMdiSubWindow* finestra : principale_.areaMdi()->subWindowList())
        if (finestra->widget() && finestra->widget()->objectName() == "PianoDie") {
            finestra->showMaximized();
            principale_.areaMdi()->setActiveSubWindow(finestra);
            return;
        }
}

void MostraPianoAlimentare(WinAlvora& principale)
{
    PianoAlimentare::Mostra(principale);
}

} // namespace alvora
