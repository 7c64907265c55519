// FOCUS over an elaborated week: the buttons, the result window they open,
// the summary of every nutrient with its PDF, and no window at all without a plan.
#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "FilePdf.h"
#include "Fotografa.h"
#include "gui/output/Focus.h"
#include "gui/output/FocusRiepilogo.h"
#include "gui/output/RisFocus.h"
#include "support/CartellaProva.h"
#include "support/RigaStampa.h"

#include <SQLiteCpp/Statement.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

    using Giornata = std::vector<std::pair<const char*, double>>;

    // A week of the same day's foods for a patient.
    void Settimana(const char* sesso, int eta, const Giornata& giornata = {{"ZZ01", 500}})
    {
        for (int giorno = 1; giorno <= 7; ++giorno)
            for (const auto& [codice, grammi] : giornata)
                InserisciRigaStampa(*s.lavoro, {.giorno = giorno, .codice = codice, .grammi = grammi, .sesso = sesso,
                                                .eta = eta});
    }

    // A day as the planner made it (real foods: a few of them lack some
    // figures, one is a composite dish).
    static Giornata GiornataVera()
    {
        return {{"LT01", 200}, {"PN04", 40}, {"SP18", 25},  {"CE06", 85},  {"CN16", 150},
                {"FF02", 250}, {"PN14", 30}, {"SF03", 200}, {"DO06", 30},  {"CF40", 90},
                {"CF75", 80},  {"CN65", 150}, {"FF07", 250}, {"OL01", 35}};
    }

    // FOCUS over this week, shown.
    std::unique_ptr<Focus> ApriFocus()
    {
        auto f = std::make_unique<Focus>(s, *LeggiDatiFocus(*s.lavoro));
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get()))
            qFatal("FOCUS non si mostra");
        return f;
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

// One row of the summary table as the window shows it.
struct RigaRiepilogo {
    QString nome, didascalia, unita, media, larn, rda, percentuale, esito, senzaDato;
    QColor sfondo;
};

struct Riepilogo {
    QString caption, intestazione;
    QList<RigaRiepilogo> righe;
    QMap<QString, QColor> legenda; // swatch colour by class name
    bool modale = false;
};

// Clicks "Riepilogo" in FOCUS, reads the summary window, runs `poi` on it and
// closes it with "Chiudi".
Riepilogo ApriRiepilogo(Focus& f, const std::function<void(FocusRiepilogo*)>& poi = {})
{
    Riepilogo letto;
    QObject ambito;
    QuandoAperta<FocusRiepilogo>(ambito, [&](FocusRiepilogo* w) {
        letto.modale = w->isModal();
        letto.caption = w->windowTitle();
        letto.intestazione = Etichetta(w, "Intestazione")->text();
        auto* t = w->findChild<QTableWidget*>("Tabella");
        auto testo = [t](int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString("?"); };
        for (int r = 0; t && r < t->rowCount(); ++r)
            letto.righe.push_back({t->item(r, 0)->data(Qt::UserRole).toString(), testo(r, 0), testo(r, 1),
                                   testo(r, 2), testo(r, 3), testo(r, 4), testo(r, 5), testo(r, 6), testo(r, 7),
                                   t->item(r, 5)->background().style() == Qt::NoBrush
                                       ? QColor()
                                       : t->item(r, 5)->background().color()});
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->objectName().startsWith("Legenda_"))
                letto.legenda[l->objectName().mid(8)] = l->grab().toImage().pixelColor(2, 2);
        if (poi)
            poi(w);
        QTest::mouseClick(w->findChild<QPushButton*>("Chiudi"), Qt::LeftButton);
    });
    QTest::mouseClick(f.findChild<QPushButton*>("Riepilogo"), Qt::LeftButton);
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
    void riepilogoComeIPulsanti();
    void riepilogoInPdf();
    void senzaPianoNonSiApre();
};

