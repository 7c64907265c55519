#pragma once
#include "core/mealplan/PastiLiberi.h"

#include <QDialog>

#include <array>

class QToolButton;

namespace alvora {

struct Sessione;

// "Gestione Pasto e Giorno Libero": the week's meals as a grid of pictures,
// one row per meal and one column per weekday, and below them one picture per
// whole day. Each picture is a button: a click (or Space) turns it from
// "Normale" to "Libero" and back. "Ok" stores the week, "Annulla" forgets it.
class FinestraPastoLibero : public QDialog {
    Q_OBJECT

public:
    FinestraPastoLibero(Sessione& sessione, QWidget* genitore = nullptr);

    QToolButton* pasto(int giorno, int pasto) const { return pasti_[static_cast<size_t>(giorno)][static_cast<size_t>(pasto)]; }
    QToolButton* giorno(int giorno) const { return giorni_[static_cast<size_t>(giorno)]; }
    const PastiSettimana& settimana() const { return settimana_; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* CreaGriglia();
    QLayout* CreaLegenda();
    void Mostra();
    void Sposta(QToolButton* da, int colonne, int righe);

    Sessione& s_;
    PastiSettimana settimana_;
    std::array<std::array<QToolButton*, kPastiGiorno>, 7> pasti_{};
    std::array<QToolButton*, 7> giorni_{};
};

// The plan window's side button and its menu "&Impostazioni" → "Pasto &Libero":
//     hide();
//     MostraFinestraPastoLibero(s_, &principale_);
//     show();
// Modal; true when the week was confirmed with "Ok".
bool MostraFinestraPastoLibero(Sessione& sessione, QWidget* genitore);

} // namespace alvora
