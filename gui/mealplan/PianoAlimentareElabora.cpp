// "&ELABORA": the planner runs on the interface thread and yields to it
// between its steps, so that "STOP" (the same button) is handled; the window
// stays in running mode meanwhile. At the end the print table is built and
// the main window takes over.
#include "gui/mealplan/PianoAlimentare.h"

#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/Pianificatore.h"
#include "core/output/DietaStampa.h"
#include "core/ui/Avanzamento.h"
#include "gui/app/WinAlvora.h"
#include "gui/mealplan/DatiElaborazione.h"
#include "gui/mealplan/GrigliaPiano.h"
#include "gui/output/WriDie.h"
#include "gui/ui/CFill.h"
#include "gui/ui/DspGrd.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <limits>

namespace alvora {

namespace {

constexpr const char* kStatoElaborazione = "     ALVORA© COMPUTATION TECHNOLOGY";
// How often the running planner lets the window breathe.
constexpr int kIntervalloAggiornamento = 40;

} // namespace

class PianoAlimentare::AvanzamentoElaborazione : public Avanzamento {
public:
    AvanzamentoElaborazione(PianoAlimentare& finestra, Pianificatore*& pianificatore)
        : w_(finestra), pianificatore_(pianificatore)
    {
    }

    // The first report means the planner passed its checks: running mode.
    void Percentuale(int percento) override
    {
        Entra();
        w_.barra_->setFloodPercent(percento);
        // A day just closed: shown whole, however fast the run goes.
        if (percento > 0)
            Respira();
    }
    void Passo(std::string_view testo) override
    {
        Entra();
        w_.passo_->setText(QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())));
    }
    void Aggiorna() override
    {
        if (!ultimo_.isValid() || ultimo_.elapsed() >= kIntervalloAggiornamento)
            Respira();
    }

private:
    void Respira()
    {
        ultimo_.start();
        if (w_.visualizzaDati_ && pianificatore_)
            w_.MostraDati(*pianificatore_);
        QApplication::processEvents();
    }

    void Entra()
    {
        if (!w_.inElaborazione_ && !Fermato())
            w_.ModoElaborazione(true);
    }

    PianoAlimentare& w_;
    Pianificatore*& pianificatore_;
    QElapsedTimer ultimo_;
};

void PianoAlimentare::Elabora()
{
    StopWarning();
    if (inElaborazione_) {
        // STOP: the loop ends at its next test, a moment later, and the
        // window comes back to rest then.
        if (avanzamento_)
            avanzamento_->Ferma();
        return;
    }
    if (!griglia_->ConfermaInSospeso())
        return;
    const std::optional<int> giorni = ControllaGiorni(giorni_->text().toStdString(), s_.avvisi);
    if (!giorni) {
        giorni_->setFocus(Qt::OtherFocusReason);
        giorni_->selectAll();
        return;
    }
    s_.stato.GiorniPiano = *giorni;

    Pianificatore* corrente = nullptr;
    AvanzamentoElaborazione avanzamento(*this, corrente);
    OpzioniElaborazione opzioni;
    // Somebody is there to answer the questions or press STOP.
    opzioni.tentativiMassimiGiorno = std::numeric_limits<int>::max();
    opzioni.affinamento = AffinamentoPorzioni(s_);
    Pianificatore pianificatore(s_, avanzamento, opzioni);
    corrente = &pianificatore;
    avanzamento_ = &avanzamento;
    const EsitoElaborazione esito = pianificatore.Elabora(*giorni);
    avanzamento_ = nullptr;
    if (esito == EsitoElaborazione::Completata && inElaborazione_)
        FineElaborazione();
    else
        ModoElaborazione(false);
}

void PianoAlimentare::ModoElaborazione(bool inCorso)
{
    inElaborazione_ = inCorso;
    principale_.LavoroInCorso(inCorso);
    elabora_->setText(inCorso ? "STOP" : "&ELABORA");
    if (inCorso) {
        barra_->setFloodPercent(0);
        passo_->setText("Inizializzazione");
        statusBar()->showMessage(kStatoElaborazione);
    } else {
        statusBar()->clearMessage();
    }
    inCorso_->setVisible(inCorso);
    // The reminder is off during a run: its room goes to the run's strip.
    QSizePolicy spazio = rigaAvvertimento_->sizePolicy();
    spazio.setRetainSizeWhenHidden(!inCorso);
    rigaAvvertimento_->setSizePolicy(spazio);
    griglia_->setEnabled(!inCorso);
    lato_->setEnabled(!inCorso);
    giorni_->setEnabled(!inCorso);
    for (QMenu* menu : menu_)
        menu->setEnabled(!inCorso);
    // Of the toolbar only the button that stops stays alive (Broma waits for
    // a later version either way).
    auto* barra = findChild<QToolBar*>("BarraPianoAlimentare");
    for (QAction* azione : barra->actions()) {
        QWidget* w = barra->widgetForAction(azione);
        if (azione->objectName() != "Broma" && !(w && w->isAncestorOf(elabora_)))
            azione->setEnabled(!inCorso);
    }
    // Nor may the window be left while it runs: its close box and its
    // window menu (whose "Chi&udi" goes back) go with the return button.
    if (auto* contenitore = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        Qt::WindowFlags stile = contenitore->windowFlags();
        stile.setFlag(Qt::WindowCloseButtonHint, !inCorso);
        stile.setFlag(Qt::WindowSystemMenuHint, !inCorso);
        contenitore->setWindowFlags(stile);
        if (QAction* chiudi = contenitore->findChild<QAction*>("ChiudiFinestra"))
            chiudi->setEnabled(!inCorso);
    }
    if (inCorso)
        elabora_->setFocus(Qt::OtherFocusReason);
}

void PianoAlimentare::MostraDati(Pianificatore& pianificatore)
{
    if (!display_) {
        display_ = new DspGrd(s_, this);
        display_->setAttribute(Qt::WA_DeleteOnClose);
        connect(display_, &DspGrd::chiusa, this, [this] { visualizzaDati_ = false; });
        display_->show();
    }
    MostraDatiElaborazione(*display_, pianificatore, s_);
}

void PianoAlimentare::FineElaborazione()
{
    {
        WriDie progresso(&principale_);
        CreaDietaStampa(s_, &progresso);
    }
    if (display_)
        display_->close();
    ModoElaborazione(false);
    // The diet-plan window closes, this one goes out of sight: the main
    // window's diet commands take over.
    for (QMdiSubWindow* finestra : principale_.areaMdi()->subWindowList())
        if (finestra->widget() && finestra->widget()->objectName() == "PianoDie")
            finestra->close();
    RestituisciMenu();
    if (auto* contenitore = qobject_cast<QMdiSubWindow*>(parentWidget()))
        contenitore->hide();
    else
        hide();
    principale_.ElaborazioneTerminata();
}

} // namespace alvora
