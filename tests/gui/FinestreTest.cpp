// The small windows of the shell: help viewer, about box, preliminary
// information; and the Italian of the standard dialogs.
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/app/AvvioApplicazione.h"
#include "gui/app/Avviso.h"
#include "gui/app/FinestraAiuto.h"
#include "gui/app/InformazioniSu.h"
#include "support/CartellaProva.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

using namespace alvora;

namespace {

// The help pages are read from the help folder under ALVORA_SOURCE_DIR.
QString CartellaGuida()
{
    return QString(ALVORA_SOURCE_DIR) + "/help";
}

// Gives an empty string when the file cannot be opened, so the charset check that follows fails
// and names the page.
QString Leggi(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class FinestreTest : public QObject {
    Q_OBJECT

private slots:
    void ogniContestoHaLaSuaPagina();
    void ogniCollegamentoPortaAUnaPagina();
    void guidaNavigaAvantiEIndietro();
    void guidaConContestoIgnoto();
    void informazioniSuMostraIlProgramma();
    void informazioniSistema_data();
    void informazioniSistema();
    void avvisoMostraImmagineEOk();
    void avvisoSiChiude_data();
    void avvisoSiChiude();
    void dialoghiInItaliano();
};

void FinestreTest::ogniContestoHaLaSuaPagina()
{
    // Maps each context to its page file; the table must include the summary context and have at
    // least 7 entries.
    const auto contesti = LeggiContesti(CartellaGuida() + "/contesti.txt");
    QVERIFY(contesti.count(FinestraAiuto::ContestoSommario));
    QVERIFY(contesti.size() >= 7);
    AvvisiRegistrati avvisi;
    FinestraAiuto aiuto(CartellaGuida().toStdString(), avvisi);
    // Each context must open, land on its own page, give more than 300 characters of plain text
    // and have a document title.
    for (const auto& [contesto, pagina] : contesti) {
        QVERIFY2(aiuto.ApriContesto(contesto), qPrintable(pagina));
        QCOMPARE(aiuto.pagina()->source().fileName(), pagina);
        QVERIFY2(aiuto.pagina()->toPlainText().size() > 300, qPrintable(pagina));
        QVERIFY2(!aiuto.pagina()->documentTitle().isEmpty(), qPrintable(pagina));
    }
    // A run with no problems raises no message.
    QVERIFY(avvisi.messaggi.empty());
}

void FinestreTest::ogniCollegamentoPortaAUnaPagina()
{
    const QDir cartella(CartellaGuida());
    // Captures only href values with no quote, '#' or ':', which skips in-page anchors and any
    // value holding a colon, such as one with a scheme; for example href="genio.html" is captured.
    const QRegularExpression collegamento(R"re(href="([^"#:]+)")re");
    int visti = 0;
    for (const QString& pagina : cartella.entryList({"*.html"})) {
        const QString testo = Leggi(cartella.filePath(pagina));
        QVERIFY2(testo.contains("<meta charset=\"utf-8\">"), qPrintable(pagina));
        // visti goes up in the loop's step, once for each link found.
        for (auto it = collegamento.globalMatch(testo); it.hasNext(); ++visti) {
            const QString destinazione = it.next().captured(1);
            QVERIFY2(cartella.exists(destinazione), qPrintable(pagina + " -> " + destinazione));
        }
    }
    // Needing more than 10 links in total makes the test fail if the pattern stops matching
    // anything.
    QVERIFY(visti > 10);
}

void FinestreTest::guidaNavigaAvantiEIndietro()
{
    AvvisiRegistrati avvisi;
    FinestraAiuto aiuto(CartellaGuida().toStdString(), avvisi);
    QVERIFY(aiuto.ApriContesto(FinestraAiuto::ContestoSommario));
    auto* indietro = aiuto.findChild<QAction*>("Indietro");
    auto* avanti = aiuto.findChild<QAction*>("Avanti");
    auto* sommario = aiuto.findChild<QAction*>("Sommario");
    QVERIFY(indietro && avanti && sommario);
    // A fresh viewer has no history, so Back starts off.
    QVERIFY(!indietro->isEnabled());

    aiuto.pagina()->setSource(QUrl("genio.html"));
    QCOMPARE(aiuto.pagina()->source().fileName(), QString("genio.html"));
    QVERIFY(indietro->isEnabled());
    indietro->trigger();
    QCOMPARE(aiuto.pagina()->source().fileName(), QString("sommario.html"));
    QVERIFY(avanti->isEnabled());
    avanti->trigger();
    QCOMPARE(aiuto.pagina()->source().fileName(), QString("genio.html"));
    sommario->trigger();
    QCOMPARE(aiuto.pagina()->source().fileName(), QString("sommario.html"));
}

void FinestreTest::guidaConContestoIgnoto()
{
    AvvisiRegistrati avvisi;
    FinestraAiuto aiuto(CartellaGuida().toStdString(), avvisi);
    QVERIFY(aiuto.ApriContesto(FinestraAiuto::ContestoSommario));
    // An unknown context returns false and raises one message with its number, while the page on
    // show stays as it was.
    QVERIFY(!aiuto.ApriContesto(9999));
    QCOMPARE(avvisi.messaggi.size(), size_t(1));
    QVERIFY(QString::fromStdString(avvisi.messaggi.front().testo).contains("9999"));
    // The page shown stays as it was.
    QCOMPARE(aiuto.pagina()->source().fileName(), QString("sommario.html"));
}

void FinestreTest::informazioniSuMostraIlProgramma()
{
    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione sessione(cartella.percorso(), avvisi);
    InformazioniSu finestra(sessione);
    // Built on a fresh session in an empty test folder.
    QCOMPARE(finestra.windowTitle(), QString("Informazioni su Alvora - Nuova"));
    const struct {
        const char* nome;
        const char* testo;
    } etichette[] = {
        {"Titolo", "Alvora"},
        {"Versione", "Versione 4.0"},
        {"Descrizione", "Software di Terapia alimentare per piattaforma Win32"},
    };
    for (const auto& e : etichette) {
        auto* etichetta = finestra.findChild<QLabel*>(e.nome);
        QVERIFY2(etichetta, e.nome);
        QCOMPARE(etichetta->text(), QString(e.testo));
    }
    // The composition tables' licences ask for their names.
    auto* fonti = finestra.findChild<QLabel*>("Fonti");
    // The null check comes first in the same condition; the next line relies on QVERIFY returning
    // early when fonti is missing.
    QVERIFY(fonti && fonti->text().contains("Anses. 2020. Ciqual French food composition table."));
    QVERIFY(fonti->text().contains("USDA National Nutrient Database for Standard Reference, Release 28"));
    auto* immagine = finestra.findChild<QLabel*>("Immagine");
    // The picture must load: a null pixmap means the image was not found.
    QVERIFY(immagine && !immagine->pixmap().isNull());
    auto* sistema = finestra.findChild<QPushButton*>("SystemInfo");
    QVERIFY(sistema);
    QCOMPARE(sistema->text(), QString("&System Info..."));

    finestra.show();
    QVERIFY(finestra.isVisible());
    QTest::mouseClick(finestra.findChild<QPushButton*>("OK"), Qt::LeftButton);
    QVERIFY(!finestra.isVisible());
    // OK hides the dialog and sets its result to Accepted.
    QCOMPARE(finestra.result(), int(QDialog::Accepted));
}

void FinestreTest::informazioniSistema_data()
{
    QTest::addColumn<QStringList>("programmi");
    QTest::addColumn<bool>("avviato");
    // The tool list is tried in order; an empty list or tools that are all missing give the single
    // message, and the test checks the outcome only through the messages.
    QTest::newRow("nessuno installato") << QStringList{"alvora-strumento-assente"} << false;
    QTest::newRow("elenco vuoto") << QStringList{} << false;
    // "true" stands for an installed tool: it starts and ends at once.
    QTest::newRow("il secondo e' installato") << QStringList{"alvora-strumento-assente", "true"} << true;
}

void FinestreTest::informazioniSistema()
{
    QFETCH(QStringList, programmi);
    QFETCH(bool, avviato);
    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione sessione(cartella.percorso(), avvisi);
    InformazioniSu finestra(sessione);
    std::vector<StrumentoSistema> strumenti;
    // Each program becomes a StrumentoSistema with an empty second member.
    for (const QString& p : programmi)
        strumenti.push_back({p, {}});
    finestra.ImpostaStrumenti(strumenti);

    QTest::mouseClick(finestra.findChild<QPushButton*>("SystemInfo"), Qt::LeftButton);

    if (avviato) {
        QVERIFY(avvisi.messaggi.empty());
    } else {
        QCOMPARE(avvisi.messaggi.size(), size_t(1));
        QCOMPARE(avvisi.messaggi.front().testo,
                 std::string("Le informazioni sul sistema non sono attualmente disponibili."));
    }
}

void FinestreTest::avvisoMostraImmagineEOk()
{
    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione sessione(cartella.percorso(), avvisi);
    Avviso avviso(sessione);
    QCOMPARE(avviso.windowTitle(), QString("Informazioni preliminari - Nuova"));
    QVERIFY(!(avviso.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(avviso.windowFlags() & Qt::WindowMaximizeButtonHint));

    auto* immagine = avviso.findChild<QLabel*>("Immagine");
    auto* ok = avviso.findChild<QPushButton*>("OK");
    QVERIFY(immagine && ok);
    QVERIFY(!immagine->pixmap().isNull());
    // A fixed size, so the centring is measured in a window larger than the picture.
    avviso.resize(1200, 900);
    avviso.show();
    QVERIFY(QTest::qWaitForWindowExposed(&avviso));
    // The picture in the middle, the button centred under it at the fixed distance.
    const QRect foto = immagine->geometry();
    const QRect tasto = ok->geometry();
    // One pixel of slack allows for odd widths when halving.
    QVERIFY(qAbs(foto.center().x() - avviso.width() / 2) <= 1);
    QVERIFY(qAbs(tasto.center().x() - foto.center().x()) <= 1);
    // QRect::bottom() is top plus height minus 1, so the minus 1 turns it into the real gap, which
    // must equal DistanzaPulsante.
    QCOMPARE(tasto.top() - foto.bottom() - 1, Avviso::DistanzaPulsante);
    // The margin above the picture must match the margin below the button within 2 pixels.
    QVERIFY(qAbs((foto.top()) - (avviso.height() - tasto.bottom() - 1)) <= 2);
    avviso.close();
}

void FinestreTest::avvisoSiChiude_data()
{
    QTest::addColumn<bool>("conOk");
    QTest::newRow("OK") << true;
    // Closing the window must hide it just as OK does.
    QTest::newRow("chiusura della finestra") << false;
}

void FinestreTest::avvisoSiChiude()
{
    QFETCH(bool, conOk);
    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione sessione(cartella.percorso(), avvisi);
    Avviso avviso(sessione);
    avviso.show();
    QVERIFY(avviso.isVisible());
    if (conOk)
        QTest::mouseClick(avviso.findChild<QPushButton*>("OK"), Qt::LeftButton);
    else
        avviso.close();
    QVERIFY(!avviso.isVisible());
}

void FinestreTest::dialoghiInItaliano()
{
    // Installs the Italian translation and locale; the translator it returns must have loaded
    // something.
    const auto traduzione = ImpostaItaliano(*qApp);
    QVERIFY(!traduzione->isEmpty());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annulla"));
    QCOMPARE(QLocale().language(), QLocale::Italian);
    // Italian formatting: a dot groups thousands and a comma marks decimals.
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), QString("1.234,5"));
    // Removes the translator and goes back to the C locale, so the application is not left in
    // Italian.
    QCoreApplication::removeTranslator(traduzione.get());
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(FinestreTest)
#include "FinestreTest.moc"
