// The other meals from the weekly plan: the editor with its rows, units,
// totals and foods list, the weekday panel, the breakfast rule, the
// supplements, the day selection window, and the quantity dialog of the plan
// viewer; on a small screen, 1024 x 576.
#include "AlDialogo.h"
#include "AmbienteWinAlvora.h"
#include "Fotografa.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/PastoDelGiorno.h"
#include "core/output/MisureCasalinghe.h"
#include "core/ui/Formati.h"
#include "gui/archive/Savepast.h"
#include "gui/mealplan/AltriPastiEditor.h"
#include "gui/mealplan/PianoAlimentare.h"
#include "gui/mealplan/SelDay2.h"
#include "gui/output/ModQta.h"
#include "gui/ui/EtichettaElisa.h"
#include "support/Interroga.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <functional>
#include <memory>

using namespace alvora;
using namespace alvora::prova;

namespace {

// This text is compared verbatim with the message the editor raises when it is closed before every
// weekday holds a breakfast.
const char* const kIncompleta = "Colazione Incompleta! E' necessario assegnare le colazioni per tutti i giorna della "
                                "settimana prima di continuare.";

// A food of the reference table with what the editor shows of it.
struct Alimento {
    std::string codice, descrizione;
    double protidi = 0, glucidi = 0, lipidi = 0, grammiXUm = 0;
    // Energy at 4, 3.9 and 9 kcal per gram of protein, carbohydrate and fat. Since the nutrient
    // values are per 100 g, as the totals test divides grams by 100, this is the energy of 100 g.
    double Kcal() const { return 4 * protidi + 3.9 * glucidi + 9 * lipidi; }
};

// The measures these cases are written for, whatever the shipped data say: an apple counted
// in "n°" (a unit a food may still carry), 182 g a piece, and a cup of milk of 246 g.
void MisureDeiCasi(SQLite::Database& db)
{
    // The apple FF01 becomes 182 g a piece with "n°" as both standard units, and a cup of the milk
    // LT01 becomes 246 g, whatever the reference copy held.
    db.exec("UPDATE alimenti SET GrammiXUm = 182, UniMisStdS = 'n°', UniMisStdP = 'n°' WHERE CodiceAlimento = 'FF01'");
    db.exec("UPDATE VisualWeight SET QtaUnitaria = 246 WHERE CodiceAlimento = 'LT01'");
}

// Picks the n-th food, in code order, that matches the condition, which is pasted into the SQL
// text. ifnull turns missing grams per unit into 0, and the test stops at once if no food matches.
Alimento Leggi(SQLite::Database& db, const std::string& dove, int n = 0)
{
    SQLite::Statement q(db, "SELECT CodiceAlimento, DescrAlimento, Protidi, Glucidi, Lipidi, ifnull(GrammiXUm, 0) "
                            "FROM alimenti WHERE " + dove + " ORDER BY CodiceAlimento LIMIT 1 OFFSET ?");
    q.bind(1, n);
    if (!q.executeStep())
        qFatal("nessun alimento per %s", dove.c_str());
    return {q.getColumn(0).getString(), q.getColumn(1).getString(), q.getColumn(2).getDouble(),
            q.getColumn(3).getDouble(), q.getColumn(4).getDouble(), q.getColumn(5).getDouble()};
}

// Breakfast foods that are plain grams with their energy known, so that a
// quantity gives exactly the share of the day asked for.
Alimento DaColazione(SQLite::Database& db, int n = 0)
{
    // The query keeps breakfast foods sold by plain grams, with all three nutrient values below
    // 9999 and more than 50 kcal per 100 g. The last condition drops foods tied to a pathology
    // whose TipoPatologia is not 1.
    return Leggi(db,
                 "PrimaColazione = 'S' AND ifnull(GrammiXUm, 0) = 0 AND Protidi < 9999 AND Glucidi < 9999 "
                 "AND Lipidi < 9999 AND 4 * Protidi + 3.9 * Glucidi + 9 * Lipidi > 50 "
                 // Rules of a pathology apply only to its patients, and this one has none.
                 "AND CodiceAlimento NOT IN (SELECT a.CodiceAlimento FROM alimentipatologia a "
                 "JOIN Patologie p ON p.codpatologia = a.codpatologia WHERE p.TipoPatologia <> 1)",
                 n);
}

// Wraps the shared environment with a 2000 kcal day and a 1024 x 768 main window made active.
// Focus checks in the tests need an active window, so a timeout is reported as a warning.
struct Ambiente2 {
    Ambiente2()
    {
        a.sessione.stato.CalorieTotali = 2000;
        a.finestra.resize(1024, 768);
        QApplication::setActiveWindow(&a.finestra);
        if (!QTest::qWaitForWindowActive(&a.finestra))
            qWarning("finestra principale non attiva");
    }
    AltriPastiEditor* Editor() const { return a.finestra.findChild<AltriPastiEditor*>(); }
    // An editor on its own, as the plan window opens it.
    std::unique_ptr<AltriPastiEditor> Apri(int pasto) { return Apri(ApriAltroPasto(a.sessione, pasto)); }
    // The editor gets the main window as its owner and parent, and is shown and activated before
    // the test types into it.
    std::unique_ptr<AltriPastiEditor> Apri(EditorAltroPasto editor)
    {
        auto e = std::make_unique<AltriPastiEditor>(a.finestra, std::move(editor), &a.finestra);
        Attiva(e.get());
        return e;
    }
    // Shows the window, makes it active and waits for that. On a timeout it only warns and goes
    // on.
    static void Attiva(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w))
            qWarning("finestra non attiva");
    }
    Ambiente a;
};

// Types a code into a row and confirms it with Enter.
void Codice(AltriPastiEditor* e, int riga, const QString& codice)
{
    // Focus and select-all make the typed code replace whatever the row held, and Return then
    // confirms it, which starts the food lookup.
    e->codice(riga)->setFocus();
    e->codice(riga)->selectAll();
    QTest::keyClicks(e->codice(riga), codice);
    QTest::keyClick(e->codice(riga), Qt::Key_Return);
}

