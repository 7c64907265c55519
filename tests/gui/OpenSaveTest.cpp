// The saved-diet dialog in each mode, the save-folder dialog, and the main
// window's diet commands going through them.
#include "AmbienteWinAlvora.h"
#include "Fotografa.h"
#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/archive/ArchivioDiete.h"
#include "core/store/Database.h"
#include "gui/archive/OpenSave.h"
#include "gui/archive/SalvaDir.h"
#include "support/Interroga.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

using namespace alvora;
using namespace alvora::prova;

namespace {

// A session with three saved diets: ALFA, ROSSI (the elaborated one, with
// notes) and ZETA; the current diet has no name.
struct Banco {
    // Each pass adds one more print row before saving, so ZETA is saved with one row, ROSSI with
    // two and ALFA with three; only ROSSI gets notes.
    Banco() : s(cartella.percorso(), avvisi)
    {
        SetDbDef(s);
        PreparaSessione(s);
        for (const char* nome : {"ZETA", "ROSSI", "ALFA"}) {
            SQLite::Statement q(*s.lavoro, "INSERT INTO dietastampa (Giorno, TipoPasto, nomecognome) VALUES (1, 3, ?)");
            q.bind(1, std::string(nome) + " ANNA");
            q.exec();
            SalvaDieta(s, nome, std::string(nome) + " ANNA", nome == std::string("ROSSI") ? "ipocalorica" : "");
        }
        // Name, notes and messages left by the setup saves are cleared, so every test starts from
        // an unnamed current diet and an empty message log.
        s.stato.NomeDieta.clear();
        s.stato.NoteDieta.clear();
        avvisi.messaggi.clear();
    }

    // The dialog in a mode, shown and active.
    std::unique_ptr<OpenSave> Dialogo(const char* modo)
    {
        // The mode is put in the session state before the dialog is built, since the title,
        // visible widgets and focus order all depend on it.
        s.stato.ModoArchivio = modo;
        auto d = std::make_unique<OpenSave>(s);
        d->show();
        // Waiting for activation lets the focus checks that follow hold; a timeout only warns and
        // the test goes on.
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("finestra non attiva");
        return d;
    }

    // Declared before s on purpose: members are built in declaration order and s is constructed
    // from the folder and the message log.
    CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione s;
};

// Texts of the list in row order, for comparing a whole list at once.
QStringList Voci(QListWidget* l)
{
    QStringList voci;
    for (int i = 0; i < l->count(); ++i)
        voci << l->item(i)->text();
    return voci;
}

// Looks up a child line edit by its object name; returns null if none matches.
QLineEdit* Casella(QWidget* d, const char* nome)
{
    return d->findChild<QLineEdit*>(nome);
}

} // namespace

class OpenSaveTest : public QObject {
    Q_OBJECT

private slots:
    void modi_data();
    void modi();
    void nomeInMaiuscoleFinoAOtto();
    void nomeTroppoLungoSpiegato();
    void sceltaDallElenco();
    void apriConInvio();
    void salvaConInvio();
    void nomeRifiutatoSelezionato();
    void salvataggioFallitoSenzaProvvisori();
    void annullaRipristinaINomi();
    void eliminaRestaAperto();
    void familiare();
    void comandiDellaFinestraPrincipale();
    void salvaDir();
};

// Columns: expected title, whether the week box and its labels show, the patient expected in its
// box, and whether Note is in the Tab chain. Only Familiare shows the week, only Salva fills the
// patient, and only Apri leaves Note out of the Tab chain.
void OpenSaveTest::modi_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<bool>("settimana");
    QTest::addColumn<QString>("paziente");
    QTest::addColumn<bool>("noteNelPercorso");
    QTest::newRow("Salva") << "Salva" << "Salva Elaborazione - Nuova" << false << "ZETA ANNA" << true;
    QTest::newRow("Apri") << "Apri" << "Apri Elaborazione - Nuova" << false << "" << false;
    QTest::newRow("Elimina") << "Elimina" << "Elimina Elaborazione - Nuova" << false << "" << true;
    QTest::newRow("Familiare") << "Familiare" << "Dieta Familiare - Nuova" << true << "" << true;
}

