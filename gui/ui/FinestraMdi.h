#pragma once
#include <QMdiArea>
#include <QMdiSubWindow>

class QIcon;
class QMainWindow;
class QString;

namespace alvora {

// The open window of type F in the MDI area, if any.
template <class F>
F* FinestraAperta(QMdiArea* area)
{
    for (QMdiSubWindow* finestra : area->subWindowList())
        if (auto* trovata = qobject_cast<F*>(finestra->widget()))
            return trovata;
    return nullptr;
}

// Adds a window that always stands maximised: a close box and an empty window
// menu (systemMenu()) for the caller to fill; without a window menu Qt puts no
// close box beside the menus.
QMdiSubWindow* AggiungiMassimizzata(QMdiArea* area, QWidget* finestra, const QString& nome, const QIcon& icona);

// The window's background as its central widget, inside a frameless scroll
// area: a small main window still reaches every field.
void FondoScorrevole(QMainWindow* finestra, QWidget* fondo);

} // namespace alvora
