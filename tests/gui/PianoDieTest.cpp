// The diet-plan window as the main window opens it: fields and their keys,
// the field exits, the needs command, the gate of the tool buttons, its own
// commands and its small dialogs. Messages are answered through the
// recording seam; dialogs are driven without their event loops.
#include "AmbientePianoDie.h"
#include "core/app/Avvio.h"
#include "core/app/Sessione.h"
#include "core/archive/InsiemiNominati.h"
#include "core/patient/StatoDieta.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "gui/app/FinestraAiuto.h"
#include "gui/app/FinestreDieta.h"
#include "gui/app/WinAlvora.h"
#include "gui/patient/Auspic.h"
#include "gui/patient/CampoPaziente.h"
#include "gui/patient/FisiologieSpeciali.h"
#include "gui/patient/PianoDie.h"
#include "gui/patient/DialogoModName.h"
#include "gui/patient/RegSpec.h"
#include "gui/patient/SceltaPatologie.h"
#include "support/CartellaProva.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace alvora;
using Ambiente = alvora::prova::AmbientePianoDie;

// Exercises the diet-plan window through one fixture per test: each test builds an Ambiente, which
// opens the window in its main window, and works it with the fixture's helpers (Trova, Scrivi,
// Compila, Clicca, Paziente, Testo, Stato). Each test then compares what the widgets show with the
// form (sessione.modulo) and the diet state (sessione.stato) that the window fills. Messages are
// read back from a.avvisi, and a reply is primed with Rispondi before the command that asks. Most
// tests are data-driven, and QtTest runs each one once per row of its _data slot. The macro lets
// Risposta be used as a QTest column and with QFETCH in nuovo.
Q_DECLARE_METATYPE(alvora::Risposta)

namespace {

// Status-bar text expected once a tool passes its gate or Calcola accepts the data.
// titoloEMenuDelPiano also checks that the archive actions do not carry this as their tooltip.
const char* const kProssimaVersione = "Disponibile in una prossima versione";

// Returns the combo's item texts in list order, so activity lists can be compared before and after
// an age change. An empty combo gives an empty list.
QStringList Voci(const QComboBox* combo)
{
    QStringList voci;
    for (int i = 0; i < combo->count(); ++i)
        voci << combo->itemText(i);
    return voci;
}

// Turns a literal into std::string so that QCOMPARE gets the same type on both sides when it
// checks the std::string fields of messages and rows.
std::string Str(const char* testo)
{
    return testo;
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot with the
// same name without the suffix.
class PianoDieTest : public QObject {
    Q_OBJECT

private slots:
    void tastiDeiCampi_data();
    void tastiDeiCampi();
    void invioPassaAlCampoSuccessivo_data();
    void invioPassaAlCampoSuccessivo();
    void etaTogliGravidanza_data();
    void etaTogliGravidanza();
    void attivitaPerEta_data();
    void attivitaPerEta();
    void calcoloConCampoErrato_data();
    void calcoloConCampoErrato();
    void calcoloMostraGliApporti();
    void cancelloDegliStrumenti_data();
    void cancelloDegliStrumenti();
    void nuovo_data();
    void nuovo();
    void titoloEMenuDelPiano();
    void chiusura_data();
    void chiusura();
    void domandaAuspicabili_data();
    void domandaAuspicabili();
    void opzioniERegimi();
    void modificaDatiRicaricaIlPaziente();
    void pesoDesiderabileResta_data();
    void pesoDesiderabileResta();
    void livelliDiUnInsiemeNonPassanoAllaNuovaDieta();
    void fisiologieNonAmmesse_data();
    void fisiologieNonAmmesse();
    void sceltaPatologie();
    void calcolaAttivita_data();
    void calcolaAttivita();
    void modName();
};

// Columns are the field's object name, the keys typed, the text that must end up shown, and the
// count of rejected keys in avvisi.segnali. For example, "7a2" in Peso shows "72" and counts 1,
// "72.5" shows as "72,5", and the Eta row drops "x" and "." yet expects 0, so that field filters
// without counting.
void PianoDieTest::tastiDeiCampi_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("mostrato");
    QTest::addColumn<int>("segnali");
    QTest::newRow("peso, punto") << "Peso" << "72.5" << "72,5" << 0;
    QTest::newRow("peso, virgola") << "Peso" << "72,5" << "72,5" << 0;
    QTest::newRow("peso, lettera") << "Peso" << "7a2" << "72" << 1;
    QTest::newRow("altezza, due intrusi") << "Altezza" << "1-6x5" << "165" << 2;
    QTest::newRow("età, solo cifre") << "Eta" << "3x5." << "35" << 0;
    QTest::newRow("nome in maiuscolo") << "Nome" << "d'angelo anna" << "D'ANGELO ANNA" << 0;
    QTest::newRow("struttura in maiuscolo") << "StrutturaFisica" << "esile" << "ESILE" << 0;
}

// Types the keys into the field, reads back the text of a combo or a line edit, and then checks
// that the form's matching member holds the same text.
void PianoDieTest::tastiDeiCampi()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitato);
    QFETCH(QString, mostrato);
    QFETCH(int, segnali);
    Ambiente a;
    a.Scrivi(qPrintable(campo), digitato);
    QWidget* w = a.Trova(qPrintable(campo));
    auto* combo = qobject_cast<QComboBox*>(w);
    // Sesso-style fields are combos and the others are line edits, so the shown text is taken from
    // whichever widget type the object name finds.
    QCOMPARE(combo ? combo->currentText() : qobject_cast<QLineEdit*>(w)->text(), mostrato);
    QCOMPARE(a.avvisi.segnali, segnali);
    // What the field shows is what the form holds.
    const ModuloPaziente& m = a.sessione.modulo;
    // Maps the field name to its ModuloPaziente member. Any name other than the first four falls
    // to Struttura, which covers the StrutturaFisica row.
    const std::string nelModulo = campo == "Peso"      ? m.Peso
                                  : campo == "Altezza" ? m.Altezza
                                  : campo == "Eta"     ? m.Eta
                                  : campo == "Nome"    ? m.Nome
                                                       : m.Struttura;
    QCOMPARE(QString::fromStdString(nelModulo), mostrato);
}

