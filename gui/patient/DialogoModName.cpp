#include "gui/patient/DialogoModName.h"

#include "core/app/Sessione.h"
#include "core/patient/PianoDietetico.h"
#include "gui/patient/CampoPaziente.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

    auto* ok = new QPushButton("OK");
    ok->setObjectName("OK");
    ok->setDefault(true);
    auto* annulla = new QPushButton("Annulla");
    annulla->setObjectName("Annulla");
    connect(ok, &QPushButton::clicked, this, &DialogoModName::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 16, 18, 12);
    l->addWidget(etichetta);
    l->addWidget(nome_);
    l->addSpacing(8);
    l->addLayout(pulsanti);
}

QString DialogoModName::Nome() const
{
    return QString::fromStdString(s_.stato.NomeStampa);
}

void DialogoModName::accept()
{
    rinominato_ = ModName(s_, nome_->text().toStdString());
    QDialog::accept();
}

} // namespace alvora
