// Genio from the plan window: the automatic start with its progress window,
// and the reminder that invites the user to run it.
#include "gui/mealplan/PianoAlimentare.h"

#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/AutoPlan.h"
#include "core/ui/Avanzamento.h"
#include "gui/app/WinAlvora.h"
#include "gui/mealplan/AvvertimentoGenio.h"
#include "gui/mealplan/GrigliaPiano.h"
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/FinestraAvanzamento.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>
#include <optional>

namespace alvora {

namespace {

// The progress window appears with the first report only: a question
// answered No, or a refusal, shows no window at all.
class AvanzamentoAutoPlan : public Avanzamento {
public:
    explicit AvanzamentoAutoPlan(QWidget* genitore) : genitore_(genitore) {}

    // Every report goes through Finestra(), so the first of them opens the progress window and any
    // later one reuses it.
    void Percentuale(int percento) override { Finestra().Percentuale(percento); }
    void Passo(std::string_view testo) override { Finestra().Passo(testo); }
    void Aggiorna() override { Finestra().Aggiorna(); }
    // Closes the window before restoring the cursor, in the reverse order of their creation in
    // Finestra().
    void Fine() override
    {
        finestra_.reset();
        attesa_.reset();
    }

private:
    FinestraAvanzamento& Finestra()
    {
        // The wait cursor is set before the window is built and stays until Fine().
        if (!finestra_) {
            attesa_.emplace();
            finestra_ = std::make_unique<FinestraAvanzamento>(kTitoloSceltaAutomatica,
                                                              QStringList{kTestoSceltaAutomatica}, genitore_);
        }
        return *finestra_;
    }

    QWidget* genitore_;
    std::optional<CursoreAttesa> attesa_;
    std::unique_ptr<FinestraAvanzamento> finestra_;
};

} // namespace

void PianoAlimentare::Genio()
{
    StopWarning();
    // Nothing starts while the planner runs, or while the grid still holds an entry that
    // ConfermaInSospeso does not confirm.
    if (inElaborazione_ || !griglia_->ConfermaInSospeso())
        return;
    AvvioAutomatico(false);
}

void PianoAlimentare::AvvioAutomatico(bool modoAutomatico)
{
    AvanzamentoAutoPlan avanzamento(&principale_);
    bool concluso = false;
    // concluso and scritto are separate outcomes: a run can end without writing the grid, and a
    // written grid can still leave the flags set.
    const bool scritto = AutoPlan(s_, modoAutomatico, &avanzamento, &concluso);
    avanzamento.Fine();
    // Clearing both flags means that DopoAltroPasto later neither restarts the automatic start nor
    // brings up the reminder.
    if (concluso) {
        s_.stato.ModoAutomatico = false;
        s_.stato.ApportiCambiati = false;
    }
    if (scritto)
        griglia_->Aggiorna();
}

void PianoAlimentare::StopWarning()
{
    avvertimento_->Ferma();
}

void PianoAlimentare::Avvertimento()
{
    // The reminder runs only when DietaFamiliare is 0 and GenioWarning agrees.
    if (s_.stato.DietaFamiliare == 0 && GenioWarning(s_))
        avvertimento_->Avvia();
}

QWidget* PianoAlimentare::CreaBudgetGiorni()
{
    budget_ = new QWidget;
    budget_->setObjectName("BudgetGiorni");
    auto* riga = new QHBoxLayout(budget_);
    riga->setContentsMargins(0, 0, 0, 0);
    auto* indietro = new QPushButton("<<");
    indietro->setObjectName("GiornoPrecedente");
    auto* avanti = new QPushButton(">>");
    avanti->setObjectName("GiornoSuccessivo");
    for (QPushButton* p : {indietro, avanti})
        p->setFixedWidth(40);
    rigaBudget_ = new QLabel;
    rigaBudget_->setObjectName("RigaBudget");
    rigaBudget_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    riga->addWidget(indietro);
    riga->addWidget(rigaBudget_, 1);
    riga->addWidget(avanti);
    // Clamped to days 1 to 7: from day 1, "<<" shows day 1 again; from day 7, ">>" shows day 7
    // again.
    connect(indietro, &QPushButton::clicked, this, [this] { MostraBudget(giornoBudget_ > 1 ? giornoBudget_ - 1 : 1); });
    connect(avanti, &QPushButton::clicked, this, [this] { MostraBudget(giornoBudget_ < 7 ? giornoBudget_ + 1 : 7); });
    budget_->hide();
    return budget_;
}

void PianoAlimentare::MostraBudget(int giorno)
{
    giornoBudget_ = giorno;
    // Without s_.riferimento the archive stays as constructed, unloaded, and the budget is
    // computed from it anyway.
    ArchivioNutrienti archivio;
    if (s_.riferimento)
        archivio.Carica(*s_.riferimento);
    rigaBudget_->setText(QString::fromStdString(TestoBudgetGiorno(giorno, BudgetPastiPrincipali(s_, archivio, giorno))));
    budget_->show();
}

bool PianoAlimentare::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto->objectName() == "TitoloPiano" && evento->type() == QEvent::MouseButtonPress) {
        const auto* clic = static_cast<QMouseEvent*>(evento);
        // Both Shift and Ctrl must be held; other modifiers held as well do not matter, and a
        // click with only one of them falls through.
        if ((clic->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier)) {
            // Reopens the last day viewed, day 1 at first.
            MostraBudget(giornoBudget_);
            // Returning true keeps the press from reaching the title.
            return true;
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

} // namespace alvora