// Rows give the key, the field holding focus, and the field that must hold focus afterwards.
// Return skips the push buttons (Peso goes straight to StrutturaFisica), while Tab stops on them
// (StrutturaFisica goes to Antropometria). In a fresh window PesoDesiderabile is disabled, so
// Return from TipoDieta lands on Bilanciamento, and Tab skips the hidden DettaglioRegimi.
void PianoDieTest::invioPassaAlCampoSuccessivo_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("da");
    QTest::addColumn<QString>("a");
    // Keys are stored as int because the column is int; they are cast back to Qt::Key when
    // pressed.
    const int invio = Qt::Key_Return, tab = Qt::Key_Tab;
    QTest::newRow("invio, nome") << invio << "Nome" << "Sesso";
    QTest::newRow("invio, sesso") << invio << "Sesso" << "Eta";
    QTest::newRow("invio, peso, oltre i pulsanti") << invio << "Peso" << "StrutturaFisica";
    QTest::newRow("invio, struttura") << invio << "StrutturaFisica" << "AttivitaFisica";
    QTest::newRow("invio, tipo dieta, peso desiderabile chiuso") << invio << "TipoDieta" << "Bilanciamento";
    QTest::newRow("tab, struttura") << tab << "StrutturaFisica" << "Antropometria";
    QTest::newRow("tab, calcolo") << tab << "Bilanciamento" << "FisiologieSpeciali";
    QTest::newRow("tab, opzioni, oltre il pulsante nascosto") << tab << "RegimiSpeciali" << "PianoAlimentare";
}

