#pragma once
#include <QDialog>

namespace alvora {

struct Sessione;

// "Informazioni preliminari": the picture with the first notes on using the
// program and "OK", over the whole screen, shown modally at start-up.
class Avviso : public QDialog {
    Q_OBJECT

public:
    // Vertical gap between picture and button: 500 twips at 15 twips a pixel.
    static constexpr int DistanzaPulsante = 33;

    explicit Avviso(Sessione& sessione, QWidget* genitore = nullptr);

    // The window's load: the screen must use small fonts, as its logical
    // pixels per inch tell (horizontal, then vertical). False when the
    // message was shown and the program must end.
    bool Carica();

    // Over the whole screen, modal; returns when it is closed.
    void Mostra();

private:
    Sessione& sessione_;
};

} // namespace alvora
