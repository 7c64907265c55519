#pragma once
#include "core/patient/SceltaClinica.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace alvora {

struct Sessione;

// "Patologie": the catalogue of pathologies, searchable by name; the
// patient's list, in order (the first pathology drives the needs), each
// with its grade where the catalogue has a soft and a hard form; the
// clinical values with their units and the clinical flags. "OK" puts it
// all into the form; a change asks for the needs again.
class SceltaPatologie : public QDialog {
    Q_OBJECT

public:
    SceltaPatologie(Sessione& sessione, QWidget* genitore);

    void accept() override;

    // The rows chosen so far, as they would go into the form.
    std::vector<RigaPatologia> Righe() const;

    void Aggiungi(const QString& nome);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* CreaCatalogo();
    QWidget* CreaScelte();
    QWidget* CreaValori();
    void AggiungiRiga(const RigaPatologia& riga);
    void Sposta(int verso);
    void Rimuovi();
    void Filtra();
    void Aggiorna();

    Sessione& s_;
    std::vector<VoceCatalogoPatologie> catalogo_;
    std::map<std::string, std::vector<std::string>> gradi_;
    QLineEdit* cerca_ = nullptr;
    QListWidget* elenco_ = nullptr;
    QTableWidget* scelte_ = nullptr;
    QPushButton *aggiungi_ = nullptr, *rimuovi_ = nullptr, *su_ = nullptr, *giu_ = nullptr;
};

} // namespace alvora