void PianoDieTest::invioPassaAlCampoSuccessivo()
{
    QFETCH(int, tasto);
    QFETCH(QString, da);
    QFETCH(QString, a);
    Ambiente amb;
    QWidget* partenza = amb.Trova(qPrintable(da));
    // Focus is checked before the key is pressed, so a failure points at the start field rather
    // than at the move. The failure message below names whichever widget does hold focus, or
    // "nessuno".
    partenza->setFocus(Qt::TabFocusReason);
    QVERIFY(partenza->hasFocus());
    QTest::keyClick(partenza, static_cast<Qt::Key>(tasto));
    QVERIFY2(amb.Trova(qPrintable(a))->hasFocus(),
             qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nessuno"));
}

// Rows give an age to enter after a pregnancy has been recorded, and whether the pregnancy must
// survive it: it is dropped at 8 and 70 and kept at 10 and 40.
void PianoDieTest::etaTogliGravidanza_data()
{
    QTest::addColumn<QString>("eta");
    QTest::addColumn<bool>("resta");
    QTest::newRow("8 anni") << "8" << false;
    QTest::newRow("70 anni") << "70" << false;
    QTest::newRow("40 anni") << "40" << true;
    QTest::newRow("10 anni") << "10" << true;
}

// Age 35 is entered first so the pregnancy can be chosen at all. After OK, the list entry carries
// "GRAVIDANZA" as its data and "5° mese" in its text, and the state records month 5 and the
// changed flag.
void PianoDieTest::etaTogliGravidanza()
{
    QFETCH(QString, eta);
    QFETCH(bool, resta);
    Ambiente a;
    a.Compila("Eta", "35");
    a.Clicca("FisiologieSpeciali");
    auto* scelta = a.piano->findChild<FisiologieSpeciali*>();
    QVERIFY(scelta && scelta->isVisible());
    scelta->findChild<QRadioButton*>("Gravidanza")->click();
    scelta->findChild<QSpinBox*>("MeseGravidanza")->setValue(5);
    scelta->findChild<QPushButton*>("OK")->click();
    auto* lista = a.Trova<QListWidget>("ListaFisiologie");
    QCOMPARE(lista->count(), 1);
    QCOMPARE(lista->item(0)->data(Qt::UserRole).toString(), QString("GRAVIDANZA"));
    QVERIFY(lista->item(0)->text().contains("5° mese"));
    QCOMPARE(a.sessione.stato.MeseGravidanza, 5);
    QVERIFY(a.sessione.stato.PatologieCambiate);

    // Changing the age must keep the list, the state month and modulo.Stati in step: all three
    // keep the entry, or all three lose it.
    a.Compila("Eta", eta);
    QCOMPARE(lista->count(), resta ? 1 : 0);
    QCOMPARE(a.sessione.stato.MeseGravidanza, resta ? 5 : 0);
    QCOMPARE(a.sessione.modulo.Stati.size(), size_t(resta ? 1 : 0));
}

// Rows give the age entered after 65 and whether Moderata and Pesante must be back in the activity
// list. The last row shows that lowering the age restores the entries that 60 or more removed.
void PianoDieTest::attivitaPerEta_data()
{
    QTest::addColumn<QString>("eta");
    QTest::addColumn<bool>("tutte");
    QTest::newRow("59 anni") << "59" << true;
    QTest::newRow("60 anni") << "60" << false;
    QTest::newRow("65 anni") << "65" << false;
    QTest::newRow("da 65 a 40") << "40" << true;
}

void PianoDieTest::attivitaPerEta()
{
    QFETCH(QString, eta);
    QFETCH(bool, tutte);
    Ambiente a;
    auto* attivita = a.Trova<QComboBox>("AttivitaFisica");
    // The full list is captured before any age is entered, so it is the reference for the size
    // check at the end.
    const QStringList all = Voci(attivita);
    QVERIFY(all.contains("Moderata") && all.contains("Pesante"));
    a.Compila("Eta", "65");
    a.Compila("Eta", eta);
    const QStringList voci = Voci(attivita);
    QCOMPARE(voci.contains("Moderata"), tutte);
    QCOMPARE(voci.contains("Pesante"), tutte);
    QVERIFY(voci.contains("Leggera"));
    // Checking the size, as well as the names, proves that only those two entries go: at 60, a
    // list of n items must hold n - 2, and Leggera stays in every case.
    QCOMPARE(voci.size(), tutte ? all.size() : all.size() - 2);
}

// Rows fill sex, age, height and weight, then name the field that must be reported and the
// message. They also fix the order of the checks: sex "X" is reported before an age of 2, and an
// age of 2 is reported before a weight of 10. A height of 59,9 is rejected where a weight of 60 is
// accepted.
void PianoDieTest::calcoloConCampoErrato_data()
{
    QTest::addColumn<QString>("sesso");
    QTest::addColumn<QString>("eta");
    QTest::addColumn<QString>("altezza");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("peso") << "F" << "35" << "165" << "300" << "Peso"
                          << "Peso non valido... Immettere un valore corretto!";
    QTest::newRow("altezza") << "F" << "35" << "59,9" << "60" << "Altezza"
                             << "Altezza non valida... Immettere un valore corretto!";
    QTest::newRow("età prima del peso") << "F" << "2" << "165" << "10" << "Eta"
                                        << "Età non valida... Immettere un valore corretto!";
    QTest::newRow("sesso prima di tutto") << "X" << "2" << "165" << "60" << "Sesso"
                                          << "Immettere un valore di sesso corretto...";
}

// Paziente fills sex, age, height, weight and diet type in one go. On the failing computation,
// exactly one message appears with the fixed title, focus moves to the offending field, the needs
// stay at "0", and the target weight stays locked.
void PianoDieTest::calcoloConCampoErrato()
{
    QFETCH(QString, sesso);
    QFETCH(QString, eta);
    QFETCH(QString, altezza);
    QFETCH(QString, peso);
    QFETCH(QString, campo);
    QFETCH(QString, messaggio);
    Ambiente a;
    a.Paziente(qPrintable(sesso), qPrintable(eta), qPrintable(altezza), qPrintable(peso), "DIMAGRANTE");
    a.Clicca("Bilanciamento");
    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(QString::fromStdString(a.avvisi.messaggi[0].testo), messaggio);
    QCOMPARE(a.avvisi.messaggi[0].titolo, Str("Impossibile eseguire calcolo bilanciamento"));
    QVERIFY(a.Trova(qPrintable(campo))->hasFocus());
    QCOMPARE(a.Testo("GrammiProtidi"), QString("0"));
    QVERIFY(!a.Trova("PesoDesiderabile")->isEnabled());
}

// A valid maintenance patient computes without messages. Its form already holds activity Leggera,
// which the helper did not pass, so that value comes from the form's own default.
void PianoDieTest::calcoloMostraGliApporti()
{
    Ambiente a;
    a.Paziente("F", "35", "165", "60", "MANTENIMENTO SENZA DIMAGRANTE");
    QCOMPARE(a.sessione.modulo.Attivita, Str("Leggera"));
    a.Clicca("Bilanciamento");
    QVERIFY(a.avvisi.messaggi.empty());
    // The woman of 35: basal metabolism 1351, Harris-Benedict 1380,15, BMI 60 / 1,65².
    QCOMPARE(a.Testo("MetabolismoBasale"), QString("1.351"));
    QCOMPARE(a.Testo("Bee"), QString("1.380"));
    QCOMPARE(a.Testo("Bmi"), QString("22,04"));
    QVERIFY(a.Trova("Bee")->isVisibleTo(a.piano));
    const StatoDieta& st = a.sessione.stato;
    QVERIFY(st.GrammiProtidi > 0 && st.GrammiGlucidi > 0 && st.GrammiLipidi > 0);
    const struct {
        const char* nome;
        double valore;
        const char* formato;
    } attesi[] = {{"GrammiProtidi", st.GrammiProtidi, "##0"},   {"GrammiLipidi", st.GrammiLipidi, "##0"},
                  {"CalorieGlucidi", st.CalorieGlucidi, "##0"}, {"CalorieTotali", st.CalorieTotali, "##0"},
                  {"PercProtidi", st.PercProtidi, "##0.0"},     {"PercGlucidi", st.PercGlucidi, "##0.0"}};
    // Each macro field must show its state value through Formatta with the same pattern, so the
    // display and the state agree whatever the figures are. The comma check then proves that the
    // percent pattern keeps a decimal.
    for (const auto& v : attesi)
        QCOMPARE(a.Testo(v.nome), QString::fromStdString(Formatta(v.valore, v.formato)));
    QVERIFY(a.Testo("PercProtidi").contains(','));
    QCOMPARE(a.Testo("PercTotale"), QString("100"));
    auto* desiderabile = a.Trova<QLineEdit>("PesoDesiderabile");
    QVERIFY(desiderabile->isEnabled());
    QVERIFY(desiderabile->hasFocus());
    QCOMPARE(desiderabile->text(), QString("60")); // a maintenance diet keeps the weight

    // A child of 9: no Harris-Benedict.
    a.Compila("Eta", "9");
    a.Clicca("Bilanciamento");
    QVERIFY(!a.Trova("Bee")->isVisibleTo(a.piano));
}

// Rows give a tool button and the second sentence of the message it shows when data changed after
// the computation. Only Lafd words it differently.
void PianoDieTest::cancelloDegliStrumenti_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("seconda");
    QTest::newRow("composizione corporea")
        << "ComposizioneCorporea" << "Ricalcolare gli apporti energetici per proseguire.";
    QTest::newRow("livelli di attività")
        << "Lafd" << "Ricalcolare gli apporti energetici prima di effettuare L.A.F.D.-SPORT.";
    QTest::newRow("tavolario") << "Tavolario" << "Ricalcolare gli apporti energetici per proseguire.";
    QTest::newRow("esclusioni") << "EsclusioneAlimenti" << "Ricalcolare gli apporti energetici per proseguire.";
}

// The test walks one button through three states: no computation, a fresh computation, and a
// computation made stale by a weight change. Every button blocks with the same L.A.F.D.-Sport
// title before the computation and leaves the status bar empty.
void PianoDieTest::cancelloDegliStrumenti()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, seconda);
    Ambiente a;
    a.Paziente("F", "35", "165", "60", "DIMAGRANTE");

    a.Clicca(qPrintable(pulsante));
    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(a.avvisi.messaggi[0].testo, Str("Apporti Energetici non calcolati"));
    QCOMPARE(a.avvisi.messaggi[0].titolo, Str("Impossibile L.A.F.D.-Sport"));
    QVERIFY(a.Stato().isEmpty());

    a.Clicca("Bilanciamento");
    // Clearing the recorded messages here makes the empty check below see only the second click.
    a.avvisi.messaggi.clear();
    a.Clicca(qPrintable(pulsante));
    QVERIFY(a.avvisi.messaggi.empty());
    QCOMPARE(a.Stato(), QString(kProssimaVersione)); // past the gate: the window of a later version

    a.Compila("Peso", "61");
    a.Clicca(qPrintable(pulsante));
    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    // A stale computation prefixes "Alcuni dati sono stati modificati. " to the row's sentence,
    // and focus returns to Nome so that the dietitian starts over from the first field.
    QCOMPARE(QString::fromStdString(a.avvisi.messaggi[0].testo), "Alcuni dati sono stati modificati. " + seconda);
    QCOMPARE(a.avvisi.messaggi[0].titolo, Str("Piano dietetico modificato"));
    QVERIFY(a.Trova("Nome")->hasFocus());
}

