/*
 * Writes a PDF through QSaveFile. The callback paints the pages on a QPdfWriter placed over the
 * save file, and only a successful commit replaces the target file.
 */
#include "stampa/FilePdf.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace alvora {

bool ScriviPdf(const QString& file, const QString& titolo, const std::function<int(QPagedPaintDevice&)>& disegna,
               QString* errore)
{
    auto fallito = [&](const QString& motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly))
        return fallito(uscita.errorString());
    {
        QPdfWriter pdf(&uscita);
        pdf.setTitle(titolo);
        pdf.setCreator("Alvora");
        if (disegna(pdf) == 0)
            return fallito("impossibile disegnare le pagine");
    }
    if (!uscita.commit())
        return fallito(uscita.errorString());
    return true;
}

} // namespace alvora
