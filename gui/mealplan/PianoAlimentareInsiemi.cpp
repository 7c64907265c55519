// The week kept as a named set of kind "Piano alimentare": the grid (_PIA)
// with the free meals (_PLI), in the active project or the main archive.
#include "gui/mealplan/PianoAlimentare.h"

#include "core/app/Sessione.h"
#include "gui/archive/Savepast.h"
#include "gui/mealplan/GrigliaPiano.h"

#include <QAction>
#include <QMenu>

namespace alvora {

QMenu* PianoAlimentare::CreaMenuInsiemi()
{
    auto* menu = new QMenu("&Piano Alimentare", this);
    menu->setObjectName("MenuPianoAlimentare");
    menu->setToolTipsVisible(true);
    const struct {
        const char* nome;
        const char* testo;
        void (PianoAlimentare::*azione)();
        const char* suggerimento;
    } voci[] = {
        {"MenuApri", "&Apri", &PianoAlimentare::ApriInsieme, "Apre un piano alimentare salvato"},
        {"MenuSalva", "&Salva", &PianoAlimentare::SalvaInsieme, "Salva il piano alimentare"},
        {"MenuSalvaConNome", "Sal&va con Nome", &PianoAlimentare::SalvaInsiemeConNome,
         "Salva il piano alimentare con un nuovo nome"},
        {"MenuElimina", "&Elimina", &PianoAlimentare::EliminaInsieme, "Elimina un piano alimentare salvato"},
    };
    for (const auto& v : voci) {
        QAction* a = menu->addAction(v.testo, this, v.azione);
        a->setObjectName(v.nome);
        a->setToolTip(v.suggerimento);
        a->setStatusTip(v.suggerimento);
    }
    return menu;
}

// What is being typed belongs to the week the set takes or replaces.
bool PianoAlimentare::PrimaDellInsieme()
{
    if (!PrimaDelComando())
        return false;
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::PianoAlimentare).testo;
    return true;
}

void PianoAlimentare::ApriInsieme()
{
    if (!PrimaDellInsieme())
        return;
    // The set has replaced the grid and the free meals in the working store.
    if (MostraSavepast(s_, "Apri piano alimentare", insiemi_, this))
        griglia_->Aggiorna();
}

void PianoAlimentare::SalvaInsieme()
{
    if (!PrimaDellInsieme())
        return;
    if (!SalvaInsiemeAperto(s_, TipoInsieme::PianoAlimentare, insiemi_))
        MostraSavepast(s_, "Salva piano alimentare", insiemi_, this);
}

void PianoAlimentare::SalvaInsiemeConNome()
{
    if (!PrimaDellInsieme())
        return;
    MostraSavepast(s_, "Salva piano alimentare", insiemi_, this);
}

void PianoAlimentare::EliminaInsieme()
{
    if (!PrimaDellInsieme())
        return;
    MostraSavepast(s_, "Elimina piano alimentare", insiemi_, this);
}

} // namespace alvora
