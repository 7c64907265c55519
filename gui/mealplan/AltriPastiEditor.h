#pragma once
#include "core/archive/InsiemiNominati.h"
#include "core/mealplan/AltriPasti.h"
#include "gui/ui/EtichettaElisa.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

namespace alvora {

struct Sessione;
class WinAlvora;

// "ALTRI PASTI": the editor of one of the smaller meals (breakfast, second
// breakfast, snack, beverages and other foods, supplements). Eight rows of
// code, description, quantity in grams and household measure, the foods the
// meal offers, the totals of the meal and its share of the day; "Conferma"
// asks on which weekdays the meal goes. It edits an EditorAltroPasto through
// the core. The grams typed are the meal's; the measure only describes them.
//
// AltriPastiEditor.cpp      frame, rows, totals, commands, closing
// AltriPastiElenco.cpp      the foods the meal offers ("Inizio elenco da::")
// AltriPastiGiorni.cpp      "Conferma" and the weekday panel
// AltriPastiIntegratori.cpp the supplements, opened from any other meal
class AltriPastiEditor : public QDialog {
    Q_OBJECT

public:
    static constexpr int ContestoAiuto = 1067;

    AltriPastiEditor(WinAlvora& principale, EditorAltroPasto editor, QWidget* genitore = nullptr);

    const EditorAltroPasto& editor() const { return e_; }
    QLineEdit* codice(int riga) const { return righe_[static_cast<size_t>(riga)].codice; }
    QLineEdit* quantita(int riga) const { return righe_[static_cast<size_t>(riga)].quantita; }
    EtichettaElisa* descrizione(int riga) const { return righe_[static_cast<size_t>(riga)].descrizione; }
    EtichettaElisa* unita(int riga) const { return righe_[static_cast<size_t>(riga)].unita; }
    QTreeWidget* elencoAlimenti() const { return elenco_; }
    QGroupBox* pannelloGiorni() const { return giorni_; }
    QCheckBox* casella(int giorno) const { return caselle_[static_cast<size_t>(giorno)]; }
    int rigaCorrente() const { return riga_; }

    // The commands of the window.
    void Conferma();
    void Tutti();
    void AssegnaGiorniScelti();
    void EliminaAlimentoCorrente();
    void Nuovo();
    void Aiuto();
    // The supplements of the week over this window: the day selection when
    // they already hold foods, then their own editor.
    void ApriIntegratori();
    // The named sets of this meal: "Apri", "Salva" (in place when one is open), "Elimina".
    void Apri();
    void Salva();
    void Elimina();
    const StatoInsieme& insiemi() const { return insiemi_; }
    // A food for a row, as typing its code and leaving the field does; false
    // when it was refused (the row keeps its previous food, the focus goes back).
    bool InserisciNellaRiga(int riga, const QString& codice);

public slots:
    // The close button, the close box and Escape: a breakfast must cover the week.
    void reject() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    struct Riga {
        QLineEdit* codice = nullptr;
        EtichettaElisa* descrizione = nullptr;
        QLineEdit* quantita = nullptr;
        EtichettaElisa* unita = nullptr;
    };

    // AltriPastiEditor.cpp
    QWidget* CreaRighe();
    QWidget* CreaTotali();
    QLayout* CreaStrumenti();
    QLayout* CreaComandi();
    void MostraRighe();
    void MostraRiga(int riga);
    void MostraTotali();
    void ConfermaCodice(int riga);
    void MostraMisura(int riga);
    void QuantitaCambiata(int riga);
    bool ConfermaQuantita(int riga);
    bool ConfermaInSospeso();
    void AdattaAlloSchermo();

    // AltriPastiElenco.cpp
    QWidget* CreaElenco();
    void RiempiElenco();
    void CercaInElenco(const QString& inizio);
    void ScegliDaElenco();

    // AltriPastiGiorni.cpp
    QWidget* CreaGiorni();
    void MostraGiorni(bool visibili);

    WinAlvora& principale_;
    Sessione& s_;
    EditorAltroPasto e_;
    StatoInsieme insiemi_;
    std::array<Riga, kRigheAltroPasto> righe_{};
    std::array<QLabel*, 5> totali_{};
    int riga_ = 0;
    bool rientro_ = false;   // the quantity box is being written from the row
    bool adattata_ = false;  // sized to its screen at the first showing

    QStackedWidget* lato_ = nullptr;
    QTreeWidget* elenco_ = nullptr;
    QLineEdit* inizio_ = nullptr;
    QRadioButton* perCategoria_ = nullptr;
    QGroupBox* giorni_ = nullptr;
    std::array<QCheckBox*, 7> caselle_{};
};

} // namespace alvora
