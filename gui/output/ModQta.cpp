/*
 * Runs the Modifica Quantità dialog: labels for the meal, code and food, a line edit for the
 * grams, and OK and Annulla buttons. The caller fills it through Imposta, which also clears any
 * earlier result, and then shows it. An event filter on the field drops keys that cannot belong to
 * a number and turns Enter into a move to the next widget. Conferma parses the text with
 * LeggiNumero, rounds it with ArrotondaPari, and stores it in quantita_ and accepts only when it
 * lies between 0 and kMassimo; reject clears quantita_, so a cancelled dialog reports no quantity.
 */
#include "gui/output/ModQta.h"

#include "core/app/Sessione.h"
#include "core/output/GetDescPasto.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "gui/ui/Centra.h"
#include "gui/ui/Titolo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace alvora {

namespace {

constexpr int kGiornata = 6;        // TipoPasto of "Nell'arco della giornata"
constexpr double kMassimo = 32767;  // the plan keeps grams in 16 bits

bool TastoAmmesso(const QKeyEvent& tasto)
{
    const QString testo = tasto.text();
    // Keys without text (arrows, Home, Delete) and control characters edit the field.
    if (testo.isEmpty() || testo.at(0).unicode() < 32 || testo.at(0).unicode() == 127)
        return true;
    const QChar c = testo.at(0);
    // Only a single character of text is accepted, and it must be a digit, a comma or a dot: "7"
    // goes in, "a" beeps.
    return testo.size() == 1 && ((c >= u'0' && c <= u'9') || c == u',' || c == u'.');
}

} // namespace

ModQta::ModQta(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione), pasto_(new QLabel), codice_(new QLabel), descrizione_(new QLabel),
      campo_(new QLineEdit)
{
    setObjectName("ModQta");
    setWindowTitle("Modifica Quantità");
    ApplicaTitolo(*this, s_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    pasto_->setObjectName("Pasto");
    // The default meal text is set here so that it shows even when ImpostaPasto is never called.
    pasto_->setText(QString::fromStdString(GetDescPasto(kGiornata)));
    codice_->setObjectName("Codice");
    descrizione_->setObjectName("Descrizione");
    descrizione_->setWordWrap(true);
    descrizione_->setMinimumWidth(260);
    campo_->setObjectName("Quantita");
    campo_->setMaxLength(8);
    campo_->setAlignment(Qt::AlignRight);
    campo_->setMaximumWidth(100);
    // Keys reach the field only after passing eventFilter.
    campo_->installEventFilter(this);
    for (QLabel* l : {pasto_, codice_})
        l->setStyleSheet("font-weight: bold");

    auto* modulo = new QFormLayout;
    modulo->addRow("Pasto :", pasto_);
    modulo->addRow("Codice :", codice_);
    modulo->addRow("Alimento :", descrizione_);
    modulo->addRow("Quantità (gr.) :", campo_);

    auto* ok = new QPushButton("OK");
    ok->setObjectName("OK");
    auto* annulla = new QPushButton("Annulla");
    annulla->setObjectName("Annulla");
    // Enter in the field moves on: no button takes it from there.
    ok->setAutoDefault(false);
    annulla->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &ModQta::Conferma);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(modulo);
    colonna->addSpacing(8);
    colonna->addLayout(pulsanti);
    // Tab leads from the field to OK and then to Annulla.
    setTabOrder(campo_, ok);
    setTabOrder(ok, annulla);
}

void ModQta::Imposta(const QString& pasto, const QString& codice, const QString& descrizione, int grammi)
{
    // The earlier result is cleared so that a reused dialog cannot report the last quantity.
    quantita_.reset();
    ImpostaPasto(pasto);
    codice_->setText(codice);
    descrizione_->setText(descrizione);
    campo_->setText(QString::number(grammi));
    // With the text selected, the first key typed replaces the old amount.
    campo_->selectAll();
    campo_->setFocus();
}

void ModQta::ImpostaPasto(const QString& pasto)
{
    pasto_->setText(pasto.isEmpty() ? QString::fromStdString(GetDescPasto(kGiornata)) : pasto);
}

bool ModQta::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == campo_ && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            // Returning true stops Enter here, so no button and no accept sees it.
            focusNextChild();
            return true;
        }
        // Escape and Tab go on as usual, so Escape still reaches reject and Tab still moves focus.
        if (tasto->key() == Qt::Key_Escape || tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab)
            return QDialog::eventFilter(oggetto, evento);
        // Ctrl and Alt combinations are never filtered, so they keep their usual meaning in the
        // field.
        if (!(tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !TastoAmmesso(*tasto)) {
            s_.avvisi.Segnale();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void ModQta::Conferma()
{
    const auto valore = LeggiNumero(campo_->text().toStdString(), Punto::Decimale);
    // Failed parsing gives −1, which the range test below refuses along with a missing value; a
    // value of 40000 is refused for exceeding kMassimo.
    const double intero = valore ? ArrotondaPari(*valore) : -1;
    // An empty field or one that holds no amount is not a quantity: the field stays.
    if (!valore || !std::isfinite(*valore) || intero < 0 || intero > kMassimo) {
        s_.avvisi.Segnale();
        campo_->setFocus();
        campo_->selectAll();
        return;
    }
    quantita_ = static_cast<int>(intero);
    accept();
}

void ModQta::reject()
{
    // Clearing here also covers Esc and the close box, which reach reject as well.
    quantita_.reset();
    QDialog::reject();
}

void ModQta::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    CentraSulloSchermo(*this);
}

} // namespace alvora
