#pragma once
#include <QApplication>
#include <QTimer>
#include <QtGlobal>

#include <functional>

namespace alvora::prova {

// Acts on the next modal dialog of type D once it is up: the command that
// opens it runs its own event loop until the dialog closes.
template <class D>
void AlDialogo(std::function<void(D*)> azione)
{
    QTimer::singleShot(0, [azione] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d)
            qFatal("dialogo %s non aperto", D::staticMetaObject.className());
        azione(d);
    });
}

} // namespace alvora::prova
