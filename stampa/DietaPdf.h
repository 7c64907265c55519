#pragma once
// The printed diet on paper or in a PDF file: the same pages on any paged
// device, a PDF writer or a printer behind the print preview.
#include <QString>

class QPagedPaintDevice;

namespace alvora {

struct DietaDaStampare;

// A4 portrait with 18 mm margins, the page the diet is laid out for.
void ImpostaPaginaDieta(QPagedPaintDevice& device);

// Paints the diet on the device as its page is set; returns the pages painted,
// 0 when painting could not start.
int DisegnaDieta(const DietaDaStampare& dieta, QPagedPaintDevice& device);

// Writes the diet to a PDF file through a temporary file in the same folder,
// so that a failure leaves any earlier file as it was. On failure returns
// false and says why in `errore`.
bool ScriviDietaPdf(const DietaDaStampare& dieta, const QString& file, QString* errore = nullptr);

} // namespace alvora
