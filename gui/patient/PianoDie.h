#pragma once
#include "core/archive/InsiemiNominati.h"
#include "core/patient/CalcoloApporti.h"
#include "gui/app/FinestreDieta.h"
#include "gui/ui/MenuPrestato.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;

namespace alvora {

struct Sessione;
class Auspic;
class CampoPaziente;
class FiltroMaiuscole;
class WinAlvora;

// "Piano Dietetico": the patient's data, physiological states, pathologies
// and options, the needs command and the tool buttons of the diet. The form
// is ModuloPaziente: the fields write into it as they change, the core works
// on it, and MostraModulo shows it again.
//
// PianoDie.cpp         frame, load, the menu taken over in the main window, close
// PianoDieCampi.cpp    fields, keys, field exits, combos
// PianoDieListe.cpp    the lists of states and pathologies, the option boxes
// PianoDieRisultati.cpp the "Risultati" and "Apporti Energetici" frames
// PianoDieComandi.cpp  toolbar, menu, the needs command and the tool buttons
class PianoDie : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int ContestoAiuto = 1061;

    explicit PianoDie(WinAlvora& principale);
    ~PianoDie() override;

    // The window as the main window opens it after "&Nuova Dieta" or
    // "&Modifica Dati": created (or brought back) as its maximised MDI
    // child, loaded and shown.
    static PianoDie* Mostra(WinAlvora& principale, AperturaPiano apertura);
    static PianoDie* Aperta(WinAlvora& principale);

    // The load: caption, the core's load, then a clean form for a new diet
    // or the stored patient reloaded with its needs.
    void Carica(AperturaPiano apertura);

    // Every field, list and result from ModuloPaziente.
    void MostraModulo();

    // The commands.
    void Nuovo();
    void Aiuto();
    void CalcoloApportiEnergetici();
    void Strumento(PulsanteGate pulsante);
    void CalcolaAttivita();
    void Antropometria();
    void ApriFisiologie();
    void ApriPatologie();
    void ApriRegSpec();
    void Apri();
    void Salva();
    void SalvaConNome();
    void Elimina();

    // The named set opened through the window's own archive commands.
    const StatoInsieme& insiemi() const { return insiemi_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    QMenu* createPopupMenu() override { return nullptr; } // the toolbar is not the user's to hide

private:
    // PianoDie.cpp
    QWidget* CreaPannello();
    void OrdineTabulazione();
    void PrendiMenu();
    void RestituisciMenu();
    void Nota(const QString& testo);

    // PianoDieCampi.cpp
    QWidget* CreaDatiPaziente();
    void CollegaCampi();
    void MostraCampi();
    bool EventoCampo(QObject* oggetto, QEvent* evento);
    void CampoSuccessivo(QWidget* campo);
    void EntrataCampo(QWidget* campo);
    void UscitaCampo(QWidget* campo);
    void ChiediAuspicabili();
    void FuocoSuCampo(int codice);

    // PianoDieListe.cpp
    QWidget* CreaFisiologie();
    QWidget* CreaPatologie();
    QWidget* CreaOpzioni();
    void MostraListe();
    void MostraOpzioni();

    // PianoDieRisultati.cpp
    QWidget* CreaRisultati();
    QWidget* CreaApporti();
    void MostraRisultati();

    // PianoDieComandi.cpp
    void CreaComandi();
    QWidget* CreaStrumenti();

    WinAlvora& principale_;
    Sessione& s_;
    bool aggiornando_ = false; // the widgets are being filled from the form
    bool beeVisibile_ = true;  // "BEE Harris-Benedict" is hidden for a child
    StatoInsieme insiemi_;

    CampoPaziente *nome_ = nullptr, *eta_ = nullptr, *altezza_ = nullptr, *peso_ = nullptr;
    CampoPaziente* pesoDesiderabile_ = nullptr;
    QComboBox *sesso_ = nullptr, *struttura_ = nullptr, *attivita_ = nullptr, *tipoDieta_ = nullptr;
    QPushButton *antropometria_ = nullptr, *calcola_ = nullptr, *dettaglioRegimi_ = nullptr;
    QLabel* aumento_ = nullptr;
    QListWidget* fisiologie_ = nullptr;
    QTableWidget* patologie_ = nullptr;
    QCheckBox *visualWeight_ = nullptr, *dietaFamiliare_ = nullptr, *fastSoft_ = nullptr, *fastHard_ = nullptr;
    QCheckBox *costoControllato_ = nullptr, *regimi_ = nullptr;
    QWidget* rigaBee_ = nullptr;
    FiltroMaiuscole* maiuscole_ = nullptr;
    QPointer<Auspic> auspic_;

    QMenu* menu_ = nullptr;
    MenuPrestato prestito_;
};

} // namespace alvora
