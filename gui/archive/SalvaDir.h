#pragma once
#include <QDialog>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace alvora {

struct Sessione;
class WinAlvora;

// "Personalizza": the folder where the diets are saved, typed in the path
// box or chosen in the folder tree; the two follow each other.
class SalvaDir : public QDialog {
    Q_OBJECT

public:
    explicit SalvaDir(Sessione& sessione, QWidget* genitore = nullptr);

    // "OK": the folder stored (created on request); the dialog closes when it is.
    void accept() override;

    QLineEdit* percorso() const { return percorso_; }
    QTreeView* albero() const { return albero_; }

private:
    void MostraNellAlbero(const QString& cartella);

    Sessione& s_;
    QLineEdit* percorso_;
    QFileSystemModel* modello_;
    QTreeView* albero_;
    bool daTesto_ = false;
};

// "Imposta &Directory Salvataggio Diete", modal.
void MostraSalvaDir(WinAlvora& finestra);

} // namespace alvora
