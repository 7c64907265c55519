// The menus and the toolbar of the main window, and which of their commands
// are available.
#include "gui/app/WinAlvora.h"

#include "gui/ui/ProssimaVersione.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <array>
#include <span>

namespace alvora {

namespace {

// One menu item: its command, object name, caption with its & mnemonic, status-bar hint, whether
// it is shown, and whether a separator goes above it.
struct Voce {
    Comando comando;
    const char* nome;
    const char* testo;
    const char* suggerimento;
    bool visibile;
    bool separatorePrima;
};

// A menu refers to its items through a span, so kMenu can hold item arrays of different lengths.
struct Menu {
    const char* nome;
    const char* testo;
    std::span<const Voce> voci;
};

// The array order is the menu order. The separatorePrima flags start new groups at ModificaDati
// and at Uscita.
constexpr std::array kVociFile{
    Voce{Comando::NuovaDieta, "NuovaDieta", "&Nuova Dieta",
         "Inizia una nuova dieta: l'archivio di lavoro viene svuotato", true, false},
    Voce{Comando::ApriDieta, "ApriDieta", "&Apri Dieta", "Apre una dieta salvata", true, false},
    Voce{Comando::Savedieta, "Savedieta", "&Salva Dieta", "Salva la dieta corrente", true, false},
    Voce{Comando::EliminaDieta, "EliminaDieta", "&Elimina Dieta", "Elimina diete salvate", true, false},
    Voce{Comando::Importa, "Importa", "&Importa Dieta", "Importa una dieta salvata in un file .SLV", true, false},
    Voce{Comando::ModificaDati, "ModificaDati", "&Modifica Dati",
         "Riapre i dati del paziente della dieta corrente per modificarli", true, true},
    Voce{Comando::GesDiete, "GesDiete", "&Gestione Diete", "Visualizza, stampa e analizza la dieta elaborata", true,
         false},
    Voce{Comando::Uscita, "Uscita", "Es&ci da Alvora", "Chiude Alvora", true, true},
};

constexpr std::array kVociPersonalizza{
    Voce{Comando::GestioneCAD, "GestioneCAD", "&Gestione CAD",
         "Gestione dei testi di consiglio (CAD) stampati accanto agli alimenti", true, false},
    // The save folder is always the application folder: the item stays hidden.
    Voce{Comando::DirectorySalvataggio, "DirectorySalvataggio", "Imposta &Directory Salvataggio Diete",
         "Imposta la cartella in cui vengono salvate le diete", false, false},
};

constexpr std::array kVociAiuto{
    Voce{Comando::Sommario, "Sommario", "&Sommario", "Apre il sommario della guida", true, false},
    Voce{Comando::CercaArgomento, "CercaArgomento", "Cerca argomento ..", "Apre il sommario della guida", false,
         false},
    Voce{Comando::InformazioniSu, "InformazioniSu", "Informazioni su ..",
         "Versione del programma e informazioni sul sistema", true, true},
};

// The menu-bar order. Every command appears in only one item across these arrays, so voci_ gets
// exactly one action per command.
constexpr std::array kMenu{
    Menu{"MenuFile", "&File", kVociFile},
    Menu{"MenuPersonalizza", "&Personalizza", kVociPersonalizza},
    Menu{"MenuAiuto", "&?", kVociAiuto},
};

// A toolbar button. Its posizione is both its index in pulsanti_ and its index in
// DisponibilitaComandi::Pulsante. Positions run from 1 to 10, and 5 is taken by the separator.
struct Pulsante {
    int posizione;
    const char* nome;
    const char* testo;
    const char* icona;
    const char* suggerimento;
    const char* stato;
    Comando comando;
};

// Position 5 is the separator.
constexpr std::array kPulsanti{
    Pulsante{1, "Nuova", "Nuova", ":/risorse/nuova.png", "Nuova dieta",
             "Inizia una nuova dieta: l'archivio di lavoro viene svuotato", Comando::NuovaDieta},
    Pulsante{2, "Apri", "Apri", ":/risorse/apri.png", "Apri dieta", "Apre una dieta salvata", Comando::ApriDieta},
    Pulsante{3, "Salva", "Salva", ":/risorse/salva.png", "Salva dieta", "Salva la dieta corrente",
             Comando::Savedieta},
    Pulsante{4, "Elimina", "Elimina", ":/risorse/elimina.png", "Elimina dieta", "Elimina diete salvate",
             Comando::EliminaDieta},
    Pulsante{6, "Modifica", "Modifica", ":/risorse/modifica.png", "Modifica dati",
             "Riapre i dati del paziente della dieta corrente per modificarli", Comando::ModificaDati},
    Pulsante{7, "Visualizza", "Visualizza", ":/risorse/visualizza.png", "Gestione diete",
             "Visualizza, stampa e analizza la dieta elaborata", Comando::GesDiete},
    Pulsante{8, "ArchivioFoto", "Archivio Foto", ":/risorse/archiviofoto.png", "Archivio foto",
             "Consulta le fotografie degli alimenti", Comando::ArchivioFoto},
    Pulsante{9, "Aiuto", "Aiuto", ":/risorse/aiuto.png", "Aiuto", "Apre il sommario della guida",
             Comando::Sommario},
    Pulsante{10, "Esci", "Esci", ":/risorse/esci.png", "Esci da Alvora", "Chiude Alvora", Comando::Uscita},
};

// The texts of a command that is there; one that a later version brings
// says so instead, in the tooltip and in the status bar.
void Imposta(QAction* azione, bool regola, bool presente)
{
    // A command is enabled only when its rule allows it and its window is plugged in. The texts
    // come from the properties stored when the action was made, so a later call restores them once
    // the window exists.
    azione->setEnabled(regola && presente);
    const QString suggerimento = presente ? azione->property("suggerimento").toString() : kProssimaVersione;
    const QString stato = presente ? azione->property("stato").toString() : kProssimaVersione;
    azione->setToolTip(suggerimento);
    azione->setStatusTip(stato);
}

} // namespace

void WinAlvora::CreaMenu()
{
    for (const Menu& m : kMenu) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.testo));
        menu->setObjectName(m.nome);
        menu->setToolTipsVisible(true);
        for (const Voce& v : m.voci) {
            if (v.separatorePrima)
                menu->addSeparator();
            QAction* azione = menu->addAction(QString::fromUtf8(v.testo));
            azione->setObjectName(v.nome);
            azione->setVisible(v.visibile);
            // Menu items show their hint in the status bar only; the tooltip
            // appears when a later version brings the command.
            azione->setProperty("suggerimento", QString());
            // Menu hints go only to the status tip; the empty "suggerimento" leaves present items
            // without a tooltip.
            azione->setProperty("stato", QString::fromUtf8(v.suggerimento));
            const Comando comando = v.comando;
            // The command is captured by value, because the loop's Voce reference does not outlive
            // the loop.
            connect(azione, &QAction::triggered, this, [this, comando] { Esegui(comando); });
            voci_[comando] = azione;
        }
    }
}

