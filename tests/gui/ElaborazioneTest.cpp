// "&ELABORA" through the windows: a new diet from the patient form to a
// planned week, the days field, STOP, and the Genio reminder.
#include "AmbienteElaborazione.h"
#include "Fotografa.h"
#include "core/app/Avvio.h"
#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/mealplan/AltriPasti.h"
#include "core/ui/Avvisi.h"
#include "gui/app/FinestreDieta.h"
#include "gui/app/WinAlvora.h"
#include "gui/mealplan/AltriPastiEditor.h"
#include "gui/mealplan/AvvertimentoGenio.h"
#include "gui/mealplan/PianoAlimentare.h"
#include "gui/patient/PianoDie.h"
#include "gui/ui/CFill.h"
#include "gui/ui/DspGrd.h"
#include "support/CartellaProva.h"
#include "support/Interroga.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <functional>

using namespace alvora;
using namespace alvora::prova;

namespace {

using Ambiente = AmbienteElaborazione;

// Counts the distinct days in the dietastampa table of the working store, which is how the tests
// tell how many days a run wrote: 7 after typing "7", 0 after STOP or after days that are refused.
long long GiorniStampati(Sessione& s)
{
    return Conta(*s.lavoro, "SELECT count(DISTINCT giorno) FROM dietastampa");
}

// True when any recorded message starts with the given text; rfind with position 0 only looks at
// the start, so this is a prefix test, not a substring test, and an empty list gives false.
bool Chiesto(const AvvisiRegistrati& avvisi, const std::string& inizio)
{
    for (const auto& m : avvisi.messaggi)
        if (m.testo.rfind(inizio, 0) == 0)
            return true;
    return false;
}

// Types the days and runs them; "Gestione Diete", which opens at the end, is closed.
void ElaboraChiudendoGestione(Ambiente& a, const char* giorni)
{
    // Digita does not return until the run and the modal "Tasti" dialog at its end have passed in
    // nested event loops, so a 20 ms timer is the only way to reach that dialog; without it the
    // call would block for good.
    QTimer chiudiGestione;
    QObject::connect(&chiudiGestione, &QTimer::timeout, [&] {
        // Only a QDialog named "Tasti" that is the active modal widget is rejected; any other
        // modal window, such as a planner question, is left to the recorded answers.
        if (auto* g = qobject_cast<QDialog*>(QApplication::activeModalWidget()); g && g->objectName() == "Tasti")
            g->reject();
    });
    chiudiGestione.start(20);
    Ambiente::Digita(a.Giorni(), giorni);
    // Stopped right after Digita so the timer cannot reject a later "Tasti" dialog that a test
    // wants to see.
    chiudiGestione.stop();
}

} // namespace

// Each private slot is a QtTest case; a slot ending in _data only supplies the rows that the slot
// of the same name fetches.
class ElaborazioneTest : public QObject {
    Q_OBJECT

private slots:
    void nuovaDietaFinoAllaSettimanaElaborata();
    void giorniNonValidi_data();
    void giorniNonValidi();
    void stopFermaLElaborazione();
    void ritornoSpentoDuranteLElaborazione();
    void datiInElaborazione();
    void avvertimentoLampeggiaEStaFermo();
    void budgetDeiGiorniNascosto();
    void salvataApertaERiletta();
    void affinamentoSpentoDallaCasella();
};

