// The two settings windows of the weekly plan: free meals and days, and food
// correlations, driven through their widgets on a session of their own.
#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "Fotografa.h"
#include "gui/mealplan/CorrelazioneAlimenti.h"
#include "gui/mealplan/FinestraPastoLibero.h"
#include "support/CartellaProva.h"
#include "support/Interroga.h"

#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace alvora;
using namespace alvora::prova;

namespace {

// Days are counted from Monday as 0, so Wednesday is 2 and Sunday 6; the table stores them from 1,
// making Wednesday 3 and Sunday 7.
constexpr int kMercoledi = 2, kDomenica = 6;

// A session opened as at start-up, with no window around it.
struct Ambiente {
    // Members are declared before s because it is constructed from them; the session is prepared
    // as at start-up.
    Ambiente() : s(cartella.percorso(), avvisi)
    {
        SetDbDef(s);
        PreparaSessione(s);
    }
    // Reads one count from the working store.
    long long Conta(const std::string& sql) { return prova::Conta(*s.lavoro, sql); }

    CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione s;
};

// Activation is forced so that key clicks and focus checks reach the window; a timeout only warns.
void Mostra(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        qWarning("finestra non attiva");
}

// The state is read from the button's "immagine" property, Normale or Libero, instead of from its
// pixels.
QString Immagine(QToolButton* b)
{
    return b->property("immagine").toString();
}

template <class W>
W* Figlio(QWidget* genitore, const char* nome)
{
    // A missing child aborts the whole run with its name, rather than failing later on a null
    // pointer.
    auto* w = genitore->findChild<W*>(nome);
    if (!w)
        qFatal("%s assente", nome);
    return w;
}

void Clic(QWidget* finestra, const char* pulsante)
{
    // Any button subclass is found by object name, since the lookup is for QAbstractButton.
    QTest::mouseClick(Figlio<QAbstractButton>(finestra, pulsante), Qt::LeftButton);
}

} // namespace

class PastoLiberoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Italian locale, so day names such as Mercoledì come out as expected.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    void mercolediLiberoENormale()
    {
        Ambiente a;
        FinestraPastoLibero f(a.s);
        Mostra(&f);
        QCOMPARE(Immagine(f.giorno(kMercoledi)), QString("Normale"));
        // The day picture stays Normale until the last meal of the day turns free; only then does
        // the day become Libero.
        for (int p = 0; p < kPastiGiorno; ++p) {
            QCOMPARE(Immagine(f.giorno(kMercoledi)), QString("Normale"));
            QCOMPARE(Immagine(f.pasto(kMercoledi, p)), QString("Normale"));
            QTest::mouseClick(f.pasto(kMercoledi, p), Qt::LeftButton);
            QCOMPARE(Immagine(f.pasto(kMercoledi, p)), QString("Libero"));
        }
        QCOMPARE(Immagine(f.giorno(kMercoledi)), QString("Libero"));
        QCOMPARE(f.giorno(kMercoledi)->toolTip(), QString::fromUtf8("Mercoledì: Libero"));

        // Space on the focused lunch picture: one normal meal, a normal day.
        f.pasto(kMercoledi, Pranzo)->setFocus();
        // Space on the focused picture toggles it, so one normal meal makes the whole day normal
        // again.
        QTest::keyClick(f.pasto(kMercoledi, Pranzo), Qt::Key_Space);
        QCOMPARE(Immagine(f.pasto(kMercoledi, Pranzo)), QString("Normale"));
        QCOMPARE(Immagine(f.giorno(kMercoledi)), QString("Normale"));
        // The other days are untouched.
        for (int g = 0; g < 7; ++g)
            if (g != kMercoledi)
                QCOMPARE(Immagine(f.giorno(g)), QString("Normale"));
        Fotografa(&f, "pasto-libero");
    }

    void giornoIntero()
    {
        Ambiente a;
        FinestraPastoLibero f(a.s);
        Mostra(&f);
        // With one free meal the day is mixed, and the first day click makes it wholly free.
        QTest::mouseClick(f.pasto(kDomenica, Cena), Qt::LeftButton);
        // A day with one free meal turns wholly free, then wholly normal.
        for (const char* atteso : {"Libero", "Normale"}) {
            QTest::mouseClick(f.giorno(kDomenica), Qt::LeftButton);
            QCOMPARE(Immagine(f.giorno(kDomenica)), QString(atteso));
            for (int p = 0; p < kPastiGiorno; ++p)
                QCOMPARE(Immagine(f.pasto(kDomenica, p)), QString(atteso));
        }
    }

    void okSalvaAnnullaScarta()
    {
        Ambiente a;
        {
            FinestraPastoLibero f(a.s);
            Mostra(&f);
            // Sunday wholly free and Monday's Merenda free before OK.
            QTest::mouseClick(f.giorno(kDomenica), Qt::LeftButton);
            QTest::mouseClick(f.pasto(0, Merenda), Qt::LeftButton);
            Clic(&f, "Ok");
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        // One row per day.
        QCOMPARE(a.Conta("SELECT count(*) FROM pastolibero"), 7LL);
        // A free meal is stored as 0, so Sunday's six flags add up to zero.
        QCOMPARE(a.Conta("SELECT count(*) FROM pastolibero WHERE Giorno = 7 AND PrimaColazione + SecondaColazione + "
                         "pranzo + Merenda + cena + ArcoGiornata = 0"),
                 1LL);
        // Monday has Merenda 0 and pranzo 1: 0 * 10 + 1 = 1.
        QCOMPARE(a.Conta("SELECT Merenda * 10 + pranzo FROM pastolibero WHERE Giorno = 1"), 1LL);
        // Seven days of six meals make 42 ones; minus Sunday's six and Monday's Merenda leaves 35.
        QCOMPARE(a.Conta("SELECT sum(PrimaColazione + SecondaColazione + pranzo + Merenda + cena + ArcoGiornata) "
                         "FROM pastolibero"),
                 35LL);
        // In PastiAbilitati, row 6 is Sunday and row 0 Monday, with false for a free meal.
        QVERIFY(!a.s.stato.PastiAbilitati[6][Pranzo]);
        QVERIFY(!a.s.stato.PastiAbilitati[0][Merenda]);

        // Opened again it shows what was stored; Annulla leaves it so.
        const auto prima = a.s.stato.PastiAbilitati;
        FinestraPastoLibero f(a.s);
        Mostra(&f);
        QCOMPARE(Immagine(f.giorno(kDomenica)), QString("Libero"));
        QCOMPARE(Immagine(f.pasto(0, Merenda)), QString("Libero"));
        QCOMPARE(Immagine(f.giorno(0)), QString("Normale"));
        QTest::mouseClick(f.giorno(kDomenica), Qt::LeftButton);
        QTest::mouseClick(f.giorno(kMercoledi), Qt::LeftButton);
        // The window keeps its own copy of the week; the session changes only on Ok.
        QVERIFY(f.settimana() != prima);
        Clic(&f, "Annulla");
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QVERIFY(a.s.stato.PastiAbilitati == prima);
        // The table keeps Sunday free and Wednesday normal after Annulla.
        QCOMPARE(a.Conta("SELECT count(*) FROM pastolibero WHERE Giorno = 7 AND pranzo = 0"), 1LL);
        QCOMPARE(a.Conta("SELECT count(*) FROM pastolibero WHERE Giorno = 3 AND pranzo = 0"), 0LL);
    }

    void tastiera()
    {
        Ambiente a;
        FinestraPastoLibero f(a.s);
        Mostra(&f);
        // Focus starts on Monday's first meal.
        QCOMPARE(QApplication::focusWidget(), f.pasto(0, PrimaColazione));
        // Tab goes along the row; the arrows walk the grid, down to the day row.
        for (int g = 1; g < 7; ++g) {
            // Tab moves through the days within one meal, then wraps to Monday's next meal.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.pasto(g, PrimaColazione));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.pasto(0, SecondaColazione));
        // Two Right presses from Monday reach Wednesday.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), f.pasto(kMercoledi, SecondaColazione));
        // Eight Down presses from SecondaColazione pass ArcoGiornata and stop on the day row
        // instead of wrapping.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), f.giorno(kMercoledi));
        // Space on the day picture frees the whole day, ArcoGiornata included.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Immagine(f.pasto(kMercoledi, ArcoGiornata)), QString("Libero"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), f.pasto(kMercoledi, ArcoGiornata));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the default button
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // Wednesday is stored as Giorno 3 with every meal free.
        QCOMPARE(a.Conta("SELECT count(*) FROM pastolibero WHERE Giorno = 3 AND PrimaColazione = 0 AND cena = 0"), 1LL);
    }

    void correlazioni()
    {
        Ambiente a;
        CorrelazioneAlimenti f(a.s);
        Mostra(&f);
        QTreeWidget* elenco = f.elenco();
        QCOMPARE(elenco->topLevelItemCount(), 0);
        auto* codicePrincipale = Figlio<QLineEdit>(&f, "CodicePrincipale");
        auto* codiceAssociato = Figlio<QLineEdit>(&f, "CodiceAssociato");
        auto* unita = Figlio<QLabel>(&f, "QuantitaUnitaria");

        // Typed descriptions pick the foods; the codes and the unit follow.
        auto scrivi = [](QComboBox* c, const QString& testo) {
            c->setFocus();
            c->lineEdit()->selectAll();
            QTest::keyClicks(c->lineEdit(), testo);
            c->completer()->popup()->hide(); // as a click elsewhere would
        };
        // A food is matched by its description, regardless of case, and its code fills in.
        scrivi(f.principale(), "PASTA");
        QCOMPARE(codicePrincipale->text(), QString("PA00"));
        scrivi(f.associato(), "Grissini");
        QCOMPARE(codiceAssociato->text(), QString("PN07"));
        // A unit shows only for a food counted by pieces; olive oil clears it.
        QCOMPARE(unita->text(), QString("grissino 1 = 5 gr."));
        scrivi(f.associato(), "Olio di oliva");
        QCOMPARE(codiceAssociato->text(), QString("OL01"));
        QCOMPARE(unita->text(), QString());
        f.grammi()->setFocus();
        QTest::keyClicks(f.grammi(), "10");
        // Return in the grams box adds the rule.
        QTest::keyClick(f.grammi(), Qt::Key_Return);
        QCOMPARE(elenco->topLevelItemCount(), 1);
        // Columns: main code and description, associated code and description, quantity with "
        // Gr.".
        const QStringList attesa{"PA00", "PASTA", "OL01", "Olio di oliva", "10 Gr."};
        for (int c = 0; c < attesa.size(); ++c)
            QCOMPARE(elenco->topLevelItem(0)->text(c), attesa[c]);
        // Adding a rule marks the nutrients as changed.
        QVERIFY(a.s.stato.ApportiCambiati);
        QCOMPARE(codicePrincipale->text(), QString()); // the form is ready for the next rule

        // The same pair again is refused with the message.
        scrivi(f.principale(), "pasta");
        scrivi(f.associato(), "olio di oliva");
        Clic(&f, "OK");
        QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
        QCOMPARE(a.avvisi.messaggi[0].testo, std::string("Correlazione alimenti già inserita!"));
        QCOMPARE(a.avvisi.messaggi[0].titolo, std::string("Inserimento correlazioni alimenti"));
        QCOMPARE(elenco->topLevelItemCount(), 1);

        // An empty quantity is a free one; the list keeps the main codes in order.
        Clic(&f, "Nuova");
        scrivi(f.principale(), "Pasta all'uovo secca");
        scrivi(f.associato(), "Pane comune");
        Clic(&f, "OK");
        QCOMPARE(elenco->topLevelItemCount(), 2);
        // PA03 sorts after PA00.
        QCOMPARE(elenco->topLevelItem(1)->text(0), QString("PA03"));
        // An empty quantity is shown as free.
        QCOMPARE(elenco->topLevelItem(1)->text(4), QString::fromUtf8("Q.tà libera"));

        // A double-click loads a rule; OK writes it over itself.
        const QRect riga = elenco->visualItemRect(elenco->topLevelItem(1));
        QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, riga.center());
        QTest::mouseDClick(elenco->viewport(), Qt::LeftButton, {}, riga.center());
        // inModifica is nonzero while a loaded rule is being edited; after saving it is back to
        // zero.
        QVERIFY(f.inModifica() != 0);
        QCOMPARE(codicePrincipale->text(), QString("PA03"));
        QCOMPARE(codiceAssociato->text(), QString("PN01"));
        QCOMPARE(unita->text(), QString()); // bread is weighed: no counted unit
        // A free quantity loads as 0.
        QCOMPARE(f.grammi()->text(), QString("0"));
        Fotografa(&f, "correlazione-alimenti");
        f.grammi()->selectAll();
        QTest::keyClicks(f.grammi(), "125");
        Clic(&f, "OK");
        QCOMPARE(elenco->topLevelItemCount(), 2);
        QCOMPARE(elenco->topLevelItem(1)->text(4), QString("125 Gr."));
        // The stored rule now holds the new quantity.
        QCOMPARE(a.Conta("SELECT count(*) FROM correlazione WHERE CodicePrincipale = 'PA03' AND Quantita = '125'"), 1LL);
        QCOMPARE(f.inModifica(), 0LL);

        // Elimina asks; Yes removes the selected rule.
        elenco->setCurrentItem(elenco->topLevelItem(0));
        a.avvisi.Rispondi(Risposta::Si);
        Clic(&f, "Elimina");
        QCOMPARE(a.avvisi.messaggi.back().testo, std::string("Desidera eliminare la correlazione selezionata?"));
        QCOMPARE(a.avvisi.messaggi.back().titolo, std::string("Elimina Correlazione"));
        QCOMPARE(elenco->topLevelItemCount(), 1);
        // The bread rule is what remains.
        QCOMPARE(elenco->topLevelItem(0)->text(2), QString("PN01"));
        QCOMPARE(a.Conta("SELECT count(*) FROM correlazione"), 1LL);

        // Menu: "&Nuovo" empties the table; the named sets are usable.
        for (const char* nome : {"MenuApri", "MenuSalva", "MenuSalvaConNome", "MenuElimina"}) {
            auto* azione = Figlio<QAction>(&f, nome);
            QVERIFY(azione->isEnabled());
            QVERIFY(azione->toolTip() != QString("Disponibile in una prossima versione"));
        }
        // The flag is reset so the next checks prove that Nuovo sets it.
        a.s.stato.ApportiCambiati = false;
        Figlio<QAction>(&f, "MenuNuovo")->trigger();
        QCOMPARE(elenco->topLevelItemCount(), 0);
        QCOMPARE(a.Conta("SELECT count(*) FROM correlazione"), 0LL);
        QVERIFY(a.s.stato.ApportiCambiati);
        // Uscita closes the window.
        Figlio<QAction>(&f, "MenuUscita")->trigger();
        QVERIFY(!f.isVisible());
    }

    void correlazioneIncompletaSuona()
    {
        Ambiente a;
        CorrelazioneAlimenti f(a.s);
        Mostra(&f);
        // Only the main food: OK beeps, adds nothing and moves focus to the missing associated
        // food.
        f.principale()->lineEdit()->setText("PASTA");
        Clic(&f, "OK");
        QCOMPARE(a.avvisi.segnali, 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.associato()));
        f.associato()->lineEdit()->setText("Birra");
        // A lone comma is not a quantity: another beep, and focus goes to the grams box.
        f.grammi()->setText(",");
        Clic(&f, "OK");
        QCOMPARE(a.avvisi.segnali, 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.grammi()));
        // No rule, no message and no change flag after the refusals.
        QCOMPARE(f.elenco()->topLevelItemCount(), 0);
        QVERIFY(a.avvisi.messaggi.empty());
        QVERIFY(!a.s.stato.ApportiCambiati);
    }
};

QTEST_MAIN(PastoLiberoTest)
#include "PastoLiberoTest.moc"
