// The frame of the diet-plan window: its place in the main window, its load
// and its close.
#include "gui/patient/PianoDie.h"

#include "core/app/ModificaDati.h"
#include "core/app/Sessione.h"
#include "core/patient/PianoDietetico.h"
#include "gui/app/WinAlvora.h"
#include "gui/patient/Auspic.h"
#include "gui/patient/CampoPaziente.h"
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/FinestraMdi.h"
#include "gui/ui/Risorse.h"
#include "gui/ui/Titolo.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

namespace alvora {

namespace {

// Set as the caption at every load, before ApplicaTitolo runs.
const char* const kTitoloBase = "Piano Dietetico ";

// The form keeps its designed size and sits in the middle of a wide screen;
// a small screen scrolls it.
constexpr int kLarghezzaPannello = 1000;

} // namespace

// With Qt::Widget the main window is an ordinary widget, so it can sit inside an MDI subwindow.
// The upper-case filter has this window as its parent.
PianoDie::PianoDie(WinAlvora& principale)
    : QMainWindow(nullptr, Qt::Widget), principale_(principale), s_(principale.sessione()),
      maiuscole_(new FiltroMaiuscole(this))
{
    InizializzaRisorse();
    setObjectName("PianoDie");
    setWindowTitle(kTitoloBase);
    setWindowIcon(QIcon(":/risorse/alvora.png"));

    auto* fondo = new QWidget;
    fondo->setObjectName("Fondo");
    // The stretches on both sides centre the panel. The 1 above and 2 below place it a third of
    // the way down any spare height.
    auto* orizzontale = new QHBoxLayout;
    orizzontale->addStretch(1);
    orizzontale->addWidget(CreaPannello());
    orizzontale->addStretch(1);
    auto* verticale = new QVBoxLayout(fondo);
    verticale->setContentsMargins(8, 8, 8, 8);
    verticale->addStretch(1);
    verticale->addLayout(orizzontale);
    verticale->addStretch(2);

    FondoScorrevole(this, fondo);

    CreaComandi();
    CollegaCampi();
    // Widgets are looked up by object name, so this runs after the whole panel is built.
    OrdineTabulazione();
    statusBar()->setObjectName("BarraStatoPiano");
    statusBar()->setSizeGripEnabled(false);

    // The hand-off file fills the form from outside after the window is up.
    connect(&principale_, &WinAlvora::moduloPazienteCambiato, this, &PianoDie::MostraModulo);
}

// Hands the menu back even when the window is destroyed without going through closeEvent.
PianoDie::~PianoDie()
{
    RestituisciMenu();
}

QWidget* PianoDie::CreaPannello()
{
    auto* pannello = new QWidget;
    pannello->setObjectName("Pannello");
    // Between 900 and 1000 pixels wide; any extra width goes to the stretches around the panel.
    pannello->setMaximumWidth(kLarghezzaPannello);
    pannello->setMinimumWidth(900);
    auto* griglia = new QGridLayout(pannello);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(10);

    auto* destra = new QVBoxLayout;
    destra->setSpacing(10);
    destra->addWidget(CreaRisultati());
    destra->addWidget(CreaApporti());
    auto* bilanciamento = new QPushButton("&Calcolo Apporti Energetici");
    bilanciamento->setObjectName("Bilanciamento");
    bilanciamento->setMinimumHeight(34);
    bilanciamento->setAutoDefault(true); // Enter on it runs it, as on the fields it moves on
    bilanciamento->setToolTip("Controlla i dati, calcola il fabbisogno e lo divide in protidi, glucidi e lipidi");
    connect(bilanciamento, &QPushButton::clicked, this, &PianoDie::CalcoloApportiEnergetici);
    destra->addWidget(bilanciamento);
    destra->addStretch(1);

    auto* mezzo = new QHBoxLayout;
    mezzo->setSpacing(12);
    mezzo->addWidget(CreaFisiologie(), 3);
    mezzo->addWidget(CreaPatologie(), 4);
    mezzo->addWidget(CreaOpzioni(), 3);

    griglia->addWidget(CreaDatiPaziente(), 0, 0);
    griglia->addLayout(destra, 0, 1);
    griglia->addLayout(mezzo, 1, 0, 1, 2);
    griglia->addWidget(CreaStrumenti(), 2, 0, 1, 2);
    // Width is shared 11 to 9: the patient's data on the left, the results and the needs command
    // on the right.
    griglia->setColumnStretch(0, 11);
    griglia->setColumnStretch(1, 9);
    return pannello;
}

// Tab follows the form as it reads: the patient's fields with their buttons,
// the needs command, states, pathologies, options, tools.
void PianoDie::OrdineTabulazione()
{
    const char* const ordine[] = {"Nome",
                                  "Sesso",
                                  "Eta",
                                  "Altezza",
                                  "Peso",
                                  "StrutturaFisica",
                                  "Antropometria",
                                  "AttivitaFisica",
                                  "Calcola",
                                  "TipoDieta",
                                  "PesoDesiderabile",
                                  "Bilanciamento",
                                  "FisiologieSpeciali",
                                  "Patologie",
                                  "VisualWeight",
                                  "DietaFamiliare",
                                  "DietaFastSoft",
                                  "DietaFastHard",
                                  "DietaCostoControllato",
                                  "RegimiSpeciali",
                                  "DettaglioRegimi",
                                  "PianoAlimentare",
                                  "Lafd",
                                  "Tavolario",
                                  "ComposizioneCorporea",
                                  "StudioPesiIdeali",
                                  "EsclusioneAlimenti",
                                  "AlimentiPreferiti"};
    // Links each widget found to the one found before it. A name with no widget sets precedente to
    // null, so the next widget found is not linked to the one before the gap.
    QWidget* precedente = nullptr;
    for (const char* nome : ordine) {
        auto* campo = findChild<QWidget*>(nome);
        if (precedente && campo)
            setTabOrder(precedente, campo);
        precedente = campo;
    }
}

PianoDie* PianoDie::Aperta(WinAlvora& principale)
{
    // The diet-plan window already open in the MDI area, or null when there is none.
    return FinestraAperta<PianoDie>(principale.areaMdi());
}

PianoDie* PianoDie::Mostra(WinAlvora& principale, AperturaPiano apertura)
{
    // Reuses the open window; otherwise creates one and wraps it in a maximised subwindow.
    PianoDie* piano = Aperta(principale);
    if (!piano) {
        piano = new PianoDie(principale);
        // The window menu only closes.
        QMdiSubWindow* contenitore =
            AggiungiMassimizzata(principale.areaMdi(), piano, "FinestraPianoDie", QIcon(":/risorse/alvora.png"));
        contenitore->systemMenu()->addAction(piano->findChild<QAction*>("Chiudi"));
    }
    // In either case the subwindow is the window's parent, so it is found again here.
    auto* contenitore = qobject_cast<QMdiSubWindow*>(piano->parentWidget());
    // Every call reloads, even for a window that is brought back.
    piano->Carica(apertura);
    piano->PrendiMenu();
    contenitore->showMaximized();
    principale.areaMdi()->setActiveSubWindow(contenitore);
    // Focus goes to the target weight only when the window opens for "Modifica Dati" with the
    // needs already computed (posso). Otherwise it goes to the name. The cast gives both branches
    // of the conditional one type.
    const bool calcolati = apertura == AperturaPiano::ModificaDati && piano->s_.modulo.posso;
    (calcolati ? static_cast<QWidget*>(piano->pesoDesiderabile_) : piano->nome_)->setFocus();
    return piano;
}

void PianoDie::Carica(AperturaPiano apertura)
{
    CursoreAttesa attesa;
    setWindowTitle(kTitoloBase);
    ApplicaTitolo(*this, s_);
    // The named set is cleared at each load, and again on close.
    insiemi_ = StatoInsieme();
    CaricaPianoDietetico(s_);
    if (apertura == AperturaPiano::NuovaDieta)
        SetDefVal(s_, false);
    else
        alvora::ModificaDati(s_);
    // Shown while the needs are not computed, or for an age above 9. With posso set, Eta 8 hides
    // the row and Eta 10 shows it.
    beeVisibile_ = !s_.modulo.posso || s_.stato.Eta > 9;
    MostraModulo();
}

void PianoDie::MostraModulo()
{
    // The flag stops the textChanged handlers from writing the shown values back into the form
    // while the widgets are being filled.
    aggiornando_ = true;
    MostraCampi();
    MostraListe();
    MostraOpzioni();
    MostraRisultati();
    aggiornando_ = false;
}

void PianoDie::Nota(const QString& testo)
{
    statusBar()->showMessage(testo);
}

// While the window is up its menu takes the place of the main window's, as
// its toolbar and status bar take the place of the main ones.
void PianoDie::PrendiMenu()
{
    prestito_.Prendi(principale_.menuBar(), {menu_});
}

void PianoDie::RestituisciMenu()
{
    prestito_.Restituisci();
}

void PianoDie::closeEvent(QCloseEvent* evento)
{
    // The close row of the gate: no change check; passing it enables
    // "Salva Dieta" in the main window.
    const bool superata = VerificaApporti(s_, PulsanteGate::Chiusura) == 0;
    // Runs whether or not the check passed; the window closes in every case.
    PreparaPianoAlimentare(s_);
    insiemi_ = StatoInsieme();
    // The QPointer is null once the helper window is gone, so close is only called while it
    // exists.
    if (auspic_)
        auspic_->close();
    RestituisciMenu();
    evento->accept();
    // Tells the main window whether the check passed.
    principale_.PianoDieteticoChiuso(superata);
}

} // namespace alvora