void Quantita(AltriPastiEditor* e, int riga, const QString& grammi)
{
    e->quantita(riga)->setFocus();
    e->quantita(riga)->selectAll();
    QTest::keyClicks(e->quantita(riga), grammi);
    QTest::keyClick(e->quantita(riga), Qt::Key_Return);
}

void Clic(QWidget* finestra, const char* pulsante)
{
    // The button is found by object name, and a missing one stops the run with its name.
    auto* p = finestra->findChild<QAbstractButton*>(pulsante);
    if (!p)
        qFatal("pulsante %s assente", pulsante);
    QTest::mouseClick(p, Qt::LeftButton);
}

// What a row holds and shows: the quantity box, the grams kept, the measure.
QString Riga(const AltriPastiEditor* e, int riga)
{
    // The grams kept are printed with QString::number, so 12.5 appears as "12.5" whatever the box
    // shows.
    return e->quantita(riga)->text() + " | " + QString::number(e->editor().righe[static_cast<size_t>(riga)].quantita) +
           " | " + e->unita(riga)->text();
}

// Whether a label shows its whole text, or the text ends in "…" and the tooltip gives it whole.
bool SenzaTagli(const QLabel* etichetta)
{
    // A label passes if its whole text fits. Otherwise it must be an EtichettaElisa whose visible
    // text ends in U+2026 and fits the space, with a tooltip equal to the full text.
    const int spazio = etichetta->contentsRect().width();
    if (etichetta->fontMetrics().horizontalAdvance(etichetta->text()) <= spazio)
        return true;
    const auto* elisa = qobject_cast<const EtichettaElisa*>(etichetta);
    return elisa && elisa->testoVisibile().endsWith(QChar(0x2026)) &&
           elisa->fontMetrics().horizontalAdvance(elisa->testoVisibile()) <= spazio &&
           elisa->toolTip() == elisa->text();
}

// Grams of a food that give this share of a 2000 kcal day.
QString GrammiPerQuota(const Alimento& a, double quota)
{
    // quota is a percentage of 2000 kcal, and the result is truncated to whole grams. For a food
    // of 250 kcal per 100 g, a quota of 20 gives 20 * 2000 / 250 = 160 g, which is 400 kcal.
    return QString::number(static_cast<int>(quota * 2000 / a.Kcal()));
}

} // namespace

// QtTest runs the private slots in order, each _data slot feeding the slot of the same name. Every
// test builds its own Ambiente2.
class AltriPastiTest : public QObject {
    Q_OBJECT

private slots:
    void nuovaDietaColazioneDellaSettimana();
    void righeUnitaETotali();
    void rifiutiNelleRighe();
    void elencoDegliAlimenti();
    void giorniConAltreVersioni();
    void selDay2MostraIGiorni();
    void modQtaTasti_data();
    void modQtaTasti();
    void modQtaValore_data();
    void modQtaValore();
    void quantitaInGrammi_data();
    void quantitaInGrammi();
    void quantitaNonValida();
    void nomiLunghiSulloSchermoPiccolo();
    void integratoriDallEditor();
};

