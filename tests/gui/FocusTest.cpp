// FOCUS over an elaborated week: the buttons, the result window they open,
// and no window at all without a plan.
#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "Fotografa.h"
#include "gui/output/Focus.h"
#include "gui/output/RisFocus.h"
#include "support/CartellaProva.h"

#include <SQLiteCpp/Statement.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace alvora;
using namespace alvora::prova;

namespace {

// A session opened as at start-up, a week of the same two foods in the
// print table for the given patient.
struct Ambiente {
    Ambiente() : s(cartella.percorso(), avvisi)
    {
        SetDbDef(s);
        PreparaSessione(s);
        s.riferimento->exec("INSERT INTO alimenti (CodiceAlimento, Calcio, Ferro, AcidiGrassiPoliInsaturi, "
                            "AcidiGrassiSaturi) VALUES ('ZZ01', 120, 2, 8, 4)");
    }

    void Settimana(const char* sesso, int eta)
    {
        for (int giorno = 1; giorno <= 7; ++giorno) {
            SQLite::Statement q(*s.lavoro, "INSERT INTO dietastampa (Giorno, TipoPasto, CodiceAlimento, "
                                           "grammiassegnati, sesso, Eta, AllattamentoGravidanza) "
                                           "VALUES (?, 3, 'ZZ01', 500, ?, ?, ' ')");
            q.bind(1, giorno);
            q.bind(2, sesso);
            q.bind(3, eta);
            q.exec();
        }
    }

    CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione s;
};

// Runs `guarda` on the modal window of type T as soon as it is up; the
// polling ends with `ambito`.
template <class T>
void QuandoAperta(QObject& ambito, std::function<void(T*)> guarda)
{
    auto* timer = new QTimer(&ambito);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, guarda] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        timer->stop();
        guarda(w);
    });
    timer->start();
}

struct Letto {
    QString caption, titolo, valore, riferimento, nota;
    QColor coloreTitolo, coloreRiferimento;
    bool notaVisibile = false;
};

QLabel* Etichetta(QWidget* w, const char* nome)
{
    auto* l = w->findChild<QLabel*>(nome);
    if (!l)
        qFatal("%s assente", nome);
    return l;
}

// Presses a nutrient's button (by mouse or keyboard) and reads the result
// window it opens, then closes that with "Ok".
Letto Premi(Focus& f, const char* pulsante, bool tastiera = false, const char* foto = nullptr)
{
    Letto letto;
    QObject ambito;
    QuandoAperta<RisFocus>(ambito, [&](RisFocus* r) {
        auto colore = [](QLabel* l) { return l->palette().color(l->foregroundRole()); };
        letto = {r->windowTitle(),
                 Etichetta(r, "Titolo")->text(),
                 Etichetta(r, "Valore")->text(),
                 Etichetta(r, "Riferimento")->text(),
                 Etichetta(r, "Nota")->text(),
                 colore(Etichetta(r, "Titolo")),
                 colore(Etichetta(r, "Riferimento")),
                 Etichetta(r, "Nota")->isVisible()};
        if (foto)
            Fotografa(r, foto);
        QTest::mouseClick(r->findChild<QPushButton*>("Ok"), Qt::LeftButton);
    });
    auto* b = f.findChild<QPushButton*>(pulsante);
    if (!b)
        qFatal("%s assente", pulsante);
    if (tastiera) {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
    } else {
        QTest::mouseClick(b, Qt::LeftButton);
    }
    return letto;
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void pulsantiPerGruppo();
    void pulsanteMostraRisultato_data();
    void pulsanteMostraRisultato();
    void ogniRisultatoInUnaFinestraNuova();
    void siApreModaleEChiudi();
    void senzaPianoNonSiApre();
};

void FocusTest::pulsantiPerGruppo()
{
    Ambiente a;
    a.Settimana("F", 55);
    Focus f(a.s, *LeggiDatiFocus(*a.s.lavoro));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Fotografa(&f, "focus");
    QCOMPARE(f.windowTitle(), QString("FOCUS - Nuova"));
    const auto gruppi = f.findChildren<QGroupBox*>();
    QCOMPARE(gruppi.size(), 4);
    int pulsanti = 0;
    for (QGroupBox* g : gruppi) {
        const auto figli = g->findChildren<QPushButton*>();
        QVERIFY(!figli.isEmpty());
        // One colour per group, and every caption whole on its button.
        const QColor colore = figli.front()->palette().color(QPalette::ButtonText);
        for (QPushButton* b : figli) {
            QCOMPARE(b->palette().color(QPalette::ButtonText), colore);
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
        }
        pulsanti += int(figli.size());
    }
    QCOMPARE(pulsanti, 55);
    QCOMPARE(f.findChild<QPushButton*>("Calcio")->text(), QString("CALCIO"));
    QCOMPARE(f.findChild<QPushButton*>("ACGPI_ACGS")->text(), QString("ACGPI/ACGS"));
    QVERIFY(f.findChild<QPushButton*>("Chiudi"));
}

