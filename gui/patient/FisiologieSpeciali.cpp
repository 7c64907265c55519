/*
 * Builds the special-physiology dialog from the choice FisiologiaDelModulo derives from the
 * session's form and state. The user picks one of three exclusive options and its details, and on
 * OK the widgets are turned back into a SceltaFisiologia that ApplicaFisiologia writes into the
 * session. Abilita keeps the detail widgets in step with the checked option and, for lactation,
 * with the month. It runs once at the end of construction and again on every toggle or month
 * change. A non-empty reason from FisiologieNonAmmesse disables both states and is shown above
 * them.
 */
#include "gui/patient/FisiologieSpeciali.h"

#include "core/app/Sessione.h"
#include "core/patient/SceltaClinica.h"
#include "gui/ui/PulsantiDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace alvora {

namespace {

// From the 7th month a partial lactation (weaning begun) needs less energy.
constexpr int kMeseTipoAllattamento = 7;

// A month spin box from 1 to massimo. The form's month is clamped first, so 0 shows as 1, and 12
// with massimo 9 shows as 9.
QSpinBox* Mese(const char* nome, int massimo, int valore)
{
    auto* mese = new QSpinBox;
    mese->setObjectName(nome);
    mese->setRange(1, massimo);
    mese->setValue(qBound(1, valore, massimo));
    mese->setSuffix("° mese");
    mese->setFixedWidth(100);
    return mese;
}

// The details of a state, set in under its option.
QWidget* Dettagli(QFormLayout*& modulo)
{
    // The layout is handed back through the reference so the caller can add rows to it. The
    // 28-pixel left margin sets those rows in under the option's radio button.
    auto* contenitore = new QWidget;
    modulo = new QFormLayout(contenitore);
    modulo->setContentsMargins(28, 0, 0, 6);
    return contenitore;
}

} // namespace

FisiologieSpeciali::FisiologieSpeciali(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione), nessuna_(new QRadioButton("Nessuno stato fisiologico particolare")),
      gravidanza_(new QRadioButton("Gravidanza")), allattamento_(new QRadioButton("Allattamento"))
{
    setObjectName("FisiologieSpeciali");
    setWindowTitle("Fisiologie Speciali");
    // The dialog deletes itself once closed, so no pointer to it may be kept past that point.
    setAttribute(Qt::WA_DeleteOnClose);
    const SceltaFisiologia attuale = FisiologiaDelModulo(s_.modulo, s_.stato);
    nessuna_->setObjectName("Nessuna");
    gravidanza_->setObjectName("Gravidanza");
    allattamento_->setObjectName("Allattamento");

    meseGravidanza_ = Mese("MeseGravidanza", 9, attuale.MeseGravidanza);
    diminuzioneAttivita_ = new QCheckBox("Attività fisica ridotta durante la gravidanza");
    diminuzioneAttivita_->setObjectName("DiminuzioneAttivita");
    // The flag is an int in the choice; only the value 1 ticks the box.
    diminuzioneAttivita_->setChecked(attuale.DiminuzioneAttivita == 1);
    meseAllattamento_ = Mese("MeseAllattamento", 24, attuale.MeseAllattamento);
    tipoAllattamento_ = new QComboBox;
    tipoAllattamento_->setObjectName("TipoAllattamento");
    // accept stores this item data, 0 or 1, rather than the row index.
    tipoAllattamento_->addItem("Esclusivo al seno", 0);
    tipoAllattamento_->addItem("Parziale, svezzamento avviato", 1);
    // Any value other than 1 shows the exclusive kind.
    tipoAllattamento_->setCurrentIndex(attuale.TipoAllattamento == 1 ? 1 : 0);
    notaTipo_ = new QLabel(QString("Il tipo di allattamento conta dal %1° mese.").arg(kMeseTipoAllattamento));
    notaTipo_->setEnabled(false);

    const QString motivo = QString::fromStdString(FisiologieNonAmmesse(s_.modulo));
    auto* avviso = new QLabel(motivo);
    avviso->setObjectName("Motivo");
    avviso->setWordWrap(true);
    avviso->setVisible(!motivo.isEmpty());
    avviso->setStyleSheet("QLabel { color: #8a4b00; }");
    // An empty reason means both states are allowed.
    gravidanza_->setEnabled(motivo.isEmpty());
    allattamento_->setEnabled(motivo.isEmpty());
    // The three buttons end up with the dialog as their common parent, so Qt keeps them mutually
    // exclusive.
    switch (attuale.fisiologia) {
    case Fisiologia::Gravidanza: gravidanza_->setChecked(true); break;
    case Fisiologia::Allattamento: allattamento_->setChecked(true); break;
    case Fisiologia::Nessuna: nessuna_->setChecked(true); break;
    }

    QFormLayout* g = nullptr;
    QWidget* dettagliGravidanza = Dettagli(g);
    g->addRow("Mese di gravidanza", meseGravidanza_);
    g->addRow(diminuzioneAttivita_);
    QFormLayout* a = nullptr;
    QWidget* dettagliAllattamento = Dettagli(a);
    a->addRow("Mese di allattamento", meseAllattamento_);
    a->addRow("Tipo di allattamento", tipoAllattamento_);
    a->addRow(notaTipo_);

    auto* pulsanti = PulsantiDialogo(this);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 16, 18, 12);
    l->addWidget(avviso);
    l->addWidget(nessuna_);
    l->addWidget(gravidanza_);
    l->addWidget(dettagliGravidanza);
    l->addWidget(allattamento_);
    l->addWidget(dettagliAllattamento);
    l->addSpacing(6);
    l->addLayout(pulsanti);

    for (QRadioButton* r : {nessuna_, gravidanza_, allattamento_})
        connect(r, &QRadioButton::toggled, this, &FisiologieSpeciali::Abilita);
    connect(meseAllattamento_, &QSpinBox::valueChanged, this, &FisiologieSpeciali::Abilita);
    // Runs once so the enabling matches the option checked above before the dialog is shown.
    Abilita();
}

void FisiologieSpeciali::Abilita()
{
    const bool g = gravidanza_->isChecked(), a = allattamento_->isChecked();
    meseGravidanza_->setEnabled(g);
    diminuzioneAttivita_->setEnabled(g);
    meseAllattamento_->setEnabled(a);
    // The kind counts only from month 7: with lactation checked, month 6 leaves the combo disabled
    // and month 7 enables it.
    tipoAllattamento_->setEnabled(a && meseAllattamento_->value() >= kMeseTipoAllattamento);
}

void FisiologieSpeciali::accept()
{
    // Left as constructed when "Nessuna" is checked, so none of the details are filled in. For
    // lactation the kind is read whatever the month is.
    SceltaFisiologia scelta;
    if (gravidanza_->isChecked()) {
        scelta.fisiologia = Fisiologia::Gravidanza;
        scelta.MeseGravidanza = meseGravidanza_->value();
        scelta.DiminuzioneAttivita = diminuzioneAttivita_->isChecked() ? 1 : 0;
    } else if (allattamento_->isChecked()) {
        scelta.fisiologia = Fisiologia::Allattamento;
        scelta.MeseAllattamento = meseAllattamento_->value();
        scelta.TipoAllattamento = tipoAllattamento_->currentData().toInt();
    }
    // Writes the choice into the session's form and state before the dialog closes.
    ApplicaFisiologia(s_.modulo, s_.stato, scelta);
    QDialog::accept();
}

} // namespace alvora