void PianoDieTest::nuovo_data()
{
    // Risposta is usable here only because of the metatype declaration at the top.
    QTest::addColumn<Risposta>("risposta");
    QTest::newRow("annullato") << Risposta::Annulla;
    QTest::newRow("confermato") << Risposta::Ok;
}

void PianoDieTest::nuovo()
{
    QFETCH(Risposta, risposta);
    Ambiente a;
    a.Paziente("M", "40", "180", "80", "DIMAGRANTE");
    a.Clicca("Bilanciamento");
    const QString protidi = a.Testo("GrammiProtidi");
    QVERIFY(protidi != "0");
    // Focus is put on Peso so that the Nome focus check after the question shows a move, and that
    // move happens on both replies.
    a.Trova("Peso")->setFocus();

    // The reply must be primed before the action fires, because the question is answered through
    // the recording seam and no dialog loop runs.
    a.avvisi.Rispondi(risposta);
    a.piano->findChild<QAction*>("Nuovo")->trigger();

    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    const auto& m = a.avvisi.messaggi[0];
    QCOMPARE(m.testo, Str("Sei sicuro di voler inserire un nuovo piano dietetico ?"));
    QCOMPARE(m.titolo, Str("Nuovo Piano Dietetico"));
    QVERIFY(m.icona == Icona::Domanda && m.pulsanti == Pulsanti::OkAnnulla);
    QVERIFY(a.Trova("Nome")->hasFocus());
    const bool nuovo = risposta == Risposta::Ok;
    // With Annulla every field and the computed needs stay as they were. With Ok the form resets
    // to an empty name, weight "0", sex "F", an empty diet type and needs of zero in both the
    // window and the state.
    QCOMPARE(a.Trova<QLineEdit>("Nome")->text(), QString(nuovo ? "" : "ROSSI ANNA"));
    QCOMPARE(a.Trova<QLineEdit>("Peso")->text(), QString(nuovo ? "0" : "80"));
    QCOMPARE(a.Trova<QComboBox>("Sesso")->currentText(), QString(nuovo ? "F" : "M"));
    QCOMPARE(a.Trova<QComboBox>("TipoDieta")->currentText(), QString(nuovo ? "" : "DIMAGRANTE"));
    QCOMPARE(a.Testo("GrammiProtidi"), nuovo ? QString("0") : protidi);
    QCOMPARE(a.sessione.stato.GrammiProtidi == 0, nuovo);
}

void PianoDieTest::titoloEMenuDelPiano()
{
    Ambiente a;
    // A fresh diet is titled with the suffix " - Nuova" after two spaces. The MDI container is
    // maximized and copies the title, and the main tool bar is hidden while the plan is open.
    QCOMPARE(a.piano->windowTitle(), QString("Piano Dietetico  - Nuova"));
    auto* contenitore = qobject_cast<QMdiSubWindow*>(a.piano->parentWidget());
    QVERIFY(contenitore && contenitore->isMaximized());
    QCOMPARE(contenitore->windowTitle(), a.piano->windowTitle());
    QVERIFY(!a.finestra.barraStrumenti()->isVisible());

    // Its menu takes the place of the main window's.
    QStringList menu;
    // Only visible menu-bar actions are collected, because the main window's menus stay in the bar
    // but hidden.
    for (QAction* voce : a.finestra.menuBar()->actions())
        if (voce->isVisible())
            menu << voce->text();
    QCOMPARE(menu, QStringList{"&Piano Dietetico"});
    QStringList voci;
    for (QAction* voce : a.Trova<QMenu>("MenuPianoDietetico")->actions())
        if (!voce->isSeparator() && voce->isVisible())
            voci << voce->text();
    QCOMPARE(voci, (QStringList{"&Nuovo", "&Apri", "&Salva", "Sal&va con Nome", "&Elimina", "Chi&udi"}));
    QVERIFY(!a.piano->findChild<QAction*>("Stampa")->isVisible());
    // The four archive actions must be enabled and must not carry the later-version tooltip.
    for (const char* insieme : {"Apri", "Salva", "SalvaConNome", "Elimina"}) {
        QAction* azione = a.piano->findChild<QAction*>(insieme);
        QVERIFY2(azione->isEnabled(), insieme);
        QVERIFY2(azione->toolTip() != QString(kProssimaVersione), insieme);
    }

    a.piano->findChild<QAction*>("Aiuto")->trigger();
    QVERIFY(a.finestra.finestraAiuto() && a.finestra.finestraAiuto()->isVisible());
    QCOMPARE(a.finestra.finestraAiuto()->pagina()->source().fileName(), QString("piano_dietetico.html"));

    // A named diet: the suffix is replaced, never doubled.
    a.sessione.stato.NomeDieta = "ROSSI01";
    // Reloading after NomeDieta is set swaps "Nuova" for the name, and the exact title proves that
    // the suffix is not appended a second time.
    a.piano->Carica(AperturaPiano::NuovaDieta);
    QCOMPARE(a.piano->windowTitle(), QString("Piano Dietetico  - ROSSI01"));

    a.piano->findChild<QAction*>("Chiudi")->trigger();
    // Closing completes after the trigger returns, so QTRY_VERIFY keeps polling until Aperta finds
    // no plan window, before the restored menus and tool bar are checked.
    QTRY_VERIFY(!PianoDie::Aperta(a.finestra));
    menu.clear();
    for (QAction* voce : a.finestra.menuBar()->actions())
        if (voce->isVisible())
            menu << voce->text();
    QCOMPARE(menu, (QStringList{"&File", "&Personalizza", "&?"}));
    QVERIFY(a.finestra.barraStrumenti()->isVisible());
}

void PianoDieTest::chiusura_data()
{
    QTest::addColumn<bool>("calcolati");
    QTest::newRow("apporti calcolati") << true;
    QTest::newRow("apporti non calcolati") << false;
}

