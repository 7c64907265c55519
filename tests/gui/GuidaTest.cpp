// The help against the program: every link and anchor leads somewhere and
// every page can be reached from the contents; the page a window's help
// command opens is about that window; what the help calls not yet available
// the windows do not offer, and what the windows call not yet available the
// help says.
#include "AmbienteElaborazione.h"
#include "Fotografa.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/app/FinestraAiuto.h"
#include "gui/app/WinAlvora.h"
#include "gui/mealplan/AltriPastiEditor.h"
#include "gui/mealplan/PianoAlimentare.h"
#include "gui/output/GestioneDiete.h"
#include "gui/output/Visualizza.h"
#include "gui/ui/ProssimaVersione.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <vector>

using namespace alvora;
using namespace alvora::prova;

namespace {

QDir Cartella()
{
    return QDir(QString(ALVORA_SOURCE_DIR) + "/help");
}

QString Leggi(const QString& pagina)
{
    QFile f(Cartella().filePath(pagina));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString Testo(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// A note that names what this version does not have yet; only there may a
// page speak of later versions.
const QRegularExpression kNotaProssima(R"re(<p class="prossima">(.*?)</p>)re",
                                       QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kPromessa("prossim[ae] version|arriver|ancora disponibil",
                                   QRegularExpression::CaseInsensitiveOption);

// The captions in bold of the notes of every page.
QSet<QString> NominatiComeProssimi()
{
    static const QRegularExpression grassetto("<b>(.*?)</b>", QRegularExpression::DotMatchesEverythingOption);
    QSet<QString> nomi;
    for (const QString& pagina : Cartella().entryList({"*.html"}))
        for (auto nota = kNotaProssima.globalMatch(Leggi(pagina)); nota.hasNext();)
            for (auto b = grassetto.globalMatch(nota.next().captured(1)); b.hasNext();)
                nomi.insert(Testo(b.next().captured(1)));
    return nomi;
}

// A command as the user sees it: a button or an action of a menu or toolbar.
struct Controllo {
    QObject* oggetto;
    QString testo;
    bool attivo;
    bool diceProssima; // its tooltip or status hint says a later version brings it
};

std::vector<Controllo> Controlli(const QList<QWidget*>& finestre)
{
    const auto didascalia = [](QString t) { return t.remove('&').simplified(); };
    const QString prossima = kProssimaVersione;
    std::vector<Controllo> controlli;
    for (QWidget* finestra : finestre) {
        for (QAction* a : finestra->findChildren<QAction*>())
            if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty())
                controlli.push_back({a, didascalia(a->text()), a->isEnabled(),
                                     a->toolTip() == prossima || a->statusTip() == prossima});
        for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
            // A toolbar button is its action, counted above.
            if (auto* t = qobject_cast<QToolButton*>(b); t && t->defaultAction())
                continue;
            if (!b->text().isEmpty())
                controlli.push_back({b, didascalia(b->text()), b->isEnabled(),
                                     b->toolTip() == prossima || b->statusTip() == prossima});
        }
    }
    return controlli;
}

// Whether using an enabled command only tells, in a status bar, that a later
// version brings it. A dialog it opens instead is closed and counts as no.
bool SoloAnnuncio(const Controllo& c, const QList<QWidget*>& finestre)
{
    QList<QStatusBar*> barre;
    for (QWidget* f : finestre)
        barre += f->findChildren<QStatusBar*>();
    for (QStatusBar* b : barre)
        b->clearMessage();
    bool dialogo = false;
    QTimer guardia;
    guardia.setInterval(10);
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        if (QWidget* finestra = QApplication::activeModalWidget()) {
            dialogo = true;
            finestra->close();
        }
    });
    guardia.start();
    if (auto* b = qobject_cast<QAbstractButton*>(c.oggetto)) {
        if (!b->isVisible())
            b->window()->show();
        QTest::mouseClick(b, Qt::LeftButton);
    } else {
        qobject_cast<QAction*>(c.oggetto)->trigger();
    }
    guardia.stop();
    // One opened over its window, not in a loop of its own.
    if (QWidget* finestra = QApplication::activeModalWidget()) {
        dialogo = true;
        finestra->close();
    }
    bool annuncio = false;
    for (QStatusBar* b : barre)
        annuncio = annuncio || b->currentMessage().contains("prossima versione");
    return annuncio && !dialogo;
}

} // namespace

