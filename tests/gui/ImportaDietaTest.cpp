// "&Importa Dieta" of a colleague's file whose name cannot be a diet's
// ("BIANCHI-2.SLV"): the name is asked, typed with the keys, and the diet
// comes in under it.
#include "AmbienteWinAlvora.h"
#include "Copione.h"
#include "core/archive/ArchivioDiete.h"
#include "core/store/Compattazione.h"
#include "gui/archive/ImportaDieta.h"
#include "support/Interroga.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>

using namespace alvora;
using namespace alvora::prova;

// Drives ImportaDieta on a file whose stem contains a hyphen and checks that the name dialog
// proposes a cleaned name, refuses a second bad name and imports under the third.
class ImportaDietaTest : public QObject {
    Q_OBJECT

private slots:
    void nomeChiestoPerUnFileDalNomeNonValido();
};

void ImportaDietaTest::nomeChiestoPerUnFileDalNomeNonValido()
{
    Ambiente a;
    Sessione& s = a.sessione;
    // One patient and one print row for that patient, so the compacted file carries a diet whose
    // patient can be checked after the import.
    s.lavoro->exec("INSERT INTO datipaziente (NomePazi) VALUES ('BIANCHI LUCA')");
    s.lavoro->exec("INSERT INTO dietastampa (Giorno, TipoPasto, nomecognome) VALUES (1, 3, 'BIANCHI LUCA')");
    // The file is written outside the diet folder, so the import has to bring it in under a new
    // name instead of finding it already in place.
    const std::filesystem::path altrove = a.cartella / "posta";
    std::filesystem::create_directories(altrove);
    // Compacts the working store into the colleague's file, giving ImportaDieta a real database to
    // read.
    CompattaDatabase(s.FileLavoro(), altrove / "BIANCHI-2.SLV");

    QString proposto, spiegazione;
    Copione c;
    // Focus plus select-all make the typed keys replace the proposed name instead of appending to
    // it; Return then submits the dialog.
    const auto digita = [](QWidget* d, const char* testo) {
        auto* nome = d->findChild<QLineEdit*>("NomeFile");
        nome->setFocus(Qt::MouseFocusReason);
        nome->selectAll();
        QTest::keyClicks(nome, testo);
        QTest::keyClick(nome, Qt::Key_Return);
    };
    // The first answer, bianchi-3, is refused for its hyphen, so the same dialog must appear a
    // second time for the next step.
    c.Poi("NomeDietaImportata",
          [&](QWidget* d) {
              proposto = d->findChild<QLineEdit*>("NomeFile")->text();
              spiegazione = d->findChild<QLabel*>("Spiegazione")->text();
              // The user prefers a name of her own, first with a refused character.
              digita(d, "bianchi-3");
          })
        .Poi("NomeDietaImportata", [&](QWidget* d) { digita(d, "bianchi3"); });
    // The script is armed before the call, because the name dialogs open inside ImportaDieta.
    c.Avvia();
    ImportaDieta(s, altrove / "BIANCHI-2.SLV", &a.finestra);
    QVERIFY2(c.Mancate().isEmpty() && c.Finito(), "la domanda del nome non è apparsa");
    // The proposal is the file stem with the refused character dropped: BIANCHI-2 becomes
    // BIANCHI2.
    QCOMPARE(proposto, QString("BIANCHI2"));
    QVERIFY2(spiegazione.contains("BIANCHI-2.SLV") && spiegazione.contains("\"-\""), qPrintable(spiegazione));
    // The only message is the refusal of bianchi-3; the import itself reports nothing.
    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(a.avvisi.messaggi[0].testo, std::string("Caratteri estranei contenuti nel nome del pasto"));
    const auto diete = ElencoDiete(s);
    QCOMPARE(diete.size(), size_t(1));
    // Typed in lower case, the name is stored in upper case.
    QCOMPARE(diete[0].nome, std::string("BIANCHI3"));
    QCOMPARE(diete[0].paziente, std::string("BIANCHI LUCA"));
    QVERIFY(std::filesystem::exists(FileDieta(s, "BIANCHI3")));
}

QTEST_MAIN(ImportaDietaTest)
#include "ImportaDietaTest.moc"
