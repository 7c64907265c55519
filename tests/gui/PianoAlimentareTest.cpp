// The weekly plan window: the cells and their validation, colours, the cell
// menu, the food settings, the food search, the keys, and the grid kept in
// the working store across openings.
#include "AlDialogo.h"
#include "gui/archive/Savepast.h"
#include "AmbienteWinAlvora.h"
#include "core/archive/ArchivioDiete.h"
#include "core/mealplan/Griglia.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/ui/Formati.h"
#include "gui/foodtools/Ricerca.h"
#include "gui/mealplan/GrigliaPiano.h"
#include "gui/mealplan/ImpostazioniAlimento.h"
#include "gui/mealplan/PianoAlimentare.h"
#include "gui/ui/AnimazioneTitolo.h"
#include "support/Interroga.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <functional>

using namespace alvora;
using namespace alvora::prova;

// Makes Risposta a registered meta-type, so values of it can travel inside a QVariant.
Q_DECLARE_METATYPE(alvora::Risposta)

namespace {

// The exact tooltip the disabled food-browser action must carry. It is compared character for
// character, so any change to the window's wording has to be copied here.
const char* const kProssimaVersione = "Disponibile in una prossima versione";

// The main window on a temporary application folder with the plan window
// open on it; `prima` sets up the session before the window opens.
struct Piano {
    // The steps run in a fixed order. First the main window gets its size and becomes active. Then
    // `prima` edits the session. Only after that does the plan window open, so the window is built
    // from those edited settings. If the window does not open, qFatal ends the whole run, because
    // every test reaches into it.
    explicit Piano(const std::function<void(Sessione&)>& prima = {})
    {
        a.finestra.resize(1024, 768);
        // Qt gives keyboard focus only to widgets of the active window. Later setFocus calls and
        // key clicks depend on this step. A failure here only warns, so focus-based checks may
        // then fail further on.
        QApplication::setActiveWindow(&a.finestra);
        if (!QTest::qWaitForWindowActive(&a.finestra))
            qWarning("finestra principale non attiva");
        if (prima)
            prima(a.sessione);
        MostraPianoAlimentare(a.finestra);
        // Aperta returns the plan window open on the main window, or null when none is open.
        piano = PianoAlimentare::Aperta(a.finestra);
        if (!piano)
            qFatal("il piano alimentare non si è aperto");
    }

    // Finds a cell by its object name "Cibi_<i>". For an index with no cell, such as 56, it
    // returns null.
    QLineEdit* Cella(int i) const { return piano->findChild<QLineEdit*>(QString("Cibi_%1").arg(i)); }
    // Reads the session's grid model directly, without a bounds check, so `i` must be a real cell
    // index. It shows what the window has committed, which can differ from what the cell displays.
    const CellaPiano& Modello(int i) const { return a.sessione.griglia.celle[static_cast<size_t>(i)]; }

    // Types into a cell as the user does, from an empty cell, and confirms with Enter.
    void Scrivi(int i, const QString& testo)
    {
        // Select-all and Backspace empty the cell first, so the typed text replaces the old
        // content instead of being added to it. Return then runs the cell's validation, which is
        // what commits to the model.
        QLineEdit* cella = Cella(i);
        cella->setFocus(Qt::MouseFocusReason);
        cella->selectAll();
        QTest::keyClick(cella, Qt::Key_Backspace);
        QTest::keyClicks(cella, testo);
        QTest::keyClick(cella, Qt::Key_Return);
    }

    QMenu* MenuDi(int i) const
    {
        QLineEdit* cella = Cella(i);
        // Both the local and the global position come from the same point (5, 5) inside the cell,
        // so the menu opens where a right-click there would open it.
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), cella->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(cella, &evento);
        // The menu is a named child of the plan window and is shown without blocking. A missing or
        // hidden menu only warns, and callers then receive null or a hidden menu.
        auto* menu = piano->findChild<QMenu*>("MenuCella");
        if (!menu || !menu->isVisible())
            qWarning("il menu della cella non si è aperto");
        return menu;
    }

    // Looks actions up by object name, not by visible text: "IncollaRiga" is the action whose text
    // reads "Incolla Riga".
    QAction* Voce(QMenu* menu, const char* nome) const { return menu->findChild<QAction*>(nome); }

    // Runs the query on the reference database and returns the first value of its first row.
    std::string Primo(const std::string& sql) { return Colonna(*a.sessione.riferimento, sql).at(0); }

    Ambiente a;
    PianoAlimentare* piano = nullptr;
};

// The Base role is the line edit's background, and the window paints its colour marks through the
// palette. Tests compare the result with exact QColor values.
QColor Sfondo(const QLineEdit* c)
{
    return c->palette().color(QPalette::Base);
}

// The Text role gives the foreground colour that pairs with the background read by Sfondo.
QColor Testo(const QLineEdit* c)
{
    return c->palette().color(QPalette::Text);
}

// A lunch fruit the diabetes rules name (by its code or its category).
std::string FruttaDaDiabete(SQLite::Database& db)
{
    // The shipped diabetic rules exclude syrup fruit, which is no course: a fresh fruit is
    // excluded here as well, so that the fruit course has one to refuse.
    const std::string frutto = Colonna(db, "SELECT CodiceAlimento FROM alimenti WHERE posizioneuno = 7 "
                                           "AND substr(CodiceAlimento, 3) <> '00' ORDER BY 1 LIMIT 1")
                                   .at(0);
    // Adds an exclusion row of type 'E' for pathology 20 to the reference database. This is the
    // code the tests pair with "DIABETE MELLITO" in ListaPatologie. Each call inserts one more
    // row.
    SQLite::Statement q(db, "INSERT INTO alimentipatologia (codpatologia, CodiceAlimento, tipotrattamento) "
                            "VALUES (20, ?, 'E')");
    // SQLite's substr counts from 1, so the query above compares the code from its third character
    // on. Codes ending in "00" are the category entries listed in the search window, and leaving
    // them out picks a real food.
    q.bind(1, frutto);
    q.exec();
    return frutto;
}

} // namespace

