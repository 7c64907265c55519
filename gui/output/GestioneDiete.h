#pragma once
#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace alvora {

struct Sessione;
class WinAlvora;

// "Gestione Diete": what can be done with the elaborated diet — see it, print
// it, analyse its micronutrients, save it. Modal over the main window; its
// close offers to save a diet without a name or changed since it was saved.
class GestioneDiete : public QDialog {
    Q_OBJECT

public:
    explicit GestioneDiete(WinAlvora& principale);

    // Shows the window modally until it is closed; the result as exec() gives it.
    int Esegui();

    void Visualizzazione();
    void Stampa();
    void Focus();
    void SalvaElaborazione();

public slots:
    void reject() override; // the close box and Esc

private:
    // The window and the main toolbar give way to a modal window.
    void AlPostoDiQuesta(const std::function<void()>& finestra);

    WinAlvora& principale_;
    Sessione& s_;
};

// The entry the main window wires into FinestreDieta::MostraGestioneDiete.
void MostraGestioneDiete(WinAlvora& principale);

} // namespace alvora
