#pragma once
#include "core/archive/InsiemiNominati.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace alvora {

struct Sessione;
class CasellaNome;

// The named-set dialog: save, open or delete a partial set of the calling
// window. The caption tells mode and kind; the list shows the kind's sets of
// the current database, which starts as the working store and can be
// switched to the main archive.
class Savepast : public QDialog {
    Q_OBJECT

public:
    Savepast(Sessione& sessione, const QString& titolo, StatoInsieme& finestra, QWidget* genitore = nullptr);

    QLineEdit* nome() const { return nome_; }
    QListWidget* elenco() const { return elenco_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* archivio() const { return archivio_; }
    QLabel* percorso() const { return percorso_; }
    Archivio corrente() const { return corrente_; }
    bool aperto() const { return aperto_; } // a set was opened

    void Ok();
    void SecondoPulsante();

private:
    void Riempi();
    void Abilita();
    void MostraOrigine();
    void Esegui(Archivio archivio);

    Sessione& s_;
    StatoInsieme& f_;
    ComandoInsieme comando_{};
    Archivio corrente_ = Archivio::ProgettoAttivo;
    bool aperto_ = false;
    QLineEdit* nome_ = nullptr;
    CasellaNome* casellaNome_ = nullptr;
    QListWidget* elenco_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* archivio_ = nullptr;
    QPushButton* uscita_ = nullptr;
    QLabel* percorso_ = nullptr;
};

// The calling window's command: the dialog, modal over the window. True when
// a set was opened.
bool MostraSavepast(Sessione& sessione, const QString& titolo, StatoInsieme& finestra, QWidget* genitore);

} // namespace alvora
