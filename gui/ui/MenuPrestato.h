#pragma once
#include <QList>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;

namespace alvora {

// The main window's menu bar lent to an MDI window: while it is up, its menus
// take the place of the visible main entries, which come back when it goes.
class MenuPrestato {
public:
    void Prendi(QMenuBar* barra, const QList<QMenu*>& menu);
    void Restituisci();

private:
    QPointer<QMenuBar> barra_;
    QList<QMenu*> menu_;
    // Another window's menus may be hidden here and go before this one does.
    QList<QPointer<QAction>> nascosti_;
};

} // namespace alvora
