// The supplements from any other meal's editor: like the meals of the weekly
// plan, the day selection first when they already hold foods.
#include "gui/mealplan/AltriPastiEditor.h"

#include "core/app/Sessione.h"
#include "gui/mealplan/SelDay2.h"

namespace alvora {

namespace {

void ApriSopra(WinAlvora& principale, EditorAltroPasto editor, QWidget* genitore)
{
    auto* finestra = new AltriPastiEditor(principale, std::move(editor), genitore);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->open();
}

} // namespace

void AltriPastiEditor::ApriIntegratori()
{
    EditorAltroPasto editor = ApriAltroPasto(s_, Integratori);
    if (editor.primaVolta) {
        ApriSopra(principale_, std::move(editor), this);
        return;
    }
    auto* scelta = new SelDay2(s_, Integratori, this);
    scelta->setAttribute(Qt::WA_DeleteOnClose);
    connect(scelta, &QDialog::accepted, this, [this, scelta, editor]() mutable {
        CaricaGiornoNellEditor(s_, editor, scelta->giorno());
        ApriSopra(principale_, std::move(editor), this);
    });
    scelta->open();
}

} // namespace alvora
