#pragma once
#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

namespace alvora {

struct Sessione;

// "Modifica Quantità": the new quantity of one food of the plan. The caller
// fills it, shows it modally and reads the whole number confirmed with "OK".
// The quantity field takes digits, comma, dot and control keys (any other key
// beeps); Enter moves on as Tab does. The dialog sits in the middle of the screen.
class ModQta : public QDialog {
    Q_OBJECT

public:
    explicit ModQta(Sessione& sessione, QWidget* genitore = nullptr);

    // The meal (by default "Nell'arco della giornata"), the food and its grams.
    void Imposta(const QString& pasto, const QString& codice, const QString& descrizione, int grammi);
    void ImpostaPasto(const QString& pasto);

    // The quantity confirmed with "OK", rounded to a whole number as the plan
    // keeps it; nullopt until then and after "Annulla".
    std::optional<int> quantita() const { return quantita_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void Conferma();

    Sessione& s_;
    QLabel* pasto_;
    QLabel* codice_;
    QLabel* descrizione_;
    QLineEdit* campo_;
    std::optional<int> quantita_;
};

} // namespace alvora
