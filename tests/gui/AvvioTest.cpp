// The start-up sequence on screens of different sizes and font settings.
// A screen is fixed when the application object is built, so each case runs
// the real start-up in a child process (this same program with "--avvio")
// on an offscreen screen described by a file; the child answers the
// messages through the recording seam and reports what it saw.
#include "core/app/IstanzaUnica.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/app/AvvioApplicazione.h"
#include "gui/app/Avviso.h"
#include "gui/app/WinAlvora.h"
#include "support/CartellaProva.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <fstream>
#include <optional>

using namespace alvora;

namespace {

// The child: the start-up as the program runs it, with the preliminary
// window closed by "OK" as soon as it shows.
int Figlio(int argc, char** argv)
{
    // The application object is built first, so the offscreen platform named in QT_QPA_PLATFORM,
    // with the screen file the parent wrote, is the screen this process reports.
    QApplication applicazione(argc, argv);
    AvvisiRegistrati avvisi;
    bool avvisoMostrato = false;
    // Every 10 ms the timer looks for a visible top-level widget named "Avviso" and clicks its
    // "OK". The start-up then goes on without a person, and avvisoMostrato records that the window
    // appeared, for the "avviso" line.
    QTimer ok;
    ok.setInterval(10);
    QObject::connect(&ok, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Avviso" && w->isVisible()) {
                avvisoMostrato = true;
                w->findChild<QPushButton*>("OK")->click();
            }
    });
    ok.start();

    AvvioApplicazione avvio(avvisi, FinestreDieta{});
    // An empty result means the start-up went on to the main window, and it is printed as -1. A
    // value means it stopped: the test data expect 1 for a refused screen and 0 for a second
    // instance.
    const std::optional<int> fine = avvio.Avvia();

    // The screen is read after the start-up in device-independent units, so the parent sees the
    // height after Qt's own scaling: 1024 pixels at 120 over 96 dpi read as 819.
    const QScreen* schermo = QGuiApplication::primaryScreen();
    // Each line is a key and its values separated by tabs. Avvia matches on the first field and on
    // the count of fields, so the order of the lines does not matter.
    std::printf("letto\t%d\t%g\t%g\n", schermo->geometry().height(), schermo->logicalDotsPerInchX(),
                schermo->logicalDotsPerInchY());
    for (const auto& m : avvisi.messaggi)
        std::printf("messaggio\t%s\n", m.titolo.c_str());
    std::printf("avviso\t%d\n", avvisoMostrato ? 1 : 0);
    std::printf("fine\t%d\n", fine ? *fine : -1);
    // The "principale" line is printed only when a main window exists, which leaves the parent's
    // optional empty when the start-up stopped before loading it.
    if (WinAlvora* principale = avvio.finestraPrincipale())
        std::printf("principale\t%d\n", principale->isEnabled() ? 1 : 0);
    // The patient and folder lines come only from a session that was built, so a refused start-up
    // leaves both strings empty in the parent.
    if (Sessione* s = avvio.sessione()) {
        std::printf("paziente\t%s\n", s->modulo.Nome.c_str());
        std::printf("cartella\t%s\n", s->cartella.c_str());
    }
    // The exit code is 0 in every case; the parent reads the results from the output, not from the
    // code.
    return 0;
}

// The screen size is in pixels. When dpi differs from dpiBase, the test data expect Qt to scale by
// their ratio, 120 / 96 = 1.25.
struct Schermo {
    int larghezza, altezza, dpi, dpiBase;
};

// The defaults mean "not reported". fine is -2 so that a missing line differs from the -1 the
// child prints for a start-up that goes on. A blocked child returns this default, so each
// comparison in the test fails instead of hanging.
struct Esito {
    int altezzaLetta = -1;
    double dpiX = -1, dpiY = -1;
    QStringList titoli;
    bool avviso = false;
    int fine = -2;
    std::optional<bool> principaleAbilitata;
    QString paziente;
    QString cartella;
};

