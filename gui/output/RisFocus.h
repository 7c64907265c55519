#pragma once
#include <QDialog>

class QLabel;

namespace alvora {

struct RisultatoFocus;
struct Sessione;

// "FOCUS" result: the nutrient's caption in its group's colour, the average
// daily value, the recommended intake in red and, where it has one, the
// table's footnote. "Ok" closes it. A new one is made for every showing.
class RisFocus : public QDialog {
    Q_OBJECT

public:
    explicit RisFocus(Sessione& sessione, QWidget* genitore = nullptr);

    void Imposta(const RisultatoFocus& risultato);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* titolo_;
    QLabel* valore_;
    QLabel* riferimento_;
    QLabel* nota_;
};

} // namespace alvora
