/*
 * Edits the patient's name in an upper-casing field prefilled with the current name. Confirming
 * hands the typed text to ModName with the session and keeps its result. The caller then reads
 * Rinominato() and Nome() once the dialog has closed.
 */
#include "gui/patient/DialogoModName.h"

#include "core/app/Sessione.h"
#include "core/patient/PianoDietetico.h"
#include "gui/patient/CampoPaziente.h"
#include "gui/ui/PulsantiDialogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace alvora {

DialogoModName::DialogoModName(Sessione& sessione, const QString& nomeAttuale, QWidget* genitore)
    : QDialog(genitore), s_(sessione), nome_(new CampoPaziente(RegolaCampo::Maiuscole, sessione.avvisi))
{
    setObjectName("ModName");
    setWindowTitle("Modifica Nome del Paziente");
    nome_->setObjectName("NomePaziente");
    nome_->setMaxLength(50);
    nome_->setText(nomeAttuale);
    nome_->setMinimumWidth(360);
    auto* etichetta = new QLabel("Nome del paziente");
    etichetta->setBuddy(nome_);

    auto* pulsanti = PulsantiDialogo(this);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 16, 18, 12);
    l->addWidget(etichetta);
    l->addWidget(nome_);
    l->addSpacing(8);
    l->addLayout(pulsanti);
}

QString DialogoModName::Nome() const
{
    // Read from the session's state rather than from the field, so it gives the name the core kept
    // after ModName.
    return QString::fromStdString(s_.stato.NomeStampa);
}

void DialogoModName::accept()
{
    rinominato_ = ModName(s_, nome_->text().toStdString());
    QDialog::accept();
}

} // namespace alvora
