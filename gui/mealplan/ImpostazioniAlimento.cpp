/*
 * A dialog for the minimum, maximum and increment of one cell's food. A table of member pointers
 * into LimitiAlimento drives both the filling of the three fields and their reading. Conferma
 * parses all three fields and stops at the first one that is not a number or is negative. Only
 * when all three pass does it store them in limiti_ and accept; the caller reads limiti() once
 * accepted has fired.
 */
#include "gui/mealplan/ImpostazioniAlimento.h"

#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "gui/ui/Titolo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace alvora {

namespace {

// The member pointer lets one loop read and write all three limits, in the same order as the
// fields.
struct Campo {
    const char* nome;
    const char* etichetta;
    double LimitiAlimento::*valore;
};
constexpr std::array<Campo, 3> kCampi{{
    {"Minimo", "Quantità minima (gr.) :", &LimitiAlimento::minimo},
    {"Massimo", "Quantità massima (gr.) :", &LimitiAlimento::massimo},
    {"Incremento", "Incremento (gr.) :", &LimitiAlimento::incremento},
}};

} // namespace

ImpostazioniAlimento::ImpostazioniAlimento(Sessione& sessione, const QString& alimento, const LimitiAlimento& limiti,
                                           QWidget* genitore)
    : QDialog(genitore), s_(sessione), limiti_(limiti)
{
    setObjectName("ImpostazioniAlimento");
    setWindowTitle("Impostazioni Alimento");
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* nome = new QLabel(alimento);
    nome->setObjectName("Alimento");
    nome->setStyleSheet("font-weight: bold");
    auto* modulo = new QFormLayout;
    modulo->addRow(nome);
    for (size_t i = 0; i < kCampi.size(); ++i) {
        campi_[i] = new QLineEdit(QString::fromStdString(TestoNumero(limiti.*kCampi[i].valore)));
        campi_[i]->setObjectName(kCampi[i].nome);
        campi_[i]->setAlignment(Qt::AlignRight);
        campi_[i]->setMaximumWidth(90);
        modulo->addRow(QString::fromUtf8(kCampi[i].etichetta), campi_[i]);
    }

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pulsanti->button(QDialogButtonBox::Ok)->setObjectName("OK");
    pulsanti->button(QDialogButtonBox::Ok)->setText("OK");
    pulsanti->button(QDialogButtonBox::Cancel)->setObjectName("Annulla");
    pulsanti->button(QDialogButtonBox::Cancel)->setText("Annulla");
    // OK goes through Conferma rather than straight to accept, so a bad field keeps the dialog
    // open.
    connect(pulsanti, &QDialogButtonBox::accepted, this, &ImpostazioniAlimento::Conferma);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(modulo);
    colonna->addWidget(pulsanti);
    campi_[0]->selectAll();
    campi_[0]->setFocus();
}

void ImpostazioniAlimento::Conferma()
{
    // Values are gathered in a local first, so limiti_ keeps its earlier contents when any field
    // is rejected. Zero passes the check; only negatives and unparsable text are refused.
    LimitiAlimento letti;
    for (size_t i = 0; i < kCampi.size(); ++i) {
        const auto valore = LeggiNumero(campi_[i]->text().toStdString(), Punto::Decimale);
        if (!valore || *valore < 0) {
            s_.avvisi.Segnale();
            campi_[i]->setFocus();
            campi_[i]->selectAll();
            return;
        }
        letti.*kCampi[i].valore = *valore;
    }
    limiti_ = letti;
    accept();
}

} // namespace alvora