// Each slot builds its own Piano, so every test starts with a fresh main window, session and plan
// window.
class PianoAlimentareTest : public QObject {
    Q_OBJECT

private slots:
    void finestraEComandi_data();
    void finestraEComandi();
    void codiceMinuscoloMaiuscoloEValidato();
    void ingressoRifiutatoRiportaIlPrecedente_data();
    void ingressoRifiutatoRiportaIlPrecedente();
    void alimentoSconsigliatoAccettatoEBlu();
    void invioRicontrollaLaCella_data();
    void invioRicontrollaLaCella();
    void suEGiuInOrdineDiIndice_data();
    void suEGiuInOrdineDiIndice();
    void menuDellaCella_data();
    void menuDellaCella();
    void incollaEInverti();
    void incollaInUnaCellaRossa();
    void trascinatoNellaCella();
    void impostazioniAlimento();
    void impostazioniDiUnCodiceSconosciuto();
    void grigliaMemorizzataAllUscitaERiaperta_data();
    void grigliaMemorizzataAllUscitaERiaperta();
    void invertitaMemorizzataSiRicaricaRossa();
    void ricercaDaDoppioClic();
    void ricercaConRispostaNo();
    void dietaFamiliare();
    void insiemiDelPianoAlimentare();
    void titoloAnimato();
};

void PianoAlimentareTest::finestraEComandi_data()
{
    // The two rows differ in both the family-diet flag and the number of days. The days field and
    // the family-diet menu item are therefore checked in both states.
    QTest::addColumn<int>("familiare");
    QTest::addColumn<int>("giorni");
    QTest::newRow("dieta normale") << 0 << 14;
    QTest::newRow("dieta familiare") << 1 << 40;
}

void PianoAlimentareTest::finestraEComandi()
{
    QFETCH(int, familiare);
    QFETCH(int, giorni);
    // The settings go into the session before the window opens, because the window reads them
    // while it is being built.
    Piano p([&](Sessione& s) {
        s.stato.DietaFamiliare = familiare;
        s.stato.GiorniPiano = giorni;
    });
    // A diet with no name yet gives the " - Nuova" suffix.
    QCOMPARE(p.piano->windowTitle(), QString("Piano Alimentare - Nuova"));
    auto* contenitore = qobject_cast<QMdiSubWindow*>(p.piano->parentWidget());
    QVERIFY(contenitore && contenitore->isVisible() && contenitore->isMaximized());
    for (int i = 0; i < kCelleGriglia; ++i)
        QVERIFY2(p.Cella(i) && p.Cella(i)->isVisible(), qPrintable(QString::number(i)));
    // No cell exists past the last index used by the grid.
    QVERIFY(!p.piano->findChild<QLineEdit*>("Cibi_56"));
    // Cell 27 must lie under the lunch group and cell 28 under the dinner group. This pins the
    // boundary between the two halves of the grid.
    QVERIFY(p.piano->findChild<QWidget*>("Pranzo")->isAncestorOf(p.Cella(27)));
    QVERIFY(p.piano->findChild<QWidget*>("Cena")->isAncestorOf(p.Cella(28)));
    QCOMPARE(p.piano->findChild<QLineEdit*>("GiorniElaborazione")->text(), QString::number(giorni));

    // The food browser comes later: there, disabled, and it says why.
    auto* broma = p.piano->findChild<QAction*>("Broma");
    QVERIFY(broma && !broma->isEnabled() && broma->toolTip() == kProssimaVersione);
    QVERIFY(p.piano->findChild<QAction*>("Genio")->isEnabled());
    // These names are looked up as widgets: the button, the days field and the two command
    // controls. The Menu* names checked further down are actions.
    for (const char* nome : {"Elabora", "GiorniElaborazione", "PastoLibero", "CorrelazioneAlimenti"}) {
        auto* w = p.piano->findChild<QWidget*>(nome);
        QVERIFY2(w && w->isVisible() && w->isEnabled(), nome);
    }
    // The reminder line and the running panel wait for their moment.
    QVERIFY(!p.piano->findChild<QWidget*>("AvvertimentoGenio")->isVisible());
    QVERIFY(!p.piano->findChild<QWidget*>("InCorso")->isVisible());
    QCOMPARE(p.piano->findChild<QPushButton*>("Elabora")->text(), QString("&ELABORA"));

    // The window's menus stand in for the main window's while it is up.
    QStringList visibili;
    // Only visible menu-bar entries are collected, in their order. The main window's own menus are
    // hidden while the plan is up.
    for (QAction* m : p.a.finestra.menuBar()->actions())
        if (m->isVisible())
            visibili << m->text();
    QCOMPARE(visibili, QStringList({"&Piano Alimentare", "&Altri Pasti", "&Impostazioni"}));
    QStringList insiemi;
    for (QAction* v : p.piano->findChild<QMenu*>("MenuPianoAlimentare")->actions())
        insiemi << v->text();
    QCOMPARE(insiemi, QStringList({"&Apri", "&Salva", "Sal&va con Nome", "&Elimina"}));
    QStringList altri;
    for (QAction* v : p.piano->findChild<QMenu*>("MenuAltriPasti")->actions())
        altri << v->text();
    QCOMPARE(altri, QStringList({"&Prima Colazione", "Se&conda Colazione", "&Merenda", "&Bevande ed altri alimenti"}));
    auto* familiareVoce = p.piano->findChild<QAction*>("MenuDietaFamiliare");
    QCOMPARE(familiareVoce->text(), QString("&Dieta Familiare"));
    // The family-diet item is shown only when DietaFamiliare is non-zero.
    QCOMPARE(familiareVoce->isVisible(), familiare != 0);
    for (const char* nome : {"MenuPastoLibero", "MenuCorrelazioneAlimenti"})
        QVERIFY2(p.piano->findChild<QAction*>(nome)->isEnabled(), nome);
}

void PianoAlimentareTest::codiceMinuscoloMaiuscoloEValidato()
{
    Piano p;
    // Takes the lowest food code with posizioneuno = 1, leaving out category codes ending in "00".
    const std::string primo = p.Primo("SELECT CodiceAlimento FROM alimenti WHERE posizioneuno = 1 "
                                      "AND substr(CodiceAlimento, 3) <> '00' ORDER BY 1 LIMIT 1");
    QLineEdit* cella = p.Cella(0);
    cella->setFocus();
    // The code is typed in lower case. The next check shows that the cell turns it to capitals as
    // each key arrives.
    QTest::keyClicks(cella, QString::fromStdString(primo).toLower());
    QCOMPARE(cella->text(), QString::fromStdString(primo));
    // Typing alone does not commit anything: the model changes only when Enter validates the
    // entry.
    QVERIFY2(p.Modello(0).testo.empty(), "not stored before it is validated");
    QTest::keyClick(cella, Qt::Key_Return);
    QCOMPARE(p.Modello(0).testo, primo);
    LimitiAlimento limiti;
    // LeggiLimiti gives the limits the window should have copied into the cell's model. The
    // positive maximum guards the comparison against two zeros matching by chance.
    QVERIFY(LeggiLimiti(p.a.sessione, primo, limiti));
    QVERIFY(limiti.massimo > 0);
    QCOMPARE(p.Modello(0).massimo, limiti.massimo);
    QCOMPARE(p.Modello(0).incremento, limiti.incremento);
    // An accepted food with no warning keeps the plain white background and black text.
    QCOMPARE(Sfondo(cella), QColor(Qt::white));
    QCOMPARE(Testo(cella), QColor(Qt::black));
    QVERIFY(p.a.avvisi.messaggi.empty());
    // The label shows the description, two spaces, and then the code.
    const std::string descrizione = p.Primo("SELECT DescrAlimento FROM alimenti WHERE CodiceAlimento = '" + primo + "'");
    QCOMPARE(p.piano->findChild<QLabel*>("AlimentoSelezionato")->text(),
             QString::fromStdString(descrizione + "  " + primo));
}

