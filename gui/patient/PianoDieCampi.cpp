// The fields of the diet-plan window: keys, field exits, combos, the lists
// of states and pathologies and the option boxes. Every change goes into
// ModuloPaziente; the exits run the core's rules and show the form again.
#include "gui/patient/PianoDie.h"

#include "core/app/Sessione.h"
#include "core/patient/CampiPianoDietetico.h"
#include "core/patient/ControlloScheda.h"
#include "core/store/Passo.h"
#include "gui/patient/Auspic.h"
#include "gui/patient/CampoPaziente.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <array>

namespace alvora {

namespace {

const char* const kSuggerimentoAttivita = "Fare doppio click sull'attività fisica selezionata per specificare le "
                                          "attività auspicabili oppure premere 'Calcola' per approfondimento";
const char* const kSuggerimentoStruttura = "Premere il tasto 'Antropometria' per approfondimento";

QString Q(const std::string& testo)
{
    return QString::fromStdString(testo);
}

// Every combo is editable so it can show a text missing from its list. NoInsert keeps typed text
// out of the list, and a non-writable combo only shows its items.
QComboBox* Combo(const char* nome, bool scrivibile)
{
    auto* combo = new QComboBox;
    combo->setObjectName(nome);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(12);
    combo->lineEdit()->setReadOnly(!scrivibile);
    return combo;
}

// Rebuilds only when the texts differ. Refilling the activities with the same entries keeps the
// shown activity and emits no change signals.
void ImpostaVoci(QComboBox* combo, const std::vector<std::string>& voci)
{
    QStringList testi;
    for (const auto& v : voci)
        testi << Q(v);
    QStringList presenti;
    for (int i = 0; i < combo->count(); ++i)
        presenti << combo->itemText(i);
    if (presenti == testi)
        return;
    combo->clear();
    combo->addItems(testi);
}

// The combo shows the text even when its list lacks it, as the stored record may.
void ImpostaTesto(QComboBox* combo, const std::string& testo)
{
    const QString t = Q(testo);
    // findText gives -1 for a text not in the list, which clears the selection. setEditText then
    // shows the text anyway, for example a stored structure that is absent from the table.
    combo->setCurrentIndex(combo->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    if (combo->currentText() != t)
        combo->setEditText(t);
}

// A larghezza of 0 leaves the width free.
CampoPaziente* Campo(const char* nome, RegolaCampo regola, Avvisi& avvisi, int lunghezza, int larghezza = 0)
{
    auto* campo = new CampoPaziente(regola, avvisi);
    campo->setObjectName(nome);
    campo->setMaxLength(lunghezza);
    if (larghezza)
        campo->setFixedWidth(larghezza);
    return campo;
}

QLabel* Etichetta(const QString& testo, QWidget* campo = nullptr)
{
    auto* etichetta = new QLabel(testo);
    if (campo)
        etichetta->setBuddy(campo);
    return etichetta;
}

// A number field with its unit after it.
QWidget* ConUnita(QWidget* campo, const QString& unita, QWidget* dopo = nullptr)
{
    auto* riga = new QWidget;
    auto* l = new QHBoxLayout(riga);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(campo);
    if (!unita.isEmpty())
        l->addWidget(new QLabel(unita));
    if (dopo)
        l->addWidget(dopo);
    l->addStretch(1);
    return riga;
}

} // namespace

QWidget* PianoDie::CreaDatiPaziente()
{
    Avvisi& avvisi = s_.avvisi;
    nome_ = Campo("Nome", RegolaCampo::Maiuscole, avvisi, 50);
    nome_->setMinimumWidth(300);
    sesso_ = Combo("Sesso", true);
    sesso_->addItems({"F", "M"});
    sesso_->lineEdit()->setMaxLength(1);
    sesso_->setFixedWidth(58);
    sesso_->setToolTip("F femmina, M maschio");
    eta_ = Campo("Eta", RegolaCampo::Cifre, avvisi, 3, 58);
    altezza_ = Campo("Altezza", RegolaCampo::Decimale, avvisi, 6, 70);
    peso_ = Campo("Peso", RegolaCampo::Decimale, avvisi, 6, 70);
    struttura_ = Combo("StrutturaFisica", true);
    antropometria_ = new QPushButton("Antropometria");
    antropometria_->setObjectName("Antropometria");
    antropometria_->setMinimumWidth(antropometria_->sizeHint().width() + 16);
    attivita_ = Combo("AttivitaFisica", false);
    calcola_ = new QPushButton("Calcola");
    calcola_->setObjectName("Calcola");
    calcola_->setToolTip("Calcola il tipo di attività fisica dalla giornata tipo del paziente");
    tipoDieta_ = Combo("TipoDieta", true);
    pesoDesiderabile_ = Campo("PesoDesiderabile", RegolaCampo::Decimale, avvisi, 6, 70);
    pesoDesiderabile_->setToolTip("Il peso da raggiungere; si può inserire dopo il calcolo degli apporti energetici");
    aumento_ = new QLabel("Aumento di peso");
    aumento_->setObjectName("EtichettaAumento");
    aumento_->hide();
    for (QComboBox* c : {struttura_, attivita_, tipoDieta_})
        c->setMinimumWidth(270);

    // Without reference data the structure and diet-type combos start empty. Each fill runs inside
    // its own labelled Passo.
    if (s_.riferimento) {
        Passo("struttura fisica", [&] { ImpostaVoci(struttura_, VociTabella(*s_.riferimento, "SF")); });
        Passo("tipo dieta", [&] { ImpostaVoci(tipoDieta_, VociTabella(*s_.riferimento, "TD")); });
    }

    auto* gruppo = new QGroupBox("Dati del Paziente");
    gruppo->setObjectName("DatiPaziente");
    auto* g = new QGridLayout(gruppo);
    int riga = 0;
    // Label, the field (inside `mostrato` when that carries a unit), and a button beside.
    auto aggiungi = [&](const QString& testo, QWidget* campo, QWidget* mostrato, QWidget* accanto = nullptr) {
        g->addWidget(Etichetta(testo, campo), riga, 0);
        // With no button beside it, the field spans columns 1 and 2.
        g->addWidget(mostrato, riga, 1, 1, accanto ? 1 : 2);
        if (accanto)
            g->addWidget(accanto, riga, 2);
        ++riga;
    };
    aggiungi("Nome", nome_, nome_);
    aggiungi("Sesso", sesso_, ConUnita(sesso_, ""));
    aggiungi("Età", eta_, ConUnita(eta_, "anni"));
    aggiungi("Altezza", altezza_, ConUnita(altezza_, "cm"));
    aggiungi("Peso", peso_, ConUnita(peso_, "kg"));
    aggiungi("Struttura Fisica", struttura_, struttura_, antropometria_);
    aggiungi("Attività Fisica", attivita_, attivita_, calcola_);
    aggiungi("Tipo Dieta", tipoDieta_, tipoDieta_);
    aggiungi("Peso Desiderabile", pesoDesiderabile_, ConUnita(pesoDesiderabile_, "kg", aumento_));
    g->setColumnStretch(1, 1);
    // One height for every row, whether it holds a field, a field with its unit or a combo.
    const int altezza = struttura_->sizeHint().height() + 2;
    // The height comes from a combo, the tallest kind of widget in these rows.
    for (int r = 0; r < riga; ++r)
        g->setRowMinimumHeight(r, altezza);
    g->setVerticalSpacing(4);
    return gruppo;
}

void PianoDie::CollegaCampi()
{
    // Binds a line edit to a string member of ModuloPaziente by pointer-to-member. Each edit
    // overwrites that member, except while aggiornando_ marks a refill from the form.
    auto testo = [this](QLineEdit* campo, std::string ModuloPaziente::*membro) {
        connect(campo, &QLineEdit::textChanged, this, [this, membro](const QString& t) {
            if (!aggiornando_)
                s_.modulo.*membro = t.toStdString();
        });
    };
    testo(nome_, &ModuloPaziente::Nome);
    testo(eta_, &ModuloPaziente::Eta);
    testo(altezza_, &ModuloPaziente::Altezza);
    testo(peso_, &ModuloPaziente::Peso);
    testo(pesoDesiderabile_, &ModuloPaziente::PesoDesiderabile);
    // Combos write through their line edits, so typed text missing from the list still reaches the
    // form.
    testo(sesso_->lineEdit(), &ModuloPaziente::Sesso);
    testo(struttura_->lineEdit(), &ModuloPaziente::Struttura);
    testo(attivita_->lineEdit(), &ModuloPaziente::Attivita);
    testo(tipoDieta_->lineEdit(), &ModuloPaziente::TipoDieta);

    // A new activity chosen by the user, or a double click on it: the desirable-activity question.
    connect(attivita_, &QComboBox::activated, this, &PianoDie::ChiediAuspicabili);
    // Picking a diet type runs its exit rule at once, without waiting for the focus to leave.
    connect(tipoDieta_, &QComboBox::activated, this, [this] { UscitaCampo(tipoDieta_); });
    connect(calcola_, &QPushButton::clicked, this, &PianoDie::CalcolaAttivita);
    connect(antropometria_, &QPushButton::clicked, this, &PianoDie::Antropometria);

    // These nine get Enter, focus-in and focus-out handling through EventoCampo.
    for (QWidget* campo : std::initializer_list<QWidget*>{nome_, sesso_, eta_, altezza_, peso_, struttura_, attivita_,
                                                          tipoDieta_, pesoDesiderabile_})
        campo->installEventFilter(this);
    // The activity's line edit receives the double click and the keys, so it is filtered as well.
    attivita_->lineEdit()->installEventFilter(this);
    // Only the writable combos are filtered; the line edits already follow their CampoPaziente
    // rule.
    for (QComboBox* c : {sesso_, struttura_, tipoDieta_})
        maiuscole_->Applica(c);
}

bool PianoDie::eventFilter(QObject* oggetto, QEvent* evento)
{
    // EventoCampo sees each event first; the base filter only gets what it leaves.
    return EventoCampo(oggetto, evento) || QMainWindow::eventFilter(oggetto, evento);
}

bool PianoDie::EventoCampo(QObject* oggetto, QEvent* evento)
{
    auto* campo = qobject_cast<QWidget*>(oggetto);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        // Enter moves on from any filtered widget except the activity's line edit, where the key
        // keeps its normal handling.
        if ((tasto == Qt::Key_Return || tasto == Qt::Key_Enter) && campo != attivita_->lineEdit()) {
            CampoSuccessivo(campo);
            // Consumed, so the key does not also reach the field or press a default button.
            return true;
        }
        return false;
    }
    // Focus events are passed on so the widgets still get them.
    case QEvent::FocusIn: EntrataCampo(campo); return false;
    case QEvent::FocusOut: {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // A popup or another window taking the focus is not leaving the field.
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
            UscitaCampo(campo);
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (oggetto == attivita_->lineEdit())
            ChiediAuspicabili();
        return false;
    default: return false;
    }
}

// Enter goes from field to field, past the buttons beside them, and from
// the last one to the needs command (the target weight opens with the needs).
void PianoDie::CampoSuccessivo(QWidget* campo)
{
    const std::array<QWidget*, 9> ordine{nome_,     sesso_,    eta_,       altezza_,         peso_,
                                         struttura_, attivita_, tipoDieta_, pesoDesiderabile_};
    auto it = std::find(ordine.begin(), ordine.end(), campo);
    // A widget that is not one of the nine moves the focus nowhere.
    if (it == ordine.end())
        return;
    // Disabled fields are skipped. Before the needs are computed the target weight is disabled, so
    // Enter on the diet type goes straight to "Bilanciamento".
    for (++it; it != ordine.end(); ++it)
        if ((*it)->isEnabled()) {
            (*it)->setFocus(Qt::TabFocusReason);
            return;
        }
    findChild<QPushButton*>("Bilanciamento")->setFocus(Qt::TabFocusReason);
}

void PianoDie::EntrataCampo(QWidget* campo)
{
    if (campo == attivita_)
        Nota(kSuggerimentoAttivita);
    else if (campo == struttura_) {
        // Entering the structure enables Antropometria again. The hint is cleared when the
        // structure or the activity is left.
        antropometria_->setEnabled(true);
        Nota(kSuggerimentoStruttura);
    } else if (auto* combo = qobject_cast<QComboBox*>(campo); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

void PianoDie::UscitaCampo(QWidget* campo)
{
    // Only the name, the sex, the age and a non-empty diet type run a core rule and redraw the
    // form. Leaving the height, the weight or the target weight does nothing, and leaving the
    // structure or the activity only clears the hint.
    ModuloPaziente& m = s_.modulo;
    if (campo == nome_)
        UscitaNome(m);
    else if (campo == sesso_)
        UscitaSesso(m, s_.stato);
    else if (campo == eta_)
        UscitaEta(m, s_.stato, s_.riferimento ? &*s_.riferimento : nullptr);
    else if (campo == tipoDieta_ && !m.TipoDieta.empty())
        CambioTipoDieta(m, s_.stato);
    else if (campo == struttura_ || campo == attivita_) {
        statusBar()->clearMessage();
        return;
    } else
        return;
    MostraModulo();
}

void PianoDie::ChiediAuspicabili()
{
    // The core decides whether the question applies; when it does not, nothing opens.
    if (!ChiedereAuspicabili(s_.modulo, s_.stato))
        return;
    // The helper window is created once and reused. If it is deleted, the QPointer goes null and a
    // new one is made on the next call.
    if (!auspic_)
        auspic_ = new Auspic(s_, this);
    auspic_->Apri();
}

// Maps the core's field codes to widgets; any code other than the five listed is ignored.
void PianoDie::FuocoSuCampo(int codice)
{
    QWidget* campo = nullptr;
    switch (codice) {
    case CampoNome: campo = nome_; break;
    case CampoSesso: campo = sesso_; break;
    case CampoEta: campo = eta_; break;
    case CampoAltezza: campo = altezza_; break;
    case CampoPeso: campo = peso_; break;
    default: return;
    }
    campo->setFocus(Qt::OtherFocusReason);
}

void PianoDie::MostraCampi()
{
    const ModuloPaziente& m = s_.modulo;
    nome_->setText(Q(m.Nome));
    eta_->setText(Q(m.Eta));
    altezza_->setText(Q(m.Altezza));
    peso_->setText(Q(m.Peso));
    pesoDesiderabile_->setText(Q(m.PesoDesiderabile));
    // The target weight follows the needs: it can be typed once they are computed.
    pesoDesiderabile_->setEnabled(m.posso);
    ImpostaTesto(sesso_, m.Sesso);
    ImpostaTesto(struttura_, m.Struttura);
    // The activity list comes from the form at each redraw and is set before its text, so the text
    // selects the matching item when the list has it.
    ImpostaVoci(attivita_, m.VociAttivita);
    ImpostaTesto(attivita_, m.Attivita);
    ImpostaTesto(tipoDieta_, m.TipoDieta);
}

} // namespace alvora
