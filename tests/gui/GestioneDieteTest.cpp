// "Gestione Diete": the patient of the elaborated diet, saving it, and the
// question its close asks.
#include "AmbienteWinAlvora.h"
#include "Fotografa.h"
#include "core/output/GestioneDiete.h"
#include "gui/output/GestioneDiete.h"
#include "support/Interroga.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

using namespace alvora;
using namespace alvora::prova;

// Lets Risposta be a column type in chiusura_data and be read back with QFETCH.
Q_DECLARE_METATYPE(alvora::Risposta)

namespace {

// The main window with an elaborated diet of `giorni` days in the print table.
struct Elaborata {
    // Puts one dietastampa row per day, numbered from 1, with the patient name padded by spaces;
    // the window must show it trimmed as "ROSSI ANNA". With giorni = 0 the print table stays
    // empty, which salvaSenzaElaborazione uses as "nothing elaborated".
    explicit Elaborata(bool conArchivio, int giorni = 3) : a(conArchivio)
    {
        for (int g = 1; g <= giorni; ++g) {
            SQLite::Statement q(*a.sessione.lavoro,
                                "INSERT INTO dietastampa (Giorno, TipoPasto, nomecognome) VALUES (?, 3, '  ROSSI ANNA ')");
            q.bind(1, g);
            q.exec();
        }
        // The window's "Note" field must show this text.
        a.sessione.stato.NoteDieta = "dieta di prova";
    }
    Ambiente a;
};

} // namespace

class GestioneDieteTest : public QObject {
    Q_OBJECT

private slots:
    void datiEComandi();
    void salvaSenzaElaborazione();
    void chiusura_data();
    void chiusura();
};

void GestioneDieteTest::datiEComandi()
{
    // Without an archive the save button stays disabled with its tooltip, and closing asks
    // nothing.
    Elaborata e(false);
    GestioneDiete g(e.a.finestra);
    g.show();
    Fotografa(&g, "gestione-diete");
    QCOMPARE(g.windowTitle(), QString("Gestione Diete - Nuova"));
    QCOMPARE(g.findChild<QLineEdit*>("Paziente")->text(), QString("ROSSI ANNA"));
    QCOMPARE(g.findChild<QLineEdit*>("Note")->text(), QString("dieta di prova"));
    for (const char* nome : {"Visualizzazione", "StampaDieta", "Focus"})
        QVERIFY2(g.findChild<QPushButton*>(nome)->isEnabled(), nome);
    // No archive yet: saving is there, disabled, and says why.
    auto* salva = g.findChild<QPushButton*>("SalvaElaborazione");
    QVERIFY(!salva->isEnabled());
    QCOMPARE(salva->toolTip(), QString("Disponibile in una prossima versione"));
    // Nothing to save anywhere: the close asks nothing.
    g.reject();
    QVERIFY(e.a.avvisi.messaggi.empty());
    QCOMPARE(g.result(), int(QDialog::Rejected));
}

void GestioneDieteTest::salvaSenzaElaborazione()
{
    // An archive but no elaborated days: the click only reports an error and makes no archive
    // call.
    Elaborata e(true, 0);
    GestioneDiete g(e.a.finestra);
    QTest::mouseClick(g.findChild<QPushButton*>("SalvaElaborazione"), Qt::LeftButton);
    QCOMPARE(e.a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(e.a.avvisi.messaggi[0].testo, std::string("Non ci sono elaborazioni da salvare"));
    QCOMPARE(e.a.avvisi.messaggi[0].titolo, std::string("Salva Elaborazione"));
    QCOMPARE(e.a.avvisi.messaggi[0].icona, Icona::Errore);
    QVERIFY(e.a.registro.modiArchivio.empty());

    // With three elaborated days, the same click records exactly one "Salva" call.
    Elaborata f(true);
    GestioneDiete h(f.a.finestra);
    QTest::mouseClick(h.findChild<QPushButton*>("SalvaElaborazione"), Qt::LeftButton);
    QCOMPARE(f.a.registro.modiArchivio, std::vector<std::string>{"Salva"});
}

void GestioneDieteTest::chiusura_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("modificata");
    QTest::addColumn<bool>("domanda");
    QTest::addColumn<Risposta>("risposta");
    QTest::addColumn<bool>("chiusa");
    QTest::addColumn<int>("salvataggi");
    // An unnamed diet asks whether to save even when unmodified: Si saves once, No closes without
    // saving, Annulla keeps the window open. A named, unmodified diet asks nothing, so the queued
    // Si goes unused and nothing is saved.
    QTest::newRow("senza nome, sì") << "" << false << true << Risposta::Si << true << 1;
    QTest::newRow("senza nome, no") << "" << false << true << Risposta::No << true << 0;
    QTest::newRow("senza nome, annulla") << "" << false << true << Risposta::Annulla << false << 0;
    QTest::newRow("modificata") << "ROSSI" << true << true << Risposta::No << true << 0;
    QTest::newRow("salvata e intatta") << "ROSSI" << false << false << Risposta::Si << true << 0;
}

void GestioneDieteTest::chiusura()
{
    QFETCH(QString, nome);
    QFETCH(bool, modificata);
    QFETCH(bool, domanda);
    QFETCH(Risposta, risposta);
    QFETCH(bool, chiusa);
    QFETCH(int, salvataggi);
    Elaborata e(true);
    e.a.sessione.stato.NomeDieta = nome.toStdString();
    e.a.sessione.stato.DietaModificata = modificata;
    GestioneDiete g(e.a.finestra);
    g.show();
    // The answer is queued before the key because the question is asked while the window is
    // closing.
    e.a.avvisi.Rispondi(risposta);
    // Escape takes the dialog's close path, the same one g.reject() takes in datiEComandi.
    QTest::keyClick(&g, Qt::Key_Escape);
    QCOMPARE(!e.a.avvisi.messaggi.empty(), domanda);
    if (domanda) {
        QCOMPARE(e.a.avvisi.messaggi[0].testo, std::string("Desidera salvare l'elaborazione effettuata ?"));
        QCOMPARE(e.a.avvisi.messaggi[0].titolo, std::string("Attenzione"));
        QCOMPARE(e.a.avvisi.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
    }
    // "Closed" is read as the window no longer being visible; after Annulla it must still be
    // shown.
    QCOMPARE(!g.isVisible(), chiusa);
    QCOMPARE(int(e.a.registro.modiArchivio.size()), salvataggi);
}

QTEST_MAIN(GestioneDieteTest)
#include "GestioneDieteTest.moc"