// The start-up on that screen; the application folder from ALVORA_HOME, or
// from the user's data folder when `cartella` is null.
Esito Avvia(const Schermo& s, const prova::CartellaProva* cartella, const QString& datiUtente = {})
{
    // The temporary folder lasts until Avvia returns, which is after the child has exited, so the
    // screen file exists for the child's whole run.
    QTemporaryDir temporanea;
    const QString descrizione = temporanea.filePath("schermi.json");
    QFile file(descrizione);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("schermi.json non scritto");
    // One screen at the origin with a device pixel ratio of 1. The four arg calls fill %1 to %4 in
    // order: width, height, logical dpi and base dpi.
    file.write(QString(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                       R"("logicalDpi":%3,"logicalBaseDpi":%4,"dpr":1}]})")
                   .arg(s.larghezza)
                   .arg(s.altezza)
                   .arg(s.dpi)
                   .arg(s.dpiBase)
                   .toUtf8());
    file.close();

    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + descrizione);
    // With a null folder, ALVORA_HOME is removed rather than left alone, so a value inherited from
    // the test's own environment cannot reach the child.
    if (cartella)
        ambiente.insert("ALVORA_HOME", QString::fromStdString(cartella->percorso().string()));
    else
        ambiente.remove("ALVORA_HOME");
    // XDG_DATA_HOME is replaced only when a folder is given; otherwise the child sees the one from
    // the system environment.
    if (!datiUtente.isEmpty())
        ambiente.insert("XDG_DATA_HOME", datiUtente);
    figlio.setProcessEnvironment(ambiente);
    // The same executable is started with "--avvio", which main sends to Figlio.
    figlio.start(QCoreApplication::applicationFilePath(), {"--avvio"});
    // The child has 60 s. After a timeout it is killed and waited for, so no process is left
    // running, and the default Esito is returned.
    if (!figlio.waitForFinished(60000)) {
        figlio.kill();
        figlio.waitForFinished();
        qWarning("avvio bloccato");
        return {};
    }
    Esito e;
    // split always yields at least one part, so parti[0] exists even for the empty last line. That
    // line, and any line whose key or field count does not match, is skipped.
    for (const QString& riga : QString::fromUtf8(figlio.readAllStandardOutput()).split('\n')) {
        const QStringList parti = riga.split('\t');
        if (parti[0] == "letto" && parti.size() == 4) {
            e.altezzaLetta = parti[1].toInt();
            e.dpiX = parti[2].toDouble();
            e.dpiY = parti[3].toDouble();
        } else if (parti[0] == "messaggio" && parti.size() == 2) {
            e.titoli << parti[1];
        } else if (parti[0] == "avviso" && parti.size() == 2) {
            e.avviso = parti[1] == "1";
        } else if (parti[0] == "fine" && parti.size() == 2) {
            e.fine = parti[1].toInt();
        } else if (parti[0] == "principale" && parti.size() == 2) {
            e.principaleAbilitata = parti[1] == "1";
        } else if (parti[0] == "paziente" && parti.size() == 2) {
            e.paziente = parti[1];
        } else if (parti[0] == "cartella" && parti.size() == 2) {
            e.cartella = parti[1];
        }
    }
    return e;
}

} // namespace

class AvvioTest : public QObject {
    Q_OBJECT

private slots:
    void schermo_data();
    void schermo();
    void secondaIstanzaEsceInSilenzio();
    void fileDiScambioIniziaLaDieta();
    void senzaAlvoraHomeLaCartellaDellUtente();
};

void AvvioTest::schermo_data()
{
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("altezza");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dpiBase");
    QTest::addColumn<int>("altezzaLetta");
    QTest::addColumn<double>("dpiLetti");
    QTest::addColumn<QString>("titolo"); // the message shown, empty when none
    QTest::addColumn<bool>("prosegue");

    // A height of 600 goes on and 599 stops with the resolution message, so 600 is the smallest
    // height accepted at 96 dpi.
    QTest::newRow("600 punti, 96 dpi") << 1024 << 600 << 96 << 96 << 600 << 96.0 << "" << true;
    QTest::newRow("599 punti") << 1024 << 599 << 96 << 96 << 599 << 96.0 << "Risoluzione video insufficiente!"
                               << false;
    QTest::newRow("120 dpi letti come tali")
        << 1280 << 1024 << 120 << 120 << 1024 << 120.0 << "Schermo a caratteri grandi" << false;
    QTest::newRow("72 dpi") << 1024 << 768 << 72 << 96 << 768 << 72.0 << "Schermo a caratteri piccolissimi"
                            << false;
    // Qt scales a 120-dpi desktop by 1.25 on its own: the program reads 96
    // dpi and a height in device-independent pixels, and runs scaled.
    QTest::newRow("120 dpi scalati da Qt") << 1280 << 1024 << 120 << 96 << 819 << 96.0 << "" << true;
    // The limit applies after scaling: 750 / 1.25 = 600 goes on, while 748 / 1.25 = 598.4 is read
    // as 598 and refused.
    QTest::newRow("750 pixel scalati sono 600") << 1280 << 750 << 120 << 96 << 600 << 96.0 << "" << true;
    QTest::newRow("748 pixel scalati sono 598")
        << 1280 << 748 << 120 << 96 << 598 << 96.0 << "Risoluzione video insufficiente!" << false;
}

