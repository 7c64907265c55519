#pragma once
#include <QObject>
#include <QTimer>

namespace alvora {

// The clock of the meal-plan window's animated caption: every 10 ms the step
// goes 0, 1, … 5 and back to 0, and the window redraws its caption.
class AnimazioneTitolo : public QObject {
    Q_OBJECT

public:
    static constexpr int IntervalloMs = 10;
    static constexpr int Passi = 6; // steps 0 to 5

    explicit AnimazioneTitolo(QObject* genitore = nullptr);

    void Avvia();
    void Ferma();
    bool Attiva() const { return orologio_.isActive(); }
    int Passo() const { return passo_; }
    int Intervallo() const { return orologio_.interval(); }

public slots:
    // One tick; the timer calls it, tests may too.
    void Avanza();

signals:
    void passoAvanzato(int passo);

private:
    QTimer orologio_;
    int passo_ = 0;
};

} // namespace alvora
