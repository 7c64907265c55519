/*
 * A label that paints its own text with a horizontal gradient pen: the foreground colour at the
 * edges and kLuce in the middle. AnimazioneTitolo sends the current step through passoAvanzato,
 * and the step sets where the band is centred. The animation starts when the label is shown and
 * stops when it is hidden.
 */
#include "gui/ui/TitoloAnimato.h"

#include "gui/ui/AnimazioneTitolo.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace alvora {

namespace {

const QColor kLuce(0xe0, 0x20, 0x20);

} // namespace

TitoloAnimato::TitoloAnimato(QWidget* genitore) : QLabel(genitore), animazione_(new AnimazioneTitolo(this))
{
    // Each step from the clock is stored and a repaint is queued; the band moves only when
    // paintEvent runs.
    connect(animazione_, &AnimazioneTitolo::passoAvanzato, this, &TitoloAnimato::MostraPasso);
}

void TitoloAnimato::MostraPasso(int passo)
{
    passo_ = passo;
    update();
}

void TitoloAnimato::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    const QRect area = contentsRect();
    // The band runs across the text, not the whole label. The width is capped by the content area
    // and kept at least 1, so the gradient never has a zero length.
    const int larghezza = std::max(1, std::min(area.width(), fontMetrics().horizontalAdvance(text())));
    // The band is a sixth of the caption wide and its centre moves a sixth a step.
    const double sesto = larghezza / double(AnimazioneTitolo::Passi);
    // Step 0 centres the band half a step in from the left; each next step moves it one step
    // further.
    const double centro = area.left() + sesto * (passo_ + 0.5);
    // The gradient runs from one step before the centre to one step after it. Beyond these ends
    // the pad spread keeps the base colour, so only the band is lit.
    QLinearGradient luce(centro - sesto, 0, centro + sesto, 0);
    const QColor base = palette().color(foregroundRole());
    luce.setColorAt(0, base);
    luce.setColorAt(0.5, kLuce);
    luce.setColorAt(1, base);
    // Setting the gradient as the pen's brush colours the glyphs themselves.
    pittore.setPen(QPen(QBrush(luce), 1));
    pittore.setFont(font());
    pittore.drawText(area, static_cast<int>(alignment()), text());
}

void TitoloAnimato::showEvent(QShowEvent* evento)
{
    QLabel::showEvent(evento);
    animazione_->Avvia();
}

void TitoloAnimato::hideEvent(QHideEvent* evento)
{
    // The animation is stopped before the base handler runs, so no further steps arrive for a
    // hidden label.
    animazione_->Ferma();
    QLabel::hideEvent(evento);
}

} // namespace alvora
