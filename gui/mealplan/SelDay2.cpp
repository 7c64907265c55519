/*
 * Shows, for the meal fixed at construction, the foods planned on each weekday: a tab bar picks
 * the day and a read-only two-column table lists each food with its quantity. The constructor
 * builds the layout, connects the tab bar's currentChanged to Riempi and then fills day 0 itself.
 * Both the user and MostraGiorno change the day only through the tab bar, which refills the table
 * through that connection. giorno reads the day back from the same tab bar, and the caller learns
 * the outcome from exec, since Modifica accepts and Annulla rejects.
 */
#include "gui/mealplan/SelDay2.h"

#include "core/app/Sessione.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/PastoDelGiorno.h"
#include "gui/ui/Titolo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace alvora {

SelDay2::SelDay2(Sessione& sessione, int pasto, QWidget* genitore)
    : QDialog(genitore), s_(sessione), pasto_(pasto), schede_(new QTabBar), elenco_(new QTableWidget(0, 2))
{
    setObjectName("SelDay2");
    setWindowTitle("Seleziona il pasto da visualizzare");
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* titolo = new QLabel(TitoloAltroPasto(pasto));
    titolo->setObjectName("Titolo");
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet("font-weight: bold; font-size: 12pt");

    schede_->setObjectName("Giorni");
    schede_->setExpanding(true);
    // Tab i is the i-th entry of kNomiGiorni, so the current tab index is the day number that
    // Riempi receives and giorno returns.
    for (const char* giorno : kNomiGiorni)
        schede_->addTab(QString::fromUtf8(giorno));

    elenco_->setObjectName("Elenco");
    elenco_->setHorizontalHeaderLabels({"Alimento", "Quantità"});
    elenco_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elenco_->setSelectionBehavior(QAbstractItemView::SelectRows);
    elenco_->verticalHeader()->setVisible(false);
    elenco_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    elenco_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    elenco_->setMinimumSize(520, 250);

    auto* modifica = new QPushButton("Modifica");
    modifica->setObjectName("Modifica");
    // As default button, Modifica takes Enter from anywhere in the dialog, so Enter accepts with
    // the day on show.
    modifica->setDefault(true);
    auto* annulla = new QPushButton("Annulla");
    annulla->setObjectName("Annulla");
    connect(modifica, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(modifica);
    pulsanti->addWidget(annulla);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(titolo);
    colonna->addWidget(schede_);
    colonna->addWidget(elenco_, 1);
    colonna->addLayout(pulsanti);

    connect(schede_, &QTabBar::currentChanged, this, &SelDay2::Riempi);
    // The first addTab made tab 0 current before this connection existed, so no currentChanged
    // will arrive for day 0 and the table is filled here by hand.
    Riempi(0);
}

int SelDay2::giorno() const
{
    return schede_->currentIndex();
}

void SelDay2::MostraGiorno(int giorno)
{
    // Only the tab bar is changed, and its currentChanged refills the table; an index that is
    // already current emits nothing, and the table already shows that day.
    schede_->setCurrentIndex(giorno);
}

void SelDay2::Riempi(int giorno)
{
    const auto alimenti = PastoDelGiorno(s_, giorno, pasto_);
    // Setting the row count first drops rows left over from a longer day and adds rows for a
    // longer one; setItem then replaces each cell, and the table deletes the item it held before.
    elenco_->setRowCount(static_cast<int>(alimenti.size()));
    for (int r = 0; r < static_cast<int>(alimenti.size()); ++r) {
        const AlimentoDelGiorno& a = alimenti[static_cast<size_t>(r)];
        // A food without a description shows its code, for example "" with code "A12" shows "A12";
        // the tooltip always carries the code.
        const QString descrizione = a.descrizione.empty() ? QString::fromStdString(a.codice)
                                                          : QString::fromStdString(a.descrizione);
        auto* voce = new QTableWidgetItem(descrizione);
        voce->setToolTip(QString::fromStdString(a.codice));
        elenco_->setItem(r, 0, voce);
        elenco_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(a.quantita)));
    }
}

} // namespace alvora
