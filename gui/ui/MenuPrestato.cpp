/*
 * Lends the main menu bar to a window. Prendi hides the visible entries and adds the window's
 * menus; Restituisci takes the menus out and shows the hidden entries again.
 */
#include "gui/ui/MenuPrestato.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace alvora {

void MenuPrestato::Prendi(QMenuBar* barra, const QList<QMenu*>& menu)
{
    // Calling Prendi again for the same bar does nothing, and the list of menus does not change.
    if (barra_ == barra)
        return;
    barra_ = barra;
    menu_ = menu;
    // Only entries that are visible get recorded, so Restituisci does not show entries that were
    // hidden for other reasons.
    for (QAction* voce : barra->actions())
        if (voce->isVisible()) {
            voce->setVisible(false);
            nascosti_ << voce;
        }
    for (QMenu* m : menu_)
        barra->addMenu(m);
}

void MenuPrestato::Restituisci()
{
    if (!barra_)
        return;
    for (QMenu* m : menu_)
        barra_->removeAction(m->menuAction());
    // QPointer skips entries that were deleted while hidden.
    for (const QPointer<QAction>& voce : nascosti_)
        if (voce)
            voce->setVisible(true);
    nascosti_.clear();
    barra_ = nullptr;
}

} // namespace alvora
