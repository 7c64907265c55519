// The named-set dialog: captions, the name box, "OK" in its three modes,
// the second button, and the windows' commands that open it.
#include "AlDialogo.h"
#include "AmbientePianoDie.h"
#include "Fotografa.h"
#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Sessione.h"
#include "core/archive/InsiemiNominati.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "gui/archive/Savepast.h"
#include "gui/mealplan/AltriPastiEditor.h"
#include "gui/mealplan/CorrelazioneAlimenti.h"
#include "support/CartellaProva.h"
#include "support/Interroga.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace alvora;
using namespace alvora::prova;

namespace {

// Fixture for each test: a session in a throwaway folder with recorded notices, default database
// settings, and one correlation row, so a correlation set saved from it holds exactly one row.
struct Ambiente {
    Ambiente() : s(cartella.percorso(), avvisi)
    {
        SetDbDef(s);
        PreparaSessione(s);
        s.lavoro->exec("INSERT INTO correlazione VALUES ('PA00', 'PASTA', 'CF01', 'PARMIGIANO', '10')");
    }
    long long Righe(const std::string& tabella)
    {
        // Counts the rows of a table. The name passes through Identificatore before being joined
        // into the SQL text.
        return prova::Conta(*s.lavoro, "SELECT count(*) FROM " + Identificatore(tabella));
    }

    // The fields are declared in this order because the constructor hands cartella.percorso() and
    // avvisi to s. Members are built in declaration order, so moving s above either field would
    // give it unconstructed objects.
    CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione s;
    // The set state shared with every dialog built on this fixture. Tests read namefile and
    // file_open from it after a dialog acts.
    StatoInsieme finestra;
};

// Collects the item texts in row order, so the list can be compared with a QStringList.
QStringList Voci(const QListWidget* elenco)
{
    QStringList voci;
    for (int i = 0; i < elenco->count(); ++i)
        voci << elenco->item(i)->text();
    return voci;
}

// Clears the box first, so each call replaces the name instead of appending to it. keyClicks sends
// real key events, so the box's own filtering applies, for example the uppercasing and the
// eight-character cut.
void Digita(Savepast& d, const QString& testo)
{
    d.nome()->clear();
    QTest::keyClicks(d.nome(), testo);
}

} // namespace

class SavepastTest : public QObject {
    Q_OBJECT

private slots:
    // The title alone decides the OK caption and the second button's text. Every mode starts on
    // the active project's list.
    void titoliEPulsanti()
    {
        Ambiente a;
        const struct {
            const char *titolo, *ok, *secondo;
        } casi[] = {
            {"Salva piano dietetico", "&Salva", "Aggiungi all'archivio principale"},
            {"Salva correlazioni alimenti", "&Salva", "Aggiungi all'archivio principale"},
            {"Apri piano alimentare", "&Apri", "Apri dall'archivio principale"},
            {"Apri altri pasti", "&Apri", "Apri dall'archivio principale"},
            {"Elimina correlazione alimenti", "&Elimina", "Elimina dall'archivio principale"},
        };
        for (const auto& c : casi) {
            Savepast d(a.s, c.titolo, a.finestra);
            QCOMPARE(d.objectName(), QString("Savepast"));
            QCOMPARE(d.windowTitle(), QString(c.titolo));
            QCOMPARE(d.ok()->text(), QString(c.ok));
            QCOMPARE(d.archivio()->text(), QString::fromUtf8(c.secondo));
            QCOMPARE(d.corrente(), Archivio::ProgettoAttivo);
        }
    }