// A new diet opens the plan window with the breakfast editor in front and keeps the plan grid
// hidden until every breakfast is assigned.
void AltriPastiTest::nuovaDietaColazioneDellaSettimana()
{
    Ambiente2 t;
    t.a.sessione.stato.DietaNuova = true;
    MostraPianoAlimentare(t.a.finestra);
    auto* piano = PianoAlimentare::Aperta(t.a.finestra);
    AltriPastiEditor* e = t.Editor();
    QVERIFY(piano && e && e->isVisible());
    QVERIFY2(!piano->parentWidget()->isVisible(), "the grid waits for the breakfast");
    QCOMPARE(e->windowTitle(), QString("ALTRI PASTI - Nuova"));
    QCOMPARE(e->findChild<QLabel*>("Titolo")->text(), QString("PRIMA COLAZIONE"));
    Ambiente2::Attiva(e);

    // Monday to Saturday first: Sunday is left out.
    const Alimento pane = DaColazione(*t.a.sessione.riferimento);
    Codice(e, 0, QString::fromStdString(pane.codice));
    // This quantity gives the food a 20% share of the day.
    Quantita(e, 0, GrammiPerQuota(pane, 20));
    Clic(e, "Conferma");
    QVERIFY(e->pannelloGiorni()->isVisible());
    // The day boxes start unchecked for a new diet.
    for (int g = 0; g < 7; ++g)
        QCOMPARE(e->casella(g)->checkState(), Qt::Unchecked);
    Clic(e, "Tutti");
    // The click unchecks Sunday, which "Tutti" had checked along with the other days.
    e->casella(6)->click();
    QCOMPARE(e->casella(6)->checkState(), Qt::Unchecked);
    Clic(e, "OKGiorni");
    // Assigning six days raises no message. The editor stays open with its rows emptied, ready for
    // the next version.
    QVERIFY(t.a.avvisi.messaggi.empty());
    QVERIFY2(e->isVisible(), "one day is missing: the next version starts");
    QVERIFY(!e->pannelloGiorni()->isVisible());
    QCOMPARE(e->codice(0)->text(), QString());
    // Each of the six weekday tables named by TabellaAltroPasto now holds one row, while Sunday's
    // domencol is still empty.
    for (int g = 0; g < 6; ++g)
        QCOMPARE(Conta(*t.a.sessione.lavoro, "SELECT count(*) FROM " + TabellaAltroPasto(g, alvora::Colazione)), 1LL);
    QCOMPARE(Conta(*t.a.sessione.lavoro, "SELECT count(*) FROM domencol"), 0LL);

    // The close button refuses a week without its Sunday breakfast.
    Clic(e, "Chiudi");
    // "Chiudi" refuses and adds one message. The close box below refuses too and adds a second.
    QVERIFY(e->isVisible());
    QCOMPARE(t.a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(t.a.avvisi.messaggi[0].testo, std::string(kIncompleta));
    QCOMPARE(t.a.avvisi.messaggi[0].titolo, std::string("Tavolario"));
    QCOMPARE(t.a.avvisi.messaggi[0].icona, Icona::Informazione);
    e->close(); // the close box too
    QVERIFY(e->isVisible());
    QCOMPARE(t.a.avvisi.messaggi.size(), size_t(2));

    // Sunday's own breakfast: the other days show greyed.
    const Alimento altro = DaColazione(*t.a.sessione.riferimento, 1);
    Codice(e, 0, QString::fromStdString(altro.codice));
    Quantita(e, 0, GrammiPerQuota(altro, 15));
    Clic(e, "Conferma");
    for (int g = 0; g < 6; ++g)
        QCOMPARE(e->casella(g)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(e->casella(6)->checkState(), Qt::Unchecked);
    e->casella(6)->click();
    Clic(e, "OKGiorni");
    // With every day assigned, the editor closes and the plan window appears maximized.
    QTRY_VERIFY(!t.Editor());
    QVERIFY(PastoCompleto(t.a.sessione, alvora::Colazione));
    QVERIFY(piano->parentWidget()->isVisible());
    QVERIFY(piano->parentWidget()->isMaximized());
    // Sunday holds the second food and Monday keeps the first.
    QCOMPARE(Colonna(*t.a.sessione.lavoro, "SELECT codicealimento FROM domencol").at(0), altro.codice);
    QCOMPARE(Colonna(*t.a.sessione.lavoro, "SELECT codicealimento FROM lunedcol").at(0), pane.codice);
}

void AltriPastiTest::righeUnitaETotali()
{
    // VisualWeight 'N' makes the unit column show the food's standard measure.
    Ambiente2 t;
    t.a.sessione.stato.VisualWeight = 'N';
    MisureDeiCasi(*t.a.sessione.riferimento);
    // A fruit counted in pieces: quantities go by halves of a piece.
    const Alimento frutto = Leggi(*t.a.sessione.riferimento, "SecondaColazione = 'S' AND UniMisStdS = 'n°' "
                                                             "AND GrammiXUm >= 10 AND GrammiXUm = CAST(GrammiXUm AS INTEGER)");
    auto e = t.Apri(SecondaColazioneAP);
    QCOMPARE(e->findChild<QLabel*>("Titolo")->text(), QString("SECONDA COLAZIONE"));
    for (const char* nome : {"TotProtidi", "TotGlucidi", "TotLipidi", "TotCalorie", "TotQuota"})
        QVERIFY2(e->findChild<QLabel*>(nome)->text().isEmpty(), nome);

    // The code is typed in lower case and shown back in upper case.
    Codice(e.get(), 0, QString::fromStdString(frutto.codice).toLower());
    QCOMPARE(e->codice(0)->text(), QString::fromStdString(frutto.codice));
    QCOMPARE(e->descrizione(0)->text(), QString::fromStdString(frutto.descrizione));
    // The measure column states the grams of one unit, "n° = gr. " followed by the grams per
    // piece.
    QCOMPARE(e->unita(0)->text(), QString::fromStdString("n° = gr. " + TestoNumero(frutto.grammiXUm)));
    QVERIFY(e->quantita(0)->hasFocus());

    // One gram more than a piece stays in the meal; the measure only says about how much.
    Quantita(e.get(), 0, QString::number(frutto.grammiXUm + 1));
    QCOMPARE(e->quantita(0)->text(), QString::number(frutto.grammiXUm + 1));
    // One gram above a whole piece is kept as typed, and the measure reads "circa n° 2".
    QCOMPARE(e->unita(0)->text(), QString::fromUtf8("circa n° 2"));
    QVERIFY2(e->codice(1)->hasFocus(), "Enter in a quantity goes to the next row's code");
    // A piece and a half is said exactly.
    Quantita(e.get(), 0, QString::number(frutto.grammiXUm * 1.5));
    // Exactly one and a half pieces is written without "circa".
    QCOMPARE(e->unita(0)->text(), QString("n° 1 e 1/2"));

    // Each nutrient total is grams times the value per 100 g divided by 100. The calories use 4,
    // 3.9 and 9 kcal, and the share is the calories over the 2000 kcal day, all shown with "0.00".
    const double g = frutto.grammiXUm * 1.5;
    const double p = g * frutto.protidi / 100, gl = g * frutto.glucidi / 100, l = g * frutto.lipidi / 100;
    const double kcal = 4 * p + 3.9 * gl + 9 * l;
    QCOMPARE(e->findChild<QLabel*>("TotProtidi")->text(), QString::fromStdString(Formatta(p, "0.00") + " gr"));
    QCOMPARE(e->findChild<QLabel*>("TotGlucidi")->text(), QString::fromStdString(Formatta(gl, "0.00") + " gr"));
    QCOMPARE(e->findChild<QLabel*>("TotLipidi")->text(), QString::fromStdString(Formatta(l, "0.00") + " gr"));
    QCOMPARE(e->findChild<QLabel*>("TotCalorie")->text(), QString::fromStdString(Formatta(kcal, "0.00") + " KCal"));
    QCOMPARE(e->findChild<QLabel*>("TotQuota")->text(),
             QString::fromStdString(Formatta(100 * kcal / 2000, "0.00") + " %"));

    // Enter in the last quantity goes back to the first row.
    Quantita(e.get(), 7, "");
    QVERIFY(e->codice(0)->hasFocus());

    // "Nuovo" empties the rows and the totals.
    Clic(e.get(), "Nuovo");
    QCOMPARE(e->codice(0)->text(), QString());
    QCOMPARE(e->quantita(0)->text(), QString());
    QCOMPARE(e->findChild<QLabel*>("TotCalorie")->text(), QString());
    QVERIFY(e->codice(0)->hasFocus());
    // The named sets of the meal.
    for (const char* nome : {"Apri", "Salva", "Elimina"}) {
        auto* b = e->findChild<QAbstractButton*>(nome);
        // Each named-set button must be enabled and must not carry the "next version" tooltip.
        QVERIFY2(b && b->isEnabled() && b->toolTip() != "Disponibile in una prossima versione", nome);
    }
}

// A food already in another row and an unknown code are each refused with a warning. The row keeps
// the code it held and keeps the focus.
void AltriPastiTest::rifiutiNelleRighe()
{
    Ambiente2 t;
    auto e = t.Apri(alvora::Colazione);
    const Alimento primo = DaColazione(*t.a.sessione.riferimento), secondo = DaColazione(*t.a.sessione.riferimento, 1);
    Codice(e.get(), 0, QString::fromStdString(primo.codice));
    Codice(e.get(), 1, QString::fromStdString(secondo.codice));
    QVERIFY(t.a.avvisi.messaggi.empty());

    const struct {
        const char* scritto;
        const char* messaggio;
    } casi[] = {{"", "Alimento già selezionato"}, {"CF01", "Alimento non trovato"}};
    for (const auto& c : casi) {
        // An empty entry stands for the first food's code, which is the duplicate case.
        const QString scritto = *c.scritto ? QString(c.scritto) : QString::fromStdString(primo.codice);
        Codice(e.get(), 1, scritto);
        QCOMPARE(t.a.avvisi.messaggi.back().testo, std::string(c.messaggio));
        QCOMPARE(t.a.avvisi.messaggi.back().titolo, std::string("Attenzione"));
        QCOMPARE(e->codice(1)->text(), QString::fromStdString(secondo.codice));
        QVERIFY(e->codice(1)->hasFocus());
    }

    // "Elimina Alimento" on the first row: the second moves up.
    e->codice(0)->setFocus();
    // The answer Yes is queued for the confirmation box that the click below raises.
    t.a.avvisi.Rispondi(Risposta::Si);
    Clic(e.get(), "EliminaAlimento");
    QCOMPARE(t.a.avvisi.messaggi.back().testo, std::string("Desidera eliminare l'alimento selezionato"));
    QCOMPARE(e->codice(0)->text(), QString::fromStdString(secondo.codice));
    QCOMPARE(e->descrizione(0)->text(), QString::fromStdString(secondo.descrizione));
    QCOMPARE(e->codice(1)->text(), QString());
}

// The list holds exactly the meal's foods from AlimentiDelPasto, in the same first order.
void AltriPastiTest::elencoDegliAlimenti()
{
    Ambiente2 t;
    auto e = t.Apri(alvora::Colazione);
    const auto alimenti = AlimentiDelPasto(t.a.sessione, alvora::Colazione);
    QTreeWidget* elenco = e->elencoAlimenti();
    QCOMPARE(elenco->topLevelItemCount(), int(alimenti.size()));
    QCOMPARE(elenco->headerItem()->text(0), QString("Codice Alimento"));
    QCOMPARE(elenco->headerItem()->text(1), QString("Descrizione Alimento"));
    QCOMPARE(elenco->topLevelItem(0)->text(0), QString::fromStdString(alimenti.front().first));

    // "Inizio elenco da::" goes to the first description with those letters.
    const auto& cercato = alimenti[alimenti.size() / 2];
    // Four lower-case letters are taken from a description in the middle of the list. The current
    // item must be the first one whose description starts with them, ignoring case.
    const QString inizio = QString::fromStdString(cercato.second).left(4).toLower();
    e->findChild<QLineEdit*>("InizioElenco")->setText(inizio);
    QVERIFY(elenco->currentItem()->text(1).startsWith(inizio, Qt::CaseInsensitive));
    for (int i = 0; i < elenco->indexOfTopLevelItem(elenco->currentItem()); ++i)
        QVERIFY(!elenco->topLevelItem(i)->text(1).startsWith(inizio, Qt::CaseInsensitive));

    // By category the list is in code order.
    e->findChild<QRadioButton*>("OrdinaPerCategoria")->click();
    // Sorted by category, the codes ascend.
    for (int i = 1; i < elenco->topLevelItemCount(); ++i)
        QVERIFY(elenco->topLevelItem(i - 1)->text(0) <= elenco->topLevelItem(i)->text(0));

    // Enter in the list puts the current food into the current row.
    e->codice(2)->setFocus();
    // Focusing a code box makes its row current, so Enter in the list fills row 2 and moves focus
    // to that row's quantity.
    QCOMPARE(e->rigaCorrente(), 2);
    elenco->setCurrentItem(elenco->topLevelItem(3));
    const QString scelto = elenco->topLevelItem(3)->text(0);
    elenco->setFocus();
    QTest::keyClick(elenco, Qt::Key_Return);
    QCOMPARE(e->codice(2)->text(), scelto);
    QVERIFY(!e->descrizione(2)->text().isEmpty());
    QVERIFY(e->quantita(2)->hasFocus());
}

// The two versions are built through the core functions rather than the window: one on Monday and
// Tuesday, another on Wednesday.
void AltriPastiTest::giorniConAltreVersioni()
{
    Ambiente2 t;
    Sessione& s = t.a.sessione;
    const Alimento a = DaColazione(*s.riferimento), b = DaColazione(*s.riferimento, 1);
    // Monday and Tuesday hold one version, Wednesday another.
    EditorAltroPasto v1 = ApriAltroPasto(s, alvora::Colazione);
    InserisciAlimento(s, v1, 0, a.codice);
    // The quantity is set in the editor's data directly, before the days are assigned.
    v1.righe[0].quantita = 100;
    AssegnaGiorni(s, v1, {true, true, false, false, false, false, false});
    EditorAltroPasto v2 = ApriAltroPasto(s, alvora::Colazione);
    InserisciAlimento(s, v2, 0, b.codice);
    AssegnaGiorni(s, v2, {false, false, true, false, false, false, false});

    // The meal holds foods: the day selection comes first; Monday is edited.
    MostraPianoAlimentare(t.a.finestra);
    auto* piano = PianoAlimentare::Aperta(t.a.finestra);
    Clic(piano, "PrimaColazione");
    auto* scelta = t.a.finestra.findChild<SelDay2*>();
    QVERIFY(scelta && scelta->isVisible());
    QVERIFY(!t.Editor());
    // MostraGiorno(0) shows Monday before "Modifica" opens it.
    scelta->MostraGiorno(0);
    Clic(scelta, "Modifica");
    QTRY_VERIFY(t.Editor());
    AltriPastiEditor* e = t.Editor();
    Ambiente2::Attiva(e);
    QCOMPARE(e->codice(0)->text(), QString::fromStdString(a.codice));
    QCOMPARE(e->quantita(0)->text(), QString("100"));

    Clic(e, "Conferma");
    // Days of the version being edited are checked, the day of the other version is partial, and
    // free days are unchecked.
    const Qt::CheckState attesi[] = {Qt::Checked,   Qt::Checked,   Qt::PartiallyChecked, Qt::Unchecked,
                                     Qt::Unchecked, Qt::Unchecked, Qt::Unchecked};
    for (int g = 0; g < 7; ++g)
        QCOMPARE(e->casella(g)->checkState(), attesi[g]);
    QCOMPARE(e->casella(3)->text(), QString::fromUtf8("Giovedì"));

    // "Tutti" asks about the greyed day; No leaves it out.
    t.a.avvisi.Rispondi(Risposta::No);
    // With No queued as the answer, "Tutti" checks the free days but leaves Wednesday partial.
    Clic(e, "Tutti");
    QCOMPARE(t.a.avvisi.messaggi.back().testo,
             std::string("Desidera assegnare questo pasto anche nei giorni selezionati in precedenza?"));
    QCOMPARE(t.a.avvisi.messaggi.back().titolo, std::string("Selezione giorni"));
    for (int g = 0; g < 7; ++g)
        QCOMPARE(e->casella(g)->checkState(), g == 2 ? Qt::PartiallyChecked : Qt::Checked);

    // Monday left out: its table empties; Wednesday keeps its own version.
    e->casella(0)->click();
    // Monday is unchecked, so its table empties. Wednesday keeps version b, and the other five
    // days take version a.
    Clic(e, "OKGiorni");
    QTRY_VERIFY(!t.Editor());
    SQLite::Database& db = *s.lavoro;
    QCOMPARE(Conta(db, "SELECT count(*) FROM lunedcol"), 0LL);
    QCOMPARE(Colonna(db, "SELECT codicealimento FROM mercocol").at(0), b.codice);
    for (const char* tabella : {"martecol", "giovecol", "venercol", "sabatcol", "domencol"})
        QCOMPARE(Colonna(db, std::string("SELECT codicealimento FROM ") + tabella).at(0), a.codice);
}

void AltriPastiTest::selDay2MostraIGiorni()
{
    Ambiente2 t;
    Sessione& s = t.a.sessione;
    s.stato.VisualWeight = 'N';
    MisureDeiCasi(*s.riferimento);
    const Alimento frutto = Leggi(*s.riferimento, "SecondaColazione = 'S' AND UniMisStdS = 'n°' AND GrammiXUm > 0");
    const Alimento altro = Leggi(*s.riferimento, "SecondaColazione = 'S' AND ifnull(GrammiXUm, 0) = 0");
    // Two rows go straight into merco2cl, Wednesday's table: two pieces of the fruit, and a second
    // food with quantity 0.
    SQLite::Statement q(*s.lavoro, "INSERT INTO merco2cl (codicealimento, quantita, unmisval) VALUES (?, ?, 0)");
    for (const auto& [codice, grammi] : {std::pair{frutto.codice, 2 * frutto.grammiXUm}, {altro.codice, 0.0}}) {
        q.reset();
        q.bind(1, codice);
        q.bind(2, grammi);
        q.exec();
    }

    MostraPianoAlimentare(t.a.finestra);
    auto* piano = PianoAlimentare::Aperta(t.a.finestra);
    piano->findChild<QAction*>("MenuSecondaColazione")->trigger();
    auto* scelta = t.a.finestra.findChild<SelDay2*>();
    QVERIFY(scelta && scelta->isVisible());
    QCOMPARE(scelta->windowTitle(), QString("Seleziona il pasto da visualizzare - Nuova"));
    QStringList schede;
    for (int g = 0; g < scelta->schede()->count(); ++g)
        schede << scelta->schede()->tabText(g);
    QCOMPARE(schede, QStringList({"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"}));
    // The first tab, Monday, holds nothing, and switching to Wednesday shows the two rows.
    QCOMPARE(scelta->elenco()->rowCount(), 0);
    scelta->schede()->setCurrentIndex(2);
    QCOMPARE(scelta->elenco()->rowCount(), 2);
    QCOMPARE(scelta->elenco()->item(0, 0)->text(), QString::fromStdString(frutto.descrizione));
    // The quantity is shown as TestoNumero of the grams followed by " Gr.", and a zero quantity
    // reads "Q.tà Libera".
    QCOMPARE(scelta->elenco()->item(0, 1)->text(), QString::fromStdString(TestoNumero(2 * frutto.grammiXUm) + " Gr."));
    QCOMPARE(scelta->elenco()->item(1, 1)->text(), QString::fromUtf8("Q.tà Libera"));

    // "Annulla" opens nothing; "Modifica" opens that weekday in the editor.
    Clic(scelta, "Annulla");
    // "Annulla" destroys the selection window and opens no editor.
    QTRY_VERIFY(!t.a.finestra.findChild<SelDay2*>());
    QVERIFY(!t.Editor());
    piano->findChild<QAction*>("MenuSecondaColazione")->trigger();
    scelta = t.a.finestra.findChild<SelDay2*>();
    scelta->schede()->setCurrentIndex(2);
    Clic(scelta, "Modifica");
    QTRY_VERIFY(t.Editor());
    QCOMPARE(t.Editor()->codice(0)->text(), QString::fromStdString(frutto.codice));
    QCOMPARE(t.Editor()->codice(1)->text(), QString::fromStdString(altro.codice));
    // Two whole pieces are written exactly as "n° 2".
    QCOMPARE(t.Editor()->unita(0)->text(), QString("n° 2"));
    QCOMPARE(t.Editor()->findChild<QLabel*>("Titolo")->text(), QString("SECONDA COLAZIONE"));
}

// segnali counts the refusal beeps. Digits, the comma and the dot are accepted, while each letter,
// sign or space is refused with a beep: "-3+ 4" keeps "34" after three beeps.
void AltriPastiTest::modQtaTasti_data()
{
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("segnali");
    QTest::newRow("cifre") << "150" << "150" << 0;
    QTest::newRow("virgola e punto") << "12,5.0" << "12,5.0" << 0;
    QTest::newRow("lettere rifiutate") << "1a2b" << "12" << 2;
    QTest::newRow("segni rifiutati") << "-3+ 4" << "34" << 3;
}

// Imposta fills meal, code, description and grams, so the box first shows 80.
void AltriPastiTest::modQtaTasti()
{
    QFETCH(QString, tasti);
    QFETCH(QString, testo);
    QFETCH(int, segnali);
    Ambiente2 t;
    ModQta finestra(t.a.sessione, &t.a.finestra);
    finestra.Imposta("Pranzo", "PA01", "Pasta", 80);
    Ambiente2::Attiva(&finestra);
    auto* campo = finestra.findChild<QLineEdit*>("Quantita");
    QCOMPARE(campo->text(), QString("80"));
    campo->clear();
    QTest::keyClicks(campo, tasti);
    QCOMPARE(campo->text(), testo);
    QCOMPARE(t.a.avvisi.segnali, segnali);
    // Control keys edit: Backspace takes the last character back.
    QTest::keyClick(campo, Qt::Key_Backspace);
    // Backspace passes the key filter without a beep and removes the last character.
    QCOMPARE(campo->text(), testo.chopped(1));
    QCOMPARE(t.a.avvisi.segnali, segnali);
}

// The grams are rounded half to even (12,5 to 12, 13.5 to 14) and must fit 16 bits, so 40000 is
// refused. An empty text and two separators are refused too.
void AltriPastiTest::modQtaValore_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("valore"); // -1: refused, the dialog stays
    QTest::newRow("intero") << "150" << 150;
    QTest::newRow("mezzo al pari in giù") << "12,5" << 12;
    QTest::newRow("mezzo al pari in su") << "13.5" << 14;
    QTest::newRow("decimali") << "99,7" << 100;
    QTest::newRow("vuoto") << "" << -1;
    QTest::newRow("due separatori") << "1,2,3" << -1;
    QTest::newRow("oltre 16 bit") << "40000" << -1;
}

void AltriPastiTest::modQtaValore()
{
    QFETCH(QString, testo);
    QFETCH(int, valore);
    Ambiente2 t;
    ModQta finestra(t.a.sessione, &t.a.finestra);
    // With an empty meal name, Imposta keeps the "Nell'arco della giornata" label.
    QCOMPARE(finestra.windowTitle(), QString("Modifica Quantità - Nuova"));
    QCOMPARE(finestra.findChild<QLabel*>("Pasto")->text(), QString("Nell'arco della giornata"));
    finestra.Imposta("", "LT01", "Latte", 200);
    QCOMPARE(finestra.findChild<QLabel*>("Pasto")->text(), QString("Nell'arco della giornata"));
    QCOMPARE(finestra.findChild<QLabel*>("Codice")->text(), QString("LT01"));
    QCOMPARE(finestra.findChild<QLabel*>("Descrizione")->text(), QString("Latte"));
    Ambiente2::Attiva(&finestra);
    // The dialog must be centred on the available screen area within 2 pixels on each axis.
    const QRect centro = finestra.screen()->availableGeometry();
    QVERIFY(qAbs(finestra.frameGeometry().center().x() - centro.center().x()) <= 2);
    QVERIFY(qAbs(finestra.frameGeometry().center().y() - centro.center().y()) <= 2);

    auto* campo = finestra.findChild<QLineEdit*>("Quantita");
    campo->setText(testo);
    campo->setFocus();
    // Enter moves on as Tab does: to "OK", without closing.
    QTest::keyClick(campo, Qt::Key_Return);
    QVERIFY(finestra.isVisible());
    QTRY_VERIFY(finestra.findChild<QPushButton*>("OK")->hasFocus());
    Clic(&finestra, "OK");
    // A refused text keeps the dialog open with no quantity and one beep. "Annulla" then rejects
    // it, and still no quantity is given.
    if (valore < 0) {
        QVERIFY(finestra.isVisible());
        QVERIFY(!finestra.quantita());
        QCOMPARE(t.a.avvisi.segnali, 1);
        Clic(&finestra, "Annulla");
        QCOMPARE(finestra.result(), int(QDialog::Rejected));
        QVERIFY(!finestra.quantita());
        return;
    }
    QVERIFY(!finestra.isVisible());
    QCOMPARE(finestra.result(), int(QDialog::Accepted));
    // value_or(-1) makes a missing quantity fail the comparison.
    QCOMPARE(finestra.quantita().value_or(-1), valore);
}

void AltriPastiTest::quantitaInGrammi_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<bool>("visualWeight");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<double>("grammi");
    QTest::addColumn<QString>("misura");
    // Milk: a cup of 246 g, by quarters. An apple: 182 g a piece, by halves.
    QTest::newRow("latte, Visual Weight") << "LT01" << true << "200" << 200.0 << "circa 1 tazza";
    QTest::newRow("latte, grammi") << "LT01" << false << "200" << 200.0 << "";
    QTest::newRow("mezza tazza") << "LT01" << true << "123" << 123.0 << "1/2 tazza";
    QTest::newRow("decimali") << "LT01" << true << "12,5" << 12.5 << QString::fromUtf8("circa ½ tazza");
    QTest::newRow("mela e un grammo, Visual Weight") << "FF01" << true << "183" << 183.0 << QString::fromUtf8("circa n° 2");
    QTest::newRow("mela e un grammo, grammi") << "FF01" << false << "183" << 183.0 << QString::fromUtf8("circa n° 2");
    QTest::newRow("mela e mezza") << "FF01" << false << "273" << 273.0 << QString::fromUtf8("n° 1 e 1/2");
}

