/*
 * Two helpers for windows in the main window's MDI area. AggiungiMassimizzata wraps a widget in a
 * subwindow that has a caption, a close button and an empty window menu. FondoScorrevole puts a
 * widget inside a frameless scroll area as the window's central widget.
 */
#include "gui/ui/FinestraMdi.h"

#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QString>

namespace alvora {

QMdiSubWindow* AggiungiMassimizzata(QMdiArea* area, QWidget* finestra, const QString& nome, const QIcon& icona)
{
    QMdiSubWindow* contenitore = area->addSubWindow(
        finestra, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
    contenitore->setObjectName(nome);
    contenitore->setWindowIcon(icona);
    // The default window menu is replaced by an empty one that the subwindow owns, for the caller
    // to fill.
    contenitore->setSystemMenu(new QMenu(contenitore));
    return contenitore;
}

void FondoScorrevole(QMainWindow* finestra, QWidget* fondo)
{
    auto* scorrimento = new QScrollArea;
    scorrimento->setObjectName("Scorrimento");
    // With a resizable widget, the background stretches when there is room and scroll bars appear
    // once the window is smaller than its minimum.
    scorrimento->setWidgetResizable(true);
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidget(fondo);
    finestra->setCentralWidget(scorrimento);
}

} // namespace alvora
