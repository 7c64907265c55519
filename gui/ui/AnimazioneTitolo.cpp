/*
 * Runs a repeating step counter on a QTimer: Avvia and Ferma start and stop the timer, and each
 * tick advances and announces the step.
 */
#include "gui/ui/AnimazioneTitolo.h"

namespace alvora {

AnimazioneTitolo::AnimazioneTitolo(QObject* genitore) : QObject(genitore)
{
    setObjectName("AnimazioneTitolo");
    orologio_.setInterval(IntervalloMs);
    connect(&orologio_, &QTimer::timeout, this, &AnimazioneTitolo::Avanza);
}

void AnimazioneTitolo::Avvia()
{
    orologio_.start();
}

void AnimazioneTitolo::Ferma()
{
    orologio_.stop();
}

void AnimazioneTitolo::Avanza()
{
    // With Passi at 6, step 5 wraps to 0. Ferma keeps the step, so Avvia resumes from where it
    // stopped.
    passo_ = (passo_ + 1) % Passi;
    emit passoAvanzato(passo_);
}

} // namespace alvora
