#pragma once
#include <QDialog>

#include <filesystem>

class QLineEdit;

namespace alvora {

class WinAlvora;
struct Sessione;
struct NomeImportazione;

// "&Importa Dieta": a saved-diet file chosen on disk, copied into the save
// folder and registered in the archive.
void ImportaDieta(WinAlvora& finestra);
// The same for a file already chosen: one whose name cannot be a diet's
// name is imported under the name the user gives (NomeDietaImportata).
void ImportaDieta(Sessione& sessione, const std::filesystem::path& file, QWidget* genitore);

// Asks the name an imported diet takes when its file's own cannot be one:
// why, and a proposed name in the archive's name box.
class NomeDietaImportata : public QDialog {
    Q_OBJECT

public:
    NomeDietaImportata(Sessione& sessione, const QString& file, const NomeImportazione& nome, QWidget* genitore);
    QString nome() const;

private:
    QLineEdit* campo_;
};

} // namespace alvora