// The grams typed stay the meal's along every road: typing (Enter and Tab),
// the weekday tables, the day opened again, a named set saved and opened.
void AltriPastiTest::quantitaInGrammi()
{
    QFETCH(QString, codice);
    QFETCH(bool, visualWeight);
    QFETCH(QString, scritto);
    QFETCH(double, grammi);
    QFETCH(QString, misura);
    Ambiente2 t;
    Sessione& s = t.a.sessione;
    s.stato.VisualWeight = visualWeight ? 'S' : 'N';
    MisureDeiCasi(*s.riferimento);
    // The expected row is built with QString::number, so "12,5" typed must keep 12.5 g and print
    // "12.5" in the middle part.
    const QString atteso = scritto + " | " + QString::number(grammi) + " | " + misura;

    auto e = t.Apri(SecondaColazioneAP);
    Codice(e.get(), 0, codice);
    Quantita(e.get(), 0, scritto);
    QCOMPARE(Riga(e.get(), 0), atteso);
    // Leaving the box with Tab confirms it as well.
    e->quantita(0)->setFocus();
    e->quantita(0)->selectAll();
    QTest::keyClicks(e->quantita(0), scritto);
    QTest::keyClick(e->quantita(0), Qt::Key_Tab);
    // Tab moves focus through the event queue, so the check waits for it.
    QTRY_VERIFY(e->codice(1)->hasFocus());
    // Pending events are processed so that the commit from Tab is done before the row is read.
    QCoreApplication::processEvents();
    QCOMPARE(Riga(e.get(), 0), atteso);

    Clic(e.get(), "Conferma");
    e->casella(0)->click();
    Clic(e.get(), "OKGiorni");
    // printf('%g') prints 200 as "200" and 12.5 as "12.5", matching QString::number.
    QCOMPARE(Colonna(*s.lavoro, "SELECT printf('%g', quantita) FROM luned2cl"),
             std::vector<std::string>{QString::number(grammi).toStdString()});

    // Monday opened again, as the day selection does.
    EditorAltroPasto lunedi = ApriAltroPasto(s, SecondaColazioneAP);
    // CaricaGiornoNellEditor loads Monday's rows into the editor data before a new window opens on
    // it.
    CaricaGiornoNellEditor(s, lunedi, 0);
    e = t.Apri(std::move(lunedi));
    QCOMPARE(Riga(e.get(), 0), atteso);

    // A named set keeps the grams too.
    AlDialogo<Savepast>([](Savepast* d) {
        QTest::keyClicks(d->nome(), "GRAMMI");
        QTest::mouseClick(d->ok(), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>("Uscita"), Qt::LeftButton);
    });
    Clic(e.get(), "Salva");
    Clic(e.get(), "Nuovo");
    QCOMPARE(e->quantita(0)->text(), QString());
    // Selects the first saved set and confirms it, which loads it into the rows.
    AlDialogo<Savepast>([](Savepast* d) {
        d->elenco()->setCurrentRow(0);
        QTest::mouseClick(d->ok(), Qt::LeftButton);
    });
    Clic(e.get(), "Apri");
    QCOMPARE(e->codice(0)->text(), codice);
    QCOMPARE(Riga(e.get(), 0), atteso);
}