void FocusTest::pulsanteMostraRisultato_data()
{
    QTest::addColumn<QString>("sesso");
    QTest::addColumn<int>("eta");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QString>("riferimento");
    QTest::addColumn<bool>("nota");
    QTest::addColumn<QColor>("colore");
    // 500 g a day of a food with 120 mg of calcium and 2 mg of iron per 100 g.
    QTest::newRow("calcio donna 55") << "F" << 55 << "Calcio" << "CALCIO"
                                     << "Valore Medio Giornaliero = 600,00 mg" << "L.A.R.N. : 1200-1500(*) mg" << true
                                     << QColor(128, 0, 128);
    QTest::newRow("ferro ragazza 12") << "F" << 12 << "Ferro" << "FERRO" << "Valore Medio Giornaliero = 10,00 mg"
                                      << "L.A.R.N. : 12/18(*) mg" << true << QColor(128, 0, 128);
    QTest::newRow("ferro uomo 45") << "M" << 45 << "Ferro" << "FERRO" << "Valore Medio Giornaliero = 10,00 mg"
                                   << "L.A.R.N. : 10 mg" << false << QColor(128, 0, 128);
    QTest::newRow("vitamina c") << "M" << 45 << "VitaminaC" << "VITAMINA C" << "Valore Medio Giornaliero = 0,00 mg"
                                << "L.A.R.N. : 60 mg" << false << QColor(0, 64, 0);
    QTest::newRow("lisina") << "M" << 45 << "Lisina" << "LISINA" << "Valore Medio Giornaliero = 0,00 mg" << ""
                            << false << QColor(0, 0, 128);
    QTest::newRow("rapporto") << "M" << 45 << "ACGPI_ACGS" << "ACGPI/ACGS" << "Rapporto Medio Giornaliero = 2,00"
                              << "" << false << QColor(128, 0, 0);
}

void FocusTest::pulsanteMostraRisultato()
{
    QFETCH(QString, sesso);
    QFETCH(int, eta);
    QFETCH(QString, pulsante);
    Ambiente a;
    a.Settimana(qPrintable(sesso), eta);
    Focus f(a.s, *LeggiDatiFocus(*a.s.lavoro));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QByteArray foto = "risfocus-" + QByteArray(QTest::currentDataTag()).replace(' ', '-');
    const Letto r = Premi(f, qPrintable(pulsante), false, foto.constData());
    QCOMPARE(r.caption, QString("FOCUS - Nuova"));
    QTEST(r.titolo, "titolo");
    QTEST(r.valore, "valore");
    QTEST(r.riferimento, "riferimento");
    QTEST(r.notaVisibile, "nota");
    QTEST(r.coloreTitolo, "colore");
    QCOMPARE(r.coloreRiferimento, QColor(255, 0, 0));
    QCOMPARE(r.nota.isEmpty(), !r.notaVisibile);
    QVERIFY(f.isVisible());
}

void FocusTest::ogniRisultatoInUnaFinestraNuova()
{
    Ambiente a;
    a.Settimana("F", 55);
    Focus f(a.s, *LeggiDatiFocus(*a.s.lavoro));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const Letto calcio = Premi(f, "Calcio");
    QVERIFY(calcio.notaVisibile);
    QVERIFY(calcio.nota.startsWith("* Nelle donne in età post-menopausale"));
    // From the keyboard: iron has no footnote for her, the calcium one is gone.
    const Letto ferro = Premi(f, "Ferro", true);
    QCOMPARE(ferro.titolo, QString("FERRO"));
    QCOMPARE(ferro.riferimento, QString("L.A.R.N. : 10 mg"));
    QVERIFY(!ferro.notaVisibile);
    QVERIFY(ferro.nota.isEmpty());
}

void FocusTest::siApreModaleEChiudi()
{
    Ambiente a;
    a.Settimana("M", 45);
    QObject ambito;
    bool modale = false;
    QuandoAperta<Focus>(ambito, [&](Focus* f) {
        modale = f->isModal();
        QTest::mouseClick(f->findChild<QPushButton*>("Chiudi"), Qt::LeftButton);
    });
    QVERIFY(MostraFocus(a.s, nullptr));
    QVERIFY(modale);
    QVERIFY(!QApplication::activeModalWidget());
}

void FocusTest::senzaPianoNonSiApre()
{
    Ambiente a;
    QObject ambito;
    bool aperta = false;
    QuandoAperta<Focus>(ambito, [&](Focus* f) {
        aperta = true;
        f->reject();
    });
    QVERIFY(!MostraFocus(a.s, nullptr));
    QTest::qWait(20);
    QVERIFY(!aperta);
}

QTEST_MAIN(FocusTest)
#include "FocusTest.moc"
