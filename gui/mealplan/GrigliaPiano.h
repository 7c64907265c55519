#pragma once
#include "core/mealplan/Griglia.h"

#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace alvora {

struct Sessione;

// The 56 cells of the week (Cibi_0 … Cibi_55) in the frames "Pranzo" and
// "Cena", and the line "Alimento selezionato :". The cells show the session's
// GrigliaSettimanale; what is typed reaches it only through the core's entry
// validation (leaving the cell, Enter, right click), which may refuse it.
//
// GrigliaPiano.cpp  cells, colours, keys, focus, double click (food search)
// MenuCella.cpp     the cell menu and the food settings
class GrigliaPiano : public QWidget {
    Q_OBJECT

public:
    explicit GrigliaPiano(Sessione& sessione, QWidget* genitore = nullptr);

    QLineEdit* cella(int indice) const { return celle_[static_cast<size_t>(indice)]; }
    int corrente() const { return corrente_; }
    QMenu* menuCella() const { return menu_; }
    QLabel* selezionato() const { return selezionato_; }

    // Every cell as the grid holds it: text and colours.
    void Aggiorna();
    // Validates what was typed in any cell and not yet validated; false when
    // an entry was refused (the focus is then back in that cell).
    bool ConfermaInSospeso();
    // The entry validation of one cell; false when the entry was refused.
    bool Conferma(int indice);

    // The cell menu of a cell, at a point of the screen.
    void MostraMenu(int indice, const QPoint& punto);
    // The food search of a cell.
    void ApriRicerca(int indice);

    // White with black text; red (inverted) or dark blue (advised against) with white text.
    static QColor Sfondo(const CellaPiano& cella);
    static QColor ColoreTesto(const CellaPiano& cella);

signals:
    // A command of the cell menu is about to run.
    void comando();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* CreaPasto(int pasto);
    bool InSospeso(int indice) const;
    void Mostra(int indice, bool conTesto = true);
    void MostraSelezionato();

    // MenuCella.cpp
    void CreaMenu();
    void AbilitaMenu(int indice);
    void Esegui(void (GrigliaPiano::*azione)(int));
    void CopiaCella(int indice);
    void IncollaCella(int indice);
    void IncollaRigaCella(int indice);
    void InvertiCella(int indice);
    void ImpostazioniCella(int indice);

    Sessione& s_;
    GrigliaSettimanale& g_;
    std::array<QLineEdit*, kCelleGriglia> celle_{};
    std::array<bool, kCelleGriglia> digitata_{}; // typed since the cell last showed the grid
    QLabel* selezionato_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction *copia_ = nullptr, *incolla_ = nullptr, *incollaRiga_ = nullptr;
    QAction *inverti_ = nullptr, *impostazioni_ = nullptr;
    int corrente_ = 0;
    int indiceMenu_ = 0;
    bool validando_ = false;
};

} // namespace alvora