void ElaborazioneTest::nuovaDietaFinoAllaSettimanaElaborata()
{
    Ambiente a;
    // The environment starts in automatic mode, which is what makes Genio fill the week by itself
    // after breakfast.
    QVERIFY(a.sessione.stato.ModoAutomatico);
    a.Colazione();
    QVERIFY(a.Contenitore()->isVisible());

    // Back from the breakfast of a new diet Genio lays out the week by itself.
    QVERIFY(Chiesto(a.avvisi, "Il piano alimentare è stato elaborato."));
    // Genio switches automatic mode off once it has laid out the week, so it does not run again on
    // its own.
    QVERIFY(!a.sessione.stato.ModoAutomatico);
    int scritte = 0;
    // Looks up the fields Cibi_0 to Cibi_55 by name, and every one of the 56 must hold text; a
    // missing field would crash here, not fail the comparison.
    for (int i = 0; i < 56; ++i)
        scritte += !a.alimentare->findChild<QLineEdit*>(QString("Cibi_%1").arg(i))->text().isEmpty();
    QCOMPARE(scritte, 56);
    // While the plan window is open the main window keeps its diet commands off.
    QVERIFY(!a.finestra.voce(Comando::GesDiete)->isEnabled());

    // Cleared so that the checks after the run see only the messages the run itself raised.
    a.avvisi.messaggi.clear();
    a.Prosegui();
    // At the end "Gestione Diete" opens, modal: it shows the patient and is closed.
    QString gestione;
    // Does what ElaboraChiudendoGestione does, but first reads the Paziente field, so the test can
    // compare the patient the dialog shows with the one typed in the form.
    QTimer chiudiGestione;
    QObject::connect(&chiudiGestione, &QTimer::timeout, [&] {
        if (auto* g = qobject_cast<QDialog*>(QApplication::activeModalWidget()); g && g->objectName() == "Tasti") {
            gestione = g->findChild<QLineEdit*>("Paziente")->text();
            g->reject();
        }
    });
    chiudiGestione.start(20);
    Ambiente::Digita(a.Giorni(), "7");
    chiudiGestione.stop();
    QCOMPARE(gestione, QString("ROSSI ANNA"));
    // GiorniPiano at 7 proves that the Enter sent by Digita started the run and did not just fill
    // the field.
    QVERIFY2(a.sessione.stato.GiorniPiano == 7, "Enter in the days field starts the run");
    QCOMPARE(GiorniStampati(a.sessione), 7LL);
    QCOMPARE(a.sessione.piano.N, 7);
    // Nothing but the planner's questions, and leaving "Gestione Diete" with
    // an unsaved diet offers to save it (answered No).
    QCOMPARE(a.avvisi.messaggi.back().testo, std::string("Desidera salvare l'elaborazione effettuata ?"));
    // The i + 1 bound leaves out the last message, the offer to save, and every earlier one must
    // be a Yes/No question; with an empty list the loop does nothing.
    for (size_t i = 0; i + 1 < a.avvisi.messaggi.size(); ++i)
        QVERIFY2(a.avvisi.messaggi[i].pulsanti == Pulsanti::SiNo, a.avvisi.messaggi[i].testo.c_str());

    // The end: the patient window closes, the plan leaves the scene, the
    // main window's diet commands come on.
    QVERIFY(!a.alimentare->inElaborazione());
    QCOMPARE(a.Elabora()->text(), QString("&ELABORA"));
    QVERIFY(!PianoDie::Aperta(a.finestra));
    QVERIFY(!a.Contenitore()->isVisible());
    QVERIFY(a.finestra.voce(Comando::GesDiete)->isEnabled());
    QVERIFY(a.finestra.voce(Comando::ModificaDati)->isEnabled());
    // No child named WriDie may be left under the main window once the run has ended.
    QVERIFY(!a.finestra.findChild<QWidget*>("WriDie"));
}

void ElaborazioneTest::giorniNonValidi_data()
{
    QTest::addColumn<QString>("giorni");
    QTest::addColumn<QString>("messaggio");
    // 0 and 41 fall just outside the range 1 to 40, and letters do not parse as a number, which
    // gives a different message.
    QTest::newRow("zero") << "0" << "Il numero di giorni da elaborare deve essere compresso nell'intervallo 1 - 40";
    QTest::newRow("41") << "41" << "Il numero di giorni da elaborare deve essere compresso nell'intervallo 1 - 40";
    QTest::newRow("lettere") << "ab" << "Giorni di elaborazione non corrispondenti";
}

void ElaborazioneTest::giorniNonValidi()
{
    QFETCH(QString, giorni);
    QFETCH(QString, messaggio);
    Ambiente a;
    // Automatic mode off keeps Genio from filling the week, so the only thing checked is the days
    // field.
    a.sessione.stato.ModoAutomatico = false;
    a.Colazione();
    a.avvisi.messaggi.clear();
    // setText sends no Enter, so nothing runs until the Elabora button is pressed.
    a.Giorni()->setText(giorni);
    Ambiente::Premi(a.alimentare, "Elabora");
    // Exactly one message with the program's title; focus goes back to the days field, no run
    // starts and no day is written.
    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(QString::fromStdString(a.avvisi.messaggi[0].testo), messaggio);
    QCOMPARE(a.avvisi.messaggi[0].titolo, std::string("Tavolario"));
    QCOMPARE(a.alimentare->focusWidget(), a.Giorni());
    QVERIFY(!a.alimentare->inElaborazione());
    QCOMPARE(GiorniStampati(a.sessione), 0LL);
}

