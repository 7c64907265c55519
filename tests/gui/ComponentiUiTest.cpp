// The shared window components: progress indicator, diagnostic grid,
// caption animation, title rule on a window, message boxes.
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/ui/AnimazioneTitolo.h"
#include "gui/ui/CFill.h"
#include "gui/ui/DspGrd.h"
#include "gui/ui/QtAvvisi.h"
#include "gui/ui/Titolo.h"
#include "support/CartellaProva.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <optional>

using namespace alvora;

// These declarations let the three enums be test-data columns and be read with QFETCH.
Q_DECLARE_METATYPE(alvora::Pulsanti)
Q_DECLARE_METATYPE(alvora::Icona)
Q_DECLARE_METATYPE(alvora::Risposta)

namespace {

// What a message box showed, read while it was open.
struct BoxVisto {
    QString titolo;
    QString testo;
    // NoIcon stays when no box was seen, which differs from every icon a row expects except the
    // last.
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    // The button texts are sorted later, so the check does not depend on the order of the buttons
    // in the box.
    QStringList pulsanti;
    bool modale = false;
};

// Answers the next message box as soon as it opens: clicks the button with
// this text, or presses Escape when the text is empty. The test never waits
// on a box nobody closes.
void RispondiAlProssimoBox(const QString& pulsante, std::optional<BoxVisto>& visto)
{
    // The timer is parented to qApp, so it outlives this function; it deletes itself after the
    // first visible box it finds.
    auto* orologio = new QTimer(qApp);
    orologio->setInterval(5);
    // pulsante is copied into the lambda, while visto is captured by reference, so the caller's
    // optional must still exist when a box opens.
    QObject::connect(orologio, &QTimer::timeout, [orologio, pulsante, &visto] {
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(finestra);
            // Hidden boxes are skipped, so a box left over from an earlier row is never answered
            // or recorded.
            if (!box || !box->isVisible())
                continue;
            BoxVisto v{box->windowTitle(), box->text(), box->icon(), {}, box->isModal()};
            QAbstractButton* scelto = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                v.pulsanti << b->text();
                if (b->text() == pulsante)
                    scelto = b;
            }
            // The box's own order of buttons does not matter; the expected list is sorted the same
            // way before the comparison.
            v.pulsanti.sort();
            visto = v;
            // The timer stops before the click, so one timer answers only one box; deleteLater
            // waits until the lambda has returned.
            orologio->stop();
            orologio->deleteLater();
            if (scelto)
                scelto->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
    });
    orologio->start();
}

} // namespace

class ComponentiUiTest : public QObject {
    Q_OBJECT

private slots:
    void cfillRiempieInProporzione_data();
    void cfillRiempieInProporzione();
    void cfillSiMostraESiNasconde();
    void dspGrdSiRiempie();
    void dspGrdSiChiude_data();
    void dspGrdSiChiude();
    void animazioneGiraDaZeroACinque();
    void animazioneBatteOgniDieciMillisecondi();
    void titoloNonAccumulaSuffissi();
    void titoloDiUnaFinestraDellaSessione();
    void avvisiMostraIlBoxERisponde_data();
    void avvisiMostraIlBoxERisponde();
};

void ComponentiUiTest::cfillRiempieInProporzione_data()
{
    QTest::addColumn<int>("percentuale");
    QTest::addColumn<int>("mostrata");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("un quarto") << 25 << 25;
    QTest::newRow("meta") << 50 << 50;
    QTest::newRow("pieno") << 100 << 100;
    // A value above 100 is shown as 0, both just over the limit (101) and well over it (250).
    QTest::newRow("oltre cento vale zero") << 101 << 0;
    QTest::newRow("molto oltre") << 250 << 0;
}

