/*
 * A QLabel that paints its own text, cut on the right with an ellipsis to fit the width of its
 * contents. It shows the full text as a tooltip only while something is cut. The tooltip is worked
 * out again on ImpostaTesto and on every resize, the two moments the visible part can change.
 */
#include "gui/ui/EtichettaElisa.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace alvora {

EtichettaElisa::EtichettaElisa(QWidget* genitore) : QLabel(genitore)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // With an Ignored horizontal policy, layouts may squeeze the label below the width of its text
    // instead of widening the window.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

void EtichettaElisa::ImpostaTesto(const QString& testo)
{
    setText(testo);
    AggiornaSuggerimento();
}

QString EtichettaElisa::testoVisibile() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize EtichettaElisa::minimumSizeHint() const
{
    // As narrow as a few letters: the rest goes into the "…".
    const QSize intera = QLabel::minimumSizeHint();
    // The width is capped at six average characters, and is smaller when the whole text is shorter
    // than that.
    return {qMin(intera.width(), fontMetrics().averageCharWidth() * 6), intera.height()};
}

void EtichettaElisa::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    drawFrame(&pittore);
    QStyleOption opzione;
    opzione.initFrom(this);
    // This paints the elided string in place of QLabel's own painting, so text() keeps the full
    // text while the screen shows the cut one.
    style()->drawItemText(&pittore, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          opzione.palette, isEnabled(), testoVisibile(), foregroundRole());
}

void EtichettaElisa::resizeEvent(QResizeEvent* evento)
{
    QLabel::resizeEvent(evento);
    AggiornaSuggerimento();
}

void EtichettaElisa::AggiornaSuggerimento()
{
    // When everything fits, the tooltip is set to an empty string, so no tooltip pops up.
    setToolTip(testoVisibile() == text() ? QString() : text());
}

} // namespace alvora
