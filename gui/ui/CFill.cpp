/*
 * Builds a sunken white frame that holds a green child frame as the bar, with a bold centred label
 * over it. setFloodPercent and resizeEvent both lead to Disponi, which sizes the bar to the stored
 * share of the inner width and stretches the label over the whole inner area.
 */
#include "gui/ui/CFill.h"

#include <QLabel>

namespace alvora {

CFill::CFill(QWidget* genitore)
    : QFrame(genitore), riempimento_(new QFrame(this)), etichetta_(new QLabel(this))
{
    setObjectName("CFill");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Qt::white);
    setPalette(sfondo);

    riempimento_->setObjectName("Riempimento");
    riempimento_->setAutoFillBackground(true);
    QPalette barra = riempimento_->palette();
    barra.setColor(QPalette::Window, QColor(0x6c, 0xb8, 0x6e));
    riempimento_->setPalette(barra);

    etichetta_->setObjectName("Percentuale");
    etichetta_->setAlignment(Qt::AlignCenter);
    QFont grassetto = etichetta_->font();
    grassetto.setBold(true);
    etichetta_->setFont(grassetto);
    // The label lies over the bar and must not hide it.
    etichetta_->setAttribute(Qt::WA_TranslucentBackground);
    // Running this once lays out the children, so a new box shows "0%" with the bar hidden.
    setFloodPercent(0);
}

void CFill::setFloodPercent(int percentuale)
{
    // Input is not clamped: 150 and -5 both store 0, so the label reads "0%" and the bar hides.
    percentuale_ = percentuale > 100 || percentuale < 0 ? 0 : percentuale;
    etichetta_->setText(QString("%1%").arg(percentuale_));
    Disponi();
}

int CFill::larghezzaRiempimento() const
{
    // Integer arithmetic truncates. For example, an inner width of 198 at 33% gives 6534 / 100 =
    // 65 pixels.
    return contentsRect().width() * percentuale_ / 100;
}

QString CFill::testo() const
{
    return etichetta_->text();
}

QSize CFill::sizeHint() const
{
    return {200, fontMetrics().height() + 10};
}

void CFill::resizeEvent(QResizeEvent* evento)
{
    QFrame::resizeEvent(evento);
    Disponi();
}

void CFill::Disponi()
{
    const QRect interno = contentsRect();
    riempimento_->setGeometry(interno.x(), interno.y(), larghezzaRiempimento(), interno.height());
    riempimento_->setVisible(percentuale_ > 0);
    etichetta_->setGeometry(interno);
    // Keeps the label stacked above the bar so the percentage stays readable over the fill.
    etichetta_->raise();
}

} // namespace alvora
