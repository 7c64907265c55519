// The other meals from the weekly plan: the day selection when the meal
// already holds foods, then the editor, then the grid again.
#include "gui/mealplan/PianoAlimentare.h"

#include "core/app/Sessione.h"
#include "core/mealplan/AltriPasti.h"
#include "gui/app/WinAlvora.h"
#include "gui/mealplan/AltriPastiEditor.h"
#include "gui/mealplan/SelDay2.h"

namespace alvora {

void PianoAlimentare::MostraAltroPasto(int pasto)
{
    if (!PrimaDelComando())
        return;
    EditorAltroPasto editor = ApriAltroPasto(s_, pasto);
    if (editor.primaVolta) {
        ApriEditor(std::move(editor));
        return;
    }
    auto* scelta = new SelDay2(s_, pasto, &principale_);
    scelta->setAttribute(Qt::WA_DeleteOnClose);
    connect(scelta, &QDialog::finished, this, [this, scelta, editor](int esito) mutable {
        if (esito != QDialog::Accepted) {
            DopoAltroPasto();
            return;
        }
        CaricaGiornoNellEditor(s_, editor, scelta->giorno());
        ApriEditor(std::move(editor));
    });
    scelta->open();
}

void PianoAlimentare::ApriEditor(EditorAltroPasto editor)
{
    // Over the main window: the grid may not be shown yet (a new diet's breakfast).
    auto* finestra = new AltriPastiEditor(principale_, std::move(editor), &principale_);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    connect(finestra, &QDialog::finished, this, &PianoAlimentare::DopoAltroPasto);
    finestra->open();
}

void PianoAlimentare::DopoAltroPasto()
{
    MostraGriglia();
    // A new diet gets its week pattern by itself; otherwise changed meals
    // bring up the reminder.
    if (s_.stato.ModoAutomatico)
        AvvioAutomatico(true);
    else if (s_.stato.ApportiCambiati)
        Avvertimento();
}

} // namespace alvora
