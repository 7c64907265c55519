// The foods the meal offers, beside the rows of the other-meals editor: by
// description or by code, with a quick start from the first letters typed.
#include "gui/mealplan/AltriPastiEditor.h"

#include "core/app/Sessione.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace alvora {

namespace {

// Enter in the list puts the food into the current row, as a double click does.
class InvioElenco : public QObject {
public:
    InvioElenco(QTreeWidget* elenco, std::function<void()> azione) : QObject(elenco), azione_(std::move(azione))
    {
        elenco->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                azione_();
                return true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<void()> azione_;
};

// A tree view asks its rows' height without telling the column's width, so
// wrapped text would keep one line: the delegate gives the width itself.
class ACapo : public QStyledItemDelegate {
public:
    explicit ACapo(QTreeWidget* elenco) : QStyledItemDelegate(elenco), elenco_(elenco)
    {
        elenco->setItemDelegate(this);
        elenco->setWordWrap(true);
        // The heights follow the width of the columns.
        connect(elenco->header(), &QHeaderView::sectionResized, elenco, [elenco] { elenco->doItemsLayout(); });
    }

    QSize sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override
    {
        QStyleOptionViewItem larga = opzione;
        larga.rect = QRect(0, 0, elenco_->header()->sectionSize(indice.column()), 1);
        return QStyledItemDelegate::sizeHint(larga, indice);
    }

private:
    QTreeWidget* elenco_;
};

} // namespace

QWidget* AltriPastiEditor::CreaElenco()
{
    auto* riquadro = new QGroupBox("Elenco alimenti");
    riquadro->setObjectName("PannelloElenco");
    inizio_ = new QLineEdit;
    inizio_->setObjectName("InizioElenco");
    auto* cerca = new QHBoxLayout;
    cerca->addWidget(new QLabel("Inizio elenco da::"));
    cerca->addWidget(inizio_, 1);

    perCategoria_ = new QRadioButton("Ordina per categoria");
    perCategoria_->setObjectName("OrdinaPerCategoria");
    auto* perDescrizione = new QRadioButton("Ordina per descrizione");
    perDescrizione->setObjectName("OrdinaPerDescrizione");
    perDescrizione->setChecked(true);
    auto* ordine = new QHBoxLayout;
    ordine->addWidget(perCategoria_);
    ordine->addWidget(perDescrizione);
    ordine->addStretch(1);

    elenco_ = new QTreeWidget;
    elenco_->setObjectName("ElencoAlimenti");
    elenco_->setHeaderLabels({"Codice Alimento", "Descrizione Alimento"});
    elenco_->setRootIsDecorated(false);
    // A long name goes on a second line rather than being cut.
    new ACapo(elenco_);
    elenco_->setAllColumnsShowFocus(true);
    elenco_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    elenco_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    elenco_->setMinimumWidth(300);
    elenco_->setToolTip("Doppio clic o Invio: l'alimento va nella riga corrente");

    auto* colonna = new QVBoxLayout(riquadro);
    colonna->addLayout(cerca);
    colonna->addLayout(ordine);
    colonna->addWidget(elenco_, 1);

    connect(inizio_, &QLineEdit::textChanged, this, &AltriPastiEditor::CercaInElenco);
    connect(perCategoria_, &QRadioButton::toggled, this, [this] {
        RiempiElenco();
        CercaInElenco(inizio_->text());
    });
    connect(elenco_, &QTreeWidget::itemDoubleClicked, this, &AltriPastiEditor::ScegliDaElenco);
    new InvioElenco(elenco_, [this] { ScegliDaElenco(); });
    RiempiElenco();
    return riquadro;
}

void AltriPastiEditor::RiempiElenco()
{
    auto alimenti = AlimentiDelPasto(s_, e_.pasto);
    // The core gives them by description; by category is by code.
    if (perCategoria_->isChecked())
        std::stable_sort(alimenti.begin(), alimenti.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    elenco_->clear();
    for (const auto& [codice, descrizione] : alimenti) {
        auto* voce = new QTreeWidgetItem(elenco_, {QString::fromStdString(codice), QString::fromStdString(descrizione)});
        voce->setToolTip(1, voce->text(1));
    }
}

void AltriPastiEditor::CercaInElenco(const QString& inizio)
{
    const QString testo = inizio.trimmed();
    if (testo.isEmpty())
        return;
    const int colonna = perCategoria_->isChecked() ? 0 : 1;
    for (int i = 0; i < elenco_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = elenco_->topLevelItem(i);
        if (voce->text(colonna).startsWith(testo, Qt::CaseInsensitive)) {
            elenco_->setCurrentItem(voce);
            elenco_->scrollToItem(voce, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void AltriPastiEditor::ScegliDaElenco()
{
    QTreeWidgetItem* voce = elenco_->currentItem();
    if (!voce)
        return;
    if (InserisciNellaRiga(riga_, voce->text(0))) {
        quantita(riga_)->setFocus(Qt::OtherFocusReason);
        quantita(riga_)->selectAll();
    }
}

} // namespace alvora