void ElaborazioneTest::stopFermaLElaborazione()
{
    Ambiente a;
    a.Colazione();
    // 40 days, the most allowed, so the run is still going when the queued lambda gets its turn.
    a.Giorni()->setText("40");
    a.Prosegui();
    // The window as the planner shows it while it runs, then STOP pressed.
    bool banner = false, stato = false, pannelli = true, passo = false;
    // Queued with a zero timer before Premi; it runs inside the planner's event processing while
    // the run is active, which is why it can see the STOP state.
    QTimer::singleShot(0, a.alimentare, [&] {
        banner = a.alimentare->findChild<QWidget*>("InCorso")->isVisible();
        stato = a.alimentare->statusBar()->currentMessage() == "     ALVORA© COMPUTATION TECHNOLOGY";
        pannelli = a.alimentare->findChild<QWidget*>("Cibi_0")->isEnabled() ||
                   a.alimentare->findChild<QWidget*>("PrimaColazione")->isEnabled();
        passo = a.alimentare->findChild<QLabel*>("Passo")->text().endsWith("° Settimana");
        Fotografa(&a.finestra, "elaborazione-in-corso");
        QCOMPARE(a.Elabora()->text(), QString("STOP"));
        a.Elabora()->click(); // inside the running click: no second mouse press
    });
    Ambiente::Premi(a.alimentare, "Elabora");
    QVERIFY(banner);
    QVERIFY(stato);
    QVERIFY(!pannelli);
    QVERIFY(passo);
    QVERIFY(!a.alimentare->inElaborazione());
    QCOMPARE(a.Elabora()->text(), QString("&ELABORA"));
    QVERIFY(!a.alimentare->findChild<QWidget*>("InCorso")->isVisible());
    QVERIFY(a.alimentare->findChild<QWidget*>("Cibi_0")->isEnabled());
    QVERIFY(a.Contenitore()->isVisible());
    // A stopped run writes no days, and the diet commands of the main window stay off.
    QCOMPARE(GiorniStampati(a.sessione), 0LL);
    QVERIFY(!a.finestra.voce(Comando::GesDiete)->isEnabled());
    // Stopping drops the available foods.
    QCOMPARE(Conta(*a.sessione.lavoro, "SELECT count(*) FROM sqlite_master WHERE name = 'alimentidisponibili'"), 0LL);
}

