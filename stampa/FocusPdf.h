#pragma once
// The FOCUS summary on paper: A4 portrait, the patient and the elaborated days
// on top, one table per group of nutrients, the legend of the colours and the
// notes. The rows are the core's summary as it stands: nothing is computed here.
#include <QString>

class QPagedPaintDevice;

namespace alvora {

struct RiepilogoFocus;

// Sets the page and paints the summary; returns the pages painted, 0 when
// painting could not start.
int DisegnaRiepilogoFocus(const RiepilogoFocus& riepilogo, QPagedPaintDevice& device);

// The same in a PDF file, written whole or not at all.
bool ScriviRiepilogoFocusPdf(const RiepilogoFocus& riepilogo, const QString& file, QString* errore = nullptr);

} // namespace alvora
