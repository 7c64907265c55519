// The main window: menus, toolbar, caption and the availability of the
// diet commands.
#include "gui/app/WinAlvora.h"
#include "AmbienteWinAlvora.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <optional>
#include <vector>

using namespace alvora;
using namespace alvora::prova;

class WinAlvoraTest : public QObject {
    Q_OBJECT

private slots:
    // The slots below run in declaration order; each _data slot feeds the slot that follows it.
    void menuConLeVociEsatte();
    void barraConDiecePosizioni();
    void titoloAlCaricamento();
    void disponibilitaAllAvvio();
    void comandiDiProssimeVersioniDisattivati();
    void disponibilitaDopoGliEventi_data();
    void disponibilitaDopoGliEventi();
    void archivioRiceveIlModo_data();
    void archivioRiceveIlModo();
};

void WinAlvoraTest::menuConLeVociEsatte()
{
    // visibile false marks an entry that must exist in its menu but stay hidden.
    struct VoceAttesa {
        const char* nome;
        const char* testo;
        bool visibile;
    };
    struct MenuAtteso {
        const char* testo;
        std::vector<VoceAttesa> voci;
    };
    const std::vector<MenuAtteso> attesi{
        {"&File",
         {{"NuovaDieta", "&Nuova Dieta", true},
          {"ApriDieta", "&Apri Dieta", true},
          {"Savedieta", "&Salva Dieta", true},
          {"EliminaDieta", "&Elimina Dieta", true},
          {"Importa", "&Importa Dieta", true},
          {"ModificaDati", "&Modifica Dati", true},
          {"GesDiete", "&Gestione Diete", true},
          {"Uscita", "Es&ci da Alvora", true}}},
        {"&Personalizza",
         {{"GestioneCAD", "&Gestione CAD", true},
          {"DirectorySalvataggio", "Imposta &Directory Salvataggio Diete", false}}},
        {"&?",
         {{"Sommario", "&Sommario", true},
          {"CercaArgomento", "Cerca argomento ..", false},
          {"InformazioniSu", "Informazioni su ..", true}}},
    };

    Ambiente a;
    // One top-level action per menu, compared in order with attesi.
    const auto menu = a.finestra.menuBar()->actions();
    QCOMPARE(menu.size(), qsizetype(attesi.size()));
    for (size_t m = 0; m < attesi.size(); ++m) {
        QCOMPARE(menu[qsizetype(m)]->text(), QString(attesi[m].testo));
        QList<QAction*> voci;
        // Separators are skipped, so positions count only real entries. Hidden entries are kept
        // and counted.
        for (QAction* v : menu[qsizetype(m)]->menu()->actions())
            if (!v->isSeparator())
                voci << v;
        QCOMPARE(voci.size(), qsizetype(attesi[m].voci.size()));
        for (size_t i = 0; i < attesi[m].voci.size(); ++i) {
            const VoceAttesa& atteso = attesi[m].voci[i];
            QCOMPARE(voci[qsizetype(i)]->objectName(), QString(atteso.nome));
            QCOMPARE(voci[qsizetype(i)]->text(), QString::fromUtf8(atteso.testo));
            QCOMPARE(voci[qsizetype(i)]->isVisible(), atteso.visibile);
        }
    }
}