void FocusTest::pulsantiPerGruppo()
{
    Ambiente a;
    a.Settimana("F", 55);
    const auto focus = a.ApriFocus();
    Focus& f = *focus;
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
    // The food has no vitamin C or lysine figure: no average, not 0.
    QTest::newRow("vitamina c") << "M" << 45 << "VitaminaC" << "VITAMINA C"
                                << "Valore Medio Giornaliero = dato non disponibile"
                                << "L.A.R.N. : 60 mg" << false << QColor(0, 64, 0);
    QTest::newRow("lisina") << "M" << 45 << "Lisina" << "LISINA" << "Valore Medio Giornaliero = dato non disponibile" << ""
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
    const auto focus = a.ApriFocus();
    Focus& f = *focus;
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
    const auto focus = a.ApriFocus();
    Focus& f = *focus;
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

void FocusTest::riepilogoComeIPulsanti()
{
    Ambiente a;
    a.Settimana("F", 55, Ambiente::GiornataVera());
    const auto focus = a.ApriFocus();
    Focus& f = *focus;
    const Riepilogo r = ApriRiepilogo(f, [](FocusRiepilogo* w) {
        // The picture at the size of a small screen.
        w->resize(1024, 576);
        QApplication::processEvents();
        Fotografa(w, "focus-riepilogo");
    });
    QVERIFY(r.modale);
    QCOMPARE(r.caption, QString("Riepilogo FOCUS - Nuova"));
    QVERIFY2(r.intestazione.contains("VERDI LUCIA") && r.intestazione.contains("55 anni, femmina") &&
                 r.intestazione.contains("7 giorni elaborati"),
             qPrintable(r.intestazione));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(r.righe.size(), 55);

    // Every row against what its own button shows, which the summary closed
    // left working.
    QSet<QString> esiti;
    for (const RigaRiepilogo& riga : r.righe) {
        const Letto p = Premi(f, qPrintable(riga.nome));
        QCOMPARE(p.titolo, riga.didascalia);
        const QString unita = riga.unita.isEmpty() ? QString() : " " + riga.unita;
        if (riga.media == "dato non disponibile") {
            // No food has the figure: the button says so too, no 0,00.
            QVERIFY2(p.valore.endsWith(" = dato non disponibile"), qPrintable(p.valore));
            const QStringList parti = riga.senzaDato.split(" su ");
            QVERIFY2(parti.size() == 2 && parti[0] == parti[1], qPrintable(riga.nome + ": " + riga.senzaDato));
            QVERIFY(riga.percentuale.isEmpty());
        } else {
            QString cifra = riga.media;
            const bool minimo = cifra.startsWith("≥ ") || cifra.startsWith("≈ ");
            cifra.remove(0, minimo ? 2 : 0);
            QVERIFY2(p.valore.endsWith(" = " + cifra + unita), qPrintable(p.valore + " / " + riga.media));
            // An average that leaves foods out says so.
            QCOMPARE(minimo, !riga.senzaDato.isEmpty());
        }
        const QString& cella = riga.larn.isEmpty() ? riga.rda : riga.larn;
        QVERIFY2(riga.larn.isEmpty() || riga.rda.isEmpty(), qPrintable(riga.nome));
        if (cella.isEmpty())
            QCOMPARE(p.riferimento, QString());
        else
            QVERIFY2(p.riferimento.startsWith(riga.larn.isEmpty() ? "RDA-USA" : "L.A.R.N.") &&
                         p.riferimento.endsWith(cella),
                     qPrintable(p.riferimento + " / " + cella));
        // No reference, no percentage and no class; a class has its legend's colour.
        QCOMPARE(riga.esito.isEmpty(), cella.isEmpty());
        if (!riga.esito.isEmpty()) {
            QVERIFY2(r.legenda.contains(riga.esito), qPrintable(riga.esito));
            QCOMPARE(riga.sfondo, r.legenda.value(riga.esito));
            esiti.insert(riga.esito);
        } else {
            QVERIFY(!riga.sfondo.isValid());
        }
    }
    // For her this week is short of calcium and long on vitamin C, and nobody
    // measured chromium: every class shows.
    QVERIFY2(esiti.size() == 4, qPrintable(QStringList(esiti.values()).join(",")));
    QCOMPARE(r.legenda.size(), 4);
    QSet<QRgb> colori;
    for (const QColor& c : r.legenda)
        colori.insert(c.rgb());
    QCOMPARE(colori.size(), 4);
    QVERIFY(f.isVisible());
}

void FocusTest::riepilogoInPdf()
{
    Ambiente a;
    a.Settimana("F", 55, Ambiente::GiornataVera());
    const auto focus = a.ApriFocus();
    Focus& f = *focus;
    QTemporaryDir cartella;
    cartella.setAutoRemove(qEnvironmentVariableIsEmpty("ALVORA_TIENI_PDF"));
    const QString pdf = cartella.filePath("riepilogo.pdf");
    const Riepilogo r = ApriRiepilogo(f, [&](FocusRiepilogo* w) {
        auto* salva = w->findChild<QPushButton*>("SalvaPdf");
        RispondiSalvataggio(pdf);
        QTest::mouseClick(salva, Qt::LeftButton);
        // A folder that is not there: said, and nothing written.
        RispondiSalvataggio(cartella.filePath("manca/riepilogo.pdf"));
        QTest::mouseClick(salva, Qt::LeftButton);
    });
    QCOMPARE(a.avvisi.messaggi.size(), size_t(1));
    QVERIFY(a.avvisi.messaggi[0].testo.starts_with("Impossibile salvare il file PDF:"));
    QCOMPARE(a.avvisi.messaggi[0].titolo, std::string("Riepilogo FOCUS"));
    QVERIFY(!QFile::exists(cartella.filePath("manca/riepilogo.pdf")));

    QVERIFY(Poppler("pdfinfo", {pdf}).contains("595 x 842 pts (A4)"));
    const QString testo = TestoPdf(pdf);
    for (const QString& atteso : {QString("Riepilogo FOCUS"), QString("VERDI LUCIA"), QString("55 anni, femmina"),
                                  QString("media giornaliera su 7 giorni elaborati"), QString("Sali minerali"),
                                  QString("Aminoacidi"), QString("Legenda"), QString("Pagina 1 di"),
                                  QString("* Nelle donne in età post-menopausale si consiglia un apporto di calcio "
                                          "da 1200 a 1500 mg")})
        QVERIFY2(testo.contains(atteso), qPrintable(atteso));
    // Every row of the window, in the same words, read line by line.
    const QString righe = Poppler("pdftotext", {"-layout", pdf, "-"});
    for (const RigaRiepilogo& riga : r.righe) {
        QString attesa = riga.didascalia + " " + riga.unita + " " + riga.media;
        for (const QString& c : {riga.larn, riga.rda, riga.percentuale, riga.esito, riga.senzaDato})
            if (!c.isEmpty())
                attesa += " " + c;
        QVERIFY2(righe.contains(attesa.simplified()), qPrintable(attesa));
    }
}

QTEST_MAIN(FocusTest)
#include "FocusTest.moc"
