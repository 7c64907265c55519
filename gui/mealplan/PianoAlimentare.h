#pragma once
#include "gui/ui/MenuPrestato.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLineEdit;
class QMenu;

namespace alvora {

struct EditorAltroPasto;
struct Sessione;
class GrigliaPiano;
class WinAlvora;

// "Piano Alimentare": the week of lunches and dinners (GrigliaPiano), the
// other meals of the day, the free meal and correlation settings and the
// planner's controls, an MDI child of the main window shown maximised. The
// grid lives in the working store: the window loads it when it opens and
// stores it when the return button leaves for the diet-plan window.
//
// PianoAlimentare.cpp           frame, toolbar, menus, opening, return
// PianoAlimentareAltriPasti.cpp the other meals: day selection and editor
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
    void Ritorna();
    void Aiuto();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    // PianoAlimentare.cpp
    void CreaComandi();
    QWidget* CreaLato();
    void PrendiMenu();
    void RestituisciMenu();
    void MostraGriglia();
    void MostraPianoDietetico();
    bool PrimaDelComando();
    // The Genio reminder arrives with the planner: every command stops it
    // first, and coming back from the other meals starts it (or the
    // automatic start). Until then both do nothing.
    void StopWarning() {}
    void Avvertimento() {}

    // PianoAlimentareAltriPasti.cpp
    void ApriEditor(EditorAltroPasto editor);
    void DopoAltroPasto();

    WinAlvora& principale_;
    Sessione& s_;
    GrigliaPiano* griglia_ = nullptr;
    QLineEdit* giorni_ = nullptr;
    QAction* dietaFamiliare_ = nullptr;
    QList<QMenu*> menu_;
    MenuPrestato prestito_;
    bool visualizzaDati_ = false;
};

// The entry the main window wires into FinestreDieta::MostraPianoAlimentare.
void MostraPianoAlimentare(WinAlvora& principale);

} // namespace alvora
