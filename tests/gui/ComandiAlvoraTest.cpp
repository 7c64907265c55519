// The commands of the main window: exit, new diet, modification, the
// elaborated diet, the status bar and the help.
#include "core/store/Database.h"
#include "gui/app/FinestraAiuto.h"
#include "gui/app/WinAlvora.h"
#include "AmbienteWinAlvora.h"

#include <QAction>
#include <QMdiArea>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace alvora;
using namespace alvora::prova;

class ComandiAlvoraTest : public QObject {
    Q_OBJECT

private slots:
    void uscitaChiede_data();
    void uscitaChiede();
    void chiusuraSenzaDomanda();
    void nuovaDietaRicostruisceArchivioLavoro_data();
    void nuovaDietaRicostruisceArchivioLavoro();
    void primaDiLasciareLaDietaChiede_data();
    void primaDiLasciareLaDietaChiede();
    void modificaDatiApreIlPiano();
    void gestioneDieteSoloConDietaElaborata_data();
    void gestioneDieteSoloConDietaElaborata();
    void barraStatoSiSvuotaSulFondo();
    void aiutoApreIlSommario_data();
    void aiutoApreIlSommario();
    void aiutoSenzaGuidaLoDice();
};

// The menu command "Uscita" and the toolbar button "Esci" must ask the same question and act the
// same way on each answer.
void ComandiAlvoraTest::uscitaChiede_data()
{
    QTest::addColumn<QString>("azione");
    QTest::addColumn<Risposta>("risposta");
    QTest::addColumn<bool>("chiude");
    QTest::newRow("menu, Si") << "Uscita" << Risposta::Si << true;
    QTest::newRow("menu, No") << "Uscita" << Risposta::No << false;
    QTest::newRow("pulsante, Si") << "Esci" << Risposta::Si << true;
    QTest::newRow("pulsante, No") << "Esci" << Risposta::No << false;
}

void ComandiAlvoraTest::uscitaChiede()
{
    QFETCH(QString, azione);
    QFETCH(Risposta, risposta);
    QFETCH(bool, chiude);
    Ambiente a;
    QSignalSpy chiusa(&a.finestra, &WinAlvora::chiusa);
    // A message is put on the status bar first, so the last check can show that "Esci" answered
    // with No clears it.
    a.finestra.statusBar()->showMessage("suggerimento");
    // The answer is queued before the trigger, since the question is asked during the trigger.
    a.avvisi.Rispondi(risposta);
    Azione(a.finestra, qPrintable(azione))->trigger();

    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    const auto& m = a.avvisi.messaggi.front();
    QCOMPARE(m.testo, std::string("Sei sicuro di voler uscire da Alvora"));
    QCOMPARE(m.titolo, std::string("Attenzione"));
    QVERIFY(m.icona == Icona::Domanda);
    QVERIFY(m.pulsanti == Pulsanti::SiNo);
    // Only "Si" closes: one chiusa signal and a hidden window. "No" leaves both untouched.
    QCOMPARE(chiusa.count(), chiude ? 1 : 0);
    QCOMPARE(a.finestra.isVisible(), !chiude);
    if (azione == "Esci" && !chiude)
        QVERIFY(a.finestra.statusBar()->currentMessage().isEmpty());
}

void ComandiAlvoraTest::chiusuraSenzaDomanda()
{
    // A plain close() asks nothing, because the question belongs to the two commands, not to the
    // closing of the window.
    Ambiente a;
    QSignalSpy chiusa(&a.finestra, &WinAlvora::chiusa);
    QVERIFY(a.finestra.close());
    QCOMPARE(chiusa.count(), 1);
    QVERIFY(a.avvisi.messaggi.empty());
}

void ComandiAlvoraTest::nuovaDietaRicostruisceArchivioLavoro_data()
{
    // When conPiano is true, the recorder windows are in place and record the opening of the plan;
    // without them, the status bar is expected to name the missing window.
    QTest::addColumn<bool>("conPiano");
    QTest::addColumn<QString>("azione");
    QTest::newRow("menu, senza finestra del piano") << false << "NuovaDieta";
    QTest::newRow("pulsante, senza finestra del piano") << false << "Nuova";
    QTest::newRow("menu, con finestra del piano") << true << "NuovaDieta";
}

