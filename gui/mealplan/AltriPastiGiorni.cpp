// "Conferma" of the other-meals editor and the weekday panel that follows it.
#include "gui/mealplan/AltriPastiEditor.h"

#include "core/app/Sessione.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace alvora {

namespace {

// Maps a day box's Qt check state onto CasellaGiorno. A ticked box is Spuntata and a partially
// checked one is Grigia. Unchecked falls through to Libera. Tutti uses it to pass the panel's
// current state to the core.
CasellaGiorno Stato(const QCheckBox* casella)
{
    switch (casella->checkState()) {
    case Qt::Checked: return CasellaGiorno::Spuntata;
    case Qt::PartiallyChecked: return CasellaGiorno::Grigia;
    case Qt::Unchecked: break;
    }
    return CasellaGiorno::Libera;
}

} // namespace

// Builds the weekday group box and keeps it in giorni_. The seven boxes go into caselle_ at
// indexes 0 to 6, in the order of kNomiGiorni. Conferma, Tutti and AssegnaGiorniScelti all read
// and write day states by that same index.
QWidget* AltriPastiEditor::CreaGiorni()
{
    giorni_ = new QGroupBox("Giorni della settimana");
    giorni_->setObjectName("PannelloGiorni");
    auto* domanda = new QLabel("Selezionare i giorni in cui desidera assegnare il pasto");
    domanda->setObjectName("DomandaGiorni");
    domanda->setWordWrap(true);
    domanda->setStyleSheet("font-weight: bold");

    auto* caselle = new QGridLayout;
    for (int g = 0; g < 7; ++g) {
        auto* casella = new QCheckBox(QString::fromUtf8(kNomiGiorni[static_cast<size_t>(g)]));
        casella->setObjectName(QString("Giorno_%1").arg(g));
        // A greyed day holds another version: one click ticks it, then it is a plain box.
        connect(casella, &QCheckBox::clicked, casella, [casella] { casella->setTristate(false); });
        caselle_[static_cast<size_t>(g)] = casella;
        caselle->addWidget(casella, g, 0);
    }
    auto* legenda = new QLabel("Una casella grigia indica un giorno che ha già un'altra versione del pasto.");
    legenda->setWordWrap(true);

    auto* tutti = new QPushButton("Tutti");
    tutti->setObjectName("Tutti");
    auto* ok = new QPushButton("OK");
    ok->setObjectName("OKGiorni");
    auto* annulla = new QPushButton("Annulla");
    annulla->setObjectName("AnnullaGiorni");
    annulla->setToolTip("Torna alle righe del pasto senza assegnarlo");
    // Auto-default is off on all three buttons, so none of them becomes the dialog's default
    // button and catches Enter pressed in the panel.
    for (QPushButton* p : {tutti, ok, annulla})
        p->setAutoDefault(false);
    connect(tutti, &QPushButton::clicked, this, &AltriPastiEditor::Tutti);
    connect(ok, &QPushButton::clicked, this, &AltriPastiEditor::AssegnaGiorniScelti);
    // Annulla only switches the side stack back to the rows. No day is assigned, and the boxes
    // keep their states until the next Conferma resets them.
    connect(annulla, &QPushButton::clicked, this, [this] { MostraGiorni(false); });
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(tutti);
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);

    auto* colonna = new QVBoxLayout(giorni_);
    colonna->addWidget(domanda);
    colonna->addSpacing(6);
    colonna->addLayout(caselle);
    colonna->addWidget(legenda);
    colonna->addStretch(1);
    colonna->addLayout(pulsanti);
    return giorni_;
}

void AltriPastiEditor::MostraGiorni(bool visibili)
{
    // Page 0 of lato_ is taken as the rows page, so with visibili false the stack returns there
    // from whatever page is current.
    lato_->setCurrentWidget(visibili ? static_cast<QWidget*>(giorni_) : lato_->widget(0));
}

void AltriPastiEditor::Conferma()
{
    // The panel opens only after ConfermaInSospeso, the first-row check and ControllaQuota all let
    // it through. Any of them stops it before a box is touched.
    if (!ConfermaInSospeso())
        return;
    // Nothing in the first row: nothing to confirm.
    if (e_.righe[0].codice.empty())
        return;
    if (!ControllaQuota(s_, e_))
        return;
    // CaselleGiorni gives one state per weekday. A box is tristate only when its day is Grigia, so
    // a free or ticked day toggles just between checked and unchecked. Example: {Spuntata, Grigia,
    // Libera} sets box 0 checked, box 1 partially checked and box 2 unchecked.
    const auto stati = CaselleGiorni(s_, e_);
    for (size_t g = 0; g < stati.size(); ++g) {
        QCheckBox* casella = caselle_[g];
        casella->setTristate(stati[g] == CasellaGiorno::Grigia);
        casella->setCheckState(stati[g] == CasellaGiorno::Spuntata ? Qt::Checked
                               : stati[g] == CasellaGiorno::Grigia ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
    }
    MostraGiorni(true);
    // Focus goes to the first day box, so the keyboard can move through the days at once.
    caselle_[0]->setFocus(Qt::OtherFocusReason);
}

void AltriPastiEditor::Tutti()
{
    // Snapshots every box, grey ones included, and asks the core which days to tick. If the core
    // sets annullato, nothing changes.
    std::array<CasellaGiorno, 7> stati{};
    for (size_t g = 0; g < stati.size(); ++g)
        stati[g] = Stato(caselle_[g]);
    bool annullato = false;
    const auto giorni = alvora::Tutti(s_, stati, annullato);
    if (annullato)
        return;
    // Only days returned true are ticked. They also lose the tristate, so a grey day becomes a
    // plain ticked box. Days returned false keep their current state.
    for (size_t g = 0; g < giorni.size(); ++g)
        if (giorni[g]) {
            caselle_[g]->setTristate(false);
            caselle_[g]->setCheckState(Qt::Checked);
        }
}

void AltriPastiEditor::AssegnaGiorniScelti()
{
    // Only fully checked boxes count as chosen; a grey, partially checked day is left out.
    std::array<bool, 7> giorni{};
    for (size_t g = 0; g < giorni.size(); ++g)
        giorni[g] = caselle_[g]->checkState() == Qt::Checked;
    // nessuno is computed before AssegnaGiorni but tested after it, so the core still receives an
    // empty selection and reacts to it before the panel returns.
    const bool nessuno = std::find(giorni.begin(), giorni.end(), true) == giorni.end();
    const bool chiudi = AssegnaGiorni(s_, e_, giorni);
    if (nessuno)
        return; // the core beeped; the panel stays
    // If chiudi is true, the editor closes with accept. If false, the editor stays open: the panel
    // hides, the rows come back and focus goes to the first code field.
    if (chiudi) {
        accept();
        return;
    }
    // First-time mode: the rows are empty for the next version of the meal.
    MostraGiorni(false);
    MostraRighe();
    codice(0)->setFocus(Qt::OtherFocusReason);
}

} // namespace alvora
