/*
 * Asks a yes-or-no question in a non-modal dialog and writes the answer to the session as soon as
 * a radio button is clicked, not when OK is pressed. Apri fills the question from the module and
 * the current answer from Auspicabili, then centres and shows the dialog. OK only closes it.
 */
#include "gui/patient/Auspic.h"

#include "core/app/Sessione.h"
#include "core/patient/CampiPianoDietetico.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace alvora {

Auspic::Auspic(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione), domanda_(new QLabel), si_(new QRadioButton("Si")), no_(new QRadioButton("No"))
{
    setObjectName("Auspic");
    setWindowTitle("Tipo di Attività");
    setModal(false);
    domanda_->setObjectName("Domanda");
    si_->setObjectName("Si");
    no_->setObjectName("No");

    auto* ok = new QPushButton("OK");
    ok->setObjectName("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // A click on either button stores whether "Si" is checked through ScegliAuspicabili. The
    // setChecked call in Apri emits no clicked signal, so opening the dialog changes nothing.
    for (QRadioButton* scelta : {si_, no_})
        connect(scelta, &QRadioButton::clicked, this,
                [this] { ScegliAuspicabili(s_.modulo, s_.stato, si_->isChecked()); });

    auto* risposte = new QHBoxLayout;
    risposte->addStretch(1);
    risposte->addWidget(si_);
    risposte->addSpacing(24);
    risposte->addWidget(no_);
    risposte->addStretch(1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 16, 18, 12);
    l->setSpacing(14);
    l->addWidget(domanda_);
    l->addLayout(risposte);
    l->addLayout(pulsanti);
}

void Auspic::Apri()
{
    domanda_->setText(QString::fromUtf8(DomandaAuspicabili(s_.modulo)));
    (s_.stato.Auspicabili ? si_ : no_)->setChecked(true);
    adjustSize();
    // The dialog is centred on the parent's screen when there is a parent, otherwise on its own.
    // With no screen it keeps its position.
    if (const QScreen* schermo = parentWidget() ? parentWidget()->screen() : screen()) {
        QRect posto(QPoint(), sizeHint());
        // A 300x120 dialog on an available area of 1920x1040 at the origin has its centre moved to
        // (959, 519), so its top-left lands at (810, 460).
        posto.moveCenter(schermo->availableGeometry().center());
        move(posto.topLeft());
    }
    show();
    // A dialog that is already up is brought to the front and given the focus.
    raise();
    activateWindow();
}

} // namespace alvora
