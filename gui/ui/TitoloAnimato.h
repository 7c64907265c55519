#pragma once
#include <QLabel>

namespace alvora {

class AnimazioneTitolo;

// The animated caption of the weekly plan window: it reads as the window's
// own caption (the title rule included) and a band of light runs across it,
// one step of its clock at a time. The clock ticks only while the caption
// can be seen.
class TitoloAnimato : public QLabel {
    Q_OBJECT

public:
    explicit TitoloAnimato(QWidget* genitore = nullptr);

    AnimazioneTitolo* animazione() const { return animazione_; }
    int passo() const { return passo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void MostraPasso(int passo);

    AnimazioneTitolo* animazione_ = nullptr;
    int passo_ = 0;
};

} // namespace alvora
