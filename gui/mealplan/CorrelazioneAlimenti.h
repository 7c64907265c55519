#pragma once
#include "core/archive/InsiemiNominati.h"
#include "core/mealplan/Correlazioni.h"

#include <QDialog>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QVBoxLayout;

namespace alvora {

struct Sessione;

// "Correlazione Alimenti": the rules "with this food (or category) serve also
// that one", listed by main code, and a form below the list to write one.
// "OK" stores the form as a new rule, or over the rule loaded by a
// double-click; "Nuova" empties the form; "Elimina" removes the selected rule.
// Every rule goes to the working store at once: "Annulla" only closes.
class CorrelazioneAlimenti : public QDialog {
    Q_OBJECT

public:
    CorrelazioneAlimenti(Sessione& sessione, QWidget* genitore = nullptr);

    QTreeWidget* elenco() const { return elenco_; }
    QComboBox* principale() const { return principale_; }
    QComboBox* associato() const { return associato_; }
    QLineEdit* grammi() const { return grammi_; }
    long long inModifica() const { return modifica_; } // the rule loaded for editing, 0 for a new one

    // The commands of the window.
    void Nuova();
    void Ok();
    void Elimina();
    void Modifica(int riga); // a list row into the form
    void Svuota();           // menu "&Nuovo"
    // The named correlation sets: "&Apri", "&Salva", "Salva con &nome", "&Elimina".
    void Apri();
    void Salva();
    void SalvaConNome();
    void EliminaInsieme();
    const StatoInsieme& insiemi() const { return insiemi_; }

private:
    void CreaMenu(QVBoxLayout* colonna);
    QWidget* CreaModulo();
    QLayout* CreaComandi();
    void RiempiElenco(long long selezionata = 0);
    void MostraScelte();
    static void Scegli(QComboBox* scelta, const std::string& codice);
    static std::string Codice(const QComboBox* scelta);

    Sessione& s_;
    StatoInsieme insiemi_;
    std::vector<RigaCorrelazione> righe_;
    long long modifica_ = 0;
    QTreeWidget* elenco_ = nullptr;
    QComboBox* principale_ = nullptr;
    QComboBox* associato_ = nullptr;
    QLineEdit* codicePrincipale_ = nullptr;
    QLineEdit* codiceAssociato_ = nullptr;
    QLineEdit* grammi_ = nullptr;
    QLabel* unita_ = nullptr;
    QLabel* stato_ = nullptr;
};

// The plan window's side button and its menu "&Impostazioni" → "Co&rrelazione Alimenti":
//     hide();
//     MostraCorrelazioneAlimenti(s_, &principale_);
//     show();
//     if (s_.stato.ApportiCambiati) Avvertimento(); // the Genio reminder
// Modal; every change is already stored when it returns.
void MostraCorrelazioneAlimenti(Sessione& sessione, QWidget* genitore);

} // namespace alvora