    // OK and the second button stay disabled until the name has non-blank text, so three spaces
    // leave both disabled. "rossimaria" (10 keys) becomes "ROSSIMAR": it is uppercased and stops
    // at eight characters.
    void nomeInMaiuscoleEOkSoloConUnNome()
    {
        Ambiente a;
        Savepast d(a.s, "Salva correlazioni alimenti", a.finestra);
        d.show();
        QVERIFY(!d.ok()->isEnabled());
        QVERIFY(!d.archivio()->isEnabled());
        Digita(d, "   ");
        QVERIFY(!d.ok()->isEnabled());
        Digita(d, "rossimaria");
        QCOMPARE(d.nome()->text(), QString("ROSSIMAR"));
        QVERIFY(d.ok()->isEnabled());
        QVERIFY(d.archivio()->isEnabled());
        Fotografa(&d, "savepast_salva");
    }

    // Ten keys typed: the box holds eight and says why; a listed set whose
    // name is longer than the box is not cut into another name.
    void nomeTroppoLungoSpiegato()
    {
        Ambiente a;
        // A table named with the _COR suffix makes ROSSIMARIO appear in the correlation list, even
        // though the name is longer than the box allows.
        a.s.lavoro->exec("CREATE TABLE ROSSIMARIO_COR (x)");
        Savepast d(a.s, "Apri correlazione alimenti", a.finestra);
        d.show();
        auto* avviso = d.findChild<QLabel*>("AvvisoNome");
        QVERIFY(avviso);
        QVERIFY(d.nome()->toolTip().contains("8 caratteri"));
        Digita(d, "rossimaria");
        QCOMPARE(d.nome()->text(), QString("ROSSIMAR"));
        QVERIFY(avviso->isVisible());
        QCOMPARE(avviso->text(), QString("Il nome ha al massimo 8 caratteri."));
        Fotografa(&d, "savepast-nome-lungo");

        // A name that fits clears the warning.
        Digita(d, "neri");
        QVERIFY(avviso->text().isEmpty());
        const QList<QListWidgetItem*> lunghi = d.elenco()->findItems("ROSSIMARIO", Qt::MatchExactly);
        QCOMPARE(lunghi.size(), 1);
        // Clicking the long entry leaves NERI in the box, and the warning now names ROSSIMARIO.
        QTest::mouseClick(d.elenco()->viewport(), Qt::LeftButton, {},
                          d.elenco()->visualItemRect(lunghi.front()).center());
        QCOMPARE(d.nome()->text(), QString("NERI"));
        QVERIFY(avviso->text().contains("ROSSIMARIO"));
    }

    // "a-b" is refused with a single notice. The offending "-" is selected at position 1 so it can
    // be retyped, and nothing is saved, which is why the list is still empty.
    void nomeRifiutato()
    {
        Ambiente a;
        Savepast d(a.s, "Salva correlazioni alimenti", a.finestra);
        d.show();
        Digita(d, "a-b");
        QTest::mouseClick(d.ok(), Qt::LeftButton);
        QCOMPARE(a.avvisi.messaggi.size(), size_t{1});
        QCOMPARE(a.avvisi.messaggi[0].testo, std::string("Caratteri estranei contenuti nel nome del pasto"));
        QCOMPARE(a.avvisi.messaggi[0].titolo, std::string("Immissione Errata"));
        QCOMPARE(d.nome()->selectedText(), QString("-"));
        QCOMPARE(d.nome()->selectionStart(), 1);
        QVERIFY(Voci(d.elenco()).isEmpty());
    }

