#pragma once
#include "core/output/FocusRiepilogo.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace alvora {

struct Sessione;

// "Riepilogo FOCUS": every nutrient of FOCUS in one table (average, the
// patient's L.A.R.N. and RDA-USA figures, the share reached, its class in
// colour, the foods without the figure), a legend of the colours, "Salva
// PDF…" and "Chiudi". It shows the summary it is given; it computes nothing.
class FocusRiepilogo : public QDialog {
    Q_OBJECT

public:
    FocusRiepilogo(Sessione& sessione, RiepilogoFocus riepilogo, QWidget* genitore = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void SalvaPdf();
    void AdattaColonne();

    Sessione& s_;
    RiepilogoFocus riepilogo_;
    QTableWidget* tabella_;
    std::vector<int> larghezze_; // each column's own width, before the spare room is shared
};

} // namespace alvora
