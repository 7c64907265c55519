/*
 * Runs the saved-diet dialog in one of four modes, copied from StatoDieta::ModoArchivio when it is
 * built. Selecting a list entry copies its name, patient and notes into the fields. OK sends the
 * fields to the archive call for the mode and closes only on Eseguito. Otherwise Segui points the
 * user at the bad part of the name, and a successful delete keeps the dialog open with a refreshed
 * list. Annulla puts back the diet name and notes captured at construction.
 */
#include "gui/archive/OpenSave.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "core/output/GestioneDiete.h"
#include "gui/app/WinAlvora.h"
#include "gui/archive/CasellaNome.h"
#include "gui/ui/Titolo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace alvora {

namespace {


QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string S(const QString& s)
{
    return s.toStdString();
}

// Both Return and the keypad Enter count; any other event, key releases included, gives false.
bool Invio(QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tasto = static_cast<QKeyEvent*>(evento)->key();
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

} // namespace

// The mode and the starting name and notes are copied here, so later changes to the session do not
// alter the mode or what reject restores.
OpenSave::OpenSave(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione), modo_(sessione.stato.ModoArchivio),
      nomeIniziale_(sessione.stato.NomeDieta), noteIniziali_(sessione.stato.NoteDieta), nome_(new QLineEdit),
      paziente_(new QLineEdit), note_(new QLineEdit), elenco_(new QListWidget), settimana_(new QComboBox),
      etichettaSettimana_(new QLabel("Digitare il numero della settimana dalla")),
      etichettaSettimana2_(new QLabel("quale iniziare la dieta")), ok_(new QPushButton("OK")),
      annulla_(new QPushButton("Annulla"))
{
    setObjectName("OpenSave");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const bool familiare = modo_ == "Familiare";
    setWindowTitle(familiare ? QString("Dieta Familiare") : Q(modo_) + " Elaborazione");
    ApplicaTitolo(*this, s_);

    nome_->setObjectName("NomeFile");
    casellaNome_ = new CasellaNome(nome_);
    casellaNome_->Metti(Q(nomeIniziale_));
    nome_->installEventFilter(this);
    auto* etichettaNome = new QLabel("Nome File");
    etichettaNome->setBuddy(nome_);

    elenco_->setObjectName("Elenco");
    elenco_->setSelectionMode(QAbstractItemView::SingleSelection);
    elenco_->installEventFilter(this);
    connect(elenco_, &QListWidget::itemSelectionChanged, this, &OpenSave::VoceScelta);
    connect(elenco_, &QListWidget::itemDoubleClicked, this, &OpenSave::accept);

    paziente_->setObjectName("Paziente");
    paziente_->setMaxLength(50);
    paziente_->setFocusPolicy(Qt::ClickFocus);
    // Only saving prefills the patient, from PazienteElaborato; in the other modes it stays empty
    // until a list entry fills it.
    if (modo_ == "Salva")
        paziente_->setText(Q(PazienteElaborato(s_)));
    auto* etichettaPaziente = new QLabel("Paziente");
    etichettaPaziente->setBuddy(paziente_);

    note_->setObjectName("Note");
    note_->setMaxLength(50);
    note_->setText(Q(noteIniziali_));
    note_->installEventFilter(this);
    if (modo_ == "Apri")
        note_->setFocusPolicy(Qt::ClickFocus);
    auto* etichettaNote = new QLabel("Note");
    etichettaNote->setBuddy(note_);

    settimana_->setObjectName("Settimana");
    settimana_->addItems({"1", "2", "3", "4"});
    // The stored week is 1-based and the combo is 0-based: week 3 becomes index 2.
    settimana_->setCurrentIndex(s_.stato.SettimanaFamiliare - 1); // -1: none chosen yet
    settimana_->setMinimumContentsLength(3);
    etichettaSettimana_->setBuddy(settimana_);
    for (QWidget* w : std::initializer_list<QWidget*>{settimana_, etichettaSettimana_, etichettaSettimana2_})
        w->setVisible(familiare);

    ok_->setObjectName("OK");
    ok_->setDefault(true);
    annulla_->setObjectName("Annulla");
    connect(ok_, &QPushButton::clicked, this, &OpenSave::accept);
    connect(annulla_, &QPushButton::clicked, this, &OpenSave::reject);

    // Sizes come from font metrics, as room for 12 'W' in the name and 36 'x' in patient and
    // notes, so they scale with the font.
    nome_->setMinimumWidth(nome_->fontMetrics().horizontalAdvance(QString(12, 'W')));
    elenco_->setMinimumHeight(elenco_->fontMetrics().height() * 10);
    const int larghezzaTesti = note_->fontMetrics().horizontalAdvance(QString(36, 'x'));
    paziente_->setMinimumWidth(larghezzaTesti);
    note_->setMinimumWidth(larghezzaTesti);

    auto* griglia = new QGridLayout;
    griglia->setHorizontalSpacing(16);
    griglia->addWidget(etichettaNome, 0, 0);
    griglia->addWidget(nome_, 1, 0);
    griglia->addWidget(casellaNome_->avviso(), 2, 0);
    // The list spans rows 3 to 7 of column 0, beside the notes and week controls; row 7 takes any
    // extra height.
    griglia->addWidget(elenco_, 3, 0, 5, 1);
    griglia->addWidget(etichettaPaziente, 0, 1);
    griglia->addWidget(paziente_, 1, 1);
    griglia->addWidget(etichettaNote, 2, 1);
    griglia->addWidget(note_, 3, 1);
    griglia->setRowMinimumHeight(4, 12);
    griglia->addWidget(etichettaSettimana_, 5, 1);
    auto* riga = new QHBoxLayout;
    riga->setSpacing(8);
    riga->addWidget(etichettaSettimana2_);
    riga->addWidget(settimana_);
    riga->addStretch(1);
    griglia->addLayout(riga, 6, 1);
    griglia->setRowStretch(7, 1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok_);
    pulsanti->addWidget(annulla_);

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(16, 14, 16, 12);
    colonna->addLayout(griglia);
    colonna->addSpacing(8);
    colonna->addLayout(pulsanti);

    // The patient box, and the notes when opening, are passed over.
    setTabOrder(nome_, elenco_);
    setTabOrder(elenco_, note_);
    setTabOrder(note_, settimana_);
    setTabOrder(settimana_, ok_);
    setTabOrder(ok_, annulla_);

    // Selecting the whole starting name lets the first key typed replace it.
    CaricaElenco();
    nome_->setFocus();
    nome_->selectAll();
}

void OpenSave::CaricaElenco()
{
    elenco_->clear();
    // Patient and notes ride in UserRole and UserRole+1, so VoceScelta can copy them without
    // asking the archive again.
    for (const VoceArchivio& voce : ElencoDiete(s_)) {
        auto* riga = new QListWidgetItem(Q(voce.nome), elenco_);
        riga->setData(Qt::UserRole, Q(voce.paziente));
        riga->setData(Qt::UserRole + 1, Q(voce.note));
    }
}

void OpenSave::VoceScelta()
{
    const QList<QListWidgetItem*> scelte = elenco_->selectedItems();
    if (scelte.isEmpty())
        return;
    const QListWidgetItem* voce = scelte.front();
    // If the listed name does not fit the box, patient and notes are not touched either, so one
    // diet's name is not shown with another's data.
    if (!casellaNome_->Metti(voce->text()))
        return;
    paziente_->setText(voce->data(Qt::UserRole).toString());
    note_->setText(voce->data(Qt::UserRole + 1).toString());
}

bool OpenSave::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Enter on the list accepts, like a double click; in the name or notes box it moves to the
    // next field instead of reaching the default OK button.
    if (Invio(evento)) {
        if (oggetto == elenco_) {
            accept();
            return true;
        }
        if (oggetto == nome_ || oggetto == note_) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void OpenSave::Segui(const RispostaArchivio& r)
{
    switch (r.esito) {
    case EsitoArchivio::NomeRifiutato: {
        // The refused bytes of the name, as characters of the box.
        const QByteArray utf8 = nome_->text().toUtf8();
        // posizione and lunghezza count bytes of the UTF-8 name. For example, in "CAFÈ#" with
        // posizione 5 and lunghezza 1, the 5 bytes of "CAFÈ" decode to 4 characters, so the
        // selection starts at 4 with length 1.
        const auto inizio = QString::fromUtf8(utf8.left(static_cast<qsizetype>(r.posizione))).size();
        const auto lunghezza =
            QString::fromUtf8(utf8.mid(static_cast<qsizetype>(r.posizione), static_cast<qsizetype>(r.lunghezza)))
                .size();
        nome_->setFocus();
        nome_->setSelection(static_cast<int>(inizio), static_cast<int>(lunghezza));
        break;
    }
    // NonTrovato selects the whole name for retyping; Eseguito and NonEseguito leave the fields as
    // they are.
    case EsitoArchivio::NonTrovato:
        nome_->setFocus();
        nome_->selectAll();
        break;
    case EsitoArchivio::Eseguito:
    case EsitoArchivio::NonEseguito: break;
    }
}

void OpenSave::accept()
{
    const std::string nome = S(nome_->text());
    // An unrecognised mode leaves r at NonEseguito, so OK does nothing and the dialog stays open.
    RispostaArchivio r{EsitoArchivio::NonEseguito};
    if (modo_ == "Salva") {
        r = SalvaDieta(s_, nome, S(paziente_->text()), S(note_->text()));
    } else if (modo_ == "Apri") {
        r = ApriDieta(s_, nome, S(note_->text()));
    } else if (modo_ == "Elimina") {
        r = EliminaDieta(s_, nome);
        if (r.esito == EsitoArchivio::Eseguito) {
            // The dialog stays open for the next one.
            nome_->clear();
            // The list is reloaded so the deleted diet no longer appears.
            CaricaElenco();
            nome_->setFocus();
            return;
        }
    } else if (modo_ == "Familiare") {
        // The combo's 0-based index goes through as it is, and it is -1 when no week is chosen.
        r = ScegliFamiliare(s_, nome, settimana_->currentIndex());
    }
    if (r.esito == EsitoArchivio::Eseguito)
        QDialog::accept();
    else
        Segui(r);
}

void OpenSave::reject()
{
    // NomeDietaPrecedente gets the name current at cancel time, before the opening name is put
    // back. In family mode the chosen source diet is also cleared, which makes
    // ScegliDietaFamiliare return false.
    StatoDieta& st = s_.stato;
    st.NomeDietaPrecedente = st.NomeDieta;
    st.NomeDieta = nomeIniziale_;
    st.NoteDieta = noteIniziali_;
    if (modo_ == "Familiare")
        st.NomeFamiliare.clear();
    QDialog::reject();
}

void MostraArchivio(WinAlvora& finestra)
{
    OpenSave dialogo(finestra.sessione(), &finestra);
    dialogo.exec();
}

bool ScegliDietaFamiliare(Sessione& sessione, QWidget* genitore)
{
    // The mode is set first because the constructor reads it.
    sessione.stato.ModoArchivio = "Familiare";
    OpenSave dialogo(sessione, genitore);
    // Acceptance alone is not enough: the choice counts only if NomeFamiliare was set.
    return dialogo.exec() == QDialog::Accepted && !sessione.stato.NomeFamiliare.empty();
}

} // namespace alvora
