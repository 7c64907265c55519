#include "gui/archive/ImportaDieta.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "gui/app/WinAlvora.h"

#include <QDir>
#include <QFileDialog>

namespace alvora {

void ImportaDieta(WinAlvora& finestra)
{
    const QString file = QFileDialog::getOpenFileName(&finestra, "Importa Dieta", QDir::homePath(),
                                                      "Diete salvate (*.SLV *.slv)");
    if (file.isEmpty())
        return;
    ImportaDieta(finestra.sessione(), fs::path(file.toStdString()));
}

} // namespace alvora