void AvvioTest::schermo()
{
    QFETCH(int, larghezza);
    QFETCH(int, altezza);
    QFETCH(int, dpi);
    QFETCH(int, dpiBase);
    QFETCH(int, altezzaLetta);
    QFETCH(double, dpiLetti);
    QFETCH(QString, titolo);
    QFETCH(bool, prosegue);

    prova::CartellaProva cartella;
    // Each row runs on a fresh application folder, so no row sees the files another one left.
    const Esito e = Avvia({larghezza, altezza, dpi, dpiBase}, &cartella);

    QCOMPARE(e.altezzaLetta, altezzaLetta);
    QCOMPARE(e.dpiX, dpiLetti);
    QCOMPARE(e.dpiY, dpiLetti);
    QCOMPARE(e.titoli, titolo.isEmpty() ? QStringList{} : QStringList{titolo});
    // A start-up that goes on prints fine as -1 (empty optional); a refused screen ends with 1.
    QCOMPARE(e.fine, prosegue ? -1 : 1);
    // The preliminary window is expected exactly when the start-up goes on, so a refused screen
    // never shows it.
    QCOMPARE(e.avviso, prosegue);
    if (prosegue)
        QCOMPARE(e.principaleAbilitata, std::optional<bool>(true));
    if (altezzaLetta < 600)
        QVERIFY(!e.principaleAbilitata.has_value()); // refused before the main window loads
}

void AvvioTest::secondaIstanzaEsceInSilenzio()
{
    prova::CartellaProva cartella;
    // The test process holds the single-instance lock on the same folder, so the child is the
    // second instance. It is expected to end with 0, with no message, no preliminary window and no
    // main window.
    IstanzaUnica prima(cartella.percorso());
    QVERIFY(prima.Acquisita());
    const Esito e = Avvia({1024, 768, 96, 96}, &cartella);
    QCOMPARE(e.fine, 0);
    QVERIFY(e.titoli.isEmpty());
    QVERIFY(!e.avviso);
    QVERIFY(!e.principaleAbilitata.has_value());
}

void AvvioTest::fileDiScambioIniziaLaDieta()
{
    prova::CartellaProva cartella;
    const auto scambio = cartella / "alvora.dat";
    // The exchange file holds one comma-separated line in the application folder. The start-up is
    // expected to take its first field as the patient's name and to delete the file.
    std::ofstream(scambio) << "\"ROSSI MARIO\",45,170,\"M\",80,\"N\",2,1,\"\"\n";
    const Esito e = Avvia({1024, 768, 96, 96}, &cartella);
    QCOMPARE(e.fine, -1);
    QVERIFY(e.titoli.isEmpty());
    QCOMPARE(e.paziente, QString("ROSSI MARIO"));
    QVERIFY(e.avviso);
    QCOMPARE(e.principaleAbilitata, std::optional<bool>(true));
    QVERIFY(!std::filesystem::exists(scambio));
}

void AvvioTest::senzaAlvoraHomeLaCartellaDellUtente()
{
    // The test program's folder holds no databases: the user's folder is
    // made and used, and the missing reference database is reported.
    QTemporaryDir datiUtente;
    // A null folder removes ALVORA_HOME. The user's data folder then comes from XDG_DATA_HOME,
    // pointed at a temporary folder, and the test expects an "alvora" folder to be made inside it.
    const Esito e = Avvia({1024, 768, 96, 96}, nullptr, datiUtente.path());
    const QString attesa = QDir(datiUtente.path()).filePath("alvora");
    QCOMPARE(e.cartella, attesa);
    QVERIFY(QFileInfo(attesa).isDir());
    QVERIFY(e.titoli.contains("Errore durante salvataggio"));
    QCOMPARE(e.fine, -1);
}

int main(int argc, char** argv)
{
    // The child is chosen before any application object exists, because Figlio builds its own and
    // a process can hold only one.
    if (argc >= 2 && QByteArray(argv[1]) == "--avvio")
        return Figlio(argc, argv);
    QApplication applicazione(argc, argv);
    AvvioTest prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "AvvioTest.moc"
