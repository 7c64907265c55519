#include "stampa/DietaPdf.h"

#include "core/output/DietaDaStampare.h"
#include "stampa/DocumentoDieta.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace alvora {

void ImpostaPaginaDieta(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 16, 18, 14),
                                     QPageLayout::Millimeter));
}

int DisegnaDieta(const DietaDaStampare& dieta, QPagedPaintDevice& device)
{
    return StampaBlocchi(device, BlocchiDieta(dieta), CorniceDieta(dieta));
}

bool ScriviDietaPdf(const DietaDaStampare& dieta, const QString& file, QString* errore)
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
        pdf.setTitle("Piano dietetico " + QString::fromStdString(dieta.paziente.nomeCognome));
        pdf.setCreator("Alvora");
        ImpostaPaginaDieta(pdf);
        if (DisegnaDieta(dieta, pdf) == 0)
            return fallito("impossibile disegnare le pagine");
    }
    if (!uscita.commit())
        return fallito(uscita.errorString());
    return true;
}

} // namespace alvora