// A quantity that is no amount of grams is refused with a message, never kept as 0.
void AltriPastiTest::quantitaNonValida()
{
    Ambiente2 t;
    auto e = t.Apri(SecondaColazioneAP);
    Codice(e.get(), 0, "LT01");
    // The quantity is rejected as a whole; nothing is read up to the letters.
    Quantita(e.get(), 0, "2OO"); // letters O for zeros
    QCOMPARE(t.a.avvisi.messaggi.size(), size_t(1));
    QCOMPARE(t.a.avvisi.messaggi[0].testo,
             std::string("Quantità non valida: digitare i grammi, da 0 a 32767 (decimali con la virgola)."));
    QCOMPARE(t.a.avvisi.messaggi[0].titolo, std::string("Attenzione"));
    QVERIFY(e->quantita(0)->hasFocus());
    // The wrong text stays in the box as typed, and focus stays there.
    QCOMPARE(e->quantita(0)->text(), QString("2OO"));

    // "Conferma" does not take the meal with that box.
    Clic(e.get(), "Conferma");
    // "Conferma" adds a second message and does not show the day panel.
    QCOMPARE(t.a.avvisi.messaggi.size(), size_t(2));
    QVERIFY(!e->pannelloGiorni()->isVisible());
    QVERIFY(e->quantita(0)->hasFocus());

    Quantita(e.get(), 0, "200");
    QCOMPARE(t.a.avvisi.messaggi.size(), size_t(2));
    Clic(e.get(), "Conferma");
    QVERIFY(e->pannelloGiorni()->isVisible());
    e->casella(2)->click();
    // Box 2 is Wednesday, so the grams land in merco2cl.
    Clic(e.get(), "OKGiorni");
    QCOMPARE(Colonna(*t.a.sessione.lavoro, "SELECT printf('%g', quantita) FROM merco2cl"), std::vector<std::string>{"200"});
}