// Each row changes the weight after the optional computation, so both rows close with stale or
// missing needs. SalvaDieta stays off while the plan is open.
void PianoDieTest::chiusura()
{
    QFETCH(bool, calcolati);
    Ambiente a;
    a.Paziente("F", "35", "165", "60", "DIMAGRANTE");
    if (calcolati)
        a.Clicca("Bilanciamento");
    a.Compila("Peso", "61"); // closing asks no recomputation
    QVERIFY(!a.finestra.disponibilita().SalvaDieta);

    // close() returning true shows that the window accepts closing in both rows; only the row
    // without a computation records a message.
    QVERIFY(qobject_cast<QMdiSubWindow*>(a.piano->parentWidget())->close());
    QTRY_VERIFY(!PianoDie::Aperta(a.finestra));

    QCOMPARE(a.avvisi.messaggi.size(), size_t(calcolati ? 0 : 1));
    if (!calcolati)
        QCOMPARE(a.avvisi.messaggi[0].testo, Str("Apporti Energetici non calcolati"));
    // Saving a diet becomes available only if the needs were computed, and the tool and status
    // bars come back in both rows.
    QCOMPARE(a.finestra.disponibilita().SalvaDieta, calcolati);
    QVERIFY(a.finestra.barraStrumenti()->isVisible());
    QVERIFY(a.finestra.statusBar()->isVisible());
    // The planner's targets are the needs.
    QCOMPARE(a.sessione.stato.ProtidiGenio, a.sessione.stato.GrammiProtidi);
}

// Rows give sex, age and activity, plus the question expected. Female and male patients get
// different wording, while Sedentaria, Nulla deambulante and a 17-year-old get no question.
void PianoDieTest::domandaAuspicabili_data()
{
    QTest::addColumn<QString>("sesso");
    QTest::addColumn<QString>("eta");
    QTest::addColumn<QString>("attivita");
    QTest::addColumn<QString>("domanda"); // empty: not asked
    QTest::newRow("donna, moderata") << "F" << "35" << "Moderata"
                                     << "La paziente effettua attività fisiche auspicabili ?";
    QTest::newRow("uomo, leggera") << "M" << "35" << "Leggera" << "Il paziente effettua attività fisiche auspicabili ?";
    QTest::newRow("sedentaria") << "F" << "35" << "Sedentaria" << "";
    QTest::newRow("nulla") << "F" << "35" << "Nulla deambulante" << "";
    QTest::newRow("17 anni") << "F" << "17" << "Leggera" << "";
}

void PianoDieTest::domandaAuspicabili()
{
    QFETCH(QString, sesso);
    QFETCH(QString, eta);
    QFETCH(QString, attivita);
    QFETCH(QString, domanda);
    Ambiente a;
    a.Compila("Sesso", sesso);
    a.Compila("Eta", eta);
    auto* combo = a.Trova<QComboBox>("AttivitaFisica");
    const int indice = combo->findText(attivita);
    QVERIFY(indice >= 0);
    combo->setCurrentIndex(indice);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted by hand to run the window's handler.
    emit combo->activated(indice); // what a choice in the list does
    auto* auspic = a.piano->findChild<Auspic*>();
    QCOMPARE(auspic && auspic->isVisible(), !domanda.isEmpty());
    if (domanda.isEmpty())
        return;
    // The question window is modeless and opens on "No". Clicking "Si" writes Auspicabili at once,
    // before OK, and OK only hides the window.
    QVERIFY(!auspic->isModal());
    QCOMPARE(auspic->windowTitle(), QString("Tipo di Attività"));
    QCOMPARE(auspic->findChild<QLabel*>("Domanda")->text(), domanda);
    QVERIFY(auspic->findChild<QRadioButton*>("No")->isChecked());
    auspic->findChild<QRadioButton*>("Si")->click();
    QVERIFY(a.sessione.stato.Auspicabili);
    auspic->findChild<QPushButton*>("OK")->click();
    QVERIFY(!auspic->isVisible());
    QVERIFY(a.sessione.stato.Auspicabili);
    // A double click on the activity asks again, from the answer given.
    QTest::mouseDClick(combo->lineEdit(), Qt::LeftButton);
    QVERIFY(auspic->isVisible());
    QVERIFY(auspic->findChild<QRadioButton*>("Si")->isChecked());
}

// Soft and hard fast diets exclude each other, and each stores 'S' or 'N' in the state: checking
// hard unchecks soft and writes 'N' back for it.
void PianoDieTest::opzioniERegimi()
{
    Ambiente a;
    StatoDieta& st = a.sessione.stato;
    auto* soft = a.Trova<QCheckBox>("DietaFastSoft");
    auto* hard = a.Trova<QCheckBox>("DietaFastHard");
    soft->click();
    QVERIFY(soft->isChecked());
    QCOMPARE(st.DietaFastSoft, 'S');
    hard->click();
    QVERIFY(hard->isChecked() && !soft->isChecked());
    QCOMPARE(st.DietaFastHard, 'S');
    QCOMPARE(st.DietaFastSoft, 'N');

    // The detail button is hidden until RegimiSpeciali is checked; checking it shows the button
    // and a hint in the status bar.
    auto* regimi = a.Trova<QCheckBox>("RegimiSpeciali");
    auto* dettaglio = a.Trova<QPushButton>("DettaglioRegimi");
    QVERIFY(!dettaglio->isVisibleTo(a.piano));
    regimi->click();
    QVERIFY(dettaglio->isVisibleTo(a.piano));
    QCOMPARE(st.RegimiSpecDiet, 'S');
    QCOMPARE(a.Stato(),
             QString("Fare click sul pulsante a fianco per approfondimento sui regimi dietetici speciali"));

    // RegSpec: each box at once; "Annulla" puts back what it found, "Conferma" keeps.
    for (bool conferma : {false, true}) {
        a.Clicca("DettaglioRegimi");
        auto* dialogo = a.piano->findChild<RegSpec*>();
        QVERIFY(dialogo && dialogo->isVisible());
        QCOMPARE(dialogo->findChild<QCheckBox*>("Cancro")->text(), QString("Prevenzione cancro (A.C.S.)"));
        QCOMPARE(dialogo->findChild<QCheckBox*>("Omeop")->text(), QString("In corso di Terapia Omeopatica"));
        QCOMPARE(dialogo->findChild<QCheckBox*>("OssOz")->text(), QString("Trattamento Ossigeno-Ozono Terapia"));
        dialogo->findChild<QCheckBox*>("Cancro")->click();
        dialogo->findChild<QCheckBox*>("OssOz")->click();
        QCOMPARE(st.Cancro, 'S');
        dialogo->findChild<QPushButton*>(conferma ? "Conferma" : "Annulla")->click();
        QTRY_VERIFY(!a.piano->findChild<RegSpec*>());
        QCOMPARE(st.Cancro, conferma ? 'S' : 'N');
        QCOMPARE(st.OssOz, conferma ? 'S' : 'N');
        QCOMPARE(st.Omeop, 'N');
    }

    // Unchecking RegimiSpeciali hides the button and resets the regimes the dialog had set back to
    // 'N'.
    regimi->click();
    QVERIFY(!dettaglio->isVisibleTo(a.piano));
    QCOMPARE(st.RegimiSpecDiet, 'N');
    QCOMPARE(st.Cancro, 'N');
    QCOMPARE(st.OssOz, 'N');
}

