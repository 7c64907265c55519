#include "Comandi.h"

#include "core/app/Sessione.h"
#include "core/output/DietaDaStampare.h"
#include "core/output/Visualizzazione.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "stampa/DietaPdf.h"

#include <QGuiApplication>
#include <QString>

#include <SQLiteCpp/Exception.h>

#include <memory>
#include <stdexcept>

namespace alvora::cli {

namespace {

// Qt lays the text out, so it needs an application object; a headless run
// has no display and wants none.
std::unique_ptr<QGuiApplication> ApplicazioneGrafica()
{
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session Qt complains of the missing runtime folder,
    // which a PDF does not need; anything else it says still gets through.
    static const QtMessageHandler precedente = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
            if (!testo.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
                precedente(tipo, contesto, testo);
        });
    static int argc = 1;
    static char nome[] = "alvora-cli";
    static char* argv[] = {nome, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int ComandoStampa(Contesto& c)
{
    if (!c.Posizionali({"--store", "--pdf"}).empty())
        throw ErroreUso{"stampa non vuole argomenti oltre alle opzioni"};
    const auto store = c.Opzione("--store");
    const auto pdf = c.Opzione("--pdf");
    if (!store || !pdf)
        throw ErroreUso{"stampa vuole --store FILE.SLV e --pdf USCITA.pdf"};
    const fs::path file = fs::absolute(*store);
    if (!fs::is_regular_file(file))
        throw std::runtime_error("dieta salvata non trovata: " + file.string());

    AvvisiRegistrati avvisi;
    Sessione s(c.cartella, avvisi);
    try {
        s.riferimento.emplace(ApriDatabase(s.FileRiferimento(), ModoApertura::Lettura));
    } catch (const SQLite::Exception&) {
        throw std::runtime_error("archivio alimenti non disponibile: " + s.FileRiferimento().string());
    }
    try {
        // Only read: the saved diet stays as it is.
        s.lavoro.emplace(ApriDatabase(file, ModoApertura::Lettura));
    } catch (const SQLite::Exception&) {
        throw std::runtime_error("il file non è una dieta salvata: " + file.string());
    }
    if (!EsisteTabella(*s.lavoro, "dietastampa") || GiorniElaborati(s).empty())
        throw std::runtime_error("nessuna dieta elaborata in " + file.string());
    // A saved diet is named after its file.
    s.stato.NomeDieta = file.stem().string();

    const auto applicazione = ApplicazioneGrafica();
    const DietaDaStampare dieta = RaccogliDietaDaStampare(s, c.Interruttore("--visual"));
    QString errore;
    if (!ScriviDietaPdf(dieta, QString::fromStdString(*pdf), &errore))
        throw std::runtime_error("PDF non scritto: " + errore.toStdString());
    return 0;
}

} // namespace alvora::cli