void OpenSaveTest::modi()
{
    QFETCH(QString, modo);
    QFETCH(QString, titolo);
    QFETCH(bool, settimana);
    QFETCH(QString, paziente);
    QFETCH(bool, noteNelPercorso);
    Banco b;
    b.s.stato.NoteDieta = "mie note";
    auto d = b.Dialogo(modo.toUtf8().constData());
    if (modo == "Salva" || modo == "Familiare")
        Fotografa(d.get(), modo == "Salva" ? "opensave-salva" : "opensave-familiare");
    QCOMPARE(d->objectName(), QString("OpenSave"));
    QCOMPARE(d->windowTitle(), titolo);
    QCOMPARE(d->settimana()->isVisible(), settimana);
    // Only the two labels that go with the week box are checked, by their text.
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith("Digitare") || l->text() == "quale iniziare la dieta")
            QCOMPARE(l->isVisible(), settimana);
    // The week box holds four choices even in the modes where it is hidden.
    QCOMPARE(d->settimana()->count(), 4);
    // The print table's patient, only when saving.
    QCOMPARE(Casella(d.get(), "Paziente")->text(), paziente);
    QCOMPARE(Casella(d.get(), "Note")->text(), QString("mie note"));
    // Paziente is never reached with Tab, whatever the mode.
    QCOMPARE(Casella(d.get(), "Paziente")->focusPolicy() & Qt::TabFocus, 0);
    QCOMPARE(bool(Casella(d.get(), "Note")->focusPolicy() & Qt::TabFocus), noteNelPercorso);
    QVERIFY(d->nome()->hasFocus());
    QVERIFY(b.avvisi.messaggi.empty());
}

void OpenSaveTest::nomeInMaiuscoleFinoAOtto()
{
    Banco b;
    auto d = b.Dialogo("Salva");
    // Eleven keys give eight characters: input is upper-cased and cut at eight, and "+" passes
    // while typing, since characters are checked only when OK is pressed.
    QTest::keyClicks(d->nome(), "rossi+abxyz");
    QCOMPARE(d->nome()->text(), QString("ROSSI+AB"));
}

// The ninth key is refused as it is typed, and the user is told why; a
// listed name longer than the box is not cut into another name.
void OpenSaveTest::nomeTroppoLungoSpiegato()
{
    Banco b;
    {
        // A ten-character name is written straight into the archive; the inner scope closes this
        // connection before the dialog reads the list.
        SQLite::Database archivio((b.cartella / "DEF_ALVO.MDB").string(), SQLite::OPEN_READWRITE);
        archivio.exec("INSERT INTO archiviopazienti (nomedatabase, Nominativo, TipoDieta) "
                      "VALUES ('ROSSIMARIO', 'ROSSI MARIO', ' ')");
    }
    auto d = b.Dialogo("Apri");
    auto* avviso = d->findChild<QLabel*>("AvvisoNome");
    QVERIFY(avviso);
    QVERIFY(d->nome()->toolTip().contains("8 caratteri"));
    QVERIFY(avviso->text().isEmpty());

    d->nome()->clear();
    // Nine keys: the ninth is dropped, leaving BIANCHIA, and the notice appears.
    QTest::keyClicks(d->nome(), "bianchiab");
    QCOMPARE(d->nome()->text(), QString("BIANCHIA"));
    QVERIFY(avviso->isVisible());
    QCOMPARE(avviso->text(), QString("Il nome ha al massimo 8 caratteri."));
    Fotografa(d.get(), "opensave-nome-lungo");
    // Deleting a character clears the notice.
    QTest::keyClick(d->nome(), Qt::Key_Backspace);
    QVERIFY(avviso->text().isEmpty());

    d->nome()->clear();
    QTest::keyClicks(d->nome(), "rossi");
    const QList<QListWidgetItem*> lunghi = d->elenco()->findItems("ROSSIMARIO", Qt::MatchExactly);
    QCOMPARE(lunghi.size(), 1);
    // Clicking ROSSIMARIO leaves the box at what was typed rather than cutting the listed name to
    // ROSSIMAR, and the notice names the long entry.
    QTest::mouseClick(d->elenco()->viewport(), Qt::LeftButton, {},
                      d->elenco()->visualItemRect(lunghi.front()).center());
    QCOMPARE(d->nome()->text(), QString("ROSSI"));
    QVERIFY(avviso->text().contains("ROSSIMARIO"));
    QVERIFY(avviso->text().contains("8 caratteri"));
}

