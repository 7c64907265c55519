/*
 * Lays the diet out on any paged device: it sets the A4 page, builds the blocks and the frame from
 * DocumentoDieta, and paints them with StampaBlocchi. ScriviDietaPdf does the same through
 * ScriviPdf.
 */
#include "stampa/DietaPdf.h"

#include "core/output/DietaDaStampare.h"
#include "stampa/DocumentoDieta.h"
#include "stampa/FilePdf.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

namespace alvora {

void ImpostaPaginaDieta(QPagedPaintDevice& device)
{
    // The margins in millimetres are 18 left and right, 16 at the top and 14 at the bottom.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 16, 18, 14),
                                     QPageLayout::Millimeter));
}

int DisegnaDieta(const DietaDaStampare& dieta, QPagedPaintDevice& device)
{
    return StampaBlocchi(device, BlocchiDieta(dieta), CorniceDieta(dieta));
}

bool ScriviDietaPdf(const DietaDaStampare& dieta, const QString& file, QString* errore)
{
    return ScriviPdf(
        file, "Piano dietetico " + QString::fromStdString(dieta.paziente.nomeCognome),
        [&](QPagedPaintDevice& pdf) {
            // The page has to be set before painting, because the blocks are laid out on the page
            // the device has at that moment.
            ImpostaPaginaDieta(pdf);
            return DisegnaDieta(dieta, pdf);
        },
        errore);
}

} // namespace alvora
