/*
 * Builds the right-aligned row with a default confirm button and an "Annulla" button, wired to the
 * dialog's accept and reject.
 */
#include "gui/ui/PulsantiDialogo.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace alvora {

QHBoxLayout* PulsantiDialogo(QDialog* dialogo, const QString& conferma)
{
    auto* ok = new QPushButton(conferma);
    ok->setObjectName(conferma);
    // As the default button, the confirm button also fires when Enter is pressed in the dialog.
    ok->setDefault(true);
    auto* annulla = new QPushButton("Annulla");
    annulla->setObjectName("Annulla");
    // accept() and reject() are virtual: a dialog's own overrides still run.
    QObject::connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
    QObject::connect(annulla, &QPushButton::clicked, dialogo, &QDialog::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    // The layout has no parent. Once the caller adds it to the dialog's layout, the buttons become
    // children of the dialog.
    return pulsanti;
}

} // namespace alvora
