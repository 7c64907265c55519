// The plan viewer over a small elaborated diet: three days, the third one
// free; the weight options, the navigation, "VAI A", the quantity dialog and
// the deletion of a food.
#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Sessione.h"
#include "core/output/Visualizzazione.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "gui/output/ModQta.h"
#include "gui/output/VaiA.h"
#include "gui/output/Visualizza.h"
#include "Fotografa.h"
#include "gui/ui/ProssimaVersione.h"
#include "support/CartellaProva.h"
#include "support/Interroga.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <functional>

using namespace alvora;
using namespace alvora::prova;

namespace {

// Fixture for each test: a test folder, the recorded warnings, a session over both, three days of
// printed diet and the viewer shown over them. The members are declared in the order cartella,
// avvisi, s, finestra, so the folder and warnings exist before the session that is built on them.
// They are destroyed in reverse order, so the viewer goes before the session it reads.
struct Ambiente {
    // sql changes the print table before the viewer opens.
    explicit Ambiente(const char* sql = nullptr) : s(cartella.percorso(), avvisi)
    {
        // Riga and the pastolibero insert below write through s.lavoro, so these two calls come
        // before any row is added.
        SetDbDef(s);
        PreparaSessione(s);
        // Each day gets the same seven foods in meals 1, 3, 5 and 6. For example, day 1 has LT01
        // in meal 1 and PA01 and CN65 in meal 3.
        for (int d : {1, 2, 3}) {
            Riga(d, 1, "LT01", 200);
            Riga(d, 3, "PA01", 80);
            Riga(d, 3, "CN65", 100);
            Riga(d, 5, "PA01", 60);
            Riga(d, 6, "OL01", 20);
            Riga(d, 6, "PN01", 120);
            Riga(d, 5, "CE15", 70); // a composite dish
        }
        // Only day 2 gets an eighth row, milk in meal 4, so day 2 has 7 + 1 = 8 rows;
        // modificaQuantita counts exactly that.
        Riga(2, 4, "LT01", 100);
        // Tuesday's snack and all of Wednesday are free.
        s.lavoro->exec("INSERT INTO pastolibero VALUES (2, 1, 1, 1, 0, 1, 1), (3, 0, 0, 0, 0, 0, 0)");
        // The extra SQL runs after the rows are in and before the viewer is built, so whatever it
        // changes in data or schema is what the viewer reads when it opens.
        if (sql)
            s.lavoro->exec(sql);
        // The viewer is sized, shown and made active so that focus checks and key clicks reach it.
        // A window that never becomes active only gives a warning; the test goes on.
        finestra = std::make_unique<Visualizza>(s);
        finestra->resize(900, 640);
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
        if (!QTest::qWaitForWindowActive(finestra.get()))
            qWarning("finestra non attiva");
    }
    // Every row carries the patient 'Rossi Anna' and VisualWeight 'S'. apertura relies on both:
    // the name shown in upper case and the Visual Weight option checked. SQLiteCpp bind positions
    // start at 1.
    void Riga(int giorno, int pasto, const char* codice, double grammi)
    {
        SQLite::Statement q(*s.lavoro, "INSERT INTO dietastampa (Giorno, TipoPasto, CodiceAlimento, grammiassegnati, "
                                       "nomecognome, VisualWeight) VALUES (?, ?, ?, ?, 'Rossi Anna', 'S')");
        q.bind(1, giorno);
        q.bind(2, pasto);
        q.bind(3, codice);
        q.bind(4, grammi);
        q.exec();
    }
    // A missing widget stops the whole run with qFatal instead of returning null, so callers use
    // the pointer without checking it.
    template <typename T = QWidget>
    T* Trova(const char* nome) const
    {
        T* w = finestra->findChild<T*>(nome);
        if (!w)
            qFatal("%s assente", nome);
        return w;
    }
    QString Testo(const char* etichetta) const { return Trova<QLabel>(etichetta)->text(); }
    void Premi(const char* pulsante) { QTest::mouseClick(Trova<QPushButton>(pulsante), Qt::LeftButton); }
    // The line of a food of a meal (-1 when the list has none).
    int Linea(int pasto, const char* codice) const
    {
        // Scans the viewer's rows through finestra->Riga(n). It skips null rows and any row whose
        // tipo is not Alimento, such as meal headers and banners, and returns the first row that
        // matches both the meal and the code.
        for (int n = 0; n < finestra->elenco()->rowCount(); ++n)
            if (const RigaVisualizzazione* r = finestra->Riga(n);
                r && r->tipo == RigaVisualizzazione::Tipo::Alimento && r->tipoPasto == pasto && r->codice == codice)
                return n;
        return -1;
    }
    // Runs what a modal dialog of type D needs as soon as it is up.
    template <typename D>
    static void AlDialogo(std::function<void(D*)> azione)
    {
        // The action is queued with a zero delay, so it runs once the event loop turns again,
        // which is inside the modal dialog's own loop. AlDialogo must therefore be called before
        // the click or key that opens the dialog.
        QTimer::singleShot(0, [azione] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d)
                qFatal("dialogo assente");
            azione(d);
            if (d->isVisible()) // a failed check inside must not leave it waiting
                d->reject();
        });
    }

    // Declared before s because the session's constructor reads cartella.percorso().
    CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione s;
    std::unique_ptr<Visualizza> finestra;
};

} // namespace