void WinAlvoraTest::barraConDiecePosizioni()
{
    struct Atteso {
        const char* nome;
        const char* testo;
    };
    // Ten positions; position 5 is a separator, written as nullopt.
    const std::vector<std::optional<Atteso>> attesi{
        Atteso{"Nuova", "Nuova"},      Atteso{"Apri", "Apri"},
        Atteso{"Salva", "Salva"},      Atteso{"Elimina", "Elimina"},
        std::nullopt,                  Atteso{"Modifica", "Modifica"},
        Atteso{"Visualizza", "Visualizza"}, Atteso{"ArchivioFoto", "Archivio Foto"},
        Atteso{"Aiuto", "Aiuto"},      Atteso{"Esci", "Esci"},
    };
    Ambiente a(true);
    const auto azioni = a.finestra.barraStrumenti()->actions();
    QCOMPARE(azioni.size(), qsizetype(10));
    for (int posizione = 1; posizione <= 10; ++posizione) {
        QAction* azione = azioni[posizione - 1];
        // pulsante takes a position from 1, so pulsante(1) is the first toolbar action, azioni[0].
        QCOMPARE(a.finestra.pulsante(posizione), azione);
        const auto& atteso = attesi[size_t(posizione - 1)];
        if (!atteso) {
            QVERIFY(azione->isSeparator());
            continue;
        }
        QVERIFY(!azione->isSeparator());
        QCOMPARE(azione->objectName(), QString(atteso->nome));
        QCOMPARE(azione->text(), QString(atteso->testo));
        // Each icon must give a non-empty 32-pixel pixmap; the action's name is the failure
        // message.
        QVERIFY2(!azione->icon().pixmap(32).isNull(), atteso->nome);
        QVERIFY(!azione->toolTip().isEmpty());
        QVERIFY(!azione->statusTip().isEmpty());
    }
}

