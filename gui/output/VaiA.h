#pragma once
#include <QDialog>

class QComboBox;

namespace alvora {

struct Sessione;

// "VAI A": the elaborated days in a drop-down list. "&OK" keeps the chosen
// index; "Ann&ulla" leaves none.
class VaiA : public QDialog {
    Q_OBJECT

public:
    // giorni: the labels of the days; indice: the entry shown first.
    VaiA(Sessione& sessione, const QStringList& giorni, int indice, QWidget* genitore = nullptr);

    // The index confirmed with "&OK"; -1 until then and after "Ann&ulla".
    int indice() const { return indice_; }

    void accept() override;
    void reject() override;

private:
    QComboBox* giorni_;
    int indice_ = -1;
};

} // namespace alvora
