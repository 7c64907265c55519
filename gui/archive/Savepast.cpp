/*
 * Runs a modal dialog that saves, opens or deletes a named set, with the operation read from the
 * dialog's own title through InterpretaTitolo. The list shows the names of the archive held in
 * corrente_. Outside saving, the second button switches the list between the working project and
 * the main archive; when saving, it saves straight to the main archive. Each action goes through
 * OkInsieme, and the result decides the next step: select the refused part of the name, refresh
 * the list, or close after an open, which MostraSavepast reports to its caller.
 */
#include "gui/archive/Savepast.h"

#include "core/app/Sessione.h"
#include "gui/archive/CasellaNome.h"
#include "gui/ui/CursoreAttesa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace alvora {

namespace {


struct TestiModo {
    ModoInsieme modo;
    const char* ok;
    const char* daPrincipale; // the second button, over the working store
    const char* daProgetto;   // over the main archive
    const char* versoPrincipale;
};
// One row of button texts per mode. daPrincipale is the second button's label at opening,
// daProgetto its label once the list has moved to the main archive, and versoPrincipale its label
// once the list is back on the working project.
constexpr TestiModo kTesti[] = {
    {ModoInsieme::Salva, "&Salva", "Aggiungi all'archivio principale", "Aggiungi all'archivio principale",
     "Aggiungi all'archivio principale"},
    {ModoInsieme::Apri, "&Apri", "Apri dall'archivio principale", "Apri da progetto attivo", "Apri da archivio principale"},
    {ModoInsieme::Elimina, "&Elimina", "Elimina dall'archivio principale", "Elimina da progetto attivo",
     "Elimina da archivio principale"},
};

const TestiModo& Testi(ModoInsieme modo)
{
    for (const auto& t : kTesti)
        if (t.modo == modo)
            return t;
    // A mode with no row falls back to the saving texts.
    return kTesti[0];
}

} // namespace

Savepast::Savepast(Sessione& s, const QString& titolo, StatoInsieme& finestra, QWidget* genitore)
    : QDialog(genitore), s_(s), f_(finestra)
{
    setObjectName("Savepast");
    setWindowTitle(titolo);
    setModal(true);
    // A title that InterpretaTitolo cannot read leaves comando_ unchanged.
    if (const auto comando = InterpretaTitolo(titolo.toStdString()))
        comando_ = *comando;

    auto* etichetta = new QLabel("&Nome file:");
    nome_ = new QLineEdit;
    nome_->setObjectName("Nome");
    casellaNome_ = new CasellaNome(nome_);
    etichetta->setBuddy(nome_);
    elenco_ = new QListWidget;
    elenco_->setObjectName("Elenco");
    percorso_ = new QLabel;
    percorso_->setObjectName("Percorso");

    ok_ = new QPushButton(Testi(comando_.modo).ok);
    ok_->setObjectName("OK");
    ok_->setDefault(true);
    archivio_ = new QPushButton(Testi(comando_.modo).daPrincipale);
    archivio_->setObjectName("Archivio");
    // Only OK is a default button, so Enter runs Ok and never the archive or exit button.
    archivio_->setAutoDefault(false);
    uscita_ = new QPushButton("&Uscita");
    uscita_->setObjectName("Uscita");
    uscita_->setAutoDefault(false);

    auto* pulsanti = new QVBoxLayout;
    pulsanti->addWidget(ok_);
    pulsanti->addWidget(uscita_);
    pulsanti->addStretch(1);
    auto* g = new QGridLayout;
    g->addWidget(etichetta, 0, 0);
    g->addWidget(nome_, 1, 0);
    g->addWidget(casellaNome_->avviso(), 2, 0);
    g->addWidget(elenco_, 3, 0);
    g->addLayout(pulsanti, 1, 1, 3, 1);
    g->addWidget(archivio_, 4, 0, 1, 2);
    g->addWidget(percorso_, 5, 0, 1, 2);
    setLayout(g);
    setTabOrder(nome_, elenco_);
    setTabOrder(elenco_, ok_);
    setTabOrder(ok_, uscita_);
    setTabOrder(uscita_, archivio_);

    connect(nome_, &QLineEdit::textChanged, this, &Savepast::Abilita);
    // Moving through the list copies the entry into the name box; an empty text is ignored so the
    // typed name stays.
    connect(elenco_, &QListWidget::currentTextChanged, this, [this](const QString& testo) {
        if (!testo.isEmpty())
            casellaNome_->Metti(testo);
    });
    // Activating an entry takes the same path as pressing OK.
    connect(elenco_, &QListWidget::itemActivated, this, &Savepast::Ok);
    connect(ok_, &QPushButton::clicked, this, &Savepast::Ok);
    connect(archivio_, &QPushButton::clicked, this, &Savepast::SecondoPulsante);
    connect(uscita_, &QPushButton::clicked, this, &QDialog::reject);

    // Deleting starts from an empty name; saving offers the open set's.
    if (comando_.modo == ModoInsieme::Salva)
        casellaNome_->Metti(QString::fromStdString(f_.namefile));
    MostraOrigine();
    Riempi();
    Abilita();
    nome_->setFocus();
    resize(360, 380);
}