// Computes needs with VisualWeight checked, closes the plan, and empties the form. ModificaDati
// must then rebuild every field, the check box and the computed figures from the working store,
// without a message, with the tool bar hidden and with the target weight unlocked and focused as
// after a computation.
void PianoDieTest::modificaDatiRicaricaIlPaziente()
{
    Ambiente a;
    a.Paziente("M", "40", "180", "80", "DIMAGRANTE");
    a.Trova<QCheckBox>("VisualWeight")->click();
    a.Clicca("Bilanciamento");
    const QString protidi = a.Testo("GrammiProtidi"), metabolismo = a.Testo("MetabolismoBasale");
    qobject_cast<QMdiSubWindow*>(a.piano->parentWidget())->close();
    QTRY_VERIFY(!PianoDie::Aperta(a.finestra));
    a.sessione.modulo.Reimposta(); // only the working store still knows the patient

    a.finestra.ModificaDati();
    PianoDie* piano = PianoDie::Aperta(a.finestra);
    QVERIFY(piano);
    // The fixture's window pointer is swapped for the reopened window, because the helpers search
    // through a.piano.
    a.piano = piano;
    QVERIFY(a.avvisi.messaggi.empty());
    QVERIFY(!a.finestra.barraStrumenti()->isVisible());
    QCOMPARE(a.Trova<QLineEdit>("Nome")->text(), QString("ROSSI ANNA"));
    QCOMPARE(a.Trova<QComboBox>("Sesso")->currentText(), QString("M"));
    QCOMPARE(a.Trova<QLineEdit>("Peso")->text(), QString("80"));
    QCOMPARE(a.Trova<QComboBox>("TipoDieta")->currentText(), QString("DIMAGRANTE"));
    QVERIFY(a.Trova<QCheckBox>("VisualWeight")->isChecked());
    QCOMPARE(a.Testo("GrammiProtidi"), protidi);
    QCOMPARE(a.Testo("MetabolismoBasale"), metabolismo);
    QVERIFY(a.Trova("PesoDesiderabile")->isEnabled());
    QVERIFY(a.Trova("PesoDesiderabile")->hasFocus());
}

// Columns give the diet type, the target weight typed (empty: none), and the target expected after
// a recomputation, after weight 82, and after the reload and weight 84. An untyped maintenance
// target follows the weight: 80, then 82, then 82 after the reload, then 84.
void PianoDieTest::pesoDesiderabileResta_data()
{
    QTest::addColumn<QString>("dieta");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");
    QTest::addColumn<QString>("dopoIlPeso");
    QTest::addColumn<QString>("dopoLaRicarica"); // and a weight of 84
    QTest::newRow("dimagrante") << "DIMAGRANTE" << "70,5" << "70,5" << "70,5" << "70,5";
    QTest::newRow("mantenimento") << "MANTENIMENTO SENZA DIMAGRANTE" << "58" << "58" << "58" << "58";
    QTest::newRow("mantenimento, non digitato") << "MANTENIMENTO SENZA DIMAGRANTE" << "" << "80" << "82" << "84";
}

// The target weight the dietitian types survives a new computation, a change
// of weight and the reload of the diet; an untouched maintenance target
// follows the weight.
void PianoDieTest::pesoDesiderabileResta()
{
    QFETCH(QString, dieta);
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    QFETCH(QString, dopoIlPeso);
    QFETCH(QString, dopoLaRicarica);
    Ambiente a;
    a.Paziente("M", "40", "180", "80", dieta.toUtf8().constData());
    // A second click follows because the target field is locked until the first computation; that
    // second computation proves that a typed value survives a recomputation.
    a.Clicca("Bilanciamento"); // the field opens with the needs
    if (!digitato.isEmpty())
        a.Compila("PesoDesiderabile", digitato);
    a.Clicca("Bilanciamento");
    QCOMPARE(a.Trova<QLineEdit>("PesoDesiderabile")->text(), atteso);
    a.Compila("Peso", "82");
    a.Clicca("Bilanciamento");
    QCOMPARE(a.Trova<QLineEdit>("PesoDesiderabile")->text(), dopoIlPeso);

    qobject_cast<QMdiSubWindow*>(a.piano->parentWidget())->close();
    QTRY_VERIFY(!PianoDie::Aperta(a.finestra));
    a.sessione.modulo.Reimposta(); // only the working store still knows the patient
    a.finestra.ModificaDati();
    // The fixture is pointed at the reopened window so that the later helpers act on it.
    a.piano = PianoDie::Aperta(a.finestra);
    QVERIFY(a.piano);
    QCOMPARE(a.Trova<QLineEdit>("PesoDesiderabile")->text(), dopoIlPeso);
    a.Compila("Peso", "84");
    a.Clicca("Bilanciamento");
    QCOMPARE(a.Trova<QLineEdit>("PesoDesiderabile")->text(), dopoLaRicarica);
}