void OpenSaveTest::sceltaDallElenco()
{
    Banco b;
    auto d = b.Dialogo("Apri");
    // The list is alphabetical even though the diets were saved as ZETA, ROSSI, ALFA.
    QCOMPARE(Voci(d->elenco()), (QStringList{"ALFA", "ROSSI", "ZETA"}));
    // Choosing a row fills name, patient and notes from that diet's archive entry.
    d->elenco()->setCurrentRow(1);
    QCOMPARE(d->nome()->text(), QString("ROSSI"));
    QCOMPARE(Casella(d.get(), "Paziente")->text(), QString("ROSSI ANNA"));
    QCOMPARE(Casella(d.get(), "Note")->text(), QString("ipocalorica"));
    // A double click opens it.
    const QRect r = d->elenco()->visualItemRect(d->elenco()->item(1));
    // The single click makes the row current before the double click opens it.
    QTest::mouseClick(d->elenco()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(d->elenco()->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(b.s.stato.NomeDieta, std::string("ROSSI"));
}

void OpenSaveTest::apriConInvio()
{
    Banco b;
    // With the print table emptied, any rows found after opening can only have come from ROSSI's
    // file.
    b.s.lavoro->exec("DELETE FROM dietastampa");
    auto d = b.Dialogo("Apri");
    QTest::keyClicks(d->nome(), "rossi");
    QTest::keyClick(d->nome(), Qt::Key_Return);
    // Enter moves on to the list without choosing anything there...
    QVERIFY(d->elenco()->hasFocus());
    QCOMPARE(d->nome()->text(), QString("ROSSI"));
    QVERIFY(d->isVisible());
    // ...and Enter in the list presses OK.
    QTest::keyClick(d->elenco(), Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(b.s.stato.NomeDieta, std::string("ROSSI"));
    // The working store is ROSSI's again.
    QCOMPARE(Conta(*b.s.lavoro, "SELECT count(*) FROM dietastampa"), 2);
    QVERIFY(b.avvisi.messaggi.empty());
}

void OpenSaveTest::salvaConInvio()
{
    Banco b;
    auto d = b.Dialogo("Salva");
    QTest::keyClicks(d->nome(), "nuova");
    QTest::keyClick(d->nome(), Qt::Key_Return);
    // Tab from the list skips Paziente and lands on Note.
    QTest::keyClick(d->elenco(), Qt::Key_Tab);
    QVERIFY(Casella(d.get(), "Note")->hasFocus());
    QTest::keyClicks(Casella(d.get(), "Note"), "iposodica");
    // Return in Note moves the focus to OK rather than accepting; only Return on OK closes the
    // dialog.
    QTest::keyClick(Casella(d.get(), "Note"), Qt::Key_Return);
    QVERIFY(d->findChild<QPushButton*>("OK")->hasFocus());
    QVERIFY(d->isVisible());
    QTest::keyClick(d->findChild<QPushButton*>("OK"), Qt::Key_Return);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(b.s.stato.NomeDieta, std::string("NUOVA"));
    QCOMPARE(b.s.stato.NoteDieta, std::string("iposodica"));
    QVERIFY(std::filesystem::exists(b.cartella / "NUOVA.SLV"));
    SQLite::Database archivio = ApriDatabase(b.cartella / "DEF_ALVO.MDB", ModoApertura::Lettura);
    // The archive row stores the name, the patient of the first print row and the notes in
    // TipoDieta.
    QCOMPARE(Conta(archivio, "SELECT count(*) FROM archiviopazienti WHERE nomedatabase = 'NUOVA' AND "
                             "Nominativo = 'ZETA ANNA' AND TipoDieta = 'iposodica'"),
             1);
}

// A save that cannot be written (a folder stands where the file would go):
// the dialog stays, the name is not taken, the message is Italian and names
// the file, and no temporary copy is left beside it.
void OpenSaveTest::salvataggioFallitoSenzaProvvisori()
{
    Banco b;
    // A folder with the file's name makes the write fail.
    std::filesystem::create_directory(b.cartella / "VERDI.SLV");
    auto d = b.Dialogo("Salva");
    QTest::keyClicks(d->nome(), "verdi");
    // The Yes is queued before OK, so the overwrite question gets it.
    b.avvisi.Rispondi(Risposta::Si); // overwrite what is there
    QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
    QVERIFY(d->isVisible());
    QVERIFY(b.s.stato.NomeDieta.empty());
    QVERIFY(!b.avvisi.messaggi.empty());
    const QString testo = QString::fromStdString(b.avvisi.messaggi.back().testo);
    // The message must carry neither the raw std::filesystem error text nor the temporary file's
    // name.
    QVERIFY2(testo.contains("VERDI.SLV") && !testo.contains(".tmp") && !testo.contains("filesystem error") &&
                 !testo.contains("Is a directory"),
             qPrintable(testo));
    // The whole folder tree is scanned, so a temporary copy left anywhere fails the test.
    for (const auto& voce : std::filesystem::recursive_directory_iterator(b.cartella.percorso()))
        QVERIFY2(voce.path().filename().string().find(".tmp") == std::string::npos,
                 voce.path().string().c_str());
    SQLite::Database archivio = ApriDatabase(b.cartella / "DEF_ALVO.MDB", ModoApertura::Lettura);
    QCOMPARE(Conta(archivio, "SELECT count(*) FROM archiviopazienti WHERE nomedatabase = 'VERDI'"), 0);
}

void OpenSaveTest::nomeRifiutatoSelezionato()
{
    Banco b;
    auto d = b.Dialogo("Salva");
    // The hyphen passes while typing and is refused only at OK.
    QTest::keyClicks(d->nome(), "ro-ssi");
    QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
    QVERIFY(d->isVisible());
    QCOMPARE(b.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(b.avvisi.messaggi[0].testo, std::string("Caratteri estranei contenuti nel nome del pasto"));
    QVERIFY(d->nome()->hasFocus());
    // The refused character is selected, here at index 2 of RO-SSI, so the next key replaces it.
    QCOMPARE(d->nome()->selectedText(), QString("-"));
    QCOMPARE(d->nome()->selectionStart(), 2);
    QVERIFY(!std::filesystem::exists(b.cartella / "RO-SSI.SLV"));
}

void OpenSaveTest::annullaRipristinaINomi()
{
    Banco b;
    b.s.stato.NomeDieta = "ALFA";
    b.s.stato.NoteDieta = "le mie note";
    // The archive entry for ROSSI stays, so the list still shows it in row 1 while its file is
    // gone.
    std::filesystem::remove(b.cartella / "ROSSI.SLV");
    auto d = b.Dialogo("Apri");
    d->elenco()->setCurrentRow(1);
    QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
    // The file is gone: the name is cleared, the dialog stays.
    QCOMPARE(b.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(b.avvisi.messaggi[0].titolo, std::string("Errore nel caricamento della dieta"));
    // The failed load clears the current name while the dialog stays open.
    QCOMPARE(b.s.stato.NomeDieta, std::string(""));
    QVERIFY(d->isVisible());
    QTest::mouseClick(d->findChild<QPushButton*>("Annulla"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Rejected));
    // Annulla brings back the name and notes from before the dialog opened, and
    // NomeDietaPrecedente stays empty.
    QCOMPARE(b.s.stato.NomeDieta, std::string("ALFA"));
    QCOMPARE(b.s.stato.NoteDieta, std::string("le mie note"));
    QCOMPARE(b.s.stato.NomeDietaPrecedente, std::string(""));

    // Escape is Annulla too; in the family mode it drops the choice.
    b.s.stato.NomeFamiliare = "ZETA";
    auto f = b.Dialogo("Familiare");
    // A name typed but not confirmed; Escape must not adopt it.
    f->nome()->setText("ROSSI");
    QTest::keyClick(f->nome(), Qt::Key_Escape);
    QCOMPARE(f->result(), int(QDialog::Rejected));
    QCOMPARE(b.s.stato.NomeFamiliare, std::string(""));
    QCOMPARE(b.s.stato.NomeDieta, std::string("ALFA"));
}

void OpenSaveTest::eliminaRestaAperto()
{
    Banco b;
    auto d = b.Dialogo("Elimina");
    d->elenco()->setCurrentRow(1);
    // Enter in the list runs the command of the Elimina mode, which first asks for confirmation.
    QTest::keyClick(d->elenco(), Qt::Key_Return);
    QCOMPARE(b.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(b.avvisi.messaggi[0].testo, std::string("Desidera eliminare la dieta selezionata?"));
    QVERIFY(d->isVisible());
    // After deleting, the name box is emptied and the list reloaded without ROSSI.
    QCOMPARE(d->nome()->text(), QString(""));
    QCOMPARE(Voci(d->elenco()), (QStringList{"ALFA", "ZETA"}));
    QVERIFY(!std::filesystem::exists(b.cartella / "ROSSI.SLV"));
}

void OpenSaveTest::familiare()
{
    Banco b;
    b.s.stato.NomeDieta = "ROSSI";
    auto d = b.Dialogo("Familiare");
    // The family dialog starts with the current diet's name, with no week chosen.
    QCOMPARE(d->nome()->text(), QString("ROSSI"));
    QCOMPARE(d->settimana()->currentIndex(), -1);
    QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
    QCOMPARE(b.avvisi.messaggi.size(), size_t(1));
    // OK without a week is refused with this message and the dialog stays open.
    QCOMPARE(b.avvisi.messaggi[0].testo, std::string("Giorno di riferimento inizio dieta errato... "));
    QVERIFY(d->isVisible());
    d->settimana()->setCurrentIndex(2);
    QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // Index 2 is stored as week 3, since the weeks are numbered from one.
    QCOMPARE(b.s.stato.SettimanaFamiliare, 3);
    QCOMPARE(b.s.stato.NomeFamiliare, std::string("ROSSI"));
    // Opened again, the week chosen is there.
    auto ancora = b.Dialogo("Familiare");
    // A new dialog reads SettimanaFamiliare back and shows index 2.
    QCOMPARE(ancora->settimana()->currentIndex(), 2);
}

// "&Apri Dieta" and "&Salva Dieta" through the real dialog: the commands
// follow the name it leaves.
void OpenSaveTest::comandiDellaFinestraPrincipale()
{
    CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione s(cartella.percorso(), avvisi);
    FinestreDieta finestre;
    // The archive hook is wired to the real dialog so the menu commands open OpenSave.
    finestre.MostraArchivio = [](WinAlvora& w) { MostraArchivio(w); };
    WinAlvora w(s, finestre);
    w.Carica();
    PreparaSessione(s);
    w.show();
    // Saving is disabled while the current diet has no name.
    QVERIFY(!w.voce(Comando::Savedieta)->isEnabled());

    // trigger blocks inside the modal dialog, so the answer is posted with a zero timer; it runs
    // inside the dialog's event loop and finds it as the active modal widget.
    auto rispondi = [](const char* nome) {
        QTimer::singleShot(0, [nome] {
            auto* d = qobject_cast<OpenSave*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->nome()->setText(nome);
            QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
        });
    };
    // ROSSI exists on disk and the name is then cleared, so only the open command can set it
    // again.
    SalvaDieta(s, "ROSSI", "", "");
    s.stato.NomeDieta.clear();
    rispondi("ROSSI");
    w.voce(Comando::ApriDieta)->trigger();
    QCOMPARE(s.stato.NomeDieta, std::string("ROSSI"));
    QVERIFY(w.voce(Comando::ModificaDati)->isEnabled());
    // Once a diet is open, editing and saving become available.
    QVERIFY(w.voce(Comando::Savedieta)->isEnabled());

    // Saving under a new name writes BIS.SLV and makes BIS the current diet.
    rispondi("BIS");
    w.voce(Comando::Savedieta)->trigger();
    QCOMPARE(s.stato.NomeDieta, std::string("BIS"));
    QVERIFY(std::filesystem::exists(cartella / "BIS.SLV"));
    QVERIFY(avvisi.messaggi.empty());
}

void OpenSaveTest::salvaDir()
{
    Banco b;
    SalvaDir d(b.s);
    d.show();
    Fotografa(&d, "salvadir");
    QCOMPARE(d.windowTitle(), QString("Personalizza"));
    // The box and the tree both start at the session's save folder.
    QCOMPARE(d.percorso()->text(), QString::fromStdString(b.cartella.percorso().string()));
    auto* modello = qobject_cast<QFileSystemModel*>(d.albero()->model());
    QCOMPARE(modello->filePath(d.albero()->currentIndex()), QString::fromStdString(b.cartella.percorso().string()));

    // Choosing a folder in the tree fills the box.
    const auto scelta = b.cartella / "help";
    // Selecting a folder in the tree copies its path into the box.
    d.albero()->setCurrentIndex(modello->index(QString::fromStdString(scelta.string())));
    QCOMPARE(d.percorso()->text(), QString::fromStdString(scelta.string()));

    // A missing folder is created when the question is answered Yes.
    const auto nuova = b.cartella / "diete" / "2024";
    // Two levels are missing; after the creation question the dialog makes both and accepts.
    d.percorso()->setText(QString::fromStdString(nuova.string()));
    QTest::mouseClick(d.findChild<QPushButton*>("OK"), Qt::LeftButton);
    QCOMPARE(b.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(b.avvisi.messaggi[0].testo, std::string("La directory non esiste. Desidera Crearla?"));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(std::filesystem::is_directory(nuova));
    // The new folder becomes the session's save directory.
    QCOMPARE(b.s.stato.DirectorySalvataggio, nuova.string());
}

QTEST_MAIN(OpenSaveTest)
#include "OpenSaveTest.moc"
