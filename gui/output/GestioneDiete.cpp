/*
 * Builds the Gestione Diete window: read-only patient and notes fields above a two-by-two grid of
 * buttons made from kComandi, each wired to a GestioneDiete member through a pointer to member.
 * Visualizzazione and Focus run their window through AlPostoDiQuesta, which hides this window and
 * the main window's bars while the inner window is up, whereas Stampa opens over this window.
 * Because of that hiding, Esegui runs its own event loop instead of exec. reject is the one
 * closing path that asks about saving, doing so when the archive is shown and DietaDaSalvare
 * holds.
 */
#include "gui/output/GestioneDiete.h"

#include "core/app/NuovaDieta.h"
#include "core/app/Sessione.h"
#include "core/output/GestioneDiete.h"
#include "core/ui/Avvisi.h"
#include "gui/app/WinAlvora.h"
#include "gui/output/Focus.h"
#include "gui/output/StampaDieta.h"
#include "gui/output/Visualizza.h"
#include "gui/ui/ProssimaVersione.h"
#include "gui/ui/Titolo.h"

#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

namespace alvora {

namespace {

constexpr const char* kTitoloSalva = "Salva Elaborazione";

// nome becomes the button's object name, which the constructor later looks up with findChild; the
// & in testo marks the mnemonic letter.
struct ComandoGestione {
    const char* nome;
    const char* testo;
    const char* aiuto;
    void (GestioneDiete::*azione)();
};
const std::array<ComandoGestione, 4> kComandi{{
    {"Visualizzazione", "&Visualizzazione", "La dieta giorno per giorno, con le quantità e i totali",
     &GestioneDiete::Visualizzazione},
    {"StampaDieta", "&Stampa Dieta", "La dieta da consegnare al paziente: anteprima, stampa o PDF",
     &GestioneDiete::Stampa},
    {"Focus", "&FOCUS", "Analisi dei micronutrienti della dieta elaborata", &GestioneDiete::Focus},
    {"SalvaElaborazione", "Salva &Elaborazione", "Salva la dieta elaborata nell'archivio",
     &GestioneDiete::SalvaElaborazione},
}};

QLineEdit* Campo(const QString& testo, const char* nome)
{
    auto* campo = new QLineEdit(testo);
    campo->setObjectName(nome);
    campo->setReadOnly(true);
    campo->setMinimumWidth(320);
    return campo;
}

} // namespace

GestioneDiete::GestioneDiete(WinAlvora& principale)
    : QDialog(&principale), principale_(principale), s_(principale.sessione())
{
    setObjectName("Tasti");
    setWindowTitle("Gestione Diete");
    ApplicaTitolo(*this, s_);

    auto* dati = new QGroupBox("Dieta elaborata");
    auto* modulo = new QFormLayout(dati);
    modulo->addRow("Paziente:", Campo(QString::fromStdString(PazienteElaborato(s_)), "Paziente"));
    modulo->addRow("Note:", Campo(QString::fromStdString(s_.stato.NoteDieta), "Note"));

    auto* pulsanti = new QGridLayout;
    pulsanti->setSpacing(10);
    for (size_t i = 0; i < kComandi.size(); ++i) {
        const ComandoGestione& c = kComandi[i];
        auto* p = new QPushButton(c.testo);
        p->setObjectName(c.nome);
        p->setToolTip(c.aiuto);
        p->setMinimumSize(180, 44);
        // With autoDefault off, a focused button does not become the default, so Enter does not
        // press whichever button has focus.
        p->setAutoDefault(false);
        connect(p, &QPushButton::clicked, this, c.azione);
        // i / 2 and i % 2 lay the four commands out two to a row: SalvaElaborazione (i = 3) lands
        // at row 1, column 1.
        pulsanti->addWidget(p, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    auto* chiudi = new QPushButton("Chiudi");
    chiudi->setObjectName("Chiudi");
    chiudi->setAutoDefault(false);
    // Chiudi goes through the reject override, so it asks about saving just as the close box and
    // Esc do.
    connect(chiudi, &QPushButton::clicked, this, &GestioneDiete::reject);
    auto* fondo = new QHBoxLayout;
    fondo->addStretch();
    fondo->addWidget(chiudi);

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(16, 16, 16, 12);
    colonna->setSpacing(14);
    colonna->addWidget(dati);
    colonna->addLayout(pulsanti);
    colonna->addLayout(fondo);
    // Without the archive there is nowhere to save yet.
    if (!principale_.finestre().MostraArchivio) {
        // The lookup depends on the object name given from kComandi.
        auto* salva = findChild<QPushButton*>("SalvaElaborazione");
        salva->setEnabled(false);
        salva->setToolTip(kProssimaVersione);
    }
    findChild<QPushButton*>("Visualizzazione")->setFocus();
}

void GestioneDiete::AlPostoDiQuesta(const std::function<void()>& finestra)
{
    hide();
    // The bars are hidden before the inner window runs and restored after it returns; finestra
    // blocks until that window closes, so this window comes back only then.
    principale_.MostraBarre(false);
    finestra();
    principale_.MostraBarre(true);
    show();
}

void GestioneDiete::Visualizzazione()
{
    AlPostoDiQuesta([this] { MostraVisualizzazione(s_, &principale_); });
}

void GestioneDiete::Stampa()
{
    StampaDieta(s_, this);
}

void GestioneDiete::Focus()
{
    bool aperta = true;
    AlPostoDiQuesta([&] { aperta = MostraFocus(s_, &principale_); });
    // Nothing elaborated any more: there is nothing to manage either.
    if (!aperta)
        done(QDialog::Rejected);
}

void GestioneDiete::SalvaElaborazione()
{
    // With nothing elaborated, this shows an error and skips Savedieta.
    if (!DietaElaborata(s_)) {
        s_.avvisi.Mostra(kNienteDaSalvare, kTitoloSalva, Icona::Errore, Pulsanti::Ok);
        return;
    }
    principale_.Savedieta();
}

void GestioneDiete::reject()
{
    if (principale_.finestre().MostraArchivio && DietaDaSalvare(s_)) {
        switch (s_.avvisi.Mostra(kDomandaSalvataggio, "Attenzione", Icona::Domanda, Pulsanti::SiNoAnnulla)) {
        // Annulla leaves the window open; Si saves and then closes; any other answer closes
        // without saving.
        case Risposta::Annulla: return;
        case Risposta::Si:
            SalvaElaborazione();
            break;
        default: break;
        }
    }
    QDialog::reject();
}

int GestioneDiete::Esegui()
{
    // Not exec(): hiding a dialog ends its exec(), and this one hides while
    // the viewer and FOCUS are up. Its own loop ends only when it is closed.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop ciclo;
    // finished is emitted by done on both accept and reject, and that is what ends the loop.
    connect(this, &QDialog::finished, &ciclo, &QEventLoop::quit);
    show();
    // DialogExec marks the loop as a dialog loop, in the way exec runs one.
    ciclo.exec(QEventLoop::DialogExec);
    // result is the code that done set when the window closed.
    return result();
}

void MostraGestioneDiete(WinAlvora& principale)
{
    GestioneDiete finestra(principale);
    finestra.Esegui();
}

} // namespace alvora
