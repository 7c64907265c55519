// The commands of the diet-plan window: its toolbar and its menu "&Piano
// Dietetico", the needs command, the tool buttons with their gate, the named sets and
// the small dialogs it opens.
#include "gui/patient/PianoDie.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "core/patient/CampiPianoDietetico.h"
#include "core/patient/Codici.h"
#include "core/patient/ControlloScheda.h"
#include "core/patient/PatologiePaziente.h"
#include "core/patient/PianoDietetico.h"
#include "core/ui/Avvisi.h"
#include "gui/app/WinAlvora.h"
#include "gui/archive/OpenSave.h"
#include "gui/archive/Savepast.h"
#include "gui/patient/Auspic.h"
#include "gui/patient/CampoPaziente.h"
#include "gui/patient/FisiologieSpeciali.h"
#include "gui/patient/RegSpec.h"
#include "gui/patient/SceltaPatologie.h"
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/ProssimaVersione.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <array>
#include <optional>

namespace alvora {

namespace {

// One row of the command table: CreaComandi turns it into a QAction, adds it to menu_ when inMenu
// is set, adds it to the toolbar only when icona is set, and connects azione when it is not null.
struct ComandoPiano {
    const char* nome;
    const char* testo;
    const char* icona; // nullptr: menu only
    bool inMenu;
    void (PianoDie::*azione)(); // nullptr: a later version brings it
    // Used as both the tooltip and the status tip, but only while the command is enabled; a
    // disabled command shows kProssimaVersione instead.
    const char* suggerimento;
};

// The order here is the order of the menu and of the toolbar. "SalvaConNome" has no icon, so it is
// in the menu only. "Aiuto" is not in the menu, so it is reached from the toolbar and F1. "Chiudi"
// has no azione; its handler is connected after the loop.
constexpr std::array kComandi{
    ComandoPiano{"Nuovo", "&Nuovo", ":/risorse/nuova.png", true, &PianoDie::Nuovo, "Inizia un nuovo piano dietetico"},
    ComandoPiano{"Apri", "&Apri", ":/risorse/apri.png", true, &PianoDie::Apri, "Apre un piano dietetico salvato"},
    ComandoPiano{"Salva", "&Salva", ":/risorse/salva.png", true, &PianoDie::Salva, "Salva il piano dietetico"},
    ComandoPiano{"SalvaConNome", "Sal&va con Nome", nullptr, true, &PianoDie::SalvaConNome,
                 "Salva il piano dietetico con un nuovo nome"},
    ComandoPiano{"Elimina", "&Elimina", ":/risorse/elimina.png", true, &PianoDie::Elimina,
                 "Elimina un piano dietetico salvato"},
    ComandoPiano{"Aiuto", "Aiuto", ":/risorse/aiuto.png", false, &PianoDie::Aiuto, "Guida del piano dietetico (F1)"},
    ComandoPiano{"Chiudi", "Chi&udi", ":/risorse/esci.png", true, nullptr, "Chiude il piano dietetico"},
};

// One button of the Strumenti grid: riga and colonna give its cell, colonne is its column span,
// and pulsante is the value passed to Strumento on click.
struct PulsanteStrumento {
    const char* nome;
    const char* testo;
    PulsanteGate pulsante;
    int riga, colonna, colonne;
};

// Row 0 holds PianoAlimentare in column 0, Lafd spanning columns 1 and 2, and Tavolario in column
// 3. Row 1 puts one button in each of columns 0 to 3, so both rows fill the same four columns.
constexpr std::array kStrumenti{
    PulsanteStrumento{"PianoAlimentare", "PIANO ALIMENTARE", PulsanteGate::PianoAlimentare, 0, 0, 1},
    PulsanteStrumento{"Lafd", "LIVELLI ATTIVITA' FISICA DIFFERENZIATI E SPORT", PulsanteGate::Lafd, 0, 1, 2},
    PulsanteStrumento{"Tavolario", "TAVOLARIO", PulsanteGate::Tavolario, 0, 3, 1},
    PulsanteStrumento{"ComposizioneCorporea", "Composizione Corporea", PulsanteGate::ComposizioneCorporea, 1, 0, 1},
    PulsanteStrumento{"StudioPesiIdeali", "Studio Pesi Ideali", PulsanteGate::StudioPesiIdeali, 1, 1, 1},
    PulsanteStrumento{"EsclusioneAlimenti", "Esclusione Alimenti", PulsanteGate::EsclusioneAlimenti, 1, 2, 1},
    PulsanteStrumento{"AlimentiPreferiti", "Alimenti Preferiti", PulsanteGate::AlimentiPreferiti, 1, 3, 1},
};

} // namespace

// The two findChild calls after the loop depend on the loop having created actions named "Aiuto"
// and "Chiudi". If either entry in kComandi is renamed, findChild returns null and the call on it
// dereferences it.
void PianoDie::CreaComandi()
{
    menu_ = new QMenu("&Piano Dietetico", this);
    menu_->setObjectName("MenuPianoDietetico");
    menu_->setToolTipsVisible(true);
    QToolBar* barra = addToolBar("Piano Dietetico");
    barra->setObjectName("BarraPiano");
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(24, 24));
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A disabled toggle action keeps the toolbar from being hidden through the main window's
    // context menu.
    barra->toggleViewAction()->setEnabled(false);

