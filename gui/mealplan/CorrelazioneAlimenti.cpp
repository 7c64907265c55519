/*
 * Edits the food correlation rules held in the session. The list at the top is rebuilt from
 * ElencoCorrelazioni after every change, and the form below takes its codes from the two combo
 * boxes. modifica_ holds the id of the row loaded by Modifica, or 0 after Nuova. Ok sends it with
 * the form to SalvaCorrelazione, whose result decides whether the list reloads or which field gets
 * focus. The archive commands set ModoArchivio before each Savepast call and share insiemi_ as the
 * state of the named sets.
 */
#include "gui/mealplan/CorrelazioneAlimenti.h"

#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/ui/CursoreAttesa.h"
#include "gui/archive/Savepast.h"
#include "gui/ui/Titolo.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace alvora {

namespace {

// Column indexes of the list. kColonne comes last, so it equals the number of columns and sets the
// column count.
enum Colonna { ColCodicePrincipale, ColPrincipale, ColCodiceAssociato, ColAssociato, ColQuantita, kColonne };

constexpr const char* kNuova = "Nuova correlazione";
constexpr const char* kInModifica = "Modifica della correlazione scelta nell'elenco";

// A chooser that finds a food by any part of its description.
QComboBox* Scelta(const char* nome, const VociAlimenti& voci)
{
    auto* c = new QComboBox;
    c->setObjectName(nome);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    c->setMinimumWidth(380);
    // Each item shows the description and carries the food code as its data, which Codice reads
    // back.
    for (const auto& [codice, descrizione] : voci)
        c->addItem(QString::fromStdString(descrizione), QString::fromStdString(codice));
    // The completer matches anywhere in the text and ignores case. Typing part of a name pops up
    // every description that contains it.
    c->completer()->setFilterMode(Qt::MatchContains);
    c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    c->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // Index -1 leaves the box empty until a food is chosen or typed.
    c->setCurrentIndex(-1);
    return c;
}

QLineEdit* CampoCodice(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    // The code fields are read-only and stay out of the focus chain, because MostraScelte fills
    // them from the combo boxes.
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(64);
    return e;
}

} // namespace

CorrelazioneAlimenti::CorrelazioneAlimenti(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione)
{
    setObjectName("CorrelazioneAlimenti");
    setWindowTitle("Correlazione Alimenti");
    ApplicaTitolo(*this, s_);
    // Removes the title-bar help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    elenco_ = new QTreeWidget;
    elenco_->setObjectName("Elenco");
    elenco_->setRootIsDecorated(false);
    elenco_->setAlternatingRowColors(true);
    elenco_->setUniformRowHeights(true);
    elenco_->setColumnCount(kColonne);
    elenco_->setHeaderLabels({"Codice", "Alimento principale", "Codice", "Alimento o Bevanda associato",
                              QString::fromUtf8("Quantità")});
    // The two descriptions share the room; codes and quantity keep to their text.
    QHeaderView* intestazione = elenco_->header();
    intestazione->setStretchLastSection(false);
    // Every column first gets sized to its contents; the two description columns then override
    // that with Stretch.
    intestazione->setSectionResizeMode(QHeaderView::ResizeToContents);
    intestazione->setSectionResizeMode(ColPrincipale, QHeaderView::Stretch);
    intestazione->setSectionResizeMode(ColAssociato, QHeaderView::Stretch);
    elenco_->headerItem()->setTextAlignment(ColQuantita, Qt::AlignRight | Qt::AlignVCenter);
    elenco_->setToolTip("Doppio clic (o Invio) su una riga per modificarla");
    // Double-click and activation (Enter) both pass the item's row to Modifica. That row is also
    // an index into righe_, because RiempiElenco adds items in righe_ order.
    connect(elenco_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { Modifica(elenco_->indexOfTopLevelItem(item)); });
    connect(elenco_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Modifica(elenco_->indexOfTopLevelItem(item)); });

    auto* colonna = new QVBoxLayout(this);
    CreaMenu(colonna);
    colonna->addWidget(elenco_, 1);
    colonna->addWidget(CreaModulo());
    colonna->addLayout(CreaComandi());

    // The list is filled before Nuova, so the window opens with an empty form and stato_ showing
    // kNuova.
    RiempiElenco();
    Nuova();
    resize(940, 580);
}

