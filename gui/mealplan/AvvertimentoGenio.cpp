/*
 * Drives the Genio reminder from one QTimer. Avvia beeps, shows the line and highlights the
 * button, then each Scatto tick toggles both. Ferma stops the timer, resets the count and hides
 * everything. Both widgets are held by QPointer and checked before each use, so a deleted widget
 * is simply skipped.
 */
#include "gui/mealplan/AvvertimentoGenio.h"

#include <QApplication>
#include <QWidget>

namespace alvora {

AvvertimentoGenio::AvvertimentoGenio(QWidget* riga, QWidget* pulsante, QObject* genitore)
    : QObject(genitore), riga_(riga), pulsante_(pulsante)
{
    connect(&timer_, &QTimer::timeout, this, &AvvertimentoGenio::Scatto);
    if (riga_)
        riga_->hide();
}

void AvvertimentoGenio::Avvia()
{
    QApplication::beep();
    lampeggi_ = 0;
    if (riga_)
        riga_->show();
    Evidenzia(true);
    timer_.start(kIntervalloLampeggio);
}

void AvvertimentoGenio::Ferma()
{
    timer_.stop();
    lampeggi_ = 0;
    if (riga_)
        riga_->hide();
    Evidenzia(false);
}

void AvvertimentoGenio::Scatto()
{
    if (lampeggi_ >= kLampeggi) {
        // The still pause is over.
        Ferma();
        return;
    }
    ++lampeggi_;
    // Odd ticks switch the line off and even ticks switch it on. Tick 15 is forced on, so the line
    // stays lit through the kPausaFinale pause, and the next tick calls Ferma.
    const bool acceso = lampeggi_ % 2 == 0 || lampeggi_ == kLampeggi;
    if (riga_)
        riga_->setVisible(acceso);
    Evidenzia(acceso);
    if (lampeggi_ == kLampeggi)
        timer_.start(kPausaFinale);
}

void AvvertimentoGenio::Evidenzia(bool acceso)
{
    if (!pulsante_)
        return;
    pulsante_->setStyleSheet(acceso ? "background-color: #ffd75e; border: 1px solid #b8860b; border-radius: 3px;" : "");
}

} // namespace alvora