    for (const ComandoPiano& c : kComandi) {
        auto* azione = new QAction(QString::fromUtf8(c.testo), this);
        azione->setObjectName(c.nome);
        if (c.icona)
            azione->setIcon(QIcon(c.icona));
        // A command is enabled when it has a handler, or when it is "Chiudi", whose handler comes
        // after the loop. With the table as it stands, every entry is enabled.
        const bool presente = c.azione || QByteArray(c.nome) == "Chiudi";
        azione->setEnabled(presente);
        const QString suggerimento = presente ? QString::fromUtf8(c.suggerimento) : kProssimaVersione;
        azione->setToolTip(suggerimento);
        azione->setStatusTip(suggerimento);
        if (c.azione)
            connect(azione, &QAction::triggered, this, c.azione);
        // The hidden "Stampa" sits between two separators just before "Chiudi". The menu then
        // reads Nuovo, Apri, Salva, Salva con Nome, Elimina, separator, Stampa, separator, Chiudi.
        if (c.inMenu) {
            if (QByteArray(c.nome) == "Chiudi") {
                // "S&tampa" has never printed anything: it stays hidden.
                menu_->addSeparator();
                QAction* stampa = menu_->addAction("S&tampa");
                stampa->setObjectName("Stampa");
                stampa->setVisible(false);
                menu_->addSeparator();
            }
            menu_->addAction(azione);
        }
        // Toolbar order: Nuovo, Apri, Salva, Elimina, separator, Aiuto, separator, Chiudi.
        if (c.icona) {
            if (QByteArray(c.nome) == "Aiuto" || QByteArray(c.nome) == "Chiudi")
                barra->addSeparator();
            barra->addAction(azione);
        }
    }
    QAction* aiuto = findChild<QAction*>("Aiuto");
    aiuto->setShortcut(QKeySequence::HelpContents);
    aiuto->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the action to this window, with WidgetWithChildrenShortcut, makes F1 fire only while
    // the focus is inside this window or one of its children.
    addAction(aiuto);
    connect(findChild<QAction*>("Chiudi"), &QAction::triggered, this, [this] {
        // The container closes, and with it this window through closeEvent.
        if (auto* contenitore = qobject_cast<QMdiSubWindow*>(parentWidget()))
            contenitore->close();
        else
            close();
    });
}

// Each button's lambda captures its PulsanteGate by value, so every click calls Strumento with
// that button's own gate. The returned group has no parent until the caller places it.
QWidget* PianoDie::CreaStrumenti()
{
    auto* gruppo = new QGroupBox("Strumenti");
    gruppo->setObjectName("Strumenti");
    auto* g = new QGridLayout(gruppo);
    g->setSpacing(8);
    for (const PulsanteStrumento& st : kStrumenti) {
        auto* pulsante = new QPushButton(QString::fromUtf8(st.testo));
        pulsante->setObjectName(st.nome);
        pulsante->setMinimumHeight(30);
        if (st.pulsante == PulsanteGate::PianoAlimentare) {
            QFont f = pulsante->font();
            f.setBold(true);
            pulsante->setFont(f);
        }
        const PulsanteGate quale = st.pulsante;
        connect(pulsante, &QPushButton::clicked, this, [this, quale] { Strumento(quale); });
        g->addWidget(pulsante, st.riga, st.colonna, 1, st.colonne);
    }
    // Equal stretch on all four columns gives them equal width, so Lafd, which spans two columns,
    // is twice as wide as the others.
    for (int c = 0; c < 4; ++c)
        g->setColumnStretch(c, 1);
    return gruppo;
}

// Only Ok resets the session plan. It also empties insiemi_, shows the BEE row again, closes
// auspic_ if it is open, and redraws the form. The focus returns to nome_ whether or not the user
// confirmed.
void PianoDie::Nuovo()
{
    const Risposta risposta = s_.avvisi.Mostra("Sei sicuro di voler inserire un nuovo piano dietetico ?",
                                               "Nuovo Piano Dietetico", Icona::Domanda, Pulsanti::OkAnnulla);
    if (risposta == Risposta::Ok) {
        NuovoPianoDietetico(s_);
        insiemi_ = StatoInsieme();
        beeVisibile_ = true;
        if (auspic_)
            auspic_->close();
        statusBar()->clearMessage();
        MostraModulo();
    }
    nome_->setFocus(Qt::OtherFocusReason);
}

// ModoArchivio has to be set before MostraSavepast. A false result means nothing was opened, and
// the window is left untouched. After a load, the needs are recomputed only when age, height and
// weight are all nonzero; otherwise the loaded values are shown as they are.
void PianoDie::Apri()
{
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::PianoDietetico).testo;
    if (!MostraSavepast(s_, "Apri piano dietetico", insiemi_, this))
        return;
    MostraModulo();
    const ModuloPaziente& m = s_.modulo;
    if (ValoreCampo(m.Eta) != 0 && ValoreCampo(m.Altezza) != 0 && ValoreCampo(m.Peso) != 0)
        CalcoloApportiEnergetici();
}