void CorrelazioneAlimenti::CreaMenu(QVBoxLayout* colonna)
{
    auto* barra = new QMenuBar;
    barra->setObjectName("BarraMenu");
    QMenu* menu = barra->addMenu("&Correlazioni");
    menu->setObjectName("MenuCorrelazioni");
    menu->setToolTipsVisible(true);
    // "&Nuovo" empties every stored rule through Svuota, not just the form.
    QAction* nuovo = menu->addAction("&Nuovo", this, &CorrelazioneAlimenti::Svuota);
    nuovo->setObjectName("MenuNuovo");
    nuovo->setToolTip("Elimina tutte le correlazioni");
    // The named correlation sets of the diet archive.
    const struct {
        const char* nome;
        const char* testo;
        void (CorrelazioneAlimenti::*azione)();
        const char* suggerimento;
    } archivio[] = {
        {"MenuApri", "&Apri", &CorrelazioneAlimenti::Apri, "Apre un insieme di correlazioni salvato"},
        {"MenuSalva", "&Salva", &CorrelazioneAlimenti::Salva, "Salva le correlazioni"},
        {"MenuSalvaConNome", "Salva con &nome", &CorrelazioneAlimenti::SalvaConNome,
         "Salva le correlazioni con un nuovo nome"},
        {"MenuElimina", "&Elimina", &CorrelazioneAlimenti::EliminaInsieme, "Elimina un insieme di correlazioni salvato"},
    };
    for (const auto& v : archivio) {
        // Each entry binds its member-function pointer directly as the action's slot. The tooltip
        // and the status tip share one text.
        QAction* a = menu->addAction(v.testo, this, v.azione);
        a->setObjectName(v.nome);
        a->setToolTip(v.suggerimento);
        a->setStatusTip(v.suggerimento);
    }
    menu->addSeparator();
    QAction* uscita = menu->addAction("&Uscita", this, &QDialog::reject);
    uscita->setObjectName("MenuUscita");
    colonna->setMenuBar(barra);
}

void CorrelazioneAlimenti::Apri()
{
    // Each archive command first sets ModoArchivio to the correlation set's description, ahead of
    // the Savepast or save call.
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::Correlazione).testo;
    // Only a true result reloads the list and resets the form. Salva con nome and Elimina leave
    // both as they are.
    if (MostraSavepast(s_, "Apri correlazioni alimenti", insiemi_, this)) {
        RiempiElenco();
        Nuova();
    }
}

void CorrelazioneAlimenti::Salva()
{
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::Correlazione).testo;
    // If SalvaInsiemeAperto returns false, Salva falls back to asking for a name.
    if (!SalvaInsiemeAperto(s_, TipoInsieme::Correlazione, insiemi_))
        SalvaConNome();
}

void CorrelazioneAlimenti::SalvaConNome()
{
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::Correlazione).testo;
    MostraSavepast(s_, "Salva correlazioni alimenti", insiemi_, this);
}

void CorrelazioneAlimenti::EliminaInsieme()
{
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::Correlazione).testo;
    MostraSavepast(s_, "Elimina correlazioni alimenti", insiemi_, this);
}

