#pragma once
#include <QWidget>

class QTableWidget;

namespace alvora {

struct Sessione;

// "Visualizzazione dati in elaborazione": the grid where the planner shows
// its working data while it runs. "Chiudi" or Ctrl+Q closes it; whenever it
// closes it says so, and the planner turns its display off.
class DspGrd : public QWidget {
    Q_OBJECT

public:
    explicit DspGrd(Sessione& sessione, QWidget* genitore = nullptr);

    // Rows and columns, emptying every cell.
    void ImpostaDimensioni(int righe, int colonne);
    void ImpostaIntestazioni(const QStringList& colonne);
    void ImpostaIntestazioniRighe(const QStringList& righe);
    // A cell out of the grid grows it.
    void ImpostaCella(int riga, int colonna, const QString& testo);
    QString Cella(int riga, int colonna) const;
    void AggiungiRiga(const QStringList& celle);
    void Svuota();

    QTableWidget* griglia() const { return griglia_; }

signals:
    void chiusa();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QTableWidget* griglia_;
};

} // namespace alvora
