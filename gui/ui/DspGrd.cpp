/*
 * A separate top-level window with a read-only table that a caller fills cell by cell while a job
 * runs. The setters reshape or grow the table as needed, so cells may be written in any order.
 * Only ImpostaDimensioni and Svuota wipe what is already there. The Chiudi button, Ctrl+Q and the
 * window frame all end in closeEvent, which emits chiusa after the base handling.
 */
#include "gui/ui/DspGrd.h"

#include "gui/ui/Titolo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace alvora {

// Qt::Window makes this a window of its own even when it has a parent. The grid is parented to
// this widget, so it goes when the window goes.
DspGrd::DspGrd(Sessione& sessione, QWidget* genitore)
    : QWidget(genitore, Qt::Window), griglia_(new QTableWidget(this))
{
    setObjectName("DspGrd");
    setWindowTitle("Visualizzazione dati in elaborazione");
    // ApplicaTitolo reads the caption that is already set, so the plain title must come first or
    // the suffix would sit on an empty caption.
    ApplicaTitolo(*this, sessione);

    griglia_->setObjectName("Griglia");
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Chiudi");
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    auto* ctrlQ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    ctrlQ->setObjectName("ChiudiCtrlQ");
    connect(ctrlQ, &QShortcut::activated, this, &QWidget::close);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(chiudi);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(griglia_);
    colonna->addLayout(pulsanti);
    resize(760, 480);
}

void DspGrd::ImpostaDimensioni(int righe, int colonne)
{
    // Header labels are kept: clearContents drops only the items.
    griglia_->clearContents();
    griglia_->setRowCount(righe);
    griglia_->setColumnCount(colonne);
}

void DspGrd::ImpostaIntestazioni(const QStringList& colonne)
{
    // The column count only grows here. With 3 columns and 5 labels the grid gets 5 columns; with
    // 5 columns and 3 labels it keeps all 5.
    if (griglia_->columnCount() < colonne.size())
        griglia_->setColumnCount(static_cast<int>(colonne.size()));
    griglia_->setHorizontalHeaderLabels(colonne);
}

void DspGrd::ImpostaIntestazioniRighe(const QStringList& righe)
{
    if (griglia_->rowCount() < righe.size())
        griglia_->setRowCount(static_cast<int>(righe.size()));
    griglia_->setVerticalHeaderLabels(righe);
}

void DspGrd::ImpostaCella(int riga, int colonna, const QString& testo)
{
    // Negative indices are ignored without a word. Any other index grows the grid: writing cell
    // (4, 2) into a 2×2 grid makes it 5×3.
    if (riga < 0 || colonna < 0)
        return;
    if (riga >= griglia_->rowCount())
        griglia_->setRowCount(riga + 1);
    if (colonna >= griglia_->columnCount())
        griglia_->setColumnCount(colonna + 1);
    // An existing item is reused, so a cell holds one item. Only an empty cell gets a new item,
    // which the table takes.
    if (auto* cella = griglia_->item(riga, colonna))
        cella->setText(testo);
    else
        griglia_->setItem(riga, colonna, new QTableWidgetItem(testo));
}

QString DspGrd::Cella(int riga, int colonna) const
{
    const auto* cella = griglia_->item(riga, colonna);
    // A cell never written, cleared, or outside the grid has no item and reads as an empty string.
    return cella ? cella->text() : QString();
}

void DspGrd::AggiungiRiga(const QStringList& celle)
{
    // The row goes after the last one. A list longer than the column count widens the grid through
    // ImpostaCella; a shorter one leaves the remaining cells empty.
    const int riga = griglia_->rowCount();
    griglia_->setRowCount(riga + 1);
    for (int c = 0; c < celle.size(); ++c)
        ImpostaCella(riga, c, celle[c]);
}

void DspGrd::Svuota()
{
    // Unlike ImpostaDimensioni, this keeps the column count and the header labels; only the rows
    // go.
    griglia_->clearContents();
    griglia_->setRowCount(0);
}

void DspGrd::closeEvent(QCloseEvent* evento)
{
    // Runs the base handling first, so chiusa is emitted only once the close is under way.
    QWidget::closeEvent(evento);
    emit chiusa();
}

} // namespace alvora