QWidget* CorrelazioneAlimenti::CreaModulo()
{
    // The wait cursor lasts for this method's scope, while both food lists are loaded into the
    // combo boxes.
    CursoreAttesa attesa;
    principale_ = Scelta("AlimentoPrincipale", AlimentiPrincipali(s_));
    associato_ = Scelta("AlimentoAssociato", AlimentiAssociabili(s_));
    codicePrincipale_ = CampoCodice("CodicePrincipale");
    codiceAssociato_ = CampoCodice("CodiceAssociato");
    // Any edit in either combo box refreshes the code fields and the unit label.
    for (QComboBox* c : {principale_, associato_})
        connect(c, &QComboBox::editTextChanged, this, &CorrelazioneAlimenti::MostraScelte);

    grammi_ = new QLineEdit;
    grammi_->setObjectName("Grammi");
    grammi_->setAlignment(Qt::AlignRight);
    grammi_->setFixedWidth(90);
    // Accepts up to five integer digits, optionally followed by a point or comma and up to two
    // decimals, e.g. "125", "12,5" or "0.25". An empty field is also accepted.
    grammi_->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,5}([.,]\\d{0,2})?"), grammi_));
    grammi_->setToolTip(QString::fromUtf8("Vuoto o 0: quantità libera"));
    // Enter in the grams field confirms the form, just like the OK button.
    connect(grammi_, &QLineEdit::returnPressed, this, &CorrelazioneAlimenti::Ok);
    unita_ = new QLabel;
    unita_->setObjectName("QuantitaUnitaria");
    unita_->setFrameShape(QFrame::StyledPanel);
    unita_->setMinimumWidth(200);

    stato_ = new QLabel;
    stato_->setObjectName("Stato");
    stato_->setStyleSheet("font-weight: bold; color: #000080");
    auto* riquadro = new QGroupBox;
    auto* g = new QGridLayout(riquadro);
    // The status line spans all four grid columns in row 0. The two food rows fill rows 1 and 2,
    // and grams goes in row 3.
    g->addWidget(stato_, 0, 0, 1, 4);
    const struct {
        const char* etichetta;
        QComboBox* scelta;
        QLineEdit* codice;
    } righe[] = {{"Alimento principale", principale_, codicePrincipale_},
                 {"Alimento o Bevanda da associare", associato_, codiceAssociato_}};
    int r = 1;
    for (const auto& riga : righe) {
        auto* etichetta = new QLabel(riga.etichetta);
        etichetta->setBuddy(riga.scelta);
        g->addWidget(etichetta, r, 0);
        g->addWidget(riga.scelta, r, 1);
        g->addWidget(new QLabel("Codice"), r, 2, Qt::AlignRight);
        g->addWidget(riga.codice, r, 3);
        ++r;
    }
    auto* etichettaGrammi = new QLabel("Grammi");
    etichettaGrammi->setBuddy(grammi_);
    auto* quantita = new QHBoxLayout;
    quantita->addWidget(grammi_);
    quantita->addSpacing(24);
    quantita->addWidget(new QLabel(QString::fromUtf8("Quantità Unitaria")));
    quantita->addWidget(unita_, 1);
    g->addWidget(etichettaGrammi, r, 0);
    g->addLayout(quantita, r, 1);
    // Column 1, which holds the combo boxes and the quantity row, takes the spare width.
    g->setColumnStretch(1, 1);
    return riquadro;
}

QLayout* CorrelazioneAlimenti::CreaComandi()
{
    const struct {
        const char* testo;
        void (CorrelazioneAlimenti::*azione)();
    } comandi[] = {{"Nuova", &CorrelazioneAlimenti::Nuova},
                   {"Elimina", &CorrelazioneAlimenti::Elimina},
                   {"OK", &CorrelazioneAlimenti::Ok}};
    auto* riga = new QHBoxLayout;
    for (const auto& c : comandi) {
        auto* p = new QPushButton(c.testo);
        // The button text doubles as the object name, e.g. "OK".
        p->setObjectName(c.testo);
        p->setAutoDefault(false);
        connect(p, &QPushButton::clicked, this, c.azione);
        riga->addWidget(p);
    }
    riga->addStretch(1);
    auto* annulla = new QPushButton("Annulla");
    annulla->setObjectName("Annulla");
    annulla->setAutoDefault(false);
    annulla->setToolTip("Chiude la finestra: le correlazioni confermate con OK restano");
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    riga->addWidget(annulla);
    return riga;
}

// Reloads righe_ from the session and rebuilds one item per rule in the same order, keeping list
// rows aligned with righe_. The item whose id equals selezionata becomes the current one.
void CorrelazioneAlimenti::RiempiElenco(long long selezionata)
{
    righe_ = ElencoCorrelazioni(s_);
    elenco_->clear();
    for (const RigaCorrelazione& r : righe_) {
        auto* item = new QTreeWidgetItem(elenco_);
        item->setText(ColCodicePrincipale, QString::fromStdString(r.CodicePrincipale));
        item->setText(ColPrincipale, QString::fromStdString(r.DescrPrincipale));
        item->setText(ColCodiceAssociato, QString::fromStdString(r.CodiceAssociato));
        item->setText(ColAssociato, QString::fromStdString(r.DescrAssociato));
        item->setText(ColQuantita, QString::fromStdString(TestoQuantitaCorrelazione(r.Quantita)));
        item->setTextAlignment(ColQuantita, Qt::AlignRight | Qt::AlignVCenter);
        if (r.id == selezionata)
            elenco_->setCurrentItem(item);
    }
}