class VisualizzaTest : public QObject {
    Q_OBJECT

private slots:
    void apertura();
    // QtTest runs navigazione once for each row added here, with that row's values fetched by
    // QFETCH.
    void navigazione_data();
    void navigazione();
    void vaiA();
    void modificaQuantita();
    void cancella();
    void motivo();
    void motivoDiUnaDietaVecchia();
};

void VisualizzaTest::apertura()
{
    Ambiente a;
    Fotografa(a.finestra.get(), "visualizzazione");
    QVERIFY(a.finestra->windowTitle().startsWith("Visualizzazione"));
    QCOMPARE(a.finestra->objectName(), QString("frmVisualizza"));
    QCOMPARE(a.Testo("Giorno"), QString("LUNEDÌ 1° Settimana"));
    QCOMPARE(a.Testo("Paziente"), QString("ROSSI ANNA"));
    // Day 1 of 3: only the forward buttons can be pressed.
    QVERIFY(!a.Trova("PrimoGiorno")->isEnabled());
    QVERIFY(!a.Trova("GiornoPrecedente")->isEnabled());
    QVERIFY(a.Trova("GiornoSuccessivo")->isEnabled());
    QVERIFY(a.Trova("UltimoGiorno")->isEnabled());
    // Sostituzione is shown but disabled, and its tooltip is the kProssimaVersione text.
    QVERIFY(!a.Trova("Sostituzione")->isEnabled());
    QCOMPARE(a.Trova("Sostituzione")->toolTip(), QString(kProssimaVersione));

    // Headers in teal with white text; the bread first in the day's foods.
    QTableWidget* elenco = a.finestra->elenco();
    // Row 0 is the header of meal 1, not a food.
    QCOMPARE(elenco->item(0, 1)->text(), QString("1° Colazione"));
    QCOMPARE(elenco->item(0, 0)->background().color(), QColor(0, 128, 128));
    QCOMPARE(elenco->item(0, 1)->foreground().color(), QColor(Qt::white));
    // PN01 is inserted after OL01 in meal 6 yet listed before it, so the list does not follow
    // insertion order.
    QVERIFY(a.Linea(6, "PN01") < a.Linea(6, "OL01"));
    // The current row opens on the first food of day 1, which is milk in meal 1, and the list has
    // the focus.
    QCOMPARE(elenco->currentRow(), a.Linea(1, "LT01"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(elenco));

    // The diet asked for Visual Weight; grams on request.
    const int latte = a.Linea(1, "LT01");
    const RigaVisualizzazione* r = a.finestra->Riga(latte);
    // Precondition: the two strings differ, otherwise switching the option would prove nothing.
    QVERIFY(r->peso != r->visualWeight);
    QVERIFY(a.Trova<QRadioButton>("VisualWeight")->isChecked());
    QCOMPARE(elenco->item(latte, 2)->text(), QString::fromStdString(r->visualWeight));
    QTest::mouseClick(a.Trova<QRadioButton>("PesoGrammi"), Qt::LeftButton);
    QCOMPARE(elenco->item(latte, 2)->text(), QString::fromStdString(r->peso));

    // The day-1 totals are computed directly and formatted with "#0.00", the same pattern the
    // labels are compared against.
    const TotaliVisualizzazione t = CalcolaApporti(a.s, 1);
    QVERIFY(t.protidi > 0);
    QCOMPARE(a.Testo("Protidi"), QString::fromStdString(Formatta(t.protidi, "#0.00")));
    QCOMPARE(a.Testo("Kcalorie"), QString::fromStdString(Formatta(t.Kcalorie(), "#0.00")));
}

void VisualizzaTest::navigazione_data()
{
    QTest::addColumn<QStringList>("pulsanti");
    QTest::addColumn<int>("giorno");
    QTest::addColumn<QString>("abilitati"); // Primo, Precedente, Successivo, Ultimo as 1/0
    // Example: "ultimo" lands on day 3 of 3, so Primo and Precedente are on and Successivo and
    // Ultimo are off, giving "1100".
    QTest::newRow("successivo") << QStringList{"GiornoSuccessivo"} << 2 << "1111";
    QTest::newRow("ultimo") << QStringList{"UltimoGiorno"} << 3 << "1100";
    QTest::newRow("ultimo e precedente") << QStringList{"UltimoGiorno", "GiornoPrecedente"} << 2 << "1111";
    QTest::newRow("ultimo e primo") << QStringList{"UltimoGiorno", "PrimoGiorno"} << 1 << "0011";
}

void VisualizzaTest::navigazione()
{
    QFETCH(QStringList, pulsanti);
    QFETCH(int, giorno);
    QFETCH(QString, abilitati);
    Ambiente a;
    for (const QString& p : pulsanti)
        a.Premi(p.toUtf8().constData());
    QCOMPARE(a.finestra->MainDay(), giorno);
    QCOMPARE(a.Testo("Giorno"), QString::fromStdString(EtichettaGiorno(giorno)));
    QString stato;
    // The flags are built in the same order as the "abilitati" column.
    for (const char* p : {"PrimoGiorno", "GiornoPrecedente", "GiornoSuccessivo", "UltimoGiorno"})
        stato += a.Trova(p)->isEnabled() ? '1' : '0';
    QCOMPARE(stato, abilitati);

    // Wednesday is a free day: only its banner, in purple, and zero totals.
    QTableWidget* elenco = a.finestra->elenco();
    if (giorno == 3) {
        Fotografa(a.finestra.get(), "visualizzazione-giorno-libero");
        // On the free day the banner is the last of nine rows, and the code and weight columns are
        // hidden.
        QCOMPARE(elenco->rowCount(), 9);
        QCOMPARE(elenco->item(8, 1)->text(), QString(" G  I  O  R  N  O     A     D  I  E  T  A     L  I  B  E  R  A"));
        QCOMPARE(elenco->item(8, 1)->foreground().color(), QColor(128, 0, 128));
        QVERIFY(elenco->isColumnHidden(0));
        QVERIFY(elenco->isColumnHidden(2));
        for (const char* totale : {"Protidi", "Glucidi", "Lipidi", "Kcalorie"})
            QCOMPARE(a.Testo(totale), QString("0,00"));
    } else {
        QVERIFY(!elenco->isColumnHidden(0));
        QVERIFY(a.Linea(3, "PA01") >= 0);
        // Only day 2 has a free-meal banner, and the header row just above it is "Merenda".
        const auto libero = elenco->findItems(" P A S T O   L I B E R O", Qt::MatchExactly);
        QCOMPARE(libero.size(), giorno == 2 ? 1 : 0);
        if (giorno == 2) {
            Fotografa(a.finestra.get(), "visualizzazione-pasto-libero");
            QCOMPARE(elenco->item(libero[0]->row() - 1, 1)->text(), QString("Merenda"));
            QCOMPARE(libero[0]->foreground().color(), QColor(128, 0, 128));
        }
    }
}

void VisualizzaTest::vaiA()
{
    Ambiente a;
    // Queued before the click on "VaiA" at the end of this block, so it runs inside the dialog.
    Ambiente::AlDialogo<VaiA>([](VaiA* d) {
        Fotografa(d, "vai-a");
        QCOMPARE(d->objectName(), QString("frmJump"));
        auto* giorni = d->findChild<QComboBox*>("Giorni");
        // One entry per day, three in all, with the current day (day 1, index 0) selected.
        QCOMPARE(giorni->count(), 3);
        QCOMPARE(giorni->currentIndex(), 0);
        QCOMPARE(giorni->itemText(1), QString("MARTEDÌ 1° Settimana"));
        giorni->setCurrentIndex(1);
        QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    a.Premi("VaiA");
    QCOMPARE(a.finestra->MainDay(), 2);
    QVERIFY(a.Trova("PrimoGiorno")->isEnabled());

    // "Ann&ulla" stays where it is.
    Ambiente::AlDialogo<VaiA>([](VaiA* d) {
        // The dialog opens on the day now shown: index 1 is day 2.
        QCOMPARE(d->findChild<QComboBox*>("Giorni")->currentIndex(), 1);
        d->findChild<QComboBox*>("Giorni")->setCurrentIndex(2);
        QTest::mouseClick(d->findChild<QPushButton*>("Annulla"), Qt::LeftButton);
    });
    a.Premi("VaiA");
    // Annulla drops the choice of index 2, so the viewer stays on day 2.
    QCOMPARE(a.finestra->MainDay(), 2);
}

void VisualizzaTest::modificaQuantita()
{
    Ambiente a;
    // The change is made on day 2, so the checks below can tell day 2's rows from the others.
    a.Premi("GiornoSuccessivo");
    const QString prima = a.Testo("Protidi");
    QTableWidget* elenco = a.finestra->elenco();
    elenco->setCurrentCell(a.Linea(3, "PA01"), 0);
    Ambiente::AlDialogo<ModQta>([](ModQta* d) {
        QCOMPARE(d->findChild<QLabel*>("Pasto")->text(), QString("Pranzo"));
        QCOMPARE(d->findChild<QLabel*>("Codice")->text(), QString("PA01"));
        auto* campo = d->findChild<QLineEdit*>("Quantita");
        QCOMPARE(campo->text(), QString("80"));
        campo->setText("110");
        QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    // Return on the list opens ModQta, which AlDialogo has already queued for.
    QTest::keyClick(elenco, Qt::Key_Return);
    QVERIFY(a.s.stato.DietaModificata);
    QCOMPARE(Conta(*a.s.lavoro, "SELECT grammiassegnati FROM dietastampa WHERE Giorno = 2 AND TipoPasto = 3 AND "
                                "CodiceAlimento = 'PA01'"),
             110LL);
    QCOMPARE(a.finestra->Riga(elenco->currentRow())->grammi, 110.0);

    // The new totals, as shown, in every row of the day and nowhere else.
    const QString dopo = a.Testo("Protidi");
    QVERIFY(dopo != prima);
    // The label text, such as "0,00", is parsed back into a number to compare with the stored
    // double.
    const double p = *LeggiNumero(dopo.toStdString());
    // After the change, rows of other days have a null protidicalcolati. Each of day 2's rows
    // carries the day's new protein total, and its calories as the same text the label shows.
    SQLite::Statement q(*a.s.lavoro, "SELECT Giorno, protidicalcolati, caloriecalcolate FROM dietastampa");
    int giorno2 = 0;
    while (q.executeStep()) {
        if (q.getColumn(0).getInt() != 2) {
            QVERIFY(q.getColumn(1).isNull());
            continue;
        }
        ++giorno2;
        QCOMPARE(q.getColumn(1).getDouble(), p);
        QCOMPARE(QString::fromStdString(q.getColumn(2).getString()), a.Testo("Kcalorie"));
    }
    // 8 = the seven foods every day has, plus day 2's extra milk.
    QCOMPARE(giorno2, 8);
}

void VisualizzaTest::cancella()
{
    Ambiente a;
    QTableWidget* elenco = a.finestra->elenco();
    const auto contaVerdure = [&] {
        return Conta(*a.s.lavoro, "SELECT count(*) FROM dietastampa WHERE Giorno = 1 AND CodiceAlimento = 'CN65'");
    };

    // A header asks nothing; No keeps the food.
    elenco->setCurrentCell(0, 0);
    a.Premi("Cancella");
    QVERIFY(a.avvisi.messaggi.empty());
    elenco->setCurrentCell(a.Linea(3, "CN65"), 0);
    // Sets the answer the recorded warnings give to the next question; here the food stays.
    a.avvisi.Rispondi(Risposta::No);
    a.Premi("Cancella");
    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(a.avvisi.messaggi[0].testo, std::string("Desidera cancellare l'alimento selezionato?"));
    QCOMPARE(contaVerdure(), 1LL);

    // Yes, through the Delete key: gone from the table and from the list.
    const QString prima = a.Testo("Glucidi");
    a.avvisi.Rispondi(Risposta::Si);
    // The Delete key on the list asks the same question as the button, so the message count goes
    // from 1 to 2.
    QTest::keyClick(elenco, Qt::Key_Delete);
    QCOMPARE(a.avvisi.messaggi.size(), size_t(2));
    QCOMPARE(contaVerdure(), 0LL);
    QCOMPARE(a.Linea(3, "CN65"), -1);
    QVERIFY(a.Linea(3, "PA01") >= 0);
    QVERIFY(a.Testo("Glucidi") != prima);
    QVERIFY(a.s.stato.DietaModificata);
    // Only day 1 lost its CN65: 3 days - 1 = 2 rows left.
    QCOMPARE(Conta(*a.s.lavoro, "SELECT count(*) FROM dietastampa WHERE CodiceAlimento = 'CN65'"), 2LL);
}

// Tuesday misses a target: its reason shows under the totals, whole, and
// only while Tuesday is shown.
void VisualizzaTest::motivo()
{
    const QString motivo = "Carboidrati -12 %: Pane comune e Pasta di semola al massimo della porzione; nessun "
                           "alimento disponibile per la frutta della cena. Proteine +8 %: Petto di pollo al minimo "
                           "della porzione.";
    // Only day 2 gets the reason; every other day gets an empty string.
    const std::string sql = "UPDATE dietastampa SET motivo = CASE Giorno WHEN 2 THEN '" + motivo.toStdString() +
                            "' ELSE '' END";
    Ambiente a(sql.c_str());
    auto* etichetta = a.Trova<QLabel>("Motivo");
    QWidget* riquadro = a.Trova("Scarto");
    // Day 1's reason is empty, so the box is hidden.
    QVERIFY(!riquadro->isVisible());

    a.Premi("GiornoSuccessivo");
    QCOMPARE(a.finestra->MainDay(), 2);
    QVERIFY(riquadro->isVisible());
    QCOMPARE(etichetta->text(), motivo);
    // Lets the pending layout finish before the geometry checks below.
    QApplication::processEvents();
    Fotografa(a.finestra.get(), "visualizzazione-motivo");
    // Every line of it inside the label, the label inside the window, under the totals.
    QVERIFY(etichetta->height() >= etichetta->heightForWidth(etichetta->width()));
    // The label's rectangle in window coordinates, compared with the window and the Kcalorie
    // label.
    const QRect dove(etichetta->mapTo(a.finestra.get(), QPoint(0, 0)), etichetta->size());
    QVERIFY(a.finestra->rect().contains(dove));
    QVERIFY(dove.top() > a.Trova("Kcalorie")->mapTo(a.finestra.get(), QPoint(0, 0)).y());

    // Days 3 and 1 have empty reasons, so the box hides each time and shows again on day 2.
    a.Premi("GiornoSuccessivo");
    QCOMPARE(a.finestra->MainDay(), 3);
    QVERIFY(!riquadro->isVisible());
    a.Premi("GiornoPrecedente");
    QVERIFY(riquadro->isVisible());
    a.Premi("PrimoGiorno");
    QVERIFY(!riquadro->isVisible());
}

// A diet saved before the reason was printed has no column for it.
void VisualizzaTest::motivoDiUnaDietaVecchia()
{
    // Without the motivo column the viewer still opens, navigates and keeps the box hidden.
    Ambiente a("ALTER TABLE dietastampa DROP COLUMN motivo");
    QCOMPARE(a.Testo("Giorno"), QString("LUNEDÌ 1° Settimana"));
    QVERIFY(a.Linea(3, "PA01") >= 0);
    a.Premi("GiornoSuccessivo");
    QVERIFY(a.Linea(3, "PA01") >= 0);
    QVERIFY(!a.Trova("Scarto")->isVisible());
}

QTEST_MAIN(VisualizzaTest)
#include "VisualizzaTest.moc"
