/*
 * Modal day picker: a combo box of the given labels, starting at the given index, with OK and
 * Cancel buttons. accept stores the combo's current index before closing and reject stores -1, so
 * after exec the caller reads indice() to learn the choice.
 */
#include "gui/output/VaiA.h"

#include "core/app/Sessione.h"
#include "gui/ui/Titolo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace alvora {

VaiA::VaiA(Sessione& sessione, const QStringList& giorni, int indice, QWidget* genitore)
    : QDialog(genitore), giorni_(new QComboBox)
{
    setObjectName("frmJump");
    setWindowTitle("VAI A");
    ApplicaTitolo(*this, sessione);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    giorni_->setObjectName("Giorni");
    giorni_->addItems(giorni);
    // The caller's starting index selects the entry shown when the dialog opens.
    giorni_->setCurrentIndex(indice);
    giorni_->setMaxVisibleItems(14);
    giorni_->setMinimumWidth(240);
    auto* etichetta = new QLabel("Giorno :");
    etichetta->setBuddy(giorni_);

    auto* ok = new QPushButton("&OK");
    ok->setObjectName("OK");
    ok->setDefault(true);
    auto* annulla = new QPushButton("Ann&ulla");
    annulla->setObjectName("Annulla");
    connect(ok, &QPushButton::clicked, this, &VaiA::accept);
    connect(annulla, &QPushButton::clicked, this, &VaiA::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(18, 16, 18, 12);
    colonna->addWidget(etichetta);
    colonna->addWidget(giorni_);
    colonna->addSpacing(8);
    colonna->addLayout(pulsanti);
    // The list starts with the focus, so the arrow keys change the day at once and Enter confirms
    // it.
    giorni_->setFocus();
}

void VaiA::accept()
{
    // The index is stored before the base accept, so indice() is already set when exec returns.
    // With an empty list, currentIndex is -1, so OK then also leaves -1.
    indice_ = giorni_->currentIndex();
    QDialog::accept();
}

void VaiA::reject()
{
    // This is reset even after an earlier OK, so Cancel always ends with no choice.
    indice_ = -1;
    QDialog::reject();
}

} // namespace alvora
