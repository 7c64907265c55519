/*
 * Edits the folder where diets are saved, keeping a path box and a folder tree in step. Picking a
 * folder in the tree writes its native path into the box. Typing the path of an existing folder
 * moves the tree to it, and daTesto_ stops that move from writing back over the typed text. OK
 * passes the typed text to SalvaDirectory and closes only when the result is Eseguito.
 */
#include "gui/archive/SalvaDir.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "gui/app/WinAlvora.h"
#include "gui/ui/PulsantiDialogo.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace alvora {

SalvaDir::SalvaDir(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore), s_(sessione), percorso_(new QLineEdit), modello_(new QFileSystemModel(this)),
      albero_(new QTreeView)
{
    setObjectName("SalvaDir");
    setWindowTitle("Personalizza");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    percorso_->setObjectName("Percorso");
    auto* etichetta = new QLabel("Directory di salvataggio delle diete:");
    etichetta->setBuddy(percorso_);

    // Folders only: the tree shows where a diet can go.
    modello_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model is populated from the file-system root, so folders anywhere can appear in the
    // tree.
    modello_->setRootPath(QDir::rootPath());
    albero_->setObjectName("Cartelle");
    albero_->setModel(modello_);
    albero_->setHeaderHidden(true);
    // Only the name column stays visible; the model's other columns are hidden.
    for (int colonna = 1; colonna < modello_->columnCount(); ++colonna)
        albero_->hideColumn(colonna);
    albero_->setMinimumSize(360, 280);
    connect(albero_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& indice) {
                // An invalid index, as when the selection is cleared, leaves the box alone.
                if (indice.isValid() && !daTesto_)
                    percorso_->setText(QDir::toNativeSeparators(modello_->filePath(indice)));
            });
    // A typed folder that exists is shown in the tree.
    connect(percorso_, &QLineEdit::textEdited, this, &SalvaDir::MostraNellAlbero);

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(16, 14, 16, 12);
    colonna->addWidget(etichetta);
    colonna->addWidget(percorso_);
    colonna->addWidget(albero_, 1);
    colonna->addSpacing(6);
    colonna->addLayout(PulsantiDialogo(this));

    const QString attuale = QString::fromStdString(CartellaSalvataggio(s_).string());
    percorso_->setText(attuale);
    // At opening, the folder from CartellaSalvataggio is shown in both the box and the tree.
    MostraNellAlbero(attuale);
    percorso_->setFocus();
    percorso_->selectAll();
}

void SalvaDir::MostraNellAlbero(const QString& cartella)
{
    // Text that is not an existing folder, such as a half-typed path, leaves the tree where it is.
    if (!QFileInfo(cartella).isDir())
        return;
    const QModelIndex indice = modello_->index(cartella);
    if (!indice.isValid())
        return;
    // Moving the tree must not rewrite what is being typed.
    daTesto_ = true;
    albero_->setCurrentIndex(indice);
    daTesto_ = false;
    albero_->expand(indice);
    albero_->scrollTo(indice);
}

void SalvaDir::accept()
{
    if (SalvaDirectory(s_, percorso_->text().toStdString()).esito == EsitoArchivio::Eseguito)
        QDialog::accept();
}

void MostraSalvaDir(WinAlvora& finestra)
{
    SalvaDir dialogo(finestra.sessione(), &finestra);
    dialogo.exec();
}

} // namespace alvora
