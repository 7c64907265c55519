/*
 * Builds the modal start-up notice: a picture centred above an OK button that accepts the dialog,
 * with a fixed gap between them. Carica runs before the dialog is shown. It passes the screen's
 * logical dots per inch and the session's notices to VerificaCaratteriSchermo. Mostra then fits
 * the dialog to the screen's available area, maximises it and blocks in exec until OK or the close
 * button ends it.
 */
#include "gui/app/Avviso.h"

#include "core/app/Schermo.h"
#include "core/app/Sessione.h"
#include "gui/ui/Risorse.h"
#include "gui/ui/Titolo.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace alvora {

Avviso::Avviso(Sessione& sessione, QWidget* genitore) : QDialog(genitore), sessione_(sessione)
{
    InizializzaRisorse();
    setObjectName("Avviso");
    setWindowTitle("Informazioni preliminari");
    ApplicaTitolo(*this, sessione_);
    // No minimise or maximise box; maximised over the screen it cannot be moved.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* immagine = new QLabel(this);
    immagine->setObjectName("Immagine");
    immagine->setPixmap(QPixmap(":/risorse/avviso.png"));
    immagine->setAlignment(Qt::AlignCenter);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    ok->setMinimumWidth(110);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Picture and button stay centred whatever the size of the screen.
    auto* colonna = new QVBoxLayout(this);
    colonna->setSpacing(0);
    colonna->addStretch();
    colonna->addWidget(immagine, 0, Qt::AlignHCenter);
    colonna->addSpacing(DistanzaPulsante);
    colonna->addWidget(ok, 0, Qt::AlignHCenter);
    colonna->addStretch();
}

bool Avviso::Carica()
{
    const QScreen* schermo = screen();
    // With no screen there is nothing to measure, so the check is passed and start-up goes on.
    if (!schermo)
        return true;
    return VerificaCaratteriSchermo(schermo->logicalDotsPerInchX(), schermo->logicalDotsPerInchY(),
                                    sessione_.avvisi);
}

void Avviso::Mostra()
{
    // The geometry is taken from the screen's available area, so it leaves out taskbars; without a
    // screen only the maximised state is requested.
    if (const QScreen* schermo = screen())
        setGeometry(schermo->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    exec();
}

} // namespace alvora