void ComponentiUiTest::cfillRiempieInProporzione()
{
    QFETCH(int, percentuale);
    QFETCH(int, mostrata);
    CFill barra;
    // The expected fill uses the width inside the frame, with integer division: with an inner
    // width of 200, 25% gives 200 * 25 / 100 = 50.
    barra.resize(202, 24);
    barra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&barra));
    // A different value is set first, so each row, 0 included, is a real change.
    barra.setFloodPercent(37); // a value before, so that every row changes something
    barra.setFloodPercent(percentuale);

    const int interna = barra.contentsRect().width();
    QCOMPARE(barra.floodPercent(), mostrata);
    QCOMPARE(barra.testo(), QString::number(mostrata) + "%");
    auto* etichetta = barra.findChild<QLabel*>("Percentuale");
    QVERIFY(etichetta);
    QCOMPARE(etichetta->text(), QString::number(mostrata) + "%");
    auto* riempimento = barra.findChild<QFrame*>("Riempimento");
    QVERIFY(riempimento);
    QCOMPARE(barra.larghezzaRiempimento(), interna * mostrata / 100);
    if (mostrata > 0)
        QCOMPARE(riempimento->width(), interna * mostrata / 100);
    else
        QVERIFY(!riempimento->isVisible());

    // The bar follows the box when it is resized.
    barra.resize(402, 24);
    // After the resize, the fill is computed again from the new inner width with the same
    // percentage.
    QCOMPARE(barra.larghezzaRiempimento(), barra.contentsRect().width() * mostrata / 100);
    if (mostrata > 0)
        QCOMPARE(riempimento->width(), barra.contentsRect().width() * mostrata / 100);
}

void ComponentiUiTest::cfillSiMostraESiNasconde()
{
    QWidget finestra;
    auto* barra = new CFill(&finestra);
    finestra.show();
    // The bar shows with its parent and follows setVisible both ways.
    QVERIFY(barra->isVisible());
    barra->setVisible(false);
    QVERIFY(!barra->isVisible());
    barra->setVisible(true);
    QVERIFY(barra->isVisible());
}

void ComponentiUiTest::dspGrdSiRiempie()
{
    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione sessione(cartella.percorso(), avvisi);
    DspGrd griglia(sessione);
    // A new session with no diet name gives the suffix " - Nuova" to the title.
    QCOMPARE(griglia.windowTitle(), QString("Visualizzazione dati in elaborazione - Nuova"));

    // The grid starts as 2 rows by 3 columns. AggiungiRiga then appends row 2, and writing at (4,
    // 5) grows the grid to 5 rows and 6 columns.
    griglia.ImpostaDimensioni(2, 3);
    griglia.ImpostaIntestazioni({"Alimento", "Qt\u00e0 Min", "Qt\u00e0 Assegn."});
    griglia.ImpostaCella(1, 2, "80");
    griglia.AggiungiRiga({"PA03", "40", "120"});
    griglia.ImpostaCella(4, 5, "oltre"); // out of the grid: it grows

    QTableWidget* tabella = griglia.findChild<QTableWidget*>("Griglia");
    QVERIFY(tabella);
    QCOMPARE(tabella->rowCount(), 5);
    QCOMPARE(tabella->columnCount(), 6);
    QCOMPARE(tabella->horizontalHeaderItem(1)->text(), QString("Qt\u00e0 Min"));
    QCOMPARE(griglia.Cella(1, 2), QString("80"));
    QCOMPARE(griglia.Cella(2, 0), QString("PA03"));
    QCOMPARE(griglia.Cella(4, 5), QString("oltre"));
    // A cell that was never set reads as an empty string.
    QCOMPARE(griglia.Cella(0, 0), QString());

    griglia.Svuota();
    QCOMPARE(tabella->rowCount(), 0);
}

void ComponentiUiTest::dspGrdSiChiude_data()
{
    QTest::addColumn<bool>("conCtrlQ");
    QTest::newRow("Chiudi") << false;
    QTest::newRow("Ctrl+Q") << true;
}

