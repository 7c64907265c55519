#pragma once
#include "core/app/DisponibilitaComandi.h"
#include "gui/app/FinestraAiuto.h"
#include "gui/app/FinestreDieta.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <map>

class QAction;
class QMdiArea;
class QToolBar;

namespace alvora {

struct Sessione;
class FinestraAiuto;

// The commands of the main window, by the names of their menu items.
enum class Comando {
    NuovaDieta,
    ApriDieta,
    Savedieta,
    EliminaDieta,
    Importa,
    ModificaDati,
    GesDiete,
    Uscita,
    GestioneCAD,
    DirectorySalvataggio,
    Sommario,
    CercaArgomento,
    InformazioniSu,
    ArchivioFoto,
};

// The frame of the application: menus, toolbar, status bar and the MDI area
// that holds the diet windows. It drives the current diet through the core
// and opens the other subsystems' windows through FinestreDieta.
class WinAlvora : public QMainWindow {
    Q_OBJECT

public:
    WinAlvora(Sessione& sessione, FinestreDieta finestre, QWidget* genitore = nullptr);
    ~WinAlvora() override;

    // The window's load: the databases opened, the caption, the commands.
    void Carica();
    void MostraMassimizzata();

    Sessione& sessione() { return sessione_; }
    QMdiArea* areaMdi() const { return area_; }
    QToolBar* barraStrumenti() const { return barra_; }
    const DisponibilitaComandi& disponibilita() const { return disponibilita_; }
    QAction* voce(Comando comando) const;
    QAction* pulsante(int posizione) const; // 1..10; 5 is the separator
    FinestraAiuto* finestraAiuto() const { return aiuto_.data(); }
    // The windows of the other subsystems, for the windows that open each other.
    const FinestreDieta& finestre() const { return finestre_; }

    // Toolbar and status bar, hidden while the diet-plan window is shown.
    void MostraBarre(bool visibili);

    // Start-up with a hand-off file: a new diet, then the record put into the form.
    void AvviaDaFileScambio();

public slots:
    void NuovaDieta();
    void ApriDieta();
    void Savedieta();
    void EliminaDieta();
    void Importa();
    void ModificaDati();
    void GesDiete();
    void Uscita();
    void GestioneCAD();
    void DirectorySalvataggio();
    void ArchivioFoto();
    void Sommario();
    void InformazioniSu();
    bool ApriGuida(int contesto);

    // What the other windows tell the main window.
    void PianoDieteticoChiuso(bool superaVerifica);
    // The planner built the print table: the diet commands come on and
    // "Gestione Diete" opens.
    void ElaborazioneTerminata();
    void ArchivioChiuso();
    // While a long job runs inside the event loop the program cannot close.
    void LavoroInCorso(bool inCorso) { lavoroInCorso_ = inCorso; }
    void AggiornaTitolo();

signals:
    void chiusa();
    // Before the working store is emptied: the activity-levels window closes.
    void nuovaDietaIniziata();
    // The patient form was filled from outside (hand-off file): the diet-plan window reloads it.
    void moduloPazienteCambiato();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    QMenu* createPopupMenu() override;

private:
    // MenuAlvora.cpp
    void CreaMenu();
    void CreaBarra();
    void ApplicaDisponibilita();
    bool Disponibile(Comando comando) const;
    void Esegui(Comando comando);

    void ApriArchivio(const char* modo);
    // Before the current diet is dropped: offers to save what would be lost.
    bool AbbandonoConfermato();
    void FinestraMancante(const QString& finestra);

    Sessione& sessione_;
    FinestreDieta finestre_;
    DisponibilitaComandi disponibilita_;
    QMdiArea* area_;
    QToolBar* barra_ = nullptr;
    std::map<Comando, QAction*> voci_;
    std::array<QAction*, 11> pulsanti_{};
    // Watched: a help window put on a modal window closes with it.
    QPointer<FinestraAiuto> aiuto_;
    bool lavoroInCorso_ = false;
};

} // namespace alvora
