#pragma once
#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace alvora {

struct Sessione;
struct RispostaArchivio;
class CasellaNome;
class WinAlvora;

// The saved-diet dialog: save, open or delete a whole diet, or choose the
// saved diet a family diet takes its foods from. The mode is the one put in
// StatoDieta::ModoArchivio ("Salva", "Apri", "Elimina", "Familiare").
class OpenSave : public QDialog {
    Q_OBJECT

public:
    explicit OpenSave(Sessione& sessione, QWidget* genitore = nullptr);

    // "OK" in the dialog's mode; the dialog closes when the mode says so.
    void accept() override;
    // "Annulla": the diet's name and notes as they were at opening.
    void reject() override;

    QLineEdit* nome() const { return nome_; }
    QListWidget* elenco() const { return elenco_; }
    QComboBox* settimana() const { return settimana_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CaricaElenco();
    void VoceScelta();
    void Segui(const RispostaArchivio& risposta);

    Sessione& s_;
    std::string modo_;
    std::string nomeIniziale_, noteIniziali_;
    QLineEdit *nome_, *paziente_, *note_;
    CasellaNome* casellaNome_;
    QListWidget* elenco_;
    QComboBox* settimana_;
    QLabel *etichettaSettimana_, *etichettaSettimana2_;
    QPushButton *ok_, *annulla_;
};

// The main window's "&Apri Dieta", "&Salva Dieta", "&Elimina Dieta": the
// dialog, modal, in the mode already set.
void MostraArchivio(WinAlvora& finestra);

// The family-diet choice, modal: true when a saved diet and a week were
// chosen (StatoDieta::NomeFamiliare, SettimanaFamiliare); cancelling clears
// the choice.
bool ScegliDietaFamiliare(Sessione& sessione, QWidget* genitore);

} // namespace alvora
