// The cell menu of the weekly grid: copy and paste, inversion and the
// quantity settings of the food of a cell.
#include "gui/mealplan/GrigliaPiano.h"

#include "core/app/Sessione.h"
#include "core/mealplan/LimitiCella.h"
#include "gui/mealplan/ImpostazioniAlimento.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace alvora {

// Every action goes through Esegui with a member pointer. Each command therefore first emits
// comando, then acts on the cell the menu was opened for, then repaints the grid.
void GrigliaPiano::CreaMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName("MenuCella");
    auto voce = [this](const char* nome, const char* testo, void (GrigliaPiano::*azione)(int)) {
        QAction* a = menu_->addAction(testo);
        a->setObjectName(nome);
        connect(a, &QAction::triggered, this, [this, azione] { Esegui(azione); });
        return a;
    };
    copia_ = voce("Copia", "Copia", &GrigliaPiano::CopiaCella);
    incolla_ = voce("Incolla", "Incolla", &GrigliaPiano::IncollaCella);
    incollaRiga_ = voce("IncollaRiga", "Incolla Riga", &GrigliaPiano::IncollaRigaCella);
    menu_->addSeparator();
    inverti_ = voce("InvertiSelezione", "Inverti Selezione", &GrigliaPiano::InvertiCella);
    // Checkable, so the menu shows the cell's inverted state; AbilitaMenu sets the check each time
    // the menu opens.
    inverti_->setCheckable(true);
    menu_->addSeparator();
    impostazioni_ = voce("ImpostazioniAlimento", "Impostazioni Alimento", &GrigliaPiano::ImpostazioniCella);
}

void GrigliaPiano::AbilitaMenu(int i)
{
    const CellaPiano& c = g_.celle[static_cast<size_t>(i)];
    // Copy stays enabled in every case. Both paste commands follow PuoIncollare, and the food
    // settings need the cell to hold a food code.
    const bool incollabile = PuoIncollare(g_, i);
    incolla_->setEnabled(incollabile);
    incollaRiga_->setEnabled(incollabile);
    inverti_->setChecked(c.invertita);
    impostazioni_->setEnabled(ECodiceAlimento(c.testo));
}

void GrigliaPiano::MostraMenu(int i, const QPoint& punto)
{
    // The entry being typed is validated first: the menu works on accepted contents.
    if (!ConfermaInSospeso())
        return;
    // The target cell is stored, because popup returns at once and the chosen action runs later
    // through Esegui.
    indiceMenu_ = i;
    corrente_ = i;
    celle_[static_cast<size_t>(i)]->setFocus(Qt::PopupFocusReason);
    MostraSelezionato();
    AbilitaMenu(i);
    menu_->popup(punto);
}

void GrigliaPiano::Esegui(void (GrigliaPiano::*azione)(int))
{
    // The plan window connects this signal to StopWarning, so the reminder stops before any
    // command runs. The final Aggiorna repaints every cell, because a command such as pasting a
    // row can change more than one.
    emit comando();
    (this->*azione)(indiceMenu_);
    Aggiorna();
}

void GrigliaPiano::CopiaCella(int i)
{
    Copia(g_, i);
}

void GrigliaPiano::IncollaCella(int i)
{
    Incolla(s_, g_, i);
}

void GrigliaPiano::IncollaRigaCella(int i)
{
    IncollaRiga(s_, g_, i);
}

void GrigliaPiano::InvertiCella(int i)
{
    Inverti(g_, i);
}

void GrigliaPiano::ImpostazioniCella(int i)
{
    // Nothing opens unless ApriImpostazioniAlimento allows it for this cell.
    if (!ApriImpostazioniAlimento(s_, g_, i))
        return;
    const CellaPiano& c = g_.celle[static_cast<size_t>(i)];
    // The dialog starts from the cell's current limits and is opened with open, so Esegui's
    // repaint runs before it is answered. The new limits reach the grid only through the accepted
    // signal.
    auto* finestra = new ImpostazioniAlimento(s_, QString::fromStdString(DescrizioneSelezionata(s_, c.testo)),
                                              {c.minimo, c.massimo, c.incremento}, this);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    connect(finestra, &QDialog::accepted, this, [this, i, finestra] { ImpostaLimitiCella(g_, i, finestra->limiti()); });
    finestra->open();
}

} // namespace alvora
