/*
 * Shows one result in a fixed-size modal dialog made of four labels over a centred "Ok" button.
 * The constructor only lays out and styles the labels. Imposta fills them from a RisultatoFocus,
 * colours the caption and hides the note when it is empty. showEvent centres the dialog each time
 * it appears.
 */
#include "gui/output/RisFocus.h"

#include "core/output/Focus.h"
#include "gui/ui/Centra.h"
#include "gui/ui/Titolo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace alvora {

namespace {

// Builds a style-sheet rule from an RGB triple; for example {0, 128, 0} gives "color: rgb(0, 128,
// 0)".
QString Colore(const ColoreRgb& c)
{
    return QString("color: rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}

} // namespace

RisFocus::RisFocus(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), titolo_(new QLabel), valore_(new QLabel), riferimento_(new QLabel), nota_(new QLabel)
{
    setObjectName("RisFocus");
    setWindowTitle("FOCUS");
    ApplicaTitolo(*this, sessione);
    // Clears the context-help flag, so the title bar has no "?" button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    titolo_->setObjectName("Titolo");
    titolo_->setAlignment(Qt::AlignCenter);
    QFont grande = titolo_->font();
    grande.setBold(true);
    // The caption is 1.4 times the label's default size, so a 10 pt font becomes 14 pt.
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    titolo_->setFont(grande);
    valore_->setObjectName("Valore");
    riferimento_->setObjectName("Riferimento");
    riferimento_->setStyleSheet("color: rgb(255, 0, 0)");
    nota_->setObjectName("Nota");
    nota_->setWordWrap(true);
    nota_->setMinimumWidth(380);
    nota_->hide();
    // Plain text shows a value containing "<" or "&" literally. The caption is not in this list,
    // so it keeps Qt's automatic format detection.
    for (QLabel* l : {valore_, riferimento_, nota_})
        l->setTextFormat(Qt::PlainText);

    auto* ok = new QPushButton("Ok");
    ok->setObjectName("Ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* piede = new QHBoxLayout;
    piede->addStretch();
    piede->addWidget(ok);
    piede->addStretch();

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(titolo_);
    colonna->addSpacing(10);
    colonna->addWidget(valore_);
    colonna->addWidget(riferimento_);
    colonna->addWidget(nota_);
    colonna->addSpacing(10);
    colonna->addLayout(piede);
    // SetFixedSize makes the dialog follow its layout's size hint. It resizes when Imposta changes
    // the texts or shows or hides the note, and the user cannot resize it.
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

void RisFocus::Imposta(const RisultatoFocus& r)
{
    titolo_->setText(QString::fromStdString(r.titolo));
    titolo_->setStyleSheet(Colore(r.colore));
    valore_->setText(QString::fromStdString(r.valore));
    riferimento_->setText(QString::fromStdString(r.riferimento));
    nota_->setText(QString::fromStdString(r.nota));
    // An empty note is hidden and takes no room, so the fixed-size dialog shrinks around the other
    // labels.
    nota_->setVisible(!r.nota.empty());
}

void RisFocus::showEvent(QShowEvent* evento)
{
    // Centring comes after the base handler, on every showing.
    QDialog::showEvent(evento);
    CentraSulloSchermo(*this);
}

} // namespace alvora
