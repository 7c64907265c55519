/*
 * A modal progress dialog that the core drives through the Avanzamento calls, on the interface
 * thread. No event loop runs while the job works, so each redraw paints at once and then handles
 * pending events with user input left out: the window stays fresh, but clicks and keys do not
 * reach the program. Aggiorna limits these redraws to one every 40 ms, while Percentuale always
 * redraws.
 */
#include "gui/ui/FinestraAvanzamento.h"

#include "gui/ui/CFill.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace alvora {

FinestraAvanzamento::FinestraAvanzamento(const QString& titolo, const QStringList& righe, QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      testo_(new QLabel(righe.join('\n'))), barra_(new CFill)
{
    setObjectName("FinestraAvanzamento");
    setWindowTitle(titolo);
    setModal(true);
    testo_->setObjectName("Testo");
    testo_->setAlignment(Qt::AlignCenter);
    barra_->setMinimumWidth(320);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(20, 16, 20, 16);
    colonna->setSpacing(12);
    colonna->addWidget(testo_);
    colonna->addWidget(barra_);
    // The size is fixed from the content at build time, so a longer Passo text later does not
    // resize the window.
    setFixedSize(sizeHint());
    show();
    // The constructor shows the window and redraws it, so ultimo_ is already started before any
    // Aggiorna call.
    Ridisegna();
}

QString FinestraAvanzamento::testo() const
{
    return testo_->text();
}

void FinestraAvanzamento::Percentuale(int percento)
{
    barra_->setFloodPercent(percento);
    Ridisegna();
}

void FinestraAvanzamento::Passo(std::string_view testo)
{
    // Passo only changes the label. The new text shows at the next Ridisegna, from Percentuale or
    // from an Aggiorna that gets past the 40 ms limit.
    testo_->setText(QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())));
}

void FinestraAvanzamento::Aggiorna()
{
    // Often enough to look alive, seldom enough not to slow the job down.
    if (ultimo_.isValid() && ultimo_.elapsed() < 40)
        return;
    // With calls 10 ms apart, only about every fourth call gets here.
    Ridisegna();
}

void FinestraAvanzamento::Ridisegna()
{
    ultimo_.start();
    repaint();
    // Leaving out user input lets paint and timer events through while keys and clicks wait in the
    // queue.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace alvora