class GuidaTest : public QObject {
    Q_OBJECT

private slots:
    void collegamentiEAncore();
    void ogniPaginaRaggiungibileDalSommario();
    void laFinestraApreLaSuaPagina();
    void prossimeVersioniSoloNelleNote();
    void prossimeVersioniComeNelleFinestre();
};

// Every link to a place of a page (page.html#place) finds that place there.
void GuidaTest::collegamentiEAncore()
{
    static const QRegularExpression collegamento(R"re(href="([^":]*)#([^"]+)")re");
    static const QRegularExpression ancora(R"re((?:name|id)="([^"]+)")re");
    int ancore = 0;
    for (const QString& pagina : Cartella().entryList({"*.html"}))
        for (auto it = collegamento.globalMatch(Leggi(pagina)); it.hasNext(); ++ancore) {
            const QRegularExpressionMatch m = it.next();
            const QString file = m.captured(1).isEmpty() ? pagina : m.captured(1);
            QSet<QString> luoghi;
            for (auto a = ancora.globalMatch(Leggi(file)); a.hasNext();)
                luoghi.insert(a.next().captured(1));
            QVERIFY2(luoghi.contains(m.captured(2)), qPrintable(pagina + " -> " + m.captured(0)));
        }
    QVERIFY(ancore > 10);
}

// No page is an island: following links from the contents reaches them all,
// the map of contexts names every page, and each one loads in the viewer with
// its title.
void GuidaTest::ogniPaginaRaggiungibileDalSommario()
{
    static const QRegularExpression collegamento(R"re(href="([^"#:]+)(?:#[^"]*)?")re");
    QSet<QString> viste{"sommario.html"};
    QStringList daVedere{"sommario.html"};
    while (!daVedere.isEmpty())
        for (auto it = collegamento.globalMatch(Leggi(daVedere.takeFirst())); it.hasNext();) {
            const QString pagina = it.next().captured(1);
            if (!viste.contains(pagina)) {
                viste.insert(pagina);
                daVedere << pagina;
            }
        }
    QSet<QString> mappate;
    for (const auto& [contesto, pagina] : LeggiContesti(Cartella().filePath("contesti.txt")))
        mappate.insert(pagina);

    AvvisiRegistrati avvisi;
    FinestraAiuto aiuto(Cartella().absolutePath().toStdString(), avvisi);
    aiuto.resize(900, 680);
    aiuto.show();
    for (const QString& pagina : Cartella().entryList({"*.html"})) {
        QVERIFY2(viste.contains(pagina), qPrintable(pagina + " non raggiungibile dal sommario"));
        QVERIFY2(mappate.contains(pagina), qPrintable(pagina + " senza numero in contesti.txt"));
        aiuto.pagina()->setSource(QUrl::fromLocalFile(Cartella().filePath(pagina)));
        QVERIFY2(!aiuto.pagina()->documentTitle().isEmpty(), qPrintable(pagina));
        Fotografa(&aiuto, qPrintable("guida-" + QFileInfo(pagina).baseName()));
    }
    QVERIFY(avvisi.messaggi.empty());
}

// The help command of the breakfast editor and of the weekly plan opens a
// page about that window.
void GuidaTest::laFinestraApreLaSuaPagina()
{
    AmbienteElaborazione a;
    const auto pagina = [&a] {
        FinestraAiuto* aiuto = a.finestra.finestraAiuto();
        return aiuto && aiuto->isVisible() ? aiuto->pagina()->toPlainText() : QString();
    };

    auto* editor = a.finestra.findChild<AltriPastiEditor*>();
    QVERIFY(editor);
    QTest::mouseClick(editor->findChild<QToolButton*>("Aiuto"), Qt::LeftButton);
    QVERIFY2(pagina().contains("ALTRI PASTI"), qPrintable(pagina().left(200)));
    // The help answers the keys although the modal ALTRI PASTI is up: the
    // keys go through the window system, which drops them for a blocked window.
    FinestraAiuto* guida = a.finestra.finestraAiuto();
    guida->pagina()->setFocus();
    QTest::keyClick(guida->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(guida->pagina()->textCursor().hasSelection(), "la guida non risponde ai tasti");
    guida->close();

    a.Colazione();
    auto* barra = a.alimentare->findChild<QToolBar*>("BarraPianoAlimentare");
    QWidget* aiuto = barra->widgetForAction(a.alimentare->findChild<QAction*>("Aiuto"));
    QVERIFY(aiuto);
    QTest::mouseClick(aiuto, Qt::LeftButton);
    QVERIFY2(pagina().contains("Piano alimentare") && pagina().contains("ELABORA"), qPrintable(pagina().left(200)));
}

// Later versions are spoken of only in the notes made for that, so that the
// next check sees every such claim.
void GuidaTest::prossimeVersioniSoloNelleNote()
{
    int note = 0;
    for (const QString& pagina : Cartella().entryList({"*.html"})) {
        QString html = Leggi(pagina);
        for (auto nota = kNotaProssima.globalMatch(html); nota.hasNext(); nota.next())
            ++note;
        html.remove(kNotaProssima);
        const QRegularExpressionMatch fuori = kPromessa.match(Testo(html));
        QVERIFY2(!fuori.hasMatch(), qPrintable(pagina + ": «" + fuori.captured(0) + "» fuori da una nota"));
    }
    QVERIFY(note > 0);
}

// Each command a note names is there and not available: disabled with the
// "later version" hint, or, used, it only says so in the status bar. Each
// command the windows mark with that hint is named in a note.
void GuidaTest::prossimeVersioniComeNelleFinestre()
{
    AmbientePianoDie a;
    a.Paziente("F", "35", "165", "60", "MANTENIMENTO SENZA DIMAGRANTE");
    a.Clicca("Bilanciamento");
    QVERIFY(a.sessione.modulo.posso);
    // The windows of the plan and of the elaborated diet, over a one-line diet.
    a.sessione.lavoro->exec("INSERT INTO dietastampa (Giorno, TipoPasto, CodiceAlimento, grammiassegnati, nomecognome) "
                            "VALUES (1, 3, 'PA01', 80, 'ROSSI ANNA')");
    PianoAlimentare alimentare(a.finestra);
    new GestioneDiete(a.finestra);
    new Visualizza(a.sessione, &a.finestra);
    const QList<QWidget*> finestre{&a.finestra, &alimentare};
    const std::vector<Controllo> controlli = Controlli(finestre);

    const QSet<QString> nominati = NominatiComeProssimi();
    QVERIFY(!nominati.isEmpty());
    for (const QString& nome : nominati) {
        int trovati = 0;
        for (const Controllo& c : controlli) {
            if (c.testo != nome)
                continue;
            ++trovati;
            if (c.attivo)
                QVERIFY2(SoloAnnuncio(c, finestre),
                         qPrintable(nome + ": la guida lo dice non disponibile, ma funziona"));
            else
                QVERIFY2(c.diceProssima, qPrintable(nome + ": disattivato, ma non per una prossima versione"));
        }
        QVERIFY2(trovati > 0, qPrintable(nome + ": nessun comando con questo nome"));
    }
    for (const Controllo& c : controlli)
        if (c.diceProssima)
            QVERIFY2(nominati.contains(c.testo), qPrintable(c.testo + ": non disponibile, ma la guida non lo dice"));
}

QTEST_MAIN(GuidaTest)
#include "GuidaTest.moc"
