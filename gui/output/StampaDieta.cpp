#include "gui/output/StampaDieta.h"

#include "core/app/Sessione.h"
#include "core/output/DietaDaStampare.h"
#include "core/output/Visualizzazione.h"
#include "core/ui/Avvisi.h"
#include <QCursor> // CursoreAttesa.h uses it without including it
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/Titolo.h"
#include "stampa/DietaPdf.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace alvora {

namespace {

constexpr const char* kTitolo = "Stampa Dieta";

QString NomeFile(const DietaDaStampare& dieta)
{
    QString nome = QString::fromStdString(!dieta.nomeDieta.empty() ? dieta.nomeDieta : dieta.paziente.nomeCognome)
                       .simplified()
                       .replace(u' ', u'_');
    for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
        nome.remove(c);
    return (nome.isEmpty() ? QStringLiteral("dieta") : nome) + ".pdf";
}

class AnteprimaDieta : public QPrintPreviewDialog {
public:
    AnteprimaDieta(Sessione& s, const DietaDaStampare& dieta, QPrinter& stampante, QWidget* genitore)
        : QPrintPreviewDialog(&stampante, genitore), s_(s), dieta_(dieta)
    {
        setObjectName("StampaDieta");
        setWindowTitle(kTitolo);
        ApplicaTitolo(*this, s_);
        connect(this, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* p) { DisegnaDieta(dieta_, *p); });
        auto* salva = new QAction("Salva PDF…", this);
        salva->setObjectName("SalvaPdf");
        salva->setToolTip("Salva la dieta in un file PDF");
        salva->setShortcut(QKeySequence::Save);
        connect(salva, &QAction::triggered, this, &AnteprimaDieta::ChiediFile);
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
        const QString file = QFileDialog::getSaveFileName(
            this, "Salva PDF", QDir(QString::fromStdString(s_.stato.DirectorySalvataggio)).filePath(NomeFile(dieta_)),
            "Documenti PDF (*.pdf)", nullptr, QFileDialog::DontUseNativeDialog);
        if (file.isEmpty())
            return;
        QString errore;
        bool scritto = false;
        {
            CursoreAttesa attesa;
            scritto = ScriviDietaPdf(dieta_, file, &errore);
        }
        if (!scritto)
            s_.avvisi.Mostra("Impossibile salvare il file PDF:\n" + errore.toStdString(), kTitolo, Icona::Errore,
                             Pulsanti::Ok);
    }

    Sessione& s_;
    const DietaDaStampare& dieta_;
};

} // namespace

void StampaDieta(Sessione& sessione, QWidget* genitore, bool visualWeight)
{
    const DietaDaStampare dieta = [&] {
        CursoreAttesa attesa;
        return RaccogliDietaDaStampare(sessione, visualWeight);
    }();
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName("Piano dietetico");
    ImpostaPaginaDieta(stampante);
    AnteprimaDieta anteprima(sessione, dieta, stampante, genitore);
    anteprima.exec();
}

void StampaDieta(Sessione& sessione, QWidget* genitore)
{
    StampaDieta(sessione, genitore, VisualWeightPreferito(sessione));
}

} // namespace alvora
