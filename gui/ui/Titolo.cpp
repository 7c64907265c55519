/*
 * Adds the diet suffix to a window's caption through the session's RegolaTitolo.
 */
#include "gui/ui/Titolo.h"

#include "core/app/Sessione.h"
#include "core/ui/RegolaTitolo.h"

#include <QWidget>

namespace alvora {

void ApplicaTitolo(QWidget& finestra, RegolaTitolo& regola, std::string_view nomeDieta)
{
    // The rule works on the caption as it stands now, so the window's own title must be set before
    // this call.
    const std::string titolo = regola.Applica(finestra.windowTitle().toStdString(), nomeDieta);
    finestra.setWindowTitle(QString::fromStdString(titolo));
}

void ApplicaTitolo(QWidget& finestra, Sessione& sessione)
{
    ApplicaTitolo(finestra, sessione.titoli, sessione.stato.NomeDieta);
}

} // namespace alvora
