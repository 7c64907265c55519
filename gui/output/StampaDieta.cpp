/*
 * Shows the printable diet in a print preview, from which it can also be saved as a PDF.
 * StampaDieta gathers the diet once under a wait cursor, sets up a high-resolution printer and
 * runs AnteprimaDieta modally. The preview redraws its pages through DisegnaDieta whenever Qt asks
 * for them. "Salva PDF…" writes the same data with ScriviDietaPdf. The dialog holds references to
 * the session, the diet and the printer, which all belong to the calling StampaDieta and outlive
 * the modal exec.
 */
#include "gui/output/StampaDieta.h"

#include "core/app/Sessione.h"
#include "core/output/DietaDaStampare.h"
#include "core/output/Visualizzazione.h"
#include <QCursor> // CursoreAttesa.h uses it without including it
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/SalvaPdf.h"
#include "gui/ui/Titolo.h"
#include "stampa/DietaPdf.h"

#include <QAction>
#include <QKeySequence>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace alvora {

namespace {

constexpr const char* kTitolo = "Stampa Dieta";

// The file name comes from the diet's name, or from the patient's name and surname when the diet
// has no name.
QString NomeFile(const DietaDaStampare& dieta)
{
    return NomeFilePdf(QString::fromStdString(!dieta.nomeDieta.empty() ? dieta.nomeDieta : dieta.paziente.nomeCognome),
                       QStringLiteral("dieta"));
}

class AnteprimaDieta : public QPrintPreviewDialog {
public:
    AnteprimaDieta(Sessione& s, const DietaDaStampare& dieta, QPrinter& stampante, QWidget* genitore)
        : QPrintPreviewDialog(&stampante, genitore), s_(s), dieta_(dieta)
    {
        setObjectName("StampaDieta");
        setWindowTitle(kTitolo);
        ApplicaTitolo(*this, s_);
        // paintRequested fires for every preview refresh and for real printing. Each time, the
        // pages are drawn again from dieta_ onto the printer that Qt passes in.
        connect(this, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* p) { DisegnaDieta(dieta_, *p); });
        auto* salva = new QAction("Salva PDF…", this);
        salva->setObjectName("SalvaPdf");
        salva->setToolTip("Salva la dieta in un file PDF");
        salva->setShortcut(QKeySequence::Save);
        connect(salva, &QAction::triggered, this, &AnteprimaDieta::ChiediFile);
        // The action joins the preview's toolbar only when one is found. addAction below also
        // binds the Save shortcut to the dialog itself, so the shortcut works without the toolbar.
        if (auto* barra = findChild<QToolBar*>()) {
            barra->addSeparator();
            barra->addAction(salva);
        }
        addAction(salva);
        resize(900, 1000);
    }

private:
    void ChiediFile()
    {
        // The writer callback returns whatever ScriviDietaPdf returns and passes errore through to
        // it.
        SalvaPdf(this, s_, NomeFile(dieta_), kTitolo,
                 [this](const QString& file, QString* errore) { return ScriviDietaPdf(dieta_, file, errore); });
    }

    Sessione& s_;
    const DietaDaStampare& dieta_;
};

} // namespace

void StampaDieta(Sessione& sessione, QWidget* genitore, bool visualWeight)
{
    // The lambda limits the wait cursor to gathering the data, so the cursor is restored before
    // the preview opens.
    const DietaDaStampare dieta = [&] {
        CursoreAttesa attesa;
        return RaccogliDietaDaStampare(sessione, visualWeight);
    }();
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName("Piano dietetico");
    ImpostaPaginaDieta(stampante);
    // anteprima keeps references to the locals sessione, dieta and stampante, so it must not
    // outlive this call.
    AnteprimaDieta anteprima(sessione, dieta, stampante, genitore);
    anteprima.exec();
}

void StampaDieta(Sessione& sessione, QWidget* genitore)
{
    // Uses whichever weight VisualWeightPreferito reports for the session.
    StampaDieta(sessione, genitore, VisualWeightPreferito(sessione));
}

} // namespace alvora
