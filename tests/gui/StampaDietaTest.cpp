// "Stampa Dieta": the print preview of a small elaborated diet, one page per
// day after the cover, saved as a PDF through its own button, with the
// quantities in the weight the diet asks for.
#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Sessione.h"
#include "core/output/MisureCasalinghe.h"
#include "core/ui/Avvisi.h"
#include "FilePdf.h"
#include "Fotografa.h"
#include "gui/output/StampaDieta.h"
#include "support/CartellaProva.h"

#include <SQLiteCpp/Statement.h>

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace alvora;
using namespace alvora::prova;

namespace {

// A session opened as at start-up, whose print table holds `giorni` days of
// one food with a household unit, two of its units a day.
struct Ambiente {
    // Picks the first food by code that has a household unit of at least 10 grams per unit, zero
    // GrammiXUm, and is not a composite food. grammi is twice the unit quantity cut to an integer,
    // so a 12.5 unit gives 25. The test stops at once if no such food exists.
    explicit Ambiente(int giorni, const char* visualWeight) : s(cartella.percorso(), avvisi)
    {
        SetDbDef(s);
        PreparaSessione(s);
        SQLite::Statement cibo(*s.riferimento,
                               "SELECT v.CodiceAlimento, CAST(2 * v.QtaUnitaria AS INTEGER) FROM VisualWeight v "
                               "JOIN Alimenti a USING (CodiceAlimento) WHERE v.QtaUnitaria >= 10 AND a.GrammiXUm = 0 "
                               "AND v.CodiceAlimento NOT IN (SELECT CodiceComposto FROM AlimentiComposti) "
                               "ORDER BY 1 LIMIT 1");
        if (!cibo.executeStep())
            qFatal("nessun alimento con misura casalinga");
        codice = cibo.getColumn(0).getString();
        grammi = cibo.getColumn(1).getInt();
        SQLite::Statement riga(*s.lavoro, "INSERT INTO dietastampa (Giorno, TipoPasto, CodiceAlimento, "
                                          "grammiassegnati, nomecognome, VisualWeight) VALUES (?, 1, ?, ?, ?, ?)");
        // Adds one row per day, all for meal type 1 with the same food and patient. reset() before
        // rebinding lets the one prepared insert run again.
        for (int d = 1; d <= giorni; ++d) {
            riga.reset();
            riga.bind(1, d);
            riga.bind(2, codice);
            riga.bind(3, grammi);
            riga.bind(4, "VERDI LUCIA");
            riga.bind(5, visualWeight);
            riga.exec();
        }
    }

    // The quantity as the viewer writes it, in grams or in household measures.
    QString Quantita(bool visual)
    {
        const auto m = LeggiMisureAlimento(*s.riferimento, codice);
        if (!m)
            qFatal("alimento %s sparito", codice.c_str());
        return QString::fromStdString(visual ? GetVisualWeight(*m, grammi) : GetNormalWeight(m->standard, grammi))
            .simplified();
    }

    CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione s;
    std::string codice;
    int grammi = 0;
};

} // namespace

class StampaDietaTest : public QObject {
    Q_OBJECT

private slots:
    void anteprimaESalvataggio_data();
    void anteprimaESalvataggio();
};

void StampaDietaTest::anteprimaESalvataggio_data()
{
    QTest::addColumn<int>("giorni");
    QTest::addColumn<QString>("visualWeight");
    // One day in grams ("N") and three days in household measures ("S").
    QTest::newRow("un giorno in grammi") << 1 << "N";
    QTest::newRow("tre giorni in misure casalinghe") << 3 << "S";
}

void StampaDietaTest::anteprimaESalvataggio()
{
    QFETCH(int, giorni);
    QFETCH(QString, visualWeight);
    Ambiente a(giorni, visualWeight.toUtf8().constData());
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath("dieta.pdf");

    // pagine stays -1 and titolo stays empty if no preview dialog is ever found, so the checks
    // after the print call fail.
    int pagine = -1;
    QString titolo;
    // The zero timer runs once the preview's modal loop is running inside StampaDieta. It waits
    // for pages to be laid out, saves the PDF through the dialog's own action, and then rejects
    // the dialog so the print call returns.
    QTimer::singleShot(0, [&] {
        auto* anteprima = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!anteprima)
            return;
        titolo = anteprima->windowTitle();
        auto* vista = anteprima->findChild<QPrintPreviewWidget*>();
        QTRY_VERIFY(vista && vista->pageCount() > 0);
        pagine = vista->pageCount();
        Fotografa(anteprima, "StampaDieta");
        if (auto* salva = anteprima->findChild<QAction*>("SalvaPdf")) {
            // The save answer is set before the trigger, so the save prompt gets the temporary
            // path.
            RispondiSalvataggio(pdf);
            salva->trigger();
        }
        anteprima->reject();
    });
    StampaDieta(a.s, nullptr);

    QVERIFY(titolo.startsWith("Stampa Dieta"));
    // One cover page plus one page per day, so 2 pages for one day and 4 for three.
    QCOMPARE(pagine, 1 + giorni);
    QVERIFY(a.avvisi.messaggi.empty());
    const QString testo = TestoPdf(pdf);
    QVERIFY2(testo.contains("VERDI LUCIA"), qPrintable(testo.left(200)));
    // Both %1 take the same count, giving "Pagina 4 di 4" for three days.
    QVERIFY(testo.contains(QString("Pagina %1 di %1").arg(1 + giorni)));
    const bool visual = visualWeight == "S";
    QVERIFY2(testo.contains(a.Quantita(visual)), qPrintable(a.Quantita(visual)));
    // The other form of the quantity must be absent, which shows the VisualWeight flag chose the
    // unit.
    QVERIFY(!testo.contains(a.Quantita(!visual)));
}

QTEST_MAIN(StampaDietaTest)
#include "StampaDietaTest.moc"
