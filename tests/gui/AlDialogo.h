#pragma once
// The named-set dialog of a window's command, answered once it is up.
#include "gui/archive/Savepast.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace alvora::prova {

inline void AlDialogo(std::function<void(Savepast*)> azione)
{
    QTimer::singleShot(0, [azione] {
        auto* d = qobject_cast<Savepast*>(QApplication::activeModalWidget());
        if (!d)
            qFatal("Savepast non aperto");
        azione(d);
    });
}

} // namespace alvora::prova
