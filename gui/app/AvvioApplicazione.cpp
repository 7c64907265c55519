/*
 * Starts the desktop program: finds the application folder, keeps a single running instance,
 * checks the screen height, builds the session and the main window, and shows the notice before
 * enabling the window. Avvia returns an exit code when start-up must stop, and EseguiAlvora then
 * returns it instead of entering the event loop. The IstanzaUnica, Sessione and WinAlvora objects
 * are owned by AvvioApplicazione, so it has to outlive the event loop, as it does inside
 * EseguiAlvora.
 */
#include "gui/app/AvvioApplicazione.h"

#include "core/app/Avvio.h"
#include "core/app/IstanzaUnica.h"
#include "core/app/Schermo.h"
#include "core/app/Sessione.h"
#include "core/store/Percorsi.h"
#include "gui/app/Avviso.h"
#include "gui/app/WinAlvora.h"
#include "gui/ui/CursoreAttesa.h"
#include "gui/ui/QtAvvisi.h"
#include "gui/ui/Risorse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>

namespace alvora {

namespace {
fs::path Percorso(const QString& cartella)
{
    // QFile::encodeName converts the folder name to the local 8-bit encoding used for file names
    // before it becomes a path.
    return fs::path(QFile::encodeName(cartella).toStdString());
}
} // namespace

fs::path CartellaApplicazione()
{
    OrigineCartella origine;
    if (qEnvironmentVariableIsSet("ALVORA_HOME"))
        origine.alvoraHome = Percorso(qEnvironmentVariable("ALVORA_HOME"));
    const QDir eseguibile(QCoreApplication::applicationDirPath());
    origine.cartellaEseguibile = Percorso(eseguibile.absolutePath());
    // The same folder whatever the name the running program was given.
    origine.cartellaUtente =
        Percorso(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("alvora"));
    // Never the executable's own folder: without the databases it is a bin
    // folder, and seeding would copy every program in it.
    origine.datiInstallati = Percorso(QDir::cleanPath(eseguibile.absoluteFilePath("../share/alvora")));
    return RisolviCartellaApplicazione(origine);
}

std::unique_ptr<QTranslator> ImpostaItaliano(QApplication& applicazione)
{
    // The default locale is set even when Qt's translation cannot be loaded; the translator is
    // returned either way so the caller keeps it alive.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto traduzione = std::make_unique<QTranslator>();
    if (traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        applicazione.installTranslator(traduzione.get());
    return traduzione;
}

AvvioApplicazione::AvvioApplicazione(Avvisi& avvisi, FinestreDieta finestre)
    : avvisi_(avvisi), finestre_(std::move(finestre))
{
}

AvvioApplicazione::~AvvioApplicazione() = default;

std::optional<int> AvvioApplicazione::Avvia()
{
    const fs::path cartella = CartellaApplicazione();

    istanza_ = std::make_unique<IstanzaUnica>(cartella);
    if (!istanza_->Acquisita())
        return 0;

    // Device-independent pixels: a scaled screen counts as what it shows.
    const QScreen* schermo = QGuiApplication::primaryScreen();
    // Without a primary screen the height passed is 0.
    if (!VerificaAltezzaSchermo(schermo ? schermo->geometry().height() : 0, avvisi_))
        return 1;

    sessione_ = std::make_unique<Sessione>(cartella, avvisi_);
    principale_ = std::make_unique<WinAlvora>(*sessione_, finestre_);
    {
        CursoreAttesa attesa;
        principale_->Carica();
        // The window is shown disabled while the session is prepared, and processEvents paints it
        // before the slow work begins.
        principale_->setEnabled(false);
        principale_->MostraMassimizzata();
        QCoreApplication::processEvents();

        PreparaSessione(*sessione_);
        std::error_code ec;
        // The error_code form of exists does not throw; an error counts as no exchange file.
        if (fs::exists(sessione_->config.FileScambio(cartella), ec))
            principale_->AvviaDaFileScambio();
    }

    Avviso avviso(*sessione_);
    // If the notice cannot be loaded, start-up ends with code 1.
    if (!avviso.Carica())
        return 1;
    avviso.Mostra();
    principale_->setEnabled(true);
    return std::nullopt;
}

int EseguiAlvora(int argc, char** argv)
{
    QApplication applicazione(argc, argv);
    QCoreApplication::setApplicationName("alvora");
    InizializzaRisorse();
    QApplication::setWindowIcon(QIcon(":/risorse/alvora.png"));
    const auto traduzione = ImpostaItaliano(applicazione);

    QtAvvisi avvisi;
    AvvioApplicazione avvio(avvisi, FinestreRegistrate());
    if (const auto fine = avvio.Avvia())
        return *fine;
    // Closing the main window quits the event loop.
    QObject::connect(avvio.finestraPrincipale(), &WinAlvora::chiusa, &applicazione, &QCoreApplication::quit);
    return applicazione.exec();
}

} // namespace alvora
