#include "gui/app/WinAlvora.h"

#include "core/app/Database.h"
#include "core/app/Sessione.h"
#include "core/ui/RegolaTitolo.h"
#include "gui/app/FinestraAiuto.h"
#include "gui/app/TitoloApplicazione.h"
#include "gui/ui/Risorse.h"
#include "gui/ui/Titolo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace alvora {

WinAlvora::WinAlvora(Sessione& sessione, FinestreDieta finestre, QWidget* genitore)
    : QMainWindow(genitore), sessione_(sessione), finestre_(std::move(finestre)), area_(new QMdiArea(this))
{
    InizializzaRisorse();
    setObjectName("WinAlvora");
    setWindowTitle(TitoloApplicazione);
    setWindowIcon(QIcon(":/risorse/alvora.png"));
    // Always maximised: no minimise and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    area_->setObjectName("AreaMdi");
    area_->viewport()->setMouseTracking(true);
    area_->viewport()->installEventFilter(this);
    setCentralWidget(area_);

    CreaMenu();
    CreaBarra();
    statusBar()->setObjectName("BarraStato");
    statusBar()->setSizeGripEnabled(false);
    ApplicaDisponibilita();
}

WinAlvora::~WinAlvora() = default;

void WinAlvora::Carica()
{
    SetDbDef(sessione_);
    ApplicaTitolo(*this, sessione_);
    disponibilita_.AllAvvio();
    ApplicaDisponibilita();
}

void WinAlvora::MostraMassimizzata()
{
    // Without a window manager "maximised" means nothing: take the screen anyway.
    if (const QScreen* schermo = screen())
        setGeometry(schermo->availableGeometry());
    showMaximized();
}

void WinAlvora::MostraBarre(bool visibili)
{
    barra_->setVisible(visibili);
    statusBar()->setVisible(visibili);
}

void WinAlvora::AggiornaTitolo()
{
    // From the base caption: a maximised diet window appends " - [its
    // caption]" to this one, and the diet's suffix must not go after that.
    // Set in one go, since the MDI area rewrites every caption set here.
    setWindowTitle(QString::fromStdString(sessione_.titoli.Applica(TitoloApplicazione, sessione_.stato.NomeDieta)));
}

void WinAlvora::PianoDieteticoChiuso(bool superaVerifica)
{
    MostraBarre(true);
    disponibilita_.DopoPianoDietetico(superaVerifica);
    ApplicaDisponibilita();
}

void WinAlvora::ElaborazioneTerminata()
{
    disponibilita_.DopoElaborazione();
    ApplicaDisponibilita();
    if (finestre_.MostraGestioneDiete)
        finestre_.MostraGestioneDiete(*this);
}

void WinAlvora::ArchivioChiuso()
{
    disponibilita_.DopoArchivio(!sessione_.stato.NomeDieta.empty());
    ApplicaDisponibilita();
    AggiornaTitolo(); // an opened or saved diet gives its name to the caption
}

void WinAlvora::closeEvent(QCloseEvent* evento)
{
    if (lavoroInCorso_) {
        QApplication::beep();
        evento->ignore();
        return;
    }
    // The close box ends the program without asking.
    QMainWindow::closeEvent(evento);
    if (evento->isAccepted())
        emit chiusa();
}

void WinAlvora::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] { setWindowState(Qt::WindowMaximized); });
}

bool WinAlvora::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The mouse over the empty frame clears the hint.
    if (oggetto == area_->viewport() && evento->type() == QEvent::MouseMove)
        statusBar()->clearMessage();
    return QMainWindow::eventFilter(oggetto, evento);
}

QMenu* WinAlvora::createPopupMenu()
{
    // The toolbar is not the user's to hide.
    return nullptr;
}

} // namespace alvora