void ComponentiUiTest::dspGrdSiChiude()
{
    QFETCH(bool, conCtrlQ);
    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione sessione(cartella.percorso(), avvisi);
    DspGrd griglia(sessione);
    griglia.ImpostaDimensioni(3, 3);
    griglia.show();
    // The grid must be active with the table in focus, so Ctrl+Q typed on the table reaches the
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&griglia));
    griglia.findChild<QTableWidget*>("Griglia")->setFocus();
    QSignalSpy chiusa(&griglia, &DspGrd::chiusa);

    if (conCtrlQ)
        QTest::keyClick(griglia.findChild<QTableWidget*>("Griglia"), Qt::Key_Q, Qt::ControlModifier);
    else
        QTest::mouseClick(griglia.findChild<QPushButton*>("Chiudi"), Qt::LeftButton);

    // Either path emits chiusa once and hides the grid.
    QCOMPARE(chiusa.count(), 1);
    QVERIFY(!griglia.isVisible());
}

void ComponentiUiTest::animazioneGiraDaZeroACinque()
{
    AnimazioneTitolo animazione;
    QSignalSpy passi(&animazione, &AnimazioneTitolo::passoAvanzato);
    QCOMPARE(animazione.Passo(), 0);
    // Thirteen steps from 0 go round the six values 1, 2, 3, 4, 5, 0 twice and end on 1.
    for (int i = 0; i < 13; ++i)
        animazione.Avanza();
    QList<int> visti;
    for (const auto& argomenti : passi)
        visti << argomenti.at(0).toInt();
    QCOMPARE(visti, (QList<int>{1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1}));
    QCOMPARE(animazione.Passo(), 1);
}

void ComponentiUiTest::animazioneBatteOgniDieciMillisecondi()
{
    AnimazioneTitolo animazione;
    // The interval is 10 ms, and the animation does not run until Avvia.
    QCOMPARE(animazione.Intervallo(), 10);
    QVERIFY(!animazione.Attiva());
    QSignalSpy passi(&animazione, &AnimazioneTitolo::passoAvanzato);
    animazione.Avvia();
    QVERIFY(animazione.Attiva());
    // Six steps within 5 s allow for slow timers on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(passi.count() >= 6, 5000);
    animazione.Ferma();
    QVERIFY(!animazione.Attiva());
    const auto contati = passi.count();
    // 50 ms is five intervals; no new step in that time shows that Ferma stopped the timer.
    QTest::qWait(50);
    QCOMPARE(passi.count(), contati);
}

void ComponentiUiTest::titoloNonAccumulaSuffissi()
{
    RegolaTitolo regola;
    QWidget finestra;
    // The trailing space of the base title is kept, so the result has two spaces before the dash.
    finestra.setWindowTitle("Piano Dietetico ");
    ApplicaTitolo(finestra, regola, "");
    QCOMPARE(finestra.windowTitle(), QString("Piano Dietetico  - Nuova"));
    ApplicaTitolo(finestra, regola, "ROSSI");
    QCOMPARE(finestra.windowTitle(), QString("Piano Dietetico  - ROSSI"));
    ApplicaTitolo(finestra, regola, "BIANCHI");
    QCOMPARE(finestra.windowTitle(), QString("Piano Dietetico  - BIANCHI"));
    // Applying the same name twice gives the same title: the old suffix is replaced, not added to.
    ApplicaTitolo(finestra, regola, "BIANCHI");
    QCOMPARE(finestra.windowTitle(), QString("Piano Dietetico  - BIANCHI"));

    // A window titled under an older name loses that suffix too.
    QWidget vecchia;
    vecchia.setWindowTitle("Piano Alimentare - ROSSI");
    ApplicaTitolo(vecchia, regola, "");
    QCOMPARE(vecchia.windowTitle(), QString("Piano Alimentare - Nuova"));
}