// While the planner runs only STOP is live: every way back to the diet-plan
// window is visibly off, and asking the window to close changes nothing.
void ElaborazioneTest::ritornoSpentoDuranteLElaborazione()
{
    Ambiente a;
    a.Colazione();
    a.Giorni()->setText("40");
    a.Prosegui();
    // The container must be an MDI subwindow, since its window flags and its ChiudiFinestra action
    // are checked below.
    auto* contenitore = qobject_cast<QMdiSubWindow*>(a.Contenitore());
    QVERIFY(contenitore);
    auto* ritorna = a.alimentare->findChild<QAction*>("Ritorna");
    auto* chiudi = contenitore->findChild<QAction*>("ChiudiFinestra");
    QVERIFY(ritorna && chiudi);
    // The tool-bar button is checked apart from the action, because a button can look enabled even
    // when its action is not.
    QWidget* pulsanteRitorna = a.alimentare->findChild<QToolBar*>("BarraPianoAlimentare")->widgetForAction(ritorna);
    // True only when the action, its button and the close action are all off and the subwindow has
    // neither a close button nor a system menu.
    const auto spenti = [&] {
        return !ritorna->isEnabled() && !pulsanteRitorna->isEnabled() && !chiudi->isEnabled() &&
               !contenitore->windowFlags().testFlag(Qt::WindowCloseButtonHint) &&
               !contenitore->windowFlags().testFlag(Qt::WindowSystemMenuHint);
    };
    // Both start false, so the checks fail if the lambda never ran.
    bool spentiInCorso = false, ancoraInCorso = false;
    QTimer::singleShot(0, a.alimentare, [&] {
        spentiInCorso = spenti();
        Fotografa(&a.finestra, "elaborazione-senza-ritorno");
        // Three tries at leaving: the button, the close action and a direct close; the run must
        // still be going and the subwindow still shown after all of them.
        QTest::mouseClick(pulsanteRitorna, Qt::LeftButton);
        chiudi->trigger();
        contenitore->close();
        ancoraInCorso = a.alimentare->inElaborazione() && contenitore->isVisible();
        // STOP ends the run so that Premi can return.
        a.Elabora()->click();
    });
    // Checked before the run so that spentiInCorso shows a change and not a window that was always
    // off.
    QVERIFY(ritorna->isEnabled() && chiudi->isEnabled());
    Ambiente::Premi(a.alimentare, "Elabora");
    QVERIFY(spentiInCorso);
    QVERIFY(ancoraInCorso);
    QVERIFY(!a.alimentare->inElaborazione());
    QVERIFY(contenitore->isVisible());
    // At rest, the way back is there again.
    QVERIFY(ritorna->isEnabled() && pulsanteRitorna->isEnabled() && chiudi->isEnabled());
    QVERIFY(contenitore->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(contenitore->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    // The failed attempts to close must not have taken the subwindow out of its maximized state.
    QVERIFY(contenitore->isMaximized());
    Fotografa(&a.finestra, "elaborazione-ferma");
}

void ElaborazioneTest::datiInElaborazione()
{
    Ambiente a;
    a.Colazione();
    // Ctrl+W in a food field switches on the data display that the run fills.
    QTest::keyClick(a.alimentare->findChild<QWidget*>("Cibi_0"), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(a.alimentare->visualizzaDati());
    // What the display shows once a day holds its foods, then the run stops.
    QString primaRiga, ultimaRiga, alimento;
    // Held in a std::function so the lambda can queue itself again through its captured reference;
    // it polls with zero timers until the display exists and cell (0,0) holds text, then reads the
    // grid and presses STOP.
    std::function<void()> guarda = [&] {
        DspGrd* d = a.alimentare->display();
        if (!d || d->Cella(0, 0).trimmed().isEmpty()) {
            QTimer::singleShot(0, a.alimentare, guarda);
            return;
        }
        QTableWidget* g = d->griglia();
        primaRiga = g->verticalHeaderItem(0)->text();
        ultimaRiga = g->verticalHeaderItem(g->rowCount() - 1)->text();
        alimento = d->Cella(0, 0);
        a.Elabora()->click(); // inside the running click: no second mouse press
    };
    // Queued before Premi, so its first turn comes during the run's own event processing.
    QTimer::singleShot(0, a.alimentare, guarda);
    a.Giorni()->setText("40");
    a.Prosegui();
    Ambiente::Premi(a.alimentare, "Elabora");
    QVERIFY(a.alimentare->display());
    QCOMPARE(primaRiga, QString("Primo Pranzo"));
    QCOMPARE(ultimaRiga, QString("Probl.Calc(5)->"));
    // The first cell, with blanks trimmed, must be exactly 4 characters long.
    QCOMPARE(alimento.trimmed().size(), 4);
    // Ctrl+Q closes it and switches it off.
    QTest::keyClick(a.alimentare->findChild<QWidget*>("Cibi_0"), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!a.alimentare->visualizzaDati());
    // Polled, because the display may only go away after further events have been processed.
    QTRY_VERIFY(!a.alimentare->display());
}

void ElaborazioneTest::avvertimentoLampeggiaEStaFermo()
{
    Ambiente a;
    // With automatic mode off, the changed breakfasts raise the reminder instead of running Genio.
    a.sessione.stato.ModoAutomatico = false;
    a.Colazione();
    // Changed breakfasts and no automatic mode: the reminder, not Genio.
    QVERIFY(!Chiesto(a.avvisi, "Il piano alimentare è stato elaborato."));
    AvvertimentoGenio* avv = a.alimentare->avvertimento();
    auto* riga = a.alimentare->findChild<QWidget*>("AvvertimentoGenio");
    QVERIFY(avv->attivo());
    QVERIFY(riga->isVisible());
    Fotografa(&a.finestra, "avvertimento-genio");
    // Waits up to 5000 ms for the blink count to reach kLampeggi; the row must then stay visible
    // and active.
    QTRY_COMPARE_WITH_TIMEOUT(avv->lampeggi(), AvvertimentoGenio::kLampeggi, 5000);
    QVERIFY2(riga->isVisible(), "it stays still after its blinks");
    QVERIFY(avv->attivo());
    // Any command of the window ends it.
    QTest::keyClick(a.alimentare->findChild<QWidget*>("Cibi_0"), Qt::Key_F1);
    QVERIFY(!avv->attivo());
    QVERIFY(!riga->isVisible());

    // The Genio button asks first; No leaves the grid as it is.
    a.avvisi.Rispondi(Risposta::No);
    QAction* genio = a.alimentare->findChild<QAction*>("Genio");
    QVERIFY(genio->isEnabled());
    genio->trigger();
    QVERIFY(Chiesto(a.avvisi, "Gli apporti disponibili per l'elaborazione sono cambiati."));
    QVERIFY(a.alimentare->findChild<QLineEdit*>("Cibi_0")->text().isEmpty());
}

void ElaborazioneTest::budgetDeiGiorniNascosto()
{
    Ambiente a;
    a.sessione.stato.ModoAutomatico = false;
    a.Colazione();
    auto* pannello = a.alimentare->findChild<QWidget*>("BudgetGiorni");
    auto* riga = a.alimentare->findChild<QLabel*>("RigaBudget");
    auto* titolo = a.alimentare->findChild<QLabel*>("TitoloPiano");
    // A plain click on the title must not show the panel; only Shift plus Ctrl reveals it.
    QTest::mouseClick(titolo, Qt::LeftButton);
    QVERIFY2(!pannello->isVisible(), "a plain click shows nothing");
    QTest::mouseClick(titolo, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(pannello->isVisible());
    QVERIFY(riga->text().startsWith("Giorno 1 --- Glucidi: "));
    QVERIFY(riga->text().contains("   ---   G/P : "));
    const QString lunedi = riga->text();
    // One step forward to day 2, then three steps back, two of them past day 1; the row must read
    // exactly as day 1 did.
    Ambiente::Premi(a.alimentare, "GiornoSuccessivo");
    QVERIFY(riga->text().startsWith("Giorno 2 --- "));
    for (int i = 0; i < 3; ++i)
        Ambiente::Premi(a.alimentare, "GiornoPrecedente");
    QCOMPARE(riga->text(), lunedi);
}

// The elaborated week saved under a name, the working store changed, the
// diet opened again: "&Modifica Dati" reloads the patient it holds.
void ElaborazioneTest::salvataApertaERiletta()
{
    Ambiente a;
    a.Colazione();
    a.Prosegui();
    // A three-day run, with the final dialog closed, so there is a plan to save.
    ElaboraChiudendoGestione(a, "3");
    QCOMPARE(Conta(*a.sessione.lavoro, "SELECT count(DISTINCT giorno) FROM dietastampa"), 3LL);

    // Queues a zero timer that fills NomeFile and clicks OK on the "OpenSave" dialog, then
    // triggers the command that opens it; if another window is the active modal one, the timer
    // does nothing.
    const auto archivio = [&](Comando comando, const char* nome) {
        QTimer::singleShot(0, [nome] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->objectName() == "OpenSave") {
                d->findChild<QLineEdit*>("NomeFile")->setText(nome);
                QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
            }
        });
        a.finestra.voce(comando)->trigger();
    };
    archivio(Comando::Savedieta, "ROSSI");
    QCOMPARE(a.sessione.stato.NomeDieta, std::string("ROSSI"));
    QVERIFY(a.finestra.windowTitle().contains("ROSSI"));

    // Emptying the days and renaming the patient in the working store means the three days and the
    // patient found later can only come from the saved diet.
    a.sessione.lavoro->exec("DELETE FROM dietastampa");
    a.sessione.lavoro->exec("UPDATE datipaziente SET NomePazi = 'ALTRO PAZIENTE'");
    archivio(Comando::ApriDieta, "ROSSI");
    QCOMPARE(Conta(*a.sessione.lavoro, "SELECT count(DISTINCT giorno) FROM dietastampa"), 3LL);

    a.finestra.voce(Comando::ModificaDati)->trigger();
    PianoDie* paziente = PianoDie::Aperta(a.finestra);
    QVERIFY(paziente);
    QCOMPARE(paziente->findChild<QLineEdit*>("Nome")->text(), QString("ROSSI ANNA"));
    // Opening the diet also brings back its number of days.
    QCOMPARE(a.sessione.stato.GiorniPiano, 3);
}

// "Affinamento delle porzioni" clicked off is stored with the settings, and
// the next run leaves every day as the balancing sized it.
void ElaborazioneTest::affinamentoSpentoDallaCasella()
{
    Ambiente a;
    a.Colazione();
    auto* casella = a.alimentare->findChild<QCheckBox*>("AffinamentoPorzioni");
    QVERIFY(casella);
    QCOMPARE(casella->text(), QString("Affinamento delle porzioni"));
    QVERIFY(casella->isChecked());
    // A real mouse click unchecks the box, and the setting read through AffinamentoPorzioni turns
    // false straight away.
    QTest::mouseClick(casella, Qt::LeftButton);
    QVERIFY(!casella->isChecked());
    QVERIFY(!AffinamentoPorzioni(a.sessione));

    a.Prosegui();
    ElaboraChiudendoGestione(a, "7");
    QCOMPARE(a.sessione.piano.N, 7);
    // Every one of the seven days must come out of the run with affinato false.
    for (int d = 1; d <= 7; ++d)
        QVERIFY2(!a.sessione.piano.Giorno(d).affinato, qPrintable(QString("giorno %1").arg(d)));

    // Clicking again brings the setting back on, so the stored value follows the box both ways.
    QTest::mouseClick(casella, Qt::LeftButton);
    QVERIFY(AffinamentoPorzioni(a.sessione));
}

// QTEST_MAIN creates the application and runs every slot; the .moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ElaborazioneTest)
#include "ElaborazioneTest.moc"