void ComandiAlvoraTest::nuovaDietaRicostruisceArchivioLavoro()
{
    QFETCH(bool, conPiano);
    QFETCH(QString, azione);
    Ambiente a(conPiano);

    // The previous diet: a row in every table, a name, an extra table.
    std::vector<std::string> tabelleModello;
    {
        // The block closes the model database before the working store is filled and rebuilt.
        SQLite::Database modello = ApriDatabase(a.sessione.FileModello(), ModoApertura::Lettura);
        tabelleModello = ElencoTabelle(modello);
    }
    // The guard keeps the table comparison from passing on an empty model.
    QVERIFY(tabelleModello.size() > 10);
    SQLite::Database& lavoro = *a.sessione.lavoro;
    // A row in every model table shows that the rebuild empties them. The extra table "avanzo"
    // shows that tables not in the model are dropped.
    for (const std::string& t : tabelleModello)
        lavoro.exec("INSERT INTO " + Identificatore(t) + " DEFAULT VALUES");
    lavoro.exec("CREATE TABLE avanzo (x)");
    a.sessione.stato.NomeDieta = "ROSSI";
    // Marking the elaboration as finished gives the commands a state to reset, so the seven states
    // read afterwards show the reset.
    a.finestra.ElaborazioneTerminata();
    QSignalSpy iniziata(&a.finestra, &WinAlvora::nuovaDietaIniziata);

    Azione(a.finestra, qPrintable(azione))->trigger();

    QCOMPARE(iniziata.count(), 1);
    QVERIFY(a.avvisi.messaggi.empty());
    QVERIFY(a.sessione.stato.NomeDieta.empty());
    QVERIFY(a.sessione.stato.DietaNuova);
    // The store is reopened read-only from its file, so the checks see what is on disk.
    SQLite::Database dopo = ApriDatabase(a.sessione.FileLavoro(), ModoApertura::Lettura);
    auto tabelle = ElencoTabelle(dopo);
    // Both lists are sorted, so the comparison does not depend on the order ElencoTabelle returns.
    std::sort(tabelle.begin(), tabelle.end());
    std::sort(tabelleModello.begin(), tabelleModello.end());
    QCOMPARE(tabelle, tabelleModello);
    for (const std::string& t : tabelle)
        QVERIFY2(ContaRighe(dopo, t) == 0, t.c_str());
    // After a new diet, six of the seven commands are disabled; only button 8 follows conPiano.
    QCOMPARE(Leggi(a.finestra), (Stati{false, false, false, false, false, false, conPiano}));

    // With the recorder windows, the plan opens once in NuovaDieta mode, and the toolbar and
    // status bar are hidden while it is up. Without them, the toolbar stays and the status bar
    // names "Piano Dietetico".
    if (conPiano) {
        QCOMPARE(a.registro.piani, std::vector<AperturaPiano>{AperturaPiano::NuovaDieta});
        QVERIFY(!a.finestra.barraStrumenti()->isVisible());
        QVERIFY(!a.finestra.statusBar()->isVisible());
    } else {
        QVERIFY(a.finestra.barraStrumenti()->isVisible());
        QVERIFY(a.finestra.statusBar()->currentMessage().contains("\"Piano Dietetico\""));
    }
}

void ComandiAlvoraTest::primaDiLasciareLaDietaChiede_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("modificata");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<QStringList>("archivio"); // the dialogs opened, in order
    QTest::addColumn<bool>("avanti");          // the command went on
    const QStringList nessuno;
    // A risposta of -1 means no question is expected, as for a diet saved under a name and
    // unchanged since. "apri, sì" expects the save dialog and then the open dialog, in that order.
    QTest::newRow("nuova, mai salvata, sì") << "Nuova" << "" << false << int(Risposta::Si) << QStringList{"Salva"} << true;
    QTest::newRow("nuova, mai salvata, no") << "Nuova" << "" << false << int(Risposta::No) << nessuno << true;
    QTest::newRow("nuova, annulla") << "Nuova" << "" << false << int(Risposta::Annulla) << nessuno << false;
    QTest::newRow("nuova, salvata e cambiata") << "Nuova" << "ROSSI" << true << int(Risposta::No) << nessuno << true;
    QTest::newRow("nuova, salvata e intatta") << "Nuova" << "ROSSI" << false << -1 << nessuno << true;
    QTest::newRow("apri, sì") << "Apri" << "" << false << int(Risposta::Si) << QStringList{"Salva", "Apri"} << true;
    QTest::newRow("apri, annulla") << "Apri" << "ROSSI" << true << int(Risposta::Annulla) << nessuno << false;
    QTest::newRow("apri, salvata e intatta") << "Apri" << "ROSSI" << false << -1 << QStringList{"Apri"} << true;
}

