#pragma once
#include "core/output/Visualizzazione.h"

#include <QDialog>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace alvora {

struct Sessione;

// "Visualizzazione": the elaborated diet one day at a time, grouped by meal,
// with the quantities in grams or household measures and the day's totals;
// its commands change the print table at once.
class Visualizza : public QDialog {
    Q_OBJECT

public:
    explicit Visualizza(Sessione& sessione, QWidget* genitore = nullptr);

    int MainDay() const { return MainDay_; }
    int UltimoGiorno() const { return UltimoGiorno_; }
    QTableWidget* elenco() const { return elenco_; }
    // The day's row behind a line of the list.
    const RigaVisualizzazione* Riga(int riga) const;

    void VaiAlGiorno(int giorno);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Costruisci();
    void DoUpdateScreen();
    void AggiungiRiga(const RigaVisualizzazione& riga, int indice);
    void GetWeight();
    void Disattiva();
    void Riattiva();
    void AbilitaNavigazione();
    void Ricostruisci(); // after an edit: the list again, on the same line
    void PrimoAlimento(); // the first food of the day becomes the current line
    const RigaVisualizzazione* Selezionata() const;

    void Primo();
    void Precedente();
    void Successivo();
    void Ultimo();
    void Vai();
    void ModificaQuantitaSelezionata();
    void CancellaSelezionato();
    void ModificaNome();

    Sessione& s_;
    int MainDay_ = 1;
    int UltimoGiorno_ = 0;
    int ChkVW_ = 0;
    GiornoVisualizzato giorno_;

    QTableWidget* elenco_;
    QLabel* etichettaGiorno_;
    QLabel* paziente_;
    QLabel* protidi_;
    QLabel* glucidi_;
    QLabel* lipidi_;
    QLabel* kcalorie_;
    QGroupBox* scarto_;
    QLabel* motivo_;
    QRadioButton* grammi_;
    QRadioButton* visualWeight_;
    QPushButton* primo_;
    QPushButton* precedente_;
    QPushButton* successivo_;
    QPushButton* ultimo_;
    QPushButton* vaiA_;
    QPushButton* modificaQuantita_;
    QPushButton* cancella_;
    QPushButton* sostituzione_;
    QPushButton* modificaNome_;
};

// Shows the viewer modally over the given window.
void MostraVisualizzazione(Sessione& sessione, QWidget* genitore);

} // namespace alvora
