#pragma once
#include <QDialog>

class QTabBar;
class QTableWidget;

namespace alvora {

struct Sessione;

// "Seleziona il pasto da visualizzare": the foods an other meal holds on each
// weekday, one tab a day, with the quantity as the patient reads it.
// "Modifica" closes it accepted with the weekday to edit; "Annulla" rejects it.
class SelDay2 : public QDialog {
    Q_OBJECT

public:
    SelDay2(Sessione& sessione, int pasto, QWidget* genitore = nullptr);

    int pasto() const { return pasto_; }
    // The weekday shown (0 = Monday): the one to edit after "Modifica".
    int giorno() const;
    void MostraGiorno(int giorno);

    QTabBar* schede() const { return schede_; }
    QTableWidget* elenco() const { return elenco_; }

private:
    void Riempi(int giorno);

    Sessione& s_;
    int pasto_;
    QTabBar* schede_;
    QTableWidget* elenco_;
};

} // namespace alvora