    // Return in the name box acts as OK. The first save of COND asks nothing, lists the set, and
    // records its name and open state in finestra.
    void sovrascritturaChiesta()
    {
        Ambiente a;
        Savepast d(a.s, "Salva correlazioni alimenti", a.finestra);
        d.show();
        Digita(d, "cond");
        QTest::keyClick(d.nome(), Qt::Key_Return);
        QVERIFY(a.avvisi.messaggi.empty());
        QCOMPARE(Voci(d.elenco()), QStringList{"COND"});
        QCOMPARE(a.finestra.namefile, std::string("COND"));
        QVERIFY(a.finestra.file_open);
        QCOMPARE(a.Righe("COND_COR"), 1LL);

        // A second correlation row makes an overwrite visible as a change from 1 to 2 rows.
        a.s.lavoro->exec("INSERT INTO correlazione VALUES ('CA00', 'CARNE', 'VI01', 'VINO', '0')");
        // Each answer gets the same prompt. No and Annulla leave the stored set at 1 row, and only
        // Si rewrites it with 2. The dialog stays open after every click.
        for (Risposta r : {Risposta::No, Risposta::Annulla, Risposta::Si}) {
            a.avvisi.Rispondi(r);
            QTest::mouseClick(d.ok(), Qt::LeftButton);
            QCOMPARE(a.avvisi.messaggi.back().testo,
                     std::string("Esiste già una correlazione alimenti con questo nome. Sovrascrivere? "));
            QCOMPARE(a.avvisi.messaggi.back().titolo, std::string("Conferma salvataggio"));
            QCOMPARE(a.Righe("COND_COR"), r == Risposta::Si ? 2LL : 1LL);
        }
        QVERIFY(d.isVisible());
    }

    // A name that is not listed gives a warning-icon notice titled like the dialog. The dialog
    // stays open with the whole name selected, and aperto() stays false.
    void apriUnInsiemeMancante()
    {
        Ambiente a;
        Savepast d(a.s, "Apri piano dietetico", a.finestra);
        d.show();
        Digita(d, "NESSUNO");
        QTest::mouseClick(d.ok(), Qt::LeftButton);
        QCOMPARE(a.avvisi.messaggi.size(), size_t{1});
        QCOMPARE(a.avvisi.messaggi[0].testo, std::string("Piano dietetico non trovato"));
        QCOMPARE(a.avvisi.messaggi[0].titolo, std::string("Apri piano dietetico"));
        QCOMPARE(a.avvisi.messaggi[0].icona, Icona::Attenzione);
        QVERIFY(d.isVisible());
        QCOMPARE(d.nome()->selectedText(), QString("NESSUNO"));
        QVERIFY(!d.aperto());
    }

    void origineDellElenco()
    {
        Ambiente a;
        {
            // "Aggiungi all'archivio principale" writes there, then the list is the project's again.
            Savepast d(a.s, "Salva correlazioni alimenti", a.finestra);
            // The first block saves GRANDE through the second button. After the save the dialog is
            // back on the project list, which is still empty.
            Digita(d, "GRANDE");
            QTest::mouseClick(d.archivio(), Qt::LeftButton);
            QCOMPARE(d.corrente(), Archivio::ProgettoAttivo);
            QVERIFY(Voci(d.elenco()).isEmpty());
        }
        // Resets the shared state, so the second dialog does not start with the set the first one
        // left open.
        a.finestra = StatoInsieme();
        Savepast d(a.s, "Apri correlazione alimenti", a.finestra);
        d.show();
        QVERIFY(Voci(d.elenco()).isEmpty());
        // The path caption shows only while the project list is shown.
        QVERIFY(d.percorso()->isVisible());
        QCOMPARE(d.percorso()->text(), QString("Elenco del progetto attivo (dieta in lavorazione)"));

        // Text typed here is cleared when the source switches, as the empty name box below
        // confirms.
        Digita(d, "X");
        QTest::mouseClick(d.archivio(), Qt::LeftButton);
        QCOMPARE(d.corrente(), Archivio::Principale);
        QCOMPARE(d.archivio()->text(), QString("Apri da progetto attivo"));
        QVERIFY(!d.percorso()->isVisible());
        QCOMPARE(Voci(d.elenco()), QStringList{"GRANDE"});
        QCOMPARE(d.nome()->text(), QString());
        Fotografa(&d, "savepast_apri_principale");

        // A second click toggles back. The caption and the path line return, and the list is the
        // project's empty one again.
        QTest::mouseClick(d.archivio(), Qt::LeftButton);
        QCOMPARE(d.corrente(), Archivio::ProgettoAttivo);
        QCOMPARE(d.archivio()->text(), QString("Apri da archivio principale"));
        QVERIFY(d.percorso()->isVisible());
        QVERIFY(Voci(d.elenco()).isEmpty());

        // Opening from the main archive replaces the correlations and closes.
        QTest::mouseClick(d.archivio(), Qt::LeftButton);
        // Emptying the correlation table first means the single row counted afterwards comes from
        // GRANDE.
        a.s.lavoro->exec("DELETE FROM correlazione");
        // Selecting a row copies its name into the box.
        d.elenco()->setCurrentRow(0);
        QCOMPARE(d.nome()->text(), QString("GRANDE"));
        // A successful open closes the dialog as accepted. It replaces the correlations and
        // records GRANDE as the open set.
        QTest::mouseClick(d.ok(), Qt::LeftButton);
        QVERIFY(d.aperto());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(a.Righe("correlazione"), 1LL);
        QCOMPARE(a.finestra.namefile, std::string("GRANDE"));
    }

