#pragma once
#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

namespace alvora {

struct GrigliaSettimanale;
struct Sessione;

// "Ricerca Alimenti": the categories and foods that may stand in one cell of
// the weekly grid. A double click (or Enter) on a food, on a category or on
// "-SI-"/"-NO-" picks it for the cell after the food check; answering No to
// the check keeps the window open. "Annulla" closes it with nothing picked.
class Ricerca : public QDialog {
    Q_OBJECT

public:
    Ricerca(Sessione& sessione, GrigliaSettimanale& griglia, int indice, QWidget* genitore = nullptr);

    int indice() const { return indice_; }
    // The code the cell received; empty until a pick and after "Annulla" (AlimSel).
    const QString& AlimSel() const { return alimSel_; }

    QTreeWidget* categorie() const { return categorie_; }
    QTreeWidget* alimenti() const { return alimenti_; }

    // A pick as a double click makes it; false when nothing was placed.
    bool Scegli(const QString& codice);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CategoriaScelta(QTreeWidgetItem* voce);

    Sessione& s_;
    GrigliaSettimanale& g_;
    int indice_;
    QString alimSel_;
    QTreeWidget* categorie_;
    QTreeWidget* alimenti_;
};

} // namespace alvora