void WinAlvoraTest::titoloAlCaricamento()
{
    Ambiente a;
    QCOMPARE(a.finestra.windowTitle(), QString("Alvora - Nuova"));
    // Reapplied after a name is set: one suffix, never two.
    a.sessione.stato.NomeDieta = "ROSSI";
    a.finestra.AggiornaTitolo();
    a.finestra.AggiornaTitolo();
    QCOMPARE(a.finestra.windowTitle(), QString("Alvora - ROSSI"));
    // Only the close button is offered, without minimise or maximise.
    QVERIFY(!(a.finestra.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(a.finestra.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(a.finestra.windowFlags() & Qt::WindowCloseButtonHint);
}

void WinAlvoraTest::disponibilitaAllAvvio()
{
    Ambiente a(true);
    // At start all seven flags are false except the last, in the order of the column comment in
    // disponibilitaDopoGliEventi_data.
    QCOMPARE(Leggi(a.finestra), (Stati{false, false, false, false, false, false, true}));
    // Toolbar positions that stay enabled from the start: Nuova, Apri, Elimina, Aiuto and Esci.
    for (int posizione : {1, 2, 4, 9, 10})
        QVERIFY2(a.finestra.pulsante(posizione)->isEnabled(), qPrintable(QString::number(posizione)));
    for (Comando c : {Comando::NuovaDieta, Comando::ApriDieta, Comando::EliminaDieta, Comando::Importa,
                      Comando::Uscita, Comando::GestioneCAD, Comando::Sommario, Comando::InformazioniSu})
        QVERIFY(a.finestra.voce(c)->isEnabled());
}

void WinAlvoraTest::comandiDiProssimeVersioniDisattivati()
{
    Ambiente a; // no window of a later version plugged in
    const QString prossima = "Disponibile in una prossima versione";
    for (const char* nome : {"ApriDieta", "Savedieta", "EliminaDieta", "Importa", "GestioneCAD", "Apri", "Salva",
                             "Elimina", "ArchivioFoto"}) {
        // Looked up by object name; a missing action fails the check before it is used.
        QAction* azione = Azione(a.finestra, nome);
        QVERIFY(azione);
        QVERIFY2(!azione->isEnabled(), nome);
        QCOMPARE(azione->toolTip(), prossima);
        QCOMPARE(azione->statusTip(), prossima);
    }
    // The commands that work on the data side stay as the rules say.
    QVERIFY(a.finestra.voce(Comando::NuovaDieta)->isEnabled());
    QVERIFY(a.finestra.pulsante(1)->isEnabled());
    // After an elaboration the data commands come on, while Savedieta stays off because it is in
    // the list above.
    a.finestra.ElaborazioneTerminata();
    QVERIFY(a.finestra.voce(Comando::ModificaDati)->isEnabled());
    QVERIFY(a.finestra.voce(Comando::GesDiete)->isEnabled());
    QVERIFY(!a.finestra.voce(Comando::Savedieta)->isEnabled());
}

void WinAlvoraTest::disponibilitaDopoGliEventi_data()
{
    // Each row's eventi is a space-separated list of tipo:valore steps, applied in order.
    QTest::addColumn<QString>("eventi");
    QTest::addColumn<Stati>("attesi");
    //                                               modifica gestione salva  3     6     7     8
    QTest::newRow("archivio con nome") << "archivio:ROSSI" << Stati{true, true, true, true, true, true, true};
    // A diet opened from the archive with an empty name turns off everything an earlier
    // elaboration had turned on, except the last flag.
    QTest::newRow("archivio senza nome")
        << "elaborazione archivio:" << Stati{false, false, false, false, false, false, true};
    QTest::newRow("elaborazione") << "elaborazione" << Stati{true, true, true, true, true, true, true};
    // A valid plan turns on only salva and the command in column 3.
    QTest::newRow("piano dietetico valido") << "piano:1" << Stati{false, false, true, true, false, false, true};
    QTest::newRow("piano dietetico non valido") << "piano:0" << Stati{false, false, false, false, false, false, true};
    QTest::newRow("nuova dieta dopo elaborazione")
        << "elaborazione nuova" << Stati{false, false, false, false, false, false, true};
}

void WinAlvoraTest::disponibilitaDopoGliEventi()
{
    QFETCH(QString, eventi);
    QFETCH(Stati, attesi);
    Ambiente a(true);
    for (const QString& evento : eventi.split(' ')) {
        // section splits at the first colon; a step with no colon, such as "elaborazione", gets an
        // empty valore.
        const QString tipo = evento.section(':', 0, 0);
        const QString valore = evento.section(':', 1);
        if (tipo == "archivio") {
            // Sets the name the archive gives back before ApriDieta is triggered.
            a.registro.nomeDopoArchivio = valore.toStdString();
            a.finestra.voce(Comando::ApriDieta)->trigger();
        } else if (tipo == "elaborazione") {
            a.finestra.ElaborazioneTerminata();
        } else if (tipo == "piano") {
            // The bars are hidden first, so the checks below prove that closing the plan shows
            // them again.
            a.finestra.MostraBarre(false);
            a.finestra.PianoDieteticoChiuso(valore == "1");
            QVERIFY(a.finestra.barraStrumenti()->isVisible());
            QVERIFY(a.finestra.statusBar()->isVisible());
        } else if (tipo == "nuova") {
            a.finestra.voce(Comando::NuovaDieta)->trigger();
        }
    }
    QCOMPARE(Leggi(a.finestra), attesi);
}

void WinAlvoraTest::archivioRiceveIlModo_data()
{
    QTest::addColumn<QString>("azione");
    QTest::addColumn<QString>("modo");
    // The menu entry and the toolbar button for each command must hand the archive the same mode.
    QTest::newRow("menu Apri") << "ApriDieta" << "Apri";
    QTest::newRow("menu Salva") << "Savedieta" << "Salva";
    QTest::newRow("menu Elimina") << "EliminaDieta" << "Elimina";
    QTest::newRow("pulsante Apri") << "Apri" << "Apri";
    QTest::newRow("pulsante Salva") << "Salva" << "Salva";
    QTest::newRow("pulsante Elimina") << "Elimina" << "Elimina";
}

void WinAlvoraTest::archivioRiceveIlModo()
{
    QFETCH(QString, azione);
    QFETCH(QString, modo);
    Ambiente a(true);
    a.finestra.ElaborazioneTerminata(); // "Salva" is available only with a diet
    a.sessione.stato.DietaNuova = true;
    a.registro.nomeDopoArchivio = "ROSSI";
    Azione(a.finestra, qPrintable(azione))->trigger();
    // Exactly one archive call is recorded, carrying the mode for the command.
    QCOMPARE(a.registro.modiArchivio.size(), size_t(1));
    QCOMPARE(QString::fromStdString(a.registro.modiArchivio.front()), modo);
    // Only opening a saved diet makes the current one no longer new.
    QCOMPARE(a.sessione.stato.DietaNuova, modo != "Apri");
}

QTEST_MAIN(WinAlvoraTest)
#include "WinAlvoraTest.moc"