std::string CorrelazioneAlimenti::Codice(const QComboBox* scelta)
{
    // The trimmed text must equal an item's text ignoring case (MatchFixedString). A partial or
    // unknown text gives an empty code.
    const int i = scelta->findText(scelta->currentText().trimmed(), Qt::MatchFixedString);
    return i < 0 ? std::string() : scelta->itemData(i).toString().toStdString();
}

void CorrelazioneAlimenti::Scegli(QComboBox* scelta, const std::string& codice)
{
    // An empty code, or one not found among the items, clears the box and its text, so no earlier
    // choice is left showing.
    const int i = codice.empty() ? -1 : scelta->findData(QString::fromStdString(codice));
    scelta->setCurrentIndex(i);
    if (i < 0)
        scelta->clearEditText();
}

void CorrelazioneAlimenti::MostraScelte()
{
    codicePrincipale_->setText(QString::fromStdString(Codice(principale_)));
    const std::string associato = Codice(associato_);
    codiceAssociato_->setText(QString::fromStdString(associato));
    // The unit label is filled only when the associated food resolves to a code; otherwise it is
    // cleared.
    unita_->setText(associato.empty() ? QString() : QString::fromStdString(UnitaAssociato(s_, associato)));
}

void CorrelazioneAlimenti::Nuova()
{
    // modifica_ set to 0 tells Ok that the form holds a new rule.
    modifica_ = 0;
    Scegli(principale_, {});
    Scegli(associato_, {});
    grammi_->clear();
    stato_->setText(kNuova);
    MostraScelte();
    principale_->setFocus();
}

void CorrelazioneAlimenti::Modifica(int riga)
{
    // Ignores rows outside righe_, such as -1 for an item not found in the list.
    if (riga < 0 || riga >= static_cast<int>(righe_.size()))
        return;
    const RigaCorrelazione& r = righe_[static_cast<size_t>(riga)];
    modifica_ = r.id;
    Scegli(principale_, r.CodicePrincipale);
    Scegli(associato_, r.CodiceAssociato);
    // The stored quantity text goes back into the grams field unchanged.
    grammi_->setText(QString::fromStdString(r.Quantita));
    stato_->setText(QString::fromUtf8(kInModifica));
    MostraScelte();
    principale_->setFocus();
}

void CorrelazioneAlimenti::Ok()
{
    RigaCorrelazione r;
    // r.id carries modifica_: 0 for a new rule, or the id of the rule being edited. After Salvata,
    // RiempiElenco(r.id) makes the row with that id current.
    r.id = modifica_;
    r.CodicePrincipale = Codice(principale_);
    r.CodiceAssociato = Codice(associato_);
    r.Quantita = grammi_->text().toStdString();
    switch (SalvaCorrelazione(s_, r)) {
    case EsitoCorrelazione::Salvata:
        RiempiElenco(r.id);
        Nuova();
        break;
    // A duplicate gets no signal here; focus just returns to the main food.
    case EsitoCorrelazione::Duplicata:
        principale_->setFocus();
        break;
    case EsitoCorrelazione::Incompleta:
        s_.avvisi.Segnale();
        (r.CodicePrincipale.empty() ? principale_ : associato_)->setFocus();
        break;
    case EsitoCorrelazione::QuantitaErrata:
        s_.avvisi.Segnale();
        grammi_->setFocus();
        grammi_->selectAll();
        break;
    case EsitoCorrelazione::NonSalvata:
        break;
    }
}

void CorrelazioneAlimenti::Elimina()
{
    // With no current item the row is -1, and the command only signals.
    const int riga = elenco_->indexOfTopLevelItem(elenco_->currentItem());
    if (riga < 0) {
        s_.avvisi.Segnale();
        return;
    }
    // The rule is copied because RiempiElenco replaces righe_ before its id is compared with
    // modifica_.
    const RigaCorrelazione regola = righe_[static_cast<size_t>(riga)];
    if (!EliminaCorrelazione(s_, regola))
        return;
    RiempiElenco();
    // The form is reset only when the deleted rule was the one loaded for editing; otherwise it
    // keeps its content.
    if (regola.id == modifica_)
        Nuova();
}

void CorrelazioneAlimenti::Svuota()
{
    SvuotaCorrelazioni(s_);
    RiempiElenco();
    Nuova();
}

void MostraCorrelazioneAlimenti(Sessione& sessione, QWidget* genitore)
{
    // Runs the dialog modally as a local object. It is destroyed when exec returns.
    CorrelazioneAlimenti finestra(sessione, genitore);
    finestra.exec();
}

} // namespace alvora
