#include "gui/ui/Risorse.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegistraRisorse()
{
    Q_INIT_RESOURCE(risorse);
}

namespace alvora {

void InizializzaRisorse()
{
    static const bool fatto = (RegistraRisorse(), true);
    (void)fatto;
}

} // namespace alvora