// On a 1024 x 576 screen the window fits, and the longest names of the meal
// are either whole or end in "…" with the whole name in the tooltip.
void AltriPastiTest::nomiLunghiSulloSchermoPiccolo()
{
    Ambiente2 t;
    Sessione& s = t.a.sessione;
    s.stato.VisualWeight = 'S';
    auto e = t.Apri(SecondaColazioneAP);
    const QRect schermo = e->screen()->availableGeometry();
    // This relies on main having configured a 1024 x 576 offscreen screen; on another platform the
    // comparison fails.
    QCOMPARE(schermo.size(), QSize(1024, 576));
    QVERIFY2(schermo.contains(e->frameGeometry()), "the window fits the screen");

    auto alimenti = AlimentiDelPasto(s, SecondaColazioneAP);
    // stable_sort puts the longest descriptions first and keeps list order among equal lengths, so
    // the first four rows get the longest names.
    std::stable_sort(alimenti.begin(), alimenti.end(),
                     [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    for (int r = 0; r < 4; ++r) {
        Codice(e.get(), r, QString::fromStdString(alimenti[static_cast<size_t>(r)].first));
        // "1234,5" gives each row a long quantity and measure text.
        Quantita(e.get(), r, "1234,5");
    }
    QCoreApplication::processEvents();
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(e->descrizione(r)->text(), QString::fromStdString(alimenti[static_cast<size_t>(r)].second));
        QVERIFY2(SenzaTagli(e->descrizione(r)), qPrintable(e->descrizione(r)->text()));
        QVERIFY2(SenzaTagli(e->unita(r)), qPrintable(e->unita(r)->text()));
        // Each description keeps at least 20 average characters of width.
        QVERIFY2(e->descrizione(r)->width() >= e->descrizione(r)->fontMetrics().averageCharWidth() * 20,
                 "room for the start of a name");
    }
    for (const char* nome : {"TotProtidi", "TotGlucidi", "TotLipidi", "TotCalorie", "TotQuota"})
        QVERIFY2(SenzaTagli(e->findChild<QLabel*>(nome)), nome);

    Fotografa(e.get(), "altripasti-nomi-lunghi");

    // The foods list: the code column fits, a long description takes a second line.
    QTreeWidget* elenco = e->elencoAlimenti();
    const QFontMetrics fm = elenco->fontMetrics();
    const int riga = fm.lineSpacing();
    // The text of an item keeps a margin on each side, as the style draws it.
    const int margine = elenco->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, elenco) + 1;
    for (int i = 0; i < elenco->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = elenco->topLevelItem(i);
        QVERIFY(fm.horizontalAdvance(voce->text(0)) < elenco->header()->sectionSize(0));
        const int spazio = elenco->header()->sectionSize(1) - 2 * margine;
        // The lines needed are the height of the description wrapped to the column width, less
        // both margins, divided by the line spacing. The row's drawn height must cover that many
        // lines.
        const int righe = fm.boundingRect(QRect(0, 0, spazio, 10 * riga), Qt::TextWordWrap, voce->text(1)).height() / riga;
        elenco->scrollToItem(voce);
        QVERIFY2(elenco->visualItemRect(voce).height() >= righe * riga, qPrintable(voce->text(1)));
        // Each description also sits whole in the tooltip of its column.
        QCOMPARE(voce->toolTip(1), voce->text(1));
    }
}