void ComponentiUiTest::titoloDiUnaFinestraDellaSessione()
{
    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione sessione(cartella.percorso(), avvisi);
    QWidget finestra;
    finestra.setWindowTitle("Gestione Diete");
    sessione.stato.NomeDieta = "VERDI";
    // This overload takes the name from the session's NomeDieta, and an empty name gives "Nuova".
    ApplicaTitolo(finestra, sessione);
    QCOMPARE(finestra.windowTitle(), QString("Gestione Diete - VERDI"));
    sessione.stato.NomeDieta.clear();
    ApplicaTitolo(finestra, sessione);
    QCOMPARE(finestra.windowTitle(), QString("Gestione Diete - Nuova"));
}

void ComponentiUiTest::avvisiMostraIlBoxERisponde_data()
{
    QTest::addColumn<Pulsanti>("pulsanti");
    QTest::addColumn<Icona>("icona");
    QTest::addColumn<QString>("clic");
    QTest::addColumn<Risposta>("attesa");
    QTest::addColumn<QStringList>("tasti");
    QTest::addColumn<int>("iconaQt");

    // The "Sì" text carries its ampersand, and button texts are compared with it.
    const QString si = "&S\u00ec";
    QTest::newRow("OK") << Pulsanti::Ok << Icona::Errore << "OK" << Risposta::Ok << QStringList{"OK"}
                        << int(QMessageBox::Critical);
    QTest::newRow("OK e Annulla: Annulla") << Pulsanti::OkAnnulla << Icona::Attenzione << "Annulla"
                                           << Risposta::Annulla << QStringList{"Annulla", "OK"}
                                           << int(QMessageBox::Warning);
    QTest::newRow("Si e No: Si") << Pulsanti::SiNo << Icona::Domanda << si << Risposta::Si
                                 << QStringList{si, "&No"} << int(QMessageBox::Question);
    QTest::newRow("Si e No: No") << Pulsanti::SiNo << Icona::Domanda << "&No" << Risposta::No
                                 << QStringList{si, "&No"} << int(QMessageBox::Question);
    // An empty click text makes the helper press Escape, which on a Si/No box is expected to
    // answer No.
    QTest::newRow("Si e No: Esc") << Pulsanti::SiNo << Icona::Domanda << "" << Risposta::No
                                  << QStringList{si, "&No"} << int(QMessageBox::Question);
    QTest::newRow("Si, No, Annulla: Annulla") << Pulsanti::SiNoAnnulla << Icona::Informazione << "Annulla"
                                              << Risposta::Annulla << QStringList{si, "&No", "Annulla"}
                                              << int(QMessageBox::Information);
    QTest::newRow("senza icona") << Pulsanti::Ok << Icona::Nessuna << "OK" << Risposta::Ok << QStringList{"OK"}
                                 << int(QMessageBox::NoIcon);
}

void ComponentiUiTest::avvisiMostraIlBoxERisponde()
{
    QFETCH(Pulsanti, pulsanti);
    QFETCH(Icona, icona);
    QFETCH(QString, clic);
    QFETCH(Risposta, attesa);
    QFETCH(QStringList, tasti);
    QFETCH(int, iconaQt);

    // Texts with accents, the registered mark and markup-like characters come out as they are.
    const std::string testo = "Schermo impostato a caratteri grandi. Alvora\u00ae 4.0 \u00e8 <b>pronto</b>";
    QtAvvisi avvisi;
    std::optional<BoxVisto> visto;
    // The answering timer starts before Mostra, which returns only with the answer; the timer
    // fires while the box is open.
    RispondiAlProssimoBox(clic, visto);
    const Risposta risposta = avvisi.Mostra(testo, "Attenzione", icona, pulsanti);

    QVERIFY(visto.has_value());
    QCOMPARE(risposta, attesa);
    QCOMPARE(visto->titolo, QString("Attenzione"));
    QCOMPARE(visto->testo, QString::fromStdString(testo));
    QCOMPARE(int(visto->icona), iconaQt);
    // Sorted the same way as the texts read from the box.
    tasti.sort();
    QCOMPARE(visto->pulsanti, tasti);
    // The box must be modal, whatever its buttons or icon.
    QVERIFY(visto->modale);
}

QTEST_MAIN(ComponentiUiTest)
#include "ComponentiUiTest.moc"
