#pragma once
#include "core/archive/InsiemiNominati.h"
#include "gui/ui/DspGrd.h"
#include "gui/ui/MenuPrestato.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace alvora {

struct EditorAltroPasto;
struct Sessione;
class AvvertimentoGenio;
class CFill;
class GrigliaPiano;
class Pianificatore;
class WinAlvora;

// "Piano Alimentare": the week of lunches and dinners (GrigliaPiano), the
// other meals of the day, the free meal and correlation settings and the
// planner's controls, an MDI child of the main window shown maximised. The
// grid lives in the working store: the window loads it when it opens and
// stores it when the return button leaves for the diet-plan window.
//
// PianoAlimentare.cpp           frame, toolbar, menus, opening, return
// PianoAlimentareAltriPasti.cpp the other meals: day selection and editor
// PianoAlimentareElabora.cpp    "&ELABORA": the running mode and the end of a run
// PianoAlimentareGenio.cpp      the automatic start and its reminder
// PianoAlimentareInsiemi.cpp    the week kept as a named set ("Piano alimentare")
class PianoAlimentare : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int ContestoAiuto = 1062;

    explicit PianoAlimentare(WinAlvora& principale);
    ~PianoAlimentare() override;

    // Created (or found) as the maximised MDI child and loaded. A new diet
    // whose breakfast does not cover the week opens the breakfast editor
    // first; the grid shows when the editor closes.
    static PianoAlimentare* Mostra(WinAlvora& principale);
    static PianoAlimentare* Aperta(WinAlvora& principale);

    // The opening: copy buffer and flags reset, grid and free meals from the
    // working store, the days to plan, the caption.
    void Carica();

    GrigliaPiano* griglia() const { return griglia_; }
    // The planner's diagnostic display (DspGrd) while it runs: Ctrl+W
    // switches it on, Ctrl+Q off; the planner reads the switch.
    bool visualizzaDati() const { return visualizzaDati_; }

    // The commands.
    void MostraAltroPasto(int pasto);
    void PastoLibero();
    void Correlazioni();
    void DietaFamiliare();
    void Ritorna();
    void Aiuto();
    // The named sets of the week: the grid with its free meals.
    void ApriInsieme();
    void SalvaInsieme();
    void SalvaInsiemeConNome();
    void EliminaInsieme();
    // "&ELABORA", or "STOP" while the planner runs.
    void Elabora();
    // The "Genio" button: the automatic start, asking first.
    void Genio();

    bool inElaborazione() const { return inElaborazione_; }
    AvvertimentoGenio* avvertimento() const { return avvertimento_; }
    DspGrd* display() const { return display_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // PianoAlimentare.cpp
    void CreaComandi();
    QWidget* CreaInCorso();
    QWidget* CreaLato();
    void PrendiMenu();
    void RestituisciMenu();
    void MostraGriglia();
    void MostraPianoDietetico();
    bool PrimaDelComando();
    bool PrimaDellInsieme(); // PrimaDelComando, then the named sets' archive mode
    bool AlPostoDellaGriglia(const std::function<void()>& finestra);

    // PianoAlimentareAltriPasti.cpp
    void ApriEditor(EditorAltroPasto editor);
    void DopoAltroPasto();

    // PianoAlimentareInsiemi.cpp
    QMenu* CreaMenuInsiemi();

    // PianoAlimentareElabora.cpp
    class AvanzamentoElaborazione;
    void ModoElaborazione(bool inCorso);
    void MostraDati(Pianificatore& pianificatore);
    void FineElaborazione();

    // PianoAlimentareGenio.cpp
    // Every command stops the reminder first; coming back from the other
    // meals starts it, or the automatic start for a new diet.
    void StopWarning();
    void Avvertimento();
    void AvvioAutomatico(bool modoAutomatico);
    // The hidden day display: Shift+Ctrl+click on the title shows it.
    QWidget* CreaBudgetGiorni();
    void MostraBudget(int giorno);

    WinAlvora& principale_;
    Sessione& s_;
    GrigliaPiano* griglia_ = nullptr;
    QLineEdit* giorni_ = nullptr;
    QPushButton* elabora_ = nullptr;
    QCheckBox* affinamento_ = nullptr;
    QWidget* lato_ = nullptr;
    QWidget* inCorso_ = nullptr; // banner, step label and bar of a run
    QLabel* passo_ = nullptr;
    CFill* barra_ = nullptr;
    QAction* genio_ = nullptr;
    QPushButton* rigaAvvertimento_ = nullptr;
    AvvertimentoGenio* avvertimento_ = nullptr;
    QPointer<DspGrd> display_;
    AvanzamentoElaborazione* avanzamento_ = nullptr;
    bool inElaborazione_ = false;
    QWidget* budget_ = nullptr;
    QLabel* rigaBudget_ = nullptr;
    int giornoBudget_ = 1;
    QAction* dietaFamiliare_ = nullptr;
    StatoInsieme insiemi_;
    QList<QMenu*> menu_;
    MenuPrestato prestito_;
    bool visualizzaDati_ = false;
};

// The entry the main window wires into FinestreDieta::MostraPianoAlimentare.
void MostraPianoAlimentare(WinAlvora& principale);

} // namespace alvora