// Activity levels opened with a named plan belong to that diet: the next
// new diet spreads its needs over the week again.
void PianoDieTest::livelliDiUnInsiemeNonPassanoAllaNuovaDieta()
{
    Ambiente a;
    Sessione& s = a.sessione;
    // A day row is written straight into the working store's lafd table before a named plan set is
    // saved and loaded, so the loaded diet marks its daily levels as coming from the archive.
    s.lavoro->exec("INSERT INTO lafd (Giorno, tipo, attivita, Calorie) VALUES ('1', 'LIVGIOR', 'SEDENTARIA', 1800)");
    StatoInsieme insieme;
    ScriviTipo(s, Archivio::Principale, TipoInsieme::PianoDietetico, "CONLIV", insieme);
    CaricaInsieme(s, Archivio::Principale, TipoInsieme::PianoDietetico, "CONLIV", insieme);
    QVERIFY(s.stato.GiornalieriDaArchivio);

    // A new diet opened through the main window's command must drop that flag's effect: after the
    // computation, every day's proteins and lipids equal the plan's totals instead of any archived
    // day values.
    a.finestra.voce(Comando::NuovaDieta)->trigger();
    a.piano = PianoDie::Aperta(a.finestra);
    QVERIFY(a.piano);
    a.Paziente("F", "35", "165", "60", "MANTENIMENTO SENZA DIMAGRANTE");
    a.Clicca("Bilanciamento");
    QVERIFY(s.stato.GrammiProtidi > 0);
    for (const ApportoGiorno& giorno : s.stato.ApportiGiornalieri) {
        QCOMPARE(giorno.Protidi, s.stato.GrammiProtidi);
        QCOMPARE(giorno.Lipidi, s.stato.GrammiLipidi);
    }
}

// Rows give sex, age and diet type, plus whether pregnancy and lactation may be chosen. Only the
// woman of 30 on a maintenance diet may choose them; a man, a girl of 9 and a slimming diet are
// refused, and for those rows the Motivo label is shown.
void PianoDieTest::fisiologieNonAmmesse_data()
{
    QTest::addColumn<QString>("sesso");
    QTest::addColumn<QString>("eta");
    QTest::addColumn<QString>("dieta");
    QTest::addColumn<bool>("ammesse");
    QTest::newRow("donna di 30, mantenimento") << "F" << "30" << "MANTENIMENTO SENZA DIMAGRANTE" << true;
    QTest::newRow("uomo") << "M" << "30" << "MANTENIMENTO SENZA DIMAGRANTE" << false;
    QTest::newRow("bambina di 9") << "F" << "9" << "MANTENIMENTO SENZA DIMAGRANTE" << false;
    QTest::newRow("dieta dimagrante") << "F" << "30" << "DIMAGRANTE" << false;
}

void PianoDieTest::fisiologieNonAmmesse()
{
    QFETCH(QString, sesso);
    QFETCH(QString, eta);
    QFETCH(QString, dieta);
    QFETCH(bool, ammesse);
    Ambiente a;
    a.Compila("Sesso", sesso);
    a.Compila("Eta", eta);
    a.Compila("TipoDieta", dieta);
    a.Clicca("FisiologieSpeciali");
    auto* scelta = a.piano->findChild<FisiologieSpeciali*>();
    QVERIFY(scelta);
    QCOMPARE(scelta->findChild<QRadioButton*>("Gravidanza")->isEnabled(), ammesse);
    QCOMPARE(scelta->findChild<QRadioButton*>("Allattamento")->isEnabled(), ammesse);
    QCOMPARE(scelta->findChild<QLabel*>("Motivo")->isVisibleTo(scelta), !ammesse);
    if (ammesse) {
        // A lactation of the 8th month, partial: the kind can be chosen from the 7th.
        scelta->findChild<QRadioButton*>("Allattamento")->click();
        auto* tipo = scelta->findChild<QComboBox*>("TipoAllattamento");
        // At month 3 the lactation kind is locked, and at month 8 it opens; the kind whose data is
        // 1 is then chosen.
        scelta->findChild<QSpinBox*>("MeseAllattamento")->setValue(3);
        QVERIFY(!tipo->isEnabled());
        scelta->findChild<QSpinBox*>("MeseAllattamento")->setValue(8);
        QVERIFY(tipo->isEnabled());
        tipo->setCurrentIndex(tipo->findData(1));
    }
    // In the refused rows OK is pressed with nothing chosen, so the form, the state months and
    // kind, the changed flag and the list must all stay empty or zero.
    scelta->findChild<QPushButton*>("OK")->click();
    QCOMPARE(a.sessione.modulo.Stati.size(), size_t(ammesse ? 1 : 0));
    QCOMPARE(a.sessione.stato.MeseAllattamento, ammesse ? 8 : 0);
    QCOMPARE(a.sessione.stato.TipoAllattamento, ammesse ? 1 : 0);
    QCOMPARE(a.sessione.stato.PatologieCambiate, ammesse);
    QCOMPARE(a.Trova<QListWidget>("ListaFisiologie")->count(), ammesse ? 1 : 0);
}

