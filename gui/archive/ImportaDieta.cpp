/*
 * Imports a saved-diet file into the archive, and asks for a new diet name when the file's own
 * name cannot be one. The window entry point lets the user pick an .SLV file and passes its path
 * to the session overload. That overload asks NomeDaAssegnare whether a name must be given. If
 * not, it imports directly; otherwise it runs NomeDietaImportata until the import takes the typed
 * name or the user cancels.
 */
#include "gui/archive/ImportaDieta.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "gui/app/WinAlvora.h"
#include "gui/archive/CasellaNome.h"
#include "gui/ui/PulsantiDialogo.h"
#include "gui/ui/Titolo.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace alvora {

namespace {

constexpr const char* kTitolo = "Importa Dieta";

} // namespace

NomeDietaImportata::NomeDietaImportata(Sessione& s, const QString& file, const NomeImportazione& nome,
                                       QWidget* genitore)
    : QDialog(genitore), campo_(new QLineEdit)
{
    setObjectName("NomeDietaImportata");
    setWindowTitle(kTitolo);
    ApplicaTitolo(*this, s);
    auto* spiegazione = new QLabel(QString("Il nome del file \"%1\" non può essere il nome di una dieta: %2\n\n"
                                           "Con quale nome importare la dieta?")
                                       .arg(file, QString::fromStdString(nome.motivo)));
    spiegazione->setObjectName("Spiegazione");
    spiegazione->setWordWrap(true);
    campo_->setObjectName("NomeFile");
    auto* casella = new CasellaNome(campo_);
    // The proposed name goes through CasellaNome::Metti, so a proposal too long for the box leaves
    // it empty and shows the warning instead.
    casella->Metti(QString::fromStdString(nome.proposto));
    campo_->selectAll();

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(spiegazione);
    colonna->addWidget(new QLabel("Nome della dieta:"));
    colonna->addWidget(campo_);
    colonna->addWidget(casella->avviso());
    colonna->addLayout(PulsantiDialogo(this));
    setMinimumWidth(440);
}

QString NomeDietaImportata::nome() const
{
    return campo_->text();
}

void ImportaDieta(WinAlvora& finestra)
{
    const QString file = QFileDialog::getOpenFileName(&finestra, kTitolo, QDir::homePath(),
                                                      "Diete salvate (*.SLV *.slv)");
    // An empty path means the file dialog was cancelled, so nothing is imported.
    if (file.isEmpty())
        return;
    ImportaDieta(finestra.sessione(), fs::path(file.toStdString()), &finestra);
}

void ImportaDieta(Sessione& s, const fs::path& file, QWidget* genitore)
{
    const auto daAssegnare = NomeDaAssegnare(file);
    if (!daAssegnare) {
        ImportaDieta(s, file);
        return;
    }
    // A colleague's "BIANCHI-2.SLV" comes in under a name the archive can hold.
    NomeDietaImportata dialogo(s, QString::fromStdString(file.filename().string()), *daAssegnare, genitore);
    // The same dialog object is shown again after each refused name, so the typed text is kept;
    // any other outcome, or cancelling, ends the loop.
    while (dialogo.exec() == QDialog::Accepted)
        if (ImportaDieta(s, file, dialogo.nome().toStdString()).esito != EsitoArchivio::NomeRifiutato)
            return;
}

} // namespace alvora