void PianoAlimentareTest::ingressoRifiutatoRiportaIlPrecedente_data()
{
    // Columns: the cell, what it held before, what is typed, and the expected message text and
    // title. The first row types a food outside the row where it belongs, and the second types a
    // code absent from the archive.
    QTest::addColumn<int>("cella");
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("scritto"); // "*" stands for the diabetic fruit
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("titolo");
    QTest::newRow("posizione errata") << 7 << "SI" << "pa01" << "Alimento in posizione errata" << "Inserimento errato";
    QTest::newRow("fuori archivio") << 0 << "NO" << "zz99" << "Alimento non presente nell'archivio"
                                    << "Inserimento errato";
    QTest::newRow("no al controllo, prima SI") << 3 << "SI" << "*"
                                               << "Alimento escluso da patologia. Inserire ugualmente?" << "Tavolario";
    QTest::newRow("no al controllo, prima NO") << 4 << "NO" << "*"
                                               << "Alimento escluso da patologia. Inserire ugualmente?" << "Tavolario";
}

void PianoAlimentareTest::ingressoRifiutatoRiportaIlPrecedente()
{
    QFETCH(int, cella);
    QFETCH(QString, prima);
    QFETCH(QString, scritto);
    QFETCH(QString, messaggio);
    QFETCH(QString, titolo);
    Piano p([](Sessione& s) { s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"}; });
    // For the fruit rows, an index below 7 is turned into a fruit-course cell through
    // IndiceCella(0, 3, cella). The other rows use the cell number as it stands. For example, row
    // "no al controllo, prima SI" writes to IndiceCella(0, 3, 3).
    const int i = cella < 7 && scritto == "*" ? IndiceCella(0, 3, cella) : cella;
    if (scritto == "*")
        scritto = QString::fromStdString(FruttaDaDiabete(*p.a.sessione.riferimento));
    // A prior entry is written and accepted first, so the refusal has something to bring back.
    p.Scrivi(i, prima);
    QCOMPARE(p.Modello(i).testo, prima.toStdString());
    // The messages from the prior entry are cleared, so the count below covers only the refusal.
    p.a.avvisi.messaggi.clear();

    // Typed, then left for the next cell: the refusal takes the focus back.
    p.a.avvisi.Rispondi(Risposta::No);
    QLineEdit* c = p.Cella(i);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, scritto);
    // Tab leaves the cell, and leaving runs validation. QTRY waits because the message may come
    // from the event loop.
    QTest::keyClick(c, Qt::Key_Tab);
    QTRY_COMPARE(p.a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(QString::fromStdString(p.a.avvisi.messaggi[0].testo), messaggio);
    QCOMPARE(QString::fromStdString(p.a.avvisi.messaggi[0].titolo), titolo);
    // After a refusal, both the cell and the model hold the prior entry again. The focus returns
    // to the cell and no colour mark is added.
    QCOMPARE(c->text(), prima);
    QCOMPARE(p.Modello(i).testo, prima.toStdString());
    QTRY_VERIFY(c->hasFocus());
    QCOMPARE(Sfondo(c), QColor(Qt::white));
}

void PianoAlimentareTest::alimentoSconsigliatoAccettatoEBlu()
{
    Piano p([](Sessione& s) { s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"}; });
    const QString frutta = QString::fromStdString(FruttaDaDiabete(*p.a.sessione.riferimento));
    const int i = IndiceCella(0, 3, 2);
    // Answering Yes accepts the excluded food. It then gets a dark blue background with white
    // text, which marks it as accepted against advice.
    p.a.avvisi.Rispondi(Risposta::Si);
    p.Scrivi(i, frutta);
    QCOMPARE(p.a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(p.Cella(i)->text(), frutta);
    QCOMPARE(Sfondo(p.Cella(i)), QColor(0, 0, 128));
    QCOMPARE(Testo(p.Cella(i)), QColor(Qt::white));
    // Enter with nothing new typed asks nothing and keeps the mark.
    QTest::keyClick(p.Cella(i), Qt::Key_Return);
    QCOMPARE(p.a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(Sfondo(p.Cella(i)), QColor(0, 0, 128));
}

void PianoAlimentareTest::invioRicontrollaLaCella_data()
{
    QTest::addColumn<bool>("inserire");
    QTest::newRow("inserire ugualmente") << true;
    QTest::newRow("non inserire") << false;
}

// A food accepted while the patient had no pathology, then Enter on the
// unchanged cell once diabetes is on the record: the check runs again.
void PianoAlimentareTest::invioRicontrollaLaCella()
{
    QFETCH(bool, inserire);
    Piano p;
    // The exclusion exists, but no pathology is on the record yet. The food is therefore accepted
    // silently and stays white.
    const QString frutta = QString::fromStdString(FruttaDaDiabete(*p.a.sessione.riferimento));
    const int i = IndiceCella(0, 3, 1);
    p.Scrivi(i, frutta);
    QVERIFY(p.a.avvisi.messaggi.empty());
    QCOMPARE(Sfondo(p.Cella(i)), QColor(Qt::white));

    // The pathology is set on the live session while the window stays open, with no reopening.
    p.a.sessione.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"};
    p.a.avvisi.Rispondi(inserire ? Risposta::Si : Risposta::No);
    // Enter on a cell whose text has not changed still runs the check again.
    QTest::keyClick(p.Cella(i), Qt::Key_Return);
    QCOMPARE(p.a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(p.a.avvisi.messaggi[0].testo, std::string("Alimento escluso da patologia. Inserire ugualmente?"));
    QCOMPARE(p.a.avvisi.messaggi[0].titolo, std::string("Tavolario"));
    QCOMPARE(p.Cella(i)->text(), frutta);
    // With Yes the cell turns dark blue. With No the text stays but the cell stays white,
    // unmarked.
    QCOMPARE(Sfondo(p.Cella(i)), inserire ? QColor(0, 0, 128) : QColor(Qt::white));
    QVERIFY(p.Cella(i)->hasFocus());
    // Marked dark blue, it is not asked about again.
    QTest::keyClick(p.Cella(i), Qt::Key_Return);
    // Only the marked cell is spared the question. After No, the next Enter asks again, so the
    // count becomes two.
    QCOMPARE(p.a.avvisi.messaggi.size(), size_t(inserire ? 1 : 2));
}

void PianoAlimentareTest::suEGiuInOrdineDiIndice_data()
{
    QTest::addColumn<int>("da");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("a");
    // Up and Down move by one index, not by screen position, and stop at both ends. For example,
    // Down from 6 goes to 7, and Up from 28 goes back to 27 across the lunch/dinner boundary. Up
    // from 0 and Down from 55 do not move.
    QTest::newRow("su dalla prima") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("giu dall'ultima") << 55 << int(Qt::Key_Down) << 55;
    QTest::newRow("giu a fine riga") << 6 << int(Qt::Key_Down) << 7;
    QTest::newRow("su dalla cena al pranzo") << 28 << int(Qt::Key_Up) << 27;
    QTest::newRow("giu nella riga") << 30 << int(Qt::Key_Down) << 31;
}

void PianoAlimentareTest::suEGiuInOrdineDiIndice()
{
    QFETCH(int, da);
    QFETCH(int, tasto);
    QFETCH(int, a);
    Piano p;
    p.Cella(da)->setFocus();
    QTRY_VERIFY(p.Cella(da)->hasFocus());
    QTest::keyClick(p.Cella(da), Qt::Key(tasto));
    QTRY_VERIFY(p.Cella(a)->hasFocus());
    // corrente() follows the cell that has the focus.
    QCOMPARE(p.piano->griglia()->corrente(), a);
}

void PianoAlimentareTest::menuDellaCella_data()
{
    QTest::addColumn<int>("sorgente");
    QTest::addColumn<QString>("contenuto");
    QTest::addColumn<int>("destinazione");
    QTest::addColumn<bool>("incolla");
    // Paste is enabled only where the copied food's position fits the target row, as the row names
    // tell: a Primo cell of lunch or dinner accepts PA01, a Secondo cell does not. SI and NO fit
    // anywhere. With nothing copied, both paste items are off.
    QTest::newRow("primo di pranzo nel primo di cena") << 0 << "PA01" << 28 << true;
    QTest::newRow("primo di pranzo nella stessa riga") << 0 << "PA01" << 6 << true;
    QTest::newRow("primo di cena nel primo di pranzo") << 29 << "PA01" << 2 << true;
    QTest::newRow("primo di pranzo nel secondo di pranzo") << 0 << "PA01" << 7 << false;
    QTest::newRow("primo di pranzo nel secondo di cena") << 0 << "PA01" << 35 << false;
    QTest::newRow("SI ovunque") << 8 << "SI" << 55 << true;
    QTest::newRow("NO ovunque") << 50 << "NO" << 0 << true;
    QTest::newRow("niente copiato") << -1 << "" << 0 << false;
}

void PianoAlimentareTest::menuDellaCella()
{
    QFETCH(int, sorgente);
    QFETCH(QString, contenuto);
    QFETCH(int, destinazione);
    QFETCH(bool, incolla);
    Piano p;
    // The copy step is skipped for the "niente copiato" row.
    if (sorgente >= 0) {
        p.Scrivi(sorgente, contenuto);
        QMenu* menu = p.MenuDi(sorgente);
        QStringList voci;
        for (QAction* v : menu->actions())
            if (!v->isSeparator())
                voci << v->text();
        // Separators are skipped, so only the item texts are compared, in order.
        QCOMPARE(voci, QStringList({"Copia", "Incolla", "Incolla Riga", "Inverti Selezione", "Impostazioni Alimento"}));
        // Food settings are enabled only for a food code, not for SI or NO.
        QCOMPARE(p.Voce(menu, "ImpostazioniAlimento")->isEnabled(), contenuto == "PA01");
        p.Voce(menu, "Copia")->trigger();
        // The menu opens without blocking, so it is hidden by hand before the next one opens.
        menu->hide();
    }
    QMenu* menu = p.MenuDi(destinazione);
    QCOMPARE(p.Voce(menu, "Incolla")->isEnabled(), incolla);
    QCOMPARE(p.Voce(menu, "IncollaRiga")->isEnabled(), incolla);
    // Copy stays enabled even on an empty cell.
    QVERIFY(p.Voce(menu, "Copia")->isEnabled());
    menu->hide();
}

void PianoAlimentareTest::incollaEInverti()
{
    Piano p;
    p.Scrivi(0, "PA01");
    p.Voce(p.MenuDi(0), "Copia")->trigger();
    // "Incolla Riga" into the dinner Primo: seven cells, silently checked.
    p.Voce(p.MenuDi(30), "IncollaRiga")->trigger();
    for (int i = 28; i < 35; ++i)
        QCOMPARE(p.Cella(i)->text(), QString("PA01"));
    QCOMPARE(p.Cella(35)->text(), QString());
    QVERIFY(p.a.avvisi.messaggi.empty());

    // Inverting a food paints it red and ticks the menu item; again undoes both.
    QMenu* menu = p.MenuDi(30);
    QVERIFY(!p.Voce(menu, "InvertiSelezione")->isChecked());
    p.Voce(menu, "InvertiSelezione")->trigger();
    QCOMPARE(Sfondo(p.Cella(30)), QColor(255, 0, 0));
    QCOMPARE(Testo(p.Cella(30)), QColor(Qt::white));
    // The menu is reopened because its check mark shows the cell's state at the moment the menu
    // opens.
    menu = p.MenuDi(30);
    QVERIFY(p.Voce(menu, "InvertiSelezione")->isChecked());
    p.Voce(menu, "InvertiSelezione")->trigger();
    QCOMPARE(Sfondo(p.Cella(30)), QColor(Qt::white));

    // Inverting "SI" gives "NO", unpainted.
    p.Scrivi(40, "SI");
    // Inverting SI turns the text into NO with no colour, unlike a food, which keeps its text and
    // turns red.
    p.Voce(p.MenuDi(40), "InvertiSelezione")->trigger();
    QCOMPARE(p.Cella(40)->text(), QString("NO"));
    QCOMPARE(Sfondo(p.Cella(40)), QColor(Qt::white));
}

// Pasted over a red cell, a food reads as itself, on the screen and in the store.
void PianoAlimentareTest::incollaInUnaCellaRossa()
{
    Piano p;
    p.Scrivi(0, "PA01");
    // The cell is inverted first, so the paste below lands on a red cell.
    p.Voce(p.MenuDi(0), "InvertiSelezione")->trigger();
    QCOMPARE(Sfondo(p.Cella(0)), QColor(255, 0, 0));
    p.Scrivi(1, "PA05");
    p.Voce(p.MenuDi(1), "Copia")->trigger();
    // The paste clears the inverted flag. The check mark and the colours go back to normal, not
    // just the text.
    p.Voce(p.MenuDi(0), "Incolla")->trigger();
    QCOMPARE(p.Cella(0)->text(), QString("PA05"));
    QCOMPARE(Sfondo(p.Cella(0)), QColor(Qt::white));
    QCOMPARE(Testo(p.Cella(0)), QColor(Qt::black));
    QVERIFY(!p.Voce(p.MenuDi(0), "InvertiSelezione")->isChecked());
    // The menu opened by the previous check is hidden before the toolbar click.
    p.piano->findChild<QMenu*>("MenuCella")->hide();
    auto* barra = p.piano->findChild<QToolBar*>("BarraPianoAlimentare");
    // Ritorna closes the plan window and writes the grid to the working store.
    QTest::mouseClick(barra->widgetForAction(p.piano->findChild<QAction*>("Ritorna")), Qt::LeftButton);
    QTRY_VERIFY(!PianoAlimentare::Aperta(p.a.finestra));
    // An inverted food is stored with an "X" after its code, as the exit test shows with "PA01X".
    // A bare "PA05" here means the flag went away.
    QCOMPARE(Colonna(*p.a.sessione.lavoro, "SELECT LunPraPrimo FROM pianoalimentare").at(0), std::string("PA05"));
}

// Text dropped on a cell is an entry like a typed one: capitals, four
// characters, validated before it counts.
void PianoAlimentareTest::trascinatoNellaCella()
{
    Piano p;
    QLineEdit* cella = p.Cella(0);
    QMimeData dati;
    dati.setText("pa05x");
    const QPoint punto = cella->rect().center();
    // The enter event is sent before the drop, in the order a real drag produces them.
    QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cella, &entra);
    QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cella, &lascia);
    // The dropped "pa05x" is shown as "PA05": turned to capitals and cut to four characters.
    QCOMPARE(cella->text(), QString("PA05"));
    QVERIFY2(p.Modello(0).testo.empty(), "not stored before it is validated");
    // ConfermaInSospeso validates the pending entry. Here it returns true and commits the code.
    QVERIFY(p.piano->griglia()->ConfermaInSospeso());
    QCOMPARE(p.Modello(0).testo, std::string("PA05"));
    // The cut-off fifth character is the "X" that marks inversion in the store, and it does not
    // set the flag.
    QVERIFY(!p.Modello(0).invertita);
}

void PianoAlimentareTest::impostazioniAlimento()
{
    Piano p;
    p.Scrivi(0, "PA01");
    // A copy of the cell's model before the dialog, used for the comparisons below.
    const CellaPiano prima = p.Modello(0);
    p.Voce(p.MenuDi(0), "ImpostazioniAlimento")->trigger();
    auto* finestra = p.piano->findChild<ImpostazioniAlimento*>();
    QVERIFY(finestra && finestra->isVisible());
    auto* minimo = finestra->findChild<QLineEdit*>("Minimo");
    auto* massimo = finestra->findChild<QLineEdit*>("Massimo");
    auto* incremento = finestra->findChild<QLineEdit*>("Incremento");
    // The fields are filled through TestoNumero, so the expected texts use the same formatting.
    QCOMPARE(minimo->text(), QString::fromStdString(TestoNumero(prima.minimo)));
    QCOMPARE(massimo->text(), QString::fromStdString(TestoNumero(prima.massimo)));
    QCOMPARE(incremento->text(), QString::fromStdString(TestoNumero(prima.incremento)));

    // Adding 12.5 to the maximum makes the new value certain to differ from the old one.
    const double nuovoMassimo = prima.massimo + 12.5;
    // "abc" is not an amount, so OK is expected to reject the whole form.
    minimo->setText("abc");
    massimo->setText(QString::fromStdString(TestoNumero(nuovoMassimo)));
    incremento->setText("7.5");
    QTest::mouseClick(finestra->findChild<QPushButton*>("OK"), Qt::LeftButton);
    QVERIFY2(finestra->isVisible(), "a field without an amount keeps the window");
    // The rejection counts exactly one signal, and the minimum in the model stays as it was.
    // Nothing from the form is applied.
    QCOMPARE(p.a.avvisi.segnali, 1);
    QCOMPARE(p.Modello(0).minimo, prima.minimo);
    // Zero is accepted as an amount.
    minimo->setText("0");
    QTest::mouseClick(finestra->findChild<QPushButton*>("OK"), Qt::LeftButton);
    // The dialog is destroyed, not only hidden, because findChild no longer finds it.
    QTRY_VERIFY(!p.piano->findChild<ImpostazioniAlimento*>());
    QCOMPARE(p.Modello(0).minimo, 0.0);
    QCOMPARE(p.Modello(0).massimo, nuovoMassimo);
    QCOMPARE(p.Modello(0).incremento, 7.5);
    QCOMPARE(p.Modello(0).testo, std::string("PA01"));
}

void PianoAlimentareTest::impostazioniDiUnCodiceSconosciuto()
{
    // A code the food table no longer knows, as a stored grid may bring it.
    Piano p([](Sessione& s) {
        // A row is put into the working store before the window opens, so the grid loads the code
        // ZZ98 from it.
        s.lavoro->exec("INSERT INTO pianoalimentare (LunPraPrimo) VALUES ('ZZ98')");
    });
    QCOMPARE(p.Cella(0)->text(), QString("ZZ98"));
    // The model's `precedente` is set by hand as the content the cell should fall back to.
    p.a.sessione.griglia.celle[0].precedente = "SI"; // what the cell held before
    p.Voce(p.MenuDi(0), "ImpostazioniAlimento")->trigger();
    // For a code missing from the archive, the settings item shows one warning, opens no dialog,
    // and puts the prior content back.
    QCOMPARE(p.a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(p.a.avvisi.messaggi[0].testo, std::string("Alimento non presente in archivio"));
    QCOMPARE(p.a.avvisi.messaggi[0].titolo, std::string("Attenzione"));
    QVERIFY(!p.piano->findChild<ImpostazioniAlimento*>());
    QCOMPARE(p.Cella(0)->text(), QString("SI"));
}

void PianoAlimentareTest::grigliaMemorizzataAllUscitaERiaperta_data()
{
    // Three ways out: the toolbar action, the window-menu action, and an empty entry that closes
    // the subwindow as its close box would.
    QTest::addColumn<QString>("uscita");
    QTest::newRow("pulsante di ritorno") << "Ritorna";
    QTest::newRow("menu della finestra") << "ChiudiFinestra";
    QTest::newRow("casella di chiusura") << "";
}

void PianoAlimentareTest::grigliaMemorizzataAllUscitaERiaperta()
{
    QFETCH(QString, uscita);
    Piano p;
    // The diet-plan window, hidden while the plan is up, as it leaves itself.
    auto* sostituto = new QWidget;
    sostituto->setObjectName("PianoDie");
    QMdiSubWindow* pianoDie = p.a.finestra.areaMdi()->addSubWindow(sostituto);
    pianoDie->hide();
    // Takes the highest code with posizionedue = 8, leaving out category codes ending in "00".
    const std::string frutto = p.Primo("SELECT CodiceAlimento FROM alimenti WHERE posizionedue = 8 "
                                       "AND substr(CodiceAlimento, 3) <> '00' ORDER BY 1 DESC LIMIT 1");
    const std::map<int, std::string> scritte{{0, "PA01"}, {9, "NO"}, {IndiceCella(1, 3, 6), frutto}, {20, "SI"}};
    for (const auto& [i, testo] : scritte)
        p.Scrivi(i, QString::fromStdString(testo));
    // Cell 0 is inverted, so it must be stored as "PA01X".
    p.Voce(p.MenuDi(0), "InvertiSelezione")->trigger();
    // A typed entry not yet validated goes through validation on the way out.
    p.Cella(21)->setFocus();
    QTest::keyClicks(p.Cella(21), "no");

    auto* contenitore = qobject_cast<QMdiSubWindow*>(p.piano->parentWidget());
    if (uscita.isEmpty())
        contenitore->close();
    else if (auto* voce = contenitore->findChild<QAction*>(uscita))
        voce->trigger();
    else
        QFAIL(qPrintable(uscita + " assente"));
    // QTRY waits because closing may finish through the event loop.
    QTRY_VERIFY(!PianoAlimentare::Aperta(p.a.finestra));
    QVERIFY(pianoDie->isVisible());
    QVERIFY(pianoDie->isMaximized());
    // ritornoDalPiano is set when leaving the plan and cleared when it opens again.
    QVERIFY(p.a.sessione.altriPasti.ritornoDalPiano);
    SQLite::Database& db = *p.a.sessione.lavoro;
    // The working store keeps exactly one row for the week, rewritten rather than added to, plus
    // seven rows in pastolibero.
    QCOMPARE(Conta(db, "SELECT count(*) FROM pianoalimentare"), 1LL);
    QCOMPARE(Colonna(db, "SELECT LunPraPrimo FROM pianoalimentare").at(0), std::string("PA01X"));
    // ColonnaCella gives the store column that holds a cell.
    QCOMPARE(Colonna(db, "SELECT " + ColonnaCella(21) + " FROM pianoalimentare").at(0), std::string("NO"));
    QCOMPARE(Conta(db, "SELECT count(*) FROM pastolibero"), 7LL);
    // The main window's menus are back.
    for (QAction* m : p.a.finestra.menuBar()->actions())
        QVERIFY(m->text() == "&Piano Alimentare" || m->text() == "&Altri Pasti" || m->text() == "&Impostazioni"
                    ? !m->isVisible()
                    : true);

    // The in-memory grid is emptied, so the reopened window can only fill its cells from the
    // store.
    p.a.sessione.griglia = GrigliaSettimanale{}; // nothing kept in memory: the store speaks
    MostraPianoAlimentare(p.a.finestra);
    p.piano = PianoAlimentare::Aperta(p.a.finestra);
    QVERIFY(p.piano);
    QVERIFY(!p.a.sessione.altriPasti.ritornoDalPiano);
    for (const auto& [i, testo] : scritte)
        QCOMPARE(p.Cella(i)->text(), QString::fromStdString(testo));
    QCOMPARE(p.Cella(21)->text(), QString("NO"));
    // A cell never written stays empty after the reload.
    QCOMPARE(p.Cella(1)->text(), QString());
    // The stored "X" comes back as the red mark.
    QCOMPARE(Sfondo(p.Cella(0)), QColor(255, 0, 0));
}

void PianoAlimentareTest::invertitaMemorizzataSiRicaricaRossa()
{
    Piano p([](Sessione& s) {
        // Inverted codes are stored with a trailing "X", and "SI" is stored plain.
        s.lavoro->exec("INSERT INTO pianoalimentare (LunPraPrimo, MarCenSecondo, DomPraFrutta) "
                       "VALUES ('PA01X', 'CF00X', 'SI')");
    });
    const struct {
        int cella;
        const char* testo;
        bool rossa;
    } attese[] = {{0, "PA01", true}, {IndiceCella(1, 1, 1), "CF00", true}, {IndiceCella(0, 3, 6), "SI", false}};
    for (const auto& a : attese) {
        QCOMPARE(p.Cella(a.cella)->text(), QString(a.testo));
        QCOMPARE(Sfondo(p.Cella(a.cella)), a.rossa ? QColor(255, 0, 0) : QColor(Qt::white));
        QCOMPARE(Testo(p.Cella(a.cella)), a.rossa ? QColor(Qt::white) : QColor(Qt::black));
    }
}

void PianoAlimentareTest::ricercaDaDoppioClic()
{
    Piano p;
    const int i = 30;
    // A double click on a cell opens the search window for that cell.
    QTest::mouseDClick(p.Cella(i), Qt::LeftButton);
    auto* ricerca = p.piano->findChild<Ricerca*>();
    QVERIFY(ricerca && ricerca->isVisible());
    // The title names the cell's course, meal and day: cell 30 is Primo at dinner on Wednesday.
    QVERIFY(ricerca->windowTitle().startsWith("PRIMO A CENA MERCOLEDI"));
    QTreeWidget* categorie = ricerca->categorie();
    QVERIFY(categorie->topLevelItemCount() > 3);
    // The first two entries are always "-SI-" and "-NO-". Every entry after them must be a
    // category code, one ending in "00", whose posizioneuno or posizionedue is 2.
    QCOMPARE(categorie->topLevelItem(0)->text(0), QString("-SI-"));
    QCOMPARE(categorie->topLevelItem(1)->text(0), QString("-NO-"));
    for (int c = 2; c < categorie->topLevelItemCount(); ++c) {
        const std::string codice = categorie->topLevelItem(c)->text(1).toStdString();
        QVERIFY2(Conta(*p.a.sessione.riferimento,
                       "SELECT count(*) FROM alimenti WHERE CodiceAlimento = ? AND substr(CodiceAlimento, 3) = '00' "
                       "AND (posizioneuno = 2 OR posizionedue = 2)",
                       {codice}) == 1,
                 codice.c_str());
    }
    QTreeWidget* alimenti = ricerca->alimenti();
    QVERIFY(alimenti->topLevelItemCount() > 0);
    // The foods listed belong to the current category: each code starts with the category's first
    // two characters.
    const QString prefisso = categorie->currentItem()->text(1).left(2);
    for (int r = 0; r < alimenti->topLevelItemCount(); ++r)
        QVERIFY(alimenti->topLevelItem(r)->text(1).startsWith(prefisso));

    // A double click on a food puts it into the cell and closes the search.
    QTreeWidgetItem* voce = alimenti->topLevelItem(alimenti->topLevelItemCount() - 1);
    const QString codice = voce->text(1);
    // The signal is emitted directly, which avoids working out item positions on the screen.
    emit alimenti->itemDoubleClicked(voce, 0);
    // Choosing a food closes and destroys the search window. The food is then committed with its
    // limits.
    QTRY_VERIFY(!p.piano->findChild<Ricerca*>());
    QCOMPARE(p.Cella(i)->text(), codice);
    QCOMPARE(p.Modello(i).testo, codice.toStdString());
    QVERIFY(p.Modello(i).massimo > 0);

    // "-NO-" stands for no food; "Annulla" leaves the cell alone.
    QTest::mouseDClick(p.Cella(i), Qt::LeftButton);
    ricerca = p.piano->findChild<Ricerca*>();
    // Choosing "-NO-" writes NO into the cell. Annulla closes the search and leaves NO where it
    // is.
    emit ricerca->categorie()->itemDoubleClicked(ricerca->categorie()->topLevelItem(1), 0);
    QTRY_VERIFY(!p.piano->findChild<Ricerca*>());
    QCOMPARE(p.Cella(i)->text(), QString("NO"));
    QTest::mouseDClick(p.Cella(i), Qt::LeftButton);
    ricerca = p.piano->findChild<Ricerca*>();
    QTest::mouseClick(ricerca->findChild<QPushButton*>("Annulla"), Qt::LeftButton);
    QTRY_VERIFY(!p.piano->findChild<Ricerca*>());
    QCOMPARE(p.Cella(i)->text(), QString("NO"));
}

void PianoAlimentareTest::ricercaConRispostaNo()
{
    Piano p([](Sessione& s) { s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"}; });
    const std::string frutta = FruttaDaDiabete(*p.a.sessione.riferimento);
    const int i = IndiceCella(0, 3, 4);
    // SI is committed first, so the model has a known value to keep when the search choice is
    // refused.
    p.Scrivi(i, "SI");
    QTest::mouseDClick(p.Cella(i), Qt::LeftButton);
    auto* ricerca = p.piano->findChild<Ricerca*>();
    QVERIFY(ricerca);
    p.a.avvisi.Rispondi(Risposta::No);
    // Scegli runs the same pathology check as typing. With No it returns false, keeps the search
    // open and leaves the model at SI.
    QVERIFY(!ricerca->Scegli(QString::fromStdString(frutta)));
    QVERIFY(ricerca->isVisible());
    QCOMPARE(p.a.avvisi.messaggi.back().testo, std::string("Alimento escluso da patologia. Inserire ugualmente?"));
    QCOMPARE(p.Modello(i).testo, std::string("SI"));
    p.a.avvisi.Rispondi(Risposta::Si);
    // With Yes it returns true, closes the search and marks the cell dark blue.
    QVERIFY(ricerca->Scegli(QString::fromStdString(frutta)));
    QTRY_VERIFY(!p.piano->findChild<Ricerca*>());
    QCOMPARE(p.Cella(i)->text(), QString::fromStdString(frutta));
    QCOMPARE(Sfondo(p.Cella(i)), QColor(0, 0, 128));
}

// Another member's saved week replaces the grid.
void PianoAlimentareTest::dietaFamiliare()
{
    Piano p([](Sessione& s) { s.stato.DietaFamiliare = 1; });
    p.Scrivi(0, "PA03");
    // The grid is written to the working store before the archive save, so the saved diet holds
    // PA03.
    SalvaGriglia(p.a.sessione, p.a.sessione.griglia);
    QCOMPARE(SalvaDieta(p.a.sessione, "ROSSI", "ROSSI ANNA", "").esito, EsitoArchivio::Eseguito);
    // The current week is then changed to NO and stored, so reading the saved week back must bring
    // PA03 back.
    p.Scrivi(0, "NO");
    SalvaGriglia(p.a.sessione, p.a.sessione.griglia);

    // A zero-delay timer is queued before the menu item is triggered. It runs inside the dialog's
    // event loop once the dialog is up, and does nothing if the active modal dialog is not
    // "OpenSave".
    QTimer::singleShot(0, p.piano, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != "OpenSave")
            return;
        d->findChild<QLineEdit*>("NomeFile")->setText("ROSSI");
        // Index 1 in the week list becomes SettimanaFamiliare 2, because the list counts from 0
        // and the week from 1.
        d->findChild<QComboBox*>("Settimana")->setCurrentIndex(1);
        QTest::mouseClick(d->findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    p.piano->findChild<QAction*>("MenuDietaFamiliare")->trigger();
    QCOMPARE(p.a.sessione.stato.NomeFamiliare, std::string("ROSSI"));
    QCOMPARE(p.a.sessione.stato.SettimanaFamiliare, 2);
    QCOMPARE(p.Cella(0)->text(), QString("PA03"));
}

// The week as a named set of the active project: saved with its free meals,
// opened back over a changed week, rewritten in place, deleted.
void PianoAlimentareTest::insiemiDelPianoAlimentare()
{
    Piano p;
    Sessione& s = p.a.sessione;
    SQLite::Database& db = *s.lavoro;
    for (const char* nome : {"MenuApri", "MenuSalva", "MenuSalvaConNome", "MenuElimina"})
        QVERIFY2(p.piano->findChild<QAction*>(nome), nome);
    // Finds a plan command by its action name.
    const auto comando = [&](const char* nome) { return p.piano->findChild<QAction*>(nome); };
    // A command whose dialog takes the name typed, then "OK" and "Uscita".
    const auto conNome = [&](const char* voce, const QString& titolo) {
        // AlDialogo receives the steps to run on the Savepast dialog that the command then opens.
        // It is set up before the trigger, types "sett", presses OK and then Uscita.
        AlDialogo<Savepast>([titolo](Savepast* d) {
            QCOMPARE(d->windowTitle(), titolo);
            QTest::keyClicks(d->nome(), "sett");
            QTest::mouseClick(d->ok(), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton*>("Uscita"), Qt::LeftButton);
        });
        comando(voce)->trigger();
    };
    p.Scrivi(0, "PA01");
    p.Voce(p.MenuDi(0), "InvertiSelezione")->trigger();
    p.Scrivi(IndiceCella(1, 1, 6), "CF00");
    // A meal is switched off so the save must record it. Day index 2 is stored as Giorno 3.
    s.stato.PastiAbilitati[2][Cena] = false;
    // A code still being typed is part of the week saved.
    p.Cella(9)->setFocus();
    QTest::keyClicks(p.Cella(9), "no");

    conNome("MenuSalvaConNome", "Salva piano alimentare");
    // The save switches the archive mode to "Piano alimentare".
    QCOMPARE(s.stato.ModoArchivio, std::string("Piano alimentare"));
    // The set's tables take the typed name in capitals, "sett" becoming SETT_PIA and SETT_PLI. The
    // inverted food keeps its "X".
    QCOMPARE(Colonna(db, "SELECT LunPraPrimo || ' ' || DomCenSecondo || ' ' || MerPraSecondo FROM SETT_PIA").at(0),
             std::string("PA01X CF00 NO"));
    QCOMPARE(Conta(db, "SELECT count(*) FROM SETT_PLI"), 7LL);
    QCOMPARE(Conta(db, "SELECT cena FROM SETT_PLI WHERE Giorno = 3"), 0LL);

    // "&Salva" rewrites the open set, no question asked.
    p.Scrivi(1, "PA03");
    // Plain Salva writes over the open set: cell 1's new PA03 lands in MarPraPrimo with no
    // message.
    comando("MenuSalva")->trigger();
    QCOMPARE(Colonna(db, "SELECT MarPraPrimo FROM SETT_PIA").at(0), std::string("PA03"));
    QVERIFY(p.a.avvisi.messaggi.empty());

    // Another week, then the set opened over it.
    p.Scrivi(0, "NO");
    p.Scrivi(1, "SI");
    // The meals are all enabled again, so opening the set must restore the switched-off one.
    s.stato.PastiAbilitati = StatoDieta::TuttiIPastiAbilitati();
    AlDialogo<Savepast>([](Savepast* d) {
        QCOMPARE(d->windowTitle(), QString("Apri piano alimentare"));
        // The open dialog lists the one saved set, SETT.
        QCOMPARE(d->elenco()->count(), 1);
        QCOMPARE(d->elenco()->item(0)->text(), QString("SETT"));
        d->elenco()->setCurrentRow(0);
        QTest::mouseClick(d->ok(), Qt::LeftButton);
    });
    comando("MenuApri")->trigger();
    // Opening restores the texts, the red mark and the limits in the model. It also rewrites the
    // working store's week, and the window is enabled again afterwards.
    QCOMPARE(p.Cella(0)->text(), QString("PA01"));
    QCOMPARE(Sfondo(p.Cella(0)), QColor(255, 0, 0));
    QCOMPARE(p.Cella(1)->text(), QString("PA03"));
    QCOMPARE(p.Cella(IndiceCella(1, 1, 6))->text(), QString("CF00"));
    QCOMPARE(p.Modello(1).testo, std::string("PA03"));
    QVERIFY(p.Modello(1).massimo > 0);
    QVERIFY(!s.stato.PastiAbilitati[2][Cena]);
    QCOMPARE(Colonna(db, "SELECT LunPraPrimo FROM pianoalimentare").at(0), std::string("PA01X"));
    QVERIFY(p.piano->isEnabled());

    // Deleting the set drops both of its tables.
    conNome("MenuElimina", "Elimina piano alimentare");
    QCOMPARE(Conta(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('SETT_PIA', 'SETT_PLI')"), 0LL);
}

// The caption above the grid reads as the window's caption and shines one
// step at a time, every 10 ms while it can be seen.
void PianoAlimentareTest::titoloAnimato()
{
    Piano p;
    auto* titolo = p.piano->findChild<QLabel*>("TitoloPiano");
    QVERIFY(titolo && titolo->isVisible());
    QCOMPARE(titolo->text(), QString("Piano Alimentare - Nuova"));
    QCOMPARE(titolo->text(), p.piano->windowTitle());
    auto* animazione = p.piano->findChild<AnimazioneTitolo*>("AnimazioneTitolo");
    // The animation runs as soon as the window is shown, with a 10 ms interval. At least six steps
    // must arrive within QTRY's timeout.
    QVERIFY(animazione && animazione->Attiva());
    QCOMPARE(animazione->Intervallo(), 10);
    QSignalSpy passi(animazione, &AnimazioneTitolo::passoAvanzato);
    QTRY_VERIFY(passi.count() >= 6);

    // Each step draws the caption anew; six steps make the round.
    animazione->Ferma();
    QList<QImage> immagini;
    // Passi + 1 images are captured, from the start through one full round.
    for (int k = 0; k <= AnimazioneTitolo::Passi; ++k) {
        immagini << titolo->grab().toImage();
        animazione->Avanza();
    }
    // Every step changes the drawing, and after Passi steps the picture is back to the first one.
    for (int k = 1; k < AnimazioneTitolo::Passi; ++k)
        QVERIFY2(immagini[k] != immagini[k - 1], qPrintable(QString::number(k)));
    QCOMPARE(immagini[AnimazioneTitolo::Passi], immagini[0]);
    animazione->Avvia();

    // Named, the diet's name takes the place of " - Nuova", once.
    p.a.sessione.stato.NomeDieta = "ROSSI";
    MostraPianoAlimentare(p.a.finestra);
    QCOMPARE(titolo->text(), QString("Piano Alimentare - ROSSI"));
    QCOMPARE(p.piano->windowTitle(), QString("Piano Alimentare - ROSSI"));
    QVERIFY(animazione->Attiva());

    // Out of sight, the clock rests; back in sight, it goes on.
    p.piano->parentWidget()->hide();
    QVERIFY(!animazione->Attiva());
    p.piano->parentWidget()->show();
    QVERIFY(animazione->Attiva());
}

// QTEST_MAIN builds the QApplication and runs every slot in declaration order, each data row as
// its own run.
QTEST_MAIN(PianoAlimentareTest)
#include "PianoAlimentareTest.moc"
