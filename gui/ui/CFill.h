#pragma once
#include <QFrame>

class QLabel;

namespace alvora {

// Progress indicator of the long jobs: a sunken box, a bar filled from the
// left in proportion to the percentage and the label "n%" in the middle.
// Show or hide it as any widget.
class CFill : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int floodPercent READ floodPercent WRITE setFloodPercent)

public:
    explicit CFill(QWidget* genitore = nullptr);

    int floodPercent() const { return percentuale_; }
    // A value above 100 counts as 0, as does a negative one.
    void setFloodPercent(int percentuale);

    // Width of the filled bar in pixels (the box's inner width × n ÷ 100).
    int larghezzaRiempimento() const;
    QString testo() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Disponi();

    int percentuale_ = 0;
    QFrame* riempimento_;
    QLabel* etichetta_;
};

} // namespace alvora
