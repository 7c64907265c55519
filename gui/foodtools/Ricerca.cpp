/*
 * Picks a food, a category or one of the two free entries for one cell of the weekly grid. The
 * constructor fills the category list with the free entries first and then the categories allowed
 * at the cell's position. Moving the current category refills the food list. A double click or
 * Enter in either list sends that row's stored value to Scegli. Scegli places it through
 * ScegliInRicerca and, when that succeeds, records the cell's new text and accepts the dialog.
 */
#include "gui/foodtools/Ricerca.h"

#include "core/app/Sessione.h"
#include "core/foodtools/Ricerca.h"
#include "core/mealplan/Griglia.h"
#include "gui/ui/Titolo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace alvora {

namespace {

// The two entries that are no category: any food, no food.
constexpr const char* kLibere[] = {"-SI-", "-NO-"};

// Builds a two-column list named for lookup: the description column takes the spare width and the
// code column only what its text needs.
QTreeWidget* Elenco(const char* nome)
{
    auto* elenco = new QTreeWidget;
    elenco->setObjectName(nome);
    elenco->setColumnCount(2);
    elenco->setHeaderLabels({"Descrizione", "Codice"});
    elenco->setRootIsDecorated(false);
    elenco->setUniformRowHeights(true);
    elenco->setAllColumnsShowFocus(true);
    elenco->header()->setStretchLastSection(false);
    elenco->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    elenco->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    elenco->setMinimumWidth(320);
    return elenco;
}

// The entry shows a description and a code; a pick passes `scelta`.
void Aggiungi(QTreeWidget* elenco, const QString& descrizione, const QString& codice, const QString& scelta)
{
    // The row is appended to the list, which owns it. The value a pick passes is stored apart from
    // the shown code, so the free entries can pass their own text while their code column stays
    // empty.
    auto* voce = new QTreeWidgetItem(elenco, {descrizione, codice});
    voce->setData(0, Qt::UserRole, scelta);
}

// Wraps a list in a titled group box whose layout owns the list.
QWidget* Riquadro(const char* titolo, QTreeWidget* elenco)
{
    auto* riquadro = new QGroupBox(titolo);
    auto* l = new QVBoxLayout(riquadro);
    l->addWidget(elenco);
    return riquadro;
}

} // namespace

Ricerca::Ricerca(Sessione& sessione, GrigliaSettimanale& griglia, int indice, QWidget* genitore)
    : QDialog(genitore), s_(sessione), g_(griglia), indice_(indice), categorie_(Elenco("Categorie")),
      alimenti_(Elenco("Alimenti"))
{
    setObjectName("Ricerca");
    setWindowTitle(QString::fromStdString(CaptionRicerca(indice)));
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Computed once here for the categories; CategoriaScelta computes it again from indice_ for
    // the foods.
    const int posizione = PosizioneCella(indice);
    // The free entries must come first, at rows 0 and 1: the start-up selection below counts on
    // the first real category being row 2.
    for (const char* libera : kLibere)
        Aggiungi(categorie_, libera, {}, libera);
    for (const auto& [codice, descrizione] : CategorieRicerca(s_, posizione))
        Aggiungi(categorie_, QString::fromStdString(descrizione), QString::fromStdString(codice),
                 QString::fromStdString(codice));

    // The cell the search is for, also where no window manager shows the caption.
    auto* cella = new QLabel(QString::fromStdString(CaptionRicerca(indice)));
    cella->setObjectName("Cella");
    cella->setAlignment(Qt::AlignCenter);
    cella->setStyleSheet("font-weight: bold; font-size: 12pt; color: #000080");

    auto* elenchi = new QHBoxLayout;
    elenchi->addWidget(Riquadro("Categorie alimenti", categorie_), 1);
    elenchi->addWidget(Riquadro("Elenco Alimenti", alimenti_), 1);

    auto* suggerimento = new QLabel("Doppio clic (o Invio) su una categoria o su un alimento per "
                                    "inserirlo nella casella.");
    suggerimento->setObjectName("Suggerimento");
    auto* annulla = new QPushButton("Annulla");
    annulla->setObjectName("Annulla");
    annulla->setAutoDefault(false);
    // The text is cleared before rejecting, so a caller reading AlimSel after a cancel gets an
    // empty string.
    connect(annulla, &QPushButton::clicked, this, [this] {
        alimSel_.clear();
        reject();
    });
    auto* piede = new QHBoxLayout;
    piede->addWidget(suggerimento, 1);
    piede->addWidget(annulla);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(cella);
    colonna->addLayout(elenchi, 1);
    colonna->addLayout(piede);

    // The signal can deliver a null item, for example while the list is cleared, and
    // CategoriaScelta accepts that.
    connect(categorie_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* voce) { CategoriaScelta(voce); });
    // Both lists feed the same pick path, so a category is placed in the cell just as a food is.
    for (QTreeWidget* elenco : {categorie_, alimenti_}) {
        connect(elenco, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem* voce) { Scegli(voce->data(0, Qt::UserRole).toString()); });
        // The filter sees Enter before the list and the dialog do, so Enter picks a row instead of
        // triggering a default button.
        elenco->installEventFilter(this);
    }
    // The foods of the first category are listed from the start.
    if (categorie_->topLevelItemCount() > 2)
        categorie_->setCurrentItem(categorie_->topLevelItem(2));
    categorie_->setFocus();
    resize(760, 480);
}

// The food list is emptied first, so a null item, a free entry or a malformed code leaves it
// empty.
void Ricerca::CategoriaScelta(QTreeWidgetItem* voce)
{
    alimenti_->clear();
    const QString codice = voce ? voce->data(0, Qt::UserRole).toString() : QString();
    // The free entries are also four characters long ("-SI-"), so only the leading '-' keeps them
    // out of the food lookup.
    if (codice.size() != 4 || codice.startsWith('-'))
        return;
    // Only the first two characters of the category code select the foods; for example, a code
    // "XY12" queries with "XY".
    for (const auto& [c, descrizione] : AlimentiRicerca(s_, codice.left(2).toStdString(), PosizioneCella(indice_)))
        Aggiungi(alimenti_, QString::fromStdString(descrizione), QString::fromStdString(c), QString::fromStdString(c));
}

// ScegliInRicerca runs the food check and writes the cell. When it fails or is declined, the
// dialog stays open and returns false.
bool Ricerca::Scegli(const QString& codice)
{
    if (!ScegliInRicerca(s_, g_, indice_, codice.toStdString()))
        return false;
    // AlimSel records what the cell ended up holding, which need not equal the code that was
    // passed.
    alimSel_ = QString::fromStdString(g_.celle[static_cast<size_t>(indice_)].testo);
    accept();
    return true;
}

// Enter on either list is always consumed, even when no row is current, so it never falls through
// to the dialog.
bool Ricerca::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        auto* elenco = qobject_cast<QTreeWidget*>(oggetto);
        if (elenco && (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
            if (QTreeWidgetItem* voce = elenco->currentItem())
                Scegli(voce->data(0, Qt::UserRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

} // namespace alvora