void Savepast::Riempi()
{
    elenco_->clear();
    for (const std::string& nome : ElencoInsiemi(s_, corrente_, comando_.tipo, f_))
        elenco_->addItem(QString::fromStdString(nome));
}

void Savepast::Abilita()
{
    // A name made only of spaces counts as empty.
    const bool nome = !nome_->text().trimmed().isEmpty();
    ok_->setEnabled(nome);
    // Adding to the main archive needs a name like saving does.
    if (comando_.modo == ModoInsieme::Salva)
        archivio_->setEnabled(nome);
}

void Savepast::MostraOrigine()
{
    // Where the list comes from, in words: the working store's path is ours, not the user's.
    percorso_->setText("Elenco del progetto attivo (dieta in lavorazione)");
    // The origin line is shown only for the working project.
    percorso_->setVisible(corrente_ == Archivio::ProgettoAttivo);
}

void Savepast::Esegui(Archivio archivio)
{
    RispostaInsieme r;
    {
        // The wait cursor lasts only for the OkInsieme call; the block ends it before the dialog
        // reacts to the result.
        CursoreAttesa attesa;
        r = OkInsieme(s_, comando_, archivio, nome_->text().toStdString(), f_);
    }
    switch (r.esito) {
    // posizione and lunghezza are byte offsets into the UTF-8 name, converted to QString positions
    // so the refused part can be selected.
    case EsitoInsieme::NomeRifiutato: {
        const QByteArray testo = nome_->text().toUtf8();
        const int inizio = static_cast<int>(QString::fromUtf8(testo.left(static_cast<int>(r.posizione))).size());
        const int lunghezza = static_cast<int>(
            QString::fromUtf8(testo.mid(static_cast<int>(r.posizione), static_cast<int>(r.lunghezza))).size());
        nome_->setFocus();
        nome_->setSelection(inizio, lunghezza);
        break;
    }
    case EsitoInsieme::Salvato:
        Riempi();
        break;
    case EsitoInsieme::NonSalvato:
        break;
    // aperto_ records the open so that MostraSavepast can return it after exec.
    case EsitoInsieme::Aperto:
        aperto_ = true;
        accept();
        break;
    // After a delete the dialog stays open with a refreshed list, ready for the next name.
    case EsitoInsieme::Eliminato:
        Riempi();
        nome_->clear();
        nome_->setFocus();
        break;
    case EsitoInsieme::NonTrovato:
        nome_->setFocus();
        nome_->selectAll();
        break;
    }
}

void Savepast::Ok()
{
    // Activating a list entry can reach here while the name is empty, so this check guards that
    // path as well.
    if (nome_->text().trimmed().isEmpty())
        return;
    Esegui(corrente_);
}

void Savepast::SecondoPulsante()
{
    if (comando_.modo == ModoInsieme::Salva) {
        // The current database stays what it was once the set is added.
        if (!nome_->text().trimmed().isEmpty())
            Esegui(Archivio::Principale);
        return;
    }
    // Each press toggles the list's archive, relabels the button and clears the name, so the next
    // name is picked from the new list.
    const bool versoPrincipale = corrente_ == Archivio::ProgettoAttivo;
    corrente_ = versoPrincipale ? Archivio::Principale : Archivio::ProgettoAttivo;
    const TestiModo& t = Testi(comando_.modo);
    archivio_->setText(versoPrincipale ? t.daProgetto : t.versoPrincipale);
    MostraOrigine();
    Riempi();
    nome_->clear();
    nome_->setFocus();
}

bool MostraSavepast(Sessione& s, const QString& titolo, StatoInsieme& finestra, QWidget* genitore)
{
    // Modal over the calling window, which takes no input meanwhile.
    Savepast dialogo(s, titolo, finestra, genitore);
    dialogo.exec();
    // The result of exec is ignored: the caller learns only whether a set was opened, so saving or
    // deleting and then leaving returns false.
    return dialogo.aperto();
}

} // namespace alvora
