/*
 * Builds PDF file names and runs the save step: a Qt (not native) save dialog starting in the
 * session's save folder, the caller's writer under a wait cursor, and an error message through the
 * session's Avvisi when writing fails.
 */
#include "gui/ui/SalvaPdf.h"

#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/ui/CursoreAttesa.h"

#include <QDir>
#include <QFileDialog>

namespace alvora {

QString NomeFilePdf(const QString& nome, const QString& riserva)
{
    QString file = nome.simplified().replace(u' ', u'_');
    for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
        file.remove(c);
    return (file.isEmpty() ? riserva : file) + ".pdf";
}

void SalvaPdf(QWidget* genitore, Sessione& s, const QString& proposto, const char* titolo,
              const std::function<bool(const QString& file, QString* errore)>& scrivi)
{
    const QString file = QFileDialog::getSaveFileName(
        genitore, "Salva PDF", QDir(QString::fromStdString(s.stato.DirectorySalvataggio)).filePath(proposto),
        "Documenti PDF (*.pdf)", nullptr, QFileDialog::DontUseNativeDialog);
    // A cancelled dialog returns an empty name: nothing is written and no message is shown.
    if (file.isEmpty())
        return;
    QString errore;
    bool scritto = false;
    {
        // The wait cursor is scoped to the write only, so it is gone before any error message
        // opens.
        CursoreAttesa attesa;
        scritto = scrivi(file, &errore);
    }
    if (!scritto)
        s.avvisi.Mostra("Impossibile salvare il file PDF:\n" + errore.toStdString(), titolo, Icona::Errore,
                        Pulsanti::Ok);
}

} // namespace alvora