    void eliminaSvuotaIlNome()
    {
        Ambiente a;
        // Saves VIA straight through OkInsieme, without a dialog, so the delete dialog has
        // something to list.
        QVERIFY(OkInsieme(a.s, {ModoInsieme::Salva, TipoInsieme::Correlazione}, Archivio::ProgettoAttivo, "VIA",
                          a.finestra)
                    .esito == EsitoInsieme::Salvato);
        Savepast d(a.s, "Elimina correlazione alimenti", a.finestra);
        d.show();
        // The delete dialog opens with an empty name even though VIA is listed.
        QCOMPARE(d.nome()->text(), QString());
        QCOMPARE(Voci(d.elenco()), QStringList{"VIA"});
        d.elenco()->setCurrentRow(0);
        // Deleting keeps the dialog open. It empties the list and the name, and marks no set open.
        QTest::mouseClick(d.ok(), Qt::LeftButton);
        QVERIFY(d.isVisible());
        QVERIFY(Voci(d.elenco()).isEmpty());
        QCOMPARE(d.nome()->text(), QString());
        QVERIFY(!a.finestra.file_open);
    }

    void correlazioniDalMenu()
    {
        Ambiente a;
        CorrelazioneAlimenti f(a.s);
        f.show();
        // "&Salva" with nothing open asks for a name.
        AlDialogo<Savepast>([](Savepast* d) {
            QCOMPARE(d->windowTitle(), QString("Salva correlazioni alimenti"));
            Digita(*d, "MENU");
            QTest::mouseClick(d->ok(), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton*>("Uscita"), Qt::LeftButton);
        });
        f.findChild<QAction*>("MenuSalva")->trigger();
        QCOMPARE(f.insiemi().namefile, std::string("MENU"));
        QCOMPARE(a.Righe("MENU_COR"), 1LL);
        // Then it rewrites the open set in place.
        a.s.lavoro->exec("INSERT INTO correlazione VALUES ('CA00', 'CARNE', 'VI01', 'VINO', '0')");
        // No handler is set up for this trigger. With MENU now open, Salva writes it again in
        // place and goes from 1 to 2 rows.
        f.findChild<QAction*>("MenuSalva")->trigger();
        QCOMPARE(a.Righe("MENU_COR"), 2LL);

        a.s.lavoro->exec("DELETE FROM correlazione");
        // This handler has no Uscita click, because a successful open closes the dialog itself.
        AlDialogo<Savepast>([](Savepast* d) {
            QCOMPARE(d->windowTitle(), QString("Apri correlazioni alimenti"));
            Digita(*d, "MENU");
            QTest::mouseClick(d->ok(), Qt::LeftButton);
        });
        f.findChild<QAction*>("MenuApri")->trigger();
        // Both saved rows come back into the window's tree.
        QCOMPARE(f.elenco()->topLevelItemCount(), 2);
        QVERIFY(f.isEnabled());
    }