// Ver_NumPatologie runs before either way of saving. When SalvaInsiemeAperto returns true the
// command ends there; otherwise it falls back to the same naming dialog that SalvaConNome opens.
void PianoDie::Salva()
{
    Ver_NumPatologie(s_);
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::PianoDietetico).testo;
    if (SalvaInsiemeAperto(s_, TipoInsieme::PianoDietetico, insiemi_))
        return;
    MostraSavepast(s_, "Salva piano dietetico", insiemi_, this);
}

// Always asks for a name, whatever set is open.
void PianoDie::SalvaConNome()
{
    Ver_NumPatologie(s_);
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::PianoDietetico).testo;
    MostraSavepast(s_, "Salva piano dietetico", insiemi_, this);
}

void PianoDie::Elimina()
{
    s_.stato.ModoArchivio = Descrizione(TipoInsieme::PianoDietetico).testo;
    MostraSavepast(s_, "Elimina piano dietetico", insiemi_, this);
}

void PianoDie::Aiuto()
{
    principale_.ApriGuida(ContestoAiuto);
}

// ControllaScheda is checked first only to decide whether to show the hourglass; CalcoloApporti
// runs in every case and returns its own code. The cursor is destroyed when the block closes,
// before FuocoSuCampo can show a message about a bad field.
void PianoDie::CalcoloApportiEnergetici()
{
    // The hourglass only for the computation, not over the message of a bad field.
    int codice = SchedaValida;
    {
        std::optional<CursoreAttesa> attesa;
        if (ControllaScheda(s_.modulo) == SchedaValida)
            attesa.emplace();
        codice = CalcoloApporti(s_);
    }
    if (codice != SchedaValida) {
        FuocoSuCampo(codice);
        return;
    }
    // The BEE row is shown only above age 9: an age of 9 hides it, an age of 10 shows it.
    beeVisibile_ = s_.stato.Eta > 9;
    MostraModulo();
    pesoDesiderabile_->setFocus(Qt::OtherFocusReason);
}

// VerificaApporti is checked first, and an invalid code moves the focus to the field it names.
// Next, CondizionePulsante can stop the command without a message. Only PianoAlimentare opens
// another window, and only when the main window supplies MostraPianoAlimentare. Every other case
// ends with the kProssimaVersione note.
void PianoDie::Strumento(PulsanteGate pulsante)
{
    statusBar()->clearMessage();
    const int codice = VerificaApporti(s_, pulsante);
    if (codice != SchedaValida) {
        FuocoSuCampo(codice);
        return;
    }
    if (!CondizionePulsante(s_, pulsante))
        return;
    if (pulsante == PulsanteGate::PianoAlimentare) {
        PreparaPianoAlimentare(s_);
        // A family diet starts from another member's week, chosen here.
        if (s_.stato.DietaFamiliare != 0 && ScegliDietaFamiliare(s_, this))
            ImportaPianoAlimentare(s_, s_.stato.NomeFamiliare);
        // The MDI container of this window is hidden, not closed, while the food plan is shown,
        // and PianoAperto records that the plan window is open.
        if (const auto& mostra = principale_.finestre().MostraPianoAlimentare) {
            s_.stato.PianoAperto = true;
            if (auto* contenitore = qobject_cast<QMdiSubWindow*>(parentWidget()))
                contenitore->hide();
            mostra(principale_);
            return;
        }
    }
    Nota(kProssimaVersione);
}

void PianoDie::CalcolaAttivita()
{
    // Outside these ranges the button does nothing, as it always has.
    if (!CalcoloAttivitaPossibile(s_.modulo))
        return;
    Nota(kProssimaVersione);
}

void PianoDie::Antropometria()
{
    Nota(kProssimaVersione);
}

// open() returns at once and is window-modal. MostraModulo runs only on accept, so a cancelled
// dialog leaves the form as it was.
void PianoDie::ApriFisiologie()
{
    auto* finestra = new FisiologieSpeciali(s_, this);
    connect(finestra, &QDialog::accepted, this, &PianoDie::MostraModulo);
    finestra->open();
}

// SceltaPatologie::accept writes the pathologies into s_.modulo before QDialog::accept emits
// accepted. The refresh therefore already sees the new list, and the dialog deletes itself on
// close.
void PianoDie::ApriPatologie()
{
    auto* finestra = new SceltaPatologie(s_, this);
    connect(finestra, &QDialog::accepted, this, &PianoDie::MostraModulo);
    finestra->open();
}

// No accepted connection is made, because RegSpec writes its flags into s_.stato as each box is
// clicked and restores them on reject.
void PianoDie::ApriRegSpec()
{
    auto* finestra = new RegSpec(s_, this);
    finestra->open();
}

} // namespace alvora