// "Nuova" and "Apri" drop the current diet: an elaboration never saved, or
// changed since, is offered for saving first, as the close of "Gestione
// Diete" does; a save given up keeps the diet where it is.
void ComandiAlvoraTest::primaDiLasciareLaDietaChiede()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, nome);
    QFETCH(bool, modificata);
    QFETCH(int, risposta);
    QFETCH(QStringList, archivio);
    QFETCH(bool, avanti);
    Ambiente a(true);
    // One row in dietastampa gives the current diet a printed plan to lose.
    a.sessione.lavoro->exec("INSERT INTO dietastampa (Giorno) VALUES (1)");
    a.sessione.stato.NomeDieta = nome.toStdString();
    a.sessione.stato.DietaModificata = modificata;
    // The recorder's archive dialog sets this name, so a name unchanged after "Annulla" shows that
    // the diet stayed where it was.
    a.registro.nomeDopoArchivio = "VERDI"; // what the save dialog leaves behind
    a.finestra.ElaborazioneTerminata();
    // An answer is queued only where a question is expected. An extra question would break the
    // message count.
    if (risposta >= 0)
        a.avvisi.Rispondi(Risposta(risposta));

    // The click goes to the toolbar widget of the action, so the button path runs, not just the
    // action.
    QTest::mouseClick(a.finestra.barraStrumenti()->widgetForAction(Azione(a.finestra, qPrintable(pulsante))),
                      Qt::LeftButton);

    QCOMPARE(a.avvisi.messaggi.size(), size_t(risposta >= 0 ? 1 : 0));
    if (risposta >= 0) {
        QCOMPARE(a.avvisi.messaggi[0].testo, std::string("Desidera salvare l'elaborazione effettuata ?"));
        QCOMPARE(a.avvisi.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
    }
    QStringList aperti;
    for (const std::string& modo : a.registro.modiArchivio)
        aperti << QString::fromStdString(modo);
    QCOMPARE(aperti, archivio);
    // Only "Nuova" goes on to open the plan through the recorder; "Apri" shows up in the archive
    // modes instead.
    if (pulsante == "Nuova")
        QCOMPARE(a.registro.piani.size(), size_t(avanti ? 1 : 0));
    if (!avanti)
        QCOMPARE(a.sessione.stato.NomeDieta, nome.toStdString());
}

void ComandiAlvoraTest::modificaDatiApreIlPiano()
{
    Ambiente a(true);
    a.finestra.ElaborazioneTerminata();
    // The single row has Giorno 14, and the test expects GiorniPiano to be 14. The value therefore
    // comes from the day stored, not from the count of rows.
    a.sessione.lavoro->exec("INSERT INTO dietastampa (Giorno) VALUES (14)");
    a.finestra.pulsante(6)->trigger();
    QCOMPARE(a.registro.piani, std::vector<AperturaPiano>{AperturaPiano::ModificaDati});
    QVERIFY(a.sessione.stato.DatiRiaperti);
    QCOMPARE(a.sessione.stato.GiorniPiano, 14);
    QVERIFY(!a.finestra.barraStrumenti()->isVisible());
    // Closing the plan window with true brings the toolbar back.
    a.finestra.PianoDieteticoChiuso(true);
    QVERIFY(a.finestra.barraStrumenti()->isVisible());
}

void ComandiAlvoraTest::gestioneDieteSoloConDietaElaborata_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<bool>("conFinestra");
    QTest::addColumn<int>("aperture");
    // The window opens only with both a printed plan and the recorder windows. Without the
    // recorder, a plan gives a status-bar message instead.
    QTest::newRow("stampa vuota") << 0 << true << 0;
    QTest::newRow("dieta elaborata") << 3 << true << 1;
    QTest::newRow("stampa vuota, senza finestra") << 0 << false << 0;
    QTest::newRow("dieta elaborata, senza finestra") << 3 << false << 0;
}