void WinAlvora::CreaBarra()
{
    barra_ = addToolBar("Barra degli strumenti");
    barra_->setObjectName("BarraStrumenti");
    barra_->setMovable(false);
    barra_->setFloatable(false);
    barra_->setIconSize(QSize(32, 32));
    barra_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const Pulsante& p : kPulsanti) {
        // The separator is added just before the position-6 button and stored in slot 5. This
        // keeps pulsanti_ indexed directly by posizione.
        if (p.posizione == 5 + 1)
            pulsanti_[5] = barra_->addSeparator();
        QAction* azione = barra_->addAction(QIcon(p.icona), QString::fromUtf8(p.testo));
        azione->setObjectName(p.nome);
        azione->setProperty("posizione", p.posizione);
        azione->setProperty("suggerimento", QString::fromUtf8(p.suggerimento));
        azione->setProperty("stato", QString::fromUtf8(p.stato));
        const Comando comando = p.comando;
        connect(azione, &QAction::triggered, this, [this, comando] {
            // The status message is cleared before the command runs, so an earlier message, such
            // as the missing-window notice, does not linger.
            statusBar()->clearMessage();
            Esegui(comando);
        });
        pulsanti_[static_cast<size_t>(p.posizione)] = azione;
    }
    // Slot 5 is filled only when a button at position 6 exists, so kPulsanti has to keep one.
    pulsanti_[5]->setObjectName("Separatore");
}