// The supplements are composed from the other-meals window like the other
// meals: their own editor, then the day selection once they hold foods.
void AltriPastiTest::integratoriDallEditor()
{
    Ambiente2 t;
    Sessione& s = t.a.sessione;
    auto e = t.Apri(alvora::Colazione);
    auto* pulsante = e->findChild<QPushButton*>("Integratori");
    QVERIFY(pulsante && pulsante->isEnabled());
    QCOMPARE(pulsante->text(), QString("Integratori"));

    // The supplements editor is a child AltriPastiEditor of e. The lambda returns the visible one,
    // or null when it is closed.
    const auto integratore = [&] {
        for (auto* w : e->findChildren<AltriPastiEditor*>())
            if (w->isVisible())
                return w;
        // The explicit type keeps both returns of the lambda the same pointer type.
        return static_cast<AltriPastiEditor*>(nullptr);
    };
    QTest::mouseClick(pulsante, Qt::LeftButton);
    QTRY_VERIFY(integratore());
    AltriPastiEditor* i = integratore();
    Ambiente2::Attiva(i);
    QCOMPARE(i->findChild<QLabel*>("Titolo")->text(), QString("INTEGRATORI"));
    QCOMPARE(i->windowTitle(), QString("ALTRI PASTI - Nuova"));
    // Inside the supplements editor its own "Integratori" button is hidden.
    QVERIFY(!i->findChild<QPushButton*>("Integratori")->isVisible());
    QCOMPARE(i->elencoAlimenti()->topLevelItemCount(), int(AlimentiDelPasto(s, Integratori).size()));
    Codice(i, 0, "IN02");
    Quantita(i, 0, "10");
    QVERIFY(!i->findChild<QLabel*>("TotQuota")->text().isEmpty());
    Fotografa(i, "altripasti-integratori");
    Clic(i, "Conferma");
    QVERIFY(t.a.avvisi.messaggi.empty());
    // Boxes 0 and 4 are Monday and Friday.
    i->casella(0)->click();
    i->casella(4)->click();
    Clic(i, "OKGiorni");
    // "Chiudi" closes the supplements editor with only two days assigned, and no message is
    // raised.
    Clic(i, "Chiudi");
    QTRY_VERIFY(!integratore());
    for (const char* tabella : {"lunedint", "venerint"})
        QCOMPARE(Colonna(*s.lavoro, std::string("SELECT codicealimento || ' ' || printf('%g', quantita) FROM ") + tabella),
                 std::vector<std::string>{"IN02 10"});
    // The session's in-memory lists change too: liste[Integratori][4][0] is Friday's first
    // supplement.
    QCOMPARE(s.altriPasti.liste[Integratori][4][0].codice, std::string("IN02"));
    QCOMPARE(s.altriPasti.liste[Integratori][4][0].grammi, 10.0);
    QVERIFY(e->isVisible());

    // Now they hold foods: the day selection shows them, "Modifica" opens Friday's.
    Ambiente2::Attiva(e.get());
    // Now that the supplements hold foods, the button opens the day selection as a child of e
    // instead of the editor.
    QTest::mouseClick(pulsante, Qt::LeftButton);
    QTRY_VERIFY(e->findChild<SelDay2*>());
    auto* scelta = e->findChild<SelDay2*>();
    QCOMPARE(scelta->findChild<QLabel*>("Titolo")->text(), QString("INTEGRATORI"));
    scelta->MostraGiorno(4);
    QCOMPARE(scelta->elenco()->rowCount(), 1);
    Clic(scelta, "Modifica");
    QTRY_VERIFY(integratore());
    QCOMPARE(integratore()->codice(0)->text(), QString("IN02"));
    QCOMPARE(integratore()->quantita(0)->text(), QString("10"));
}

// The screen is fixed when the application starts: these tests run on a
// small one, 1024 x 576, unless another platform was asked for.
int main(int argc, char** argv)
{
    // The temporary folder lives until main returns, so the platform can read the file during the
    // whole run.
    QTemporaryDir cartella;
    const QString descrizione = cartella.filePath("schermo.json");
    // The screen description is written only when the offscreen platform was requested: one 1024 x
    // 576 screen at 96 dpi with scale 1. The platform variable is then pointed at it through the
    // configfile option before QApplication is built.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile file(descrizione);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("schermo.json non scritto");
        file.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1024,"height":576,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + descrizione).toLocal8Bit());
    }
    QApplication applicazione(argc, argv);
    AltriPastiTest prove;
    // qExec runs every private slot of the object and returns nonzero when a test fails.
    return QTest::qExec(&prove, argc, argv);
}
#include "AltriPastiTest.moc"