    // Balancing computes a calorie total. It must be positive so the check after reopening means
    // something.
    void pianoDieteticoApreERicalcola()
    {
        AmbientePianoDie a;
        a.Paziente("F", "35", "165", "60", "MANTENIMENTO SENZA DIMAGRANTE");
        a.Clicca("Bilanciamento");
        const double calorie = a.sessione.stato.CalorieTotali;
        QVERIFY(calorie > 0);
        AlDialogo<Savepast>([](Savepast* d) {
            Digita(*d, "ANNA");
            QTest::mouseClick(d->ok(), Qt::LeftButton);
            Fotografa(d, "savepast_piano_dietetico");
            QTest::mouseClick(d->findChild<QPushButton*>("Uscita"), Qt::LeftButton);
        });
        // SalvaConNome always asks for a name, and ANNA then becomes the window's open set.
        a.piano->findChild<QAction*>("SalvaConNome")->trigger();
        QCOMPARE(a.piano->insiemi().namefile, std::string("ANNA"));

        // Nuovo clears the patient name and forgets the open set.
        a.piano->findChild<QAction*>("Nuovo")->trigger();
        QCOMPARE(a.sessione.modulo.Nome, std::string());
        QVERIFY(!a.piano->insiemi().file_open);
        AlDialogo<Savepast>([](Savepast* d) {
            QCOMPARE(Voci(d->elenco()), QStringList{"ANNA"});
            d->elenco()->setCurrentRow(0);
            QTest::mouseClick(d->ok(), Qt::LeftButton);
        });
        // Reopening ANNA restores the name, the age and the posso flag. It also restores exactly
        // the same calorie total, compared as a double without tolerance.
        a.piano->findChild<QAction*>("Apri")->trigger();
        QCOMPARE(a.Trova<QLineEdit>("Nome")->text(), QString("ROSSI ANNA"));
        QCOMPARE(a.sessione.modulo.Eta, std::string("35"));
        QVERIFY(a.sessione.modulo.posso);
        QCOMPARE(a.sessione.stato.CalorieTotali, calorie);
        QVERIFY(a.piano->insiemi().file_open);
    }

    void altroPastoNellEditor()
    {
        AmbientePianoDie a;
        // The editor works on the Colazione set. Its saved set is stored with the "COL" extension,
        // as checked below.
        AltriPastiEditor e(a.finestra, ApriAltroPasto(a.sessione, alvora::Colazione), &a.finestra);
        e.show();
        // Puts food BV12 in row 0, so the saved set has content to bring back.
        QVERIFY(e.InserisciNellaRiga(0, "BV12"));
        AlDialogo<Savepast>([](Savepast* d) {
            QCOMPARE(d->windowTitle(), QString("Salva altri pasti"));
            Digita(*d, "LATTE");
            QTest::mouseClick(d->ok(), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton*>("Uscita"), Qt::LeftButton);
        });
        QTest::mouseClick(e.findChild<QToolButton*>("Salva"), Qt::LeftButton);
        QCOMPARE(e.insiemi().namefile, std::string("LATTE"));
        QCOMPARE(e.insiemi().est, std::string("COL"));

        // "Nuovo" forgets the set; "Apri" brings its rows back.
        QTest::mouseClick(e.findChild<QToolButton*>("Nuovo"), Qt::LeftButton);
        QVERIFY(!e.insiemi().file_open);
        QCOMPARE(e.codice(0)->text(), QString());
        AlDialogo<Savepast>([](Savepast* d) {
            QCOMPARE(Voci(d->elenco()), QStringList{"LATTE"});
            d->elenco()->setCurrentRow(0);
            QTest::mouseClick(d->ok(), Qt::LeftButton);
        });
        QTest::mouseClick(e.findChild<QToolButton*>("Apri"), Qt::LeftButton);
        // Opening LATTE refills row 0 with the code and with its description from the food table.
        QCOMPARE(e.codice(0)->text(), QString("BV12"));
        QCOMPARE(e.descrizione(0)->text(), QString::fromUtf8("Caffè filtro"));
        QVERIFY(e.insiemi().file_open);
    }
};

QTEST_MAIN(SavepastTest)
#include "SavepastTest.moc"