bool WinAlvora::Disponibile(Comando comando) const
{
    switch (comando) {
    case Comando::ApriDieta:
    case Comando::Savedieta:
    // The three archive commands share one dialog, so they all depend on the same entry.
    case Comando::EliminaDieta: return static_cast<bool>(finestre_.MostraArchivio);
    case Comando::Importa: return static_cast<bool>(finestre_.ImportaDieta);
    case Comando::GestioneCAD: return static_cast<bool>(finestre_.MostraGestioneCAD);
    case Comando::ArchivioFoto: return static_cast<bool>(finestre_.MostraArchivioFoto);
    case Comando::DirectorySalvataggio: return static_cast<bool>(finestre_.MostraDirectorySalvataggio);
    // New diet, Modifica Dati, Gestione Diete, exit and the help commands count as always present.
    // Their handlers deal with a missing window themselves.
    default: return true;
    }
}

void WinAlvora::ApplicaDisponibilita()
{
    const DisponibilitaComandi& d = disponibilita_;
    // Menu items: only Modifica Dati, Gestione Diete and Salva Dieta follow a rule; every other
    // item is enabled whenever its window exists.
    for (const auto& [comando, azione] : voci_) {
        bool regola = true;
        if (comando == Comando::ModificaDati)
            regola = d.ModificaDati;
        else if (comando == Comando::GesDiete)
            regola = d.GestioneDiete;
        else if (comando == Comando::Savedieta)
            regola = d.SalvaDieta;
        Imposta(azione, regola, Disponibile(comando));
    }
    // Toolbar buttons take the rule stored at their position, independent of the menu rules. For
    // example, the Salva button follows d.Pulsante[3], while the Salva Dieta menu item follows
    // d.SalvaDieta.
    for (const Pulsante& p : kPulsanti)
        Imposta(pulsanti_[static_cast<size_t>(p.posizione)], d.Pulsante[static_cast<size_t>(p.posizione)],
                Disponibile(p.comando));
}

void WinAlvora::Esegui(Comando comando)
{
    switch (comando) {
    case Comando::NuovaDieta: NuovaDieta(); break;
    case Comando::ApriDieta: ApriDieta(); break;
    case Comando::Savedieta: Savedieta(); break;
    case Comando::EliminaDieta: EliminaDieta(); break;
    case Comando::Importa: Importa(); break;
    case Comando::ModificaDati: ModificaDati(); break;
    case Comando::GesDiete: GesDiete(); break;
    case Comando::Uscita: Uscita(); break;
    case Comando::GestioneCAD: GestioneCAD(); break;
    case Comando::DirectorySalvataggio: DirectorySalvataggio(); break;
    case Comando::ArchivioFoto: ArchivioFoto(); break;
    case Comando::Sommario:
    // The hidden "Cerca argomento" item opens the help contents, just like "Sommario".
    case Comando::CercaArgomento: Sommario(); break;
    case Comando::InformazioniSu: InformazioniSu(); break;
    }
}

QAction* WinAlvora::voce(Comando comando) const
{
    const auto it = voci_.find(comando);
    return it == voci_.end() ? nullptr : it->second;
}

QAction* WinAlvora::pulsante(int posizione) const
{
    // A position outside 1 to 10 gives null, and position 5 returns the separator action.
    return posizione >= 1 && posizione <= 10 ? pulsanti_[static_cast<size_t>(posizione)] : nullptr;
}

} // namespace alvora