void ComandiAlvoraTest::gestioneDieteSoloConDietaElaborata()
{
    QFETCH(int, righe);
    QFETCH(bool, conFinestra);
    QFETCH(int, aperture);
    Ambiente a(conFinestra);
    // The end of an elaboration opens the window by itself.
    a.finestra.ElaborazioneTerminata();
    QCOMPARE(a.registro.gestioni, conFinestra ? 1 : 0);
    // The count from the automatic opening is reset, so only the opening by button 7 is checked.
    a.registro.gestioni = 0;
    for (int giorno = 1; giorno <= righe; ++giorno) {
        // One row with TipoPasto 3 for each day from 1 to righe; when righe is 0, the table stays
        // empty.
        SQLite::Statement q(*a.sessione.lavoro, "INSERT INTO dietastampa (Giorno, TipoPasto) VALUES (?, 3)");
        q.bind(1, giorno);
        q.exec();
    }
    // The message is cleared, so any message checked below comes from button 7.
    a.finestra.statusBar()->clearMessage();

    a.finestra.pulsante(7)->trigger();

    QCOMPARE(a.registro.gestioni, aperture);
    QVERIFY(a.avvisi.messaggi.empty());
    // The databases were reopened: the working store is there and still holds the plan.
    QVERIFY(a.sessione.lavoro.has_value());
    QCOMPARE(ContaRighe(*a.sessione.lavoro, "dietastampa"), (long long)righe);
    const bool avvisoMancante = a.finestra.statusBar()->currentMessage().contains("\"Gestione Diete\"");
    // The "Gestione Diete" message is expected only when there is a plan but no window to show it.
    QCOMPARE(avvisoMancante, righe > 0 && !conFinestra);
}

void ComandiAlvoraTest::barraStatoSiSvuotaSulFondo()
{
    Ambiente a;
    // Any message works here; the mouse moving over the empty MDI background must clear it.
    a.finestra.statusBar()->showMessage("Apre il sommario della guida");
    QWidget* fondo = a.finestra.areaMdi()->viewport();
    // The move event is sent straight to the viewport at local point 20,20, with no button
    // pressed, so no real pointer is needed.
    QMouseEvent movimento(QEvent::MouseMove, QPointF(20, 20), fondo->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(fondo, &movimento);
    QVERIFY(a.finestra.statusBar()->currentMessage().isEmpty());
}

void ComandiAlvoraTest::aiutoApreIlSommario_data()
{
    QTest::addColumn<QString>("azione");
    QTest::newRow("menu Sommario") << "Sommario";
    QTest::newRow("pulsante Aiuto") << "Aiuto";
}

void ComandiAlvoraTest::aiutoApreIlSommario()
{
    QFETCH(QString, azione);
    Ambiente a;
    // The menu command "Sommario" and the toolbar button "Aiuto" must open the same page.
    Azione(a.finestra, qPrintable(azione))->trigger();
    FinestraAiuto* aiuto = a.finestra.finestraAiuto();
    QVERIFY(aiuto);
    QVERIFY(aiuto->isVisible());
    QCOMPARE(aiuto->pagina()->source().fileName(), QString("sommario.html"));
    QVERIFY(aiuto->pagina()->toPlainText().contains("Alvora"));
    QVERIFY(a.avvisi.messaggi.empty());
}

void ComandiAlvoraTest::aiutoSenzaGuidaLoDice()
{
    Ambiente a;
    // Without contesti.txt in the help folder, the test expects an error message naming that file
    // and no visible help window.
    std::filesystem::remove(a.cartella / "help" / "contesti.txt");
    a.finestra.voce(Comando::Sommario)->trigger();
    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    const auto& m = a.avvisi.messaggi.front();
    QCOMPARE(m.titolo, std::string("Alvora"));
    QVERIFY(m.icona == Icona::Errore);
    QVERIFY(QString::fromStdString(m.testo).contains("contesti.txt"));
    // The help window may never have been built, so a null pointer passes as well as a hidden
    // window.
    QVERIFY(!a.finestra.finestraAiuto() || !a.finestra.finestraAiuto()->isVisible());
}

QTEST_MAIN(ComandiAlvoraTest)
#include "ComandiAlvoraTest.moc"