void PianoDieTest::sceltaPatologie()
{
    Ambiente a;
    // A patient of 15 gets the renal pathology listed but disabled, and Aggiungi refuses it by
    // name, leaving the rows empty.
    a.Compila("Eta", "15");
    a.Clicca("Patologie");
    auto* scelta = a.piano->findChild<SceltaPatologie*>();
    QVERIFY(scelta && scelta->isVisible());
    auto* catalogo = scelta->findChild<QListWidget*>("Catalogo");
    // Renal pathologies are not for a patient of 15.
    const auto renali = catalogo->findItems("INSUFFICIENZA RENALE", Qt::MatchExactly);
    QCOMPARE(renali.size(), 1);
    QVERIFY(!(renali[0]->flags() & Qt::ItemIsEnabled));
    scelta->Aggiungi("INSUFFICIENZA RENALE");
    QVERIFY(scelta->Righe().empty());

    // The search looks at the beginning of each word, and Enter adds.
    auto* cerca = scelta->findChild<QLineEdit*>("Cerca");
    // "card" matches three catalog entries at the start of a word. They are compared in catalog
    // order, which is the order the list keeps.
    QTest::keyClicks(cerca, "card");
    QStringList visibili;
    for (int i = 0; i < catalogo->count(); ++i)
        if (!catalogo->item(i)->isHidden())
            visibili << catalogo->item(i)->text();
    QCOMPARE(visibili, (QStringList{"ARITMIA CARDIACA", "CARDIOPATIA ISCHEMICA", "SCOMPENSO CARDIACO"}));
    // Return adds the first visible match, ARITMIA CARDIACA, and keeps the dialog open. GASTRITE
    // then comes second with grade "S".
    QTest::keyClick(cerca, Qt::Key_Return);
    QVERIFY(scelta->isVisible());
    scelta->Aggiungi("GASTRITE");
    QCOMPARE(scelta->Righe().size(), size_t(2));
    QCOMPARE(scelta->Righe()[0].nome, Str("ARITMIA CARDIACA"));
    QCOMPARE(scelta->Righe()[1].grado, Str("S"));
    // The grade of a two-form pathology is chosen in the list; the order decides the first.
    auto* tabella = scelta->findChild<QTableWidget*>("Scelte");
    // Row 1's grade combo is set to the entry whose data is "H", and moving that row up makes it
    // first both in Righe and in the grid.
    auto* grado = qobject_cast<QComboBox*>(tabella->cellWidget(1, 1));
    QVERIFY(grado);
    grado->setCurrentIndex(grado->findData("H"));
    tabella->selectRow(1);
    scelta->findChild<QPushButton*>("Su")->click();
    QCOMPARE(scelta->Righe()[0].nome, Str("GASTRITE"));
    QCOMPARE(scelta->Righe()[0].grado, Str("H"));
    // Creatinemia stays locked because no renal pathology was added. Glicemia 160 with the fasting
    // box checked must reach the state on OK.
    QVERIFY(!scelta->findChild<QDoubleSpinBox*>("Creatinemia")->isEnabled());
    scelta->findChild<QDoubleSpinBox*>("Glicemia")->setValue(160);
    scelta->findChild<QCheckBox*>("GlicemiaBasale")->setChecked(true);
    scelta->findChild<QPushButton*>("OK")->click();
    QTRY_VERIFY(!a.piano->findChild<SceltaPatologie*>()); // closed and gone

    const StatoDieta& st = a.sessione.stato;
    QCOMPARE(st.Glicemia, 160.0);
    QVERIFY(st.GlicemiaBasale);
    QVERIFY(st.PatologieCambiate);
    auto* griglia = a.Trova<QTableWidget>("GrigliaPatologie");
    QCOMPARE(griglia->rowCount(), 2);
    QCOMPARE(griglia->item(0, 0)->text(), QString("GASTRITE"));
    QCOMPARE(griglia->item(0, 1)->text(), QString("H"));
    QCOMPARE(griglia->item(1, 0)->text(), QString("ARITMIA CARDIACA"));
    // ARITMIA CARDIACA shows an empty grade in the grid, while GASTRITE shows its chosen "H".
    QCOMPARE(griglia->item(1, 1)->text(), QString(""));

    // Cancelled, nothing changes.
    a.sessione.stato.PatologieCambiate = false;
    a.Clicca("Patologie");
    scelta = a.piano->findChild<SceltaPatologie*>();
    QVERIFY(scelta && scelta->isVisible());
    scelta->findChild<QPushButton*>("Rimuovi")->click();
    scelta->findChild<QPushButton*>("Annulla")->click();
    QCOMPARE(griglia->rowCount(), 2);
    QVERIFY(!a.sessione.stato.PatologieCambiate);
}

// Rows give height, weight and age, and whether Calcola goes on; a height of 50, a weight of 351
// and an age of 2 each stop it.
void PianoDieTest::calcolaAttivita_data()
{
    QTest::addColumn<QString>("altezza");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("eta");
    QTest::addColumn<bool>("procede");
    QTest::newRow("dati plausibili") << "165" << "60" << "35" << true;
    QTest::newRow("altezza 50") << "50" << "60" << "35" << false;
    QTest::newRow("peso 351") << "165" << "351" << "35" << false;
    QTest::newRow("età 2") << "165" << "60" << "2" << false;
}

void PianoDieTest::calcolaAttivita()
{
    QFETCH(QString, altezza);
    QFETCH(QString, peso);
    QFETCH(QString, eta);
    QFETCH(bool, procede);
    Ambiente a;
    a.Compila("Altezza", altezza);
    a.Compila("Peso", peso);
    a.Compila("Eta", eta);
    // The status bar is cleared first, so the empty text expected for a refused row reflects this
    // click alone. Neither outcome records a message.
    a.piano->statusBar()->clearMessage();
    a.Clicca("Calcola");
    QCOMPARE(a.Stato(), procede ? QString(kProssimaVersione) : QString());
    QVERIFY(a.avvisi.messaggi.empty());
}

void PianoDieTest::modName()
{
    Ambiente a;
    // The print name and a primofoglio row both hold the patient's name, so the rename has a row
    // to update.
    a.sessione.stato.NomeStampa = "ROSSI ANNA";
    a.sessione.lavoro->exec("INSERT INTO primofoglio (nomecognome) VALUES ('ROSSI ANNA')");
    // The first input differs from the stored name only in case and spaces: after trimming and
    // upper-casing it is equal, so it must not rename and the name comes back unchanged. The
    // second input renames and is stored in capitals. Each dialog is built on the stack and closed
    // by its OK button without exec.
    for (const char* nuovo : {"  rossi anna ", "bianchi anna"}) {
        DialogoModName dialogo(a.sessione, "ROSSI ANNA");
        auto* nome = dialogo.findChild<QLineEdit*>("NomePaziente");
        QCOMPARE(nome->maxLength(), 50);
        nome->clear();
        QTest::keyClicks(nome, nuovo);
        dialogo.findChild<QPushButton*>("OK")->click();
        const bool rinomina = QString(nuovo).trimmed().toUpper() != "ROSSI ANNA";
        QCOMPARE(dialogo.Rinominato(), rinomina);
        QCOMPARE(dialogo.Nome(), QString(rinomina ? "BIANCHI ANNA" : "ROSSI ANNA"));
    }
    // After the loop the table holds the new capitalized name, and the diet is flagged as
    // modified.
    QCOMPARE(a.sessione.lavoro->execAndGet("SELECT nomecognome FROM primofoglio").getString(), Str("BIANCHI ANNA"));
    QVERIFY(a.sessione.stato.DietaModificata);
}

// QTEST_MAIN creates the application object and runs every slot. The moc include supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(PianoDieTest)
#include "PianoDieTest.moc"
