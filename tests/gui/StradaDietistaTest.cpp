// The dietitian's main road through the real windows, with mouse and keys:
// the elaborated diet seen, analysed and printed, the way back to
// "Gestione Diete" and to the main window each time, saving, a new diet that
// asks first, and the saved diet opened again.
#include "AmbienteElaborazione.h"
#include "Copione.h"
#include "Fotografa.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/app/WinAlvora.h"
#include "gui/patient/PianoDie.h"
#include "support/Interroga.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

using namespace alvora;
using namespace alvora::prova;

namespace {

constexpr const char* kDomanda = "Desidera salvare l'elaborazione effettuata ?";

void Clicca(QWidget* finestra, const char* nome)
{
    auto* p = finestra->findChild<QAbstractButton*>(nome);
    if (!p)
        qFatal("pulsante %s assente", nome);
    QTest::mouseClick(p, Qt::LeftButton);
}

// A toolbar button of the main window, pressed with the mouse.
void Premi(WinAlvora& w, int posizione)
{
    QWidget* b = w.barraStrumenti()->widgetForAction(w.pulsante(posizione));
    if (!b)
        qFatal("pulsante %d della barra assente", posizione);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The print table as text, row by row.
QStringList TabellaDiStampa(Sessione& s)
{
    QStringList righe;
    for (const std::string& r :
         Colonna(*s.lavoro, "SELECT Giorno || ' ' || TipoPasto || ' ' || ifnull(CodiceAlimento, '') || ' ' || "
                            "ifnull(grammiassegnati, '') FROM dietastampa ORDER BY Progre"))
        righe << QString::fromStdString(r);
    return righe;
}

bool Chiesto(const AvvisiRegistrati& avvisi, const std::string& testo)
{
    for (const auto& m : avvisi.messaggi)
        if (m.testo == testo)
            return true;
    return false;
}

// The plan elaborated for `giorni` days; "Gestione Diete" opens at its end
// and the script `c` takes over there.
void Elabora(AmbienteElaborazione& a, Copione& c, const char* giorni)
{
    a.Colazione();
    a.Prosegui();
    c.Avvia();
    AmbienteElaborazione::Digita(a.Giorni(), giorni);
}

void Verifica(const Copione& c)
{
    QVERIFY2(c.Mancate().isEmpty(), qPrintable("non apparsa: " + c.Mancate().join(", ")));
    QVERIFY2(c.errori.isEmpty(), qPrintable(c.errori.join("; ")));
    QVERIFY2(c.Finito(), qPrintable("in attesa di " + c.Atteso()));
}

} // namespace

class StradaDietistaTest : public QObject {
    Q_OBJECT

private slots:
    void gestioneDieteTornaDopoOgniFinestra();
    void stradaIntera();
};

// Each window opened from "Gestione Diete" gives it back when it closes, with
// its buttons live; its close then asks the question, and the main window
// answers the mouse again.
void StradaDietistaTest::gestioneDieteTornaDopoOgniFinestra()
{
    AmbienteElaborazione a;
    Copione c;
    const auto torna = [&](const char* dopo) {
        return [&c, &a, dopo](QWidget* g) {
            c.Verifica(g->isVisible(), QString("Gestione Diete nascosta dopo ") + dopo);
            c.Verifica(a.finestra.barraStrumenti()->isVisible() || !a.finestra.isVisible(),
                       QString("barra degli strumenti nascosta dopo ") + dopo);
        };
    };
    c.Poi("Tasti", [&](QWidget* g) { Clicca(g, "Visualizzazione"); })
        .Poi("frmVisualizza",
             [&](QWidget* v) {
                 c.Verifica(!a.finestra.findChild<QWidget*>("Tasti")->isVisible(), "Gestione Diete resta visibile");
                 Clicca(v, "Chiudi");
             })
        .Poi("Tasti",
             [&, t = torna("Visualizzazione")](QWidget* g) {
                 t(g);
                 Clicca(g, "Focus");
             })
        .Poi("Focus", [&](QWidget* f) { QTest::keyClick(f, Qt::Key_Escape); })
        .Poi("Tasti",
             [&, t = torna("FOCUS")](QWidget* g) {
                 t(g);
                 Clicca(g, "StampaDieta");
             })
        .Poi("StampaDieta", [&](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); })
        .Poi("Tasti", [&, t = torna("Stampa Dieta")](QWidget* g) {
            t(g);
            a.avvisi.DimenticaRisposte();
            a.avvisi.Rispondi(Risposta::No);
            a.avvisi.messaggi.clear();
            QTest::keyClick(g, Qt::Key_Escape);
        });
    Elabora(a, c, "3");
    Verifica(c);
    QVERIFY(Chiesto(a.avvisi, kDomanda));
    QVERIFY(!a.finestra.findChild<QWidget*>("Tasti"));

    // The main window answers: its "Visualizza" button opens "Gestione Diete" again.
    Copione ancora;
    ancora.Poi("Tasti", [&](QWidget* g) {
        a.avvisi.Rispondi(Risposta::Annulla);
        QTest::keyClick(g, Qt::Key_Escape);
        ancora.Verifica(g->isVisible(), "Annulla chiude Gestione Diete");
        a.avvisi.Rispondi(Risposta::No);
        Clicca(g, "Chiudi");
    });
    ancora.Avvia();
    Premi(a.finestra, 7);
    Verifica(ancora);
}

// New diet -> patient -> needs -> plan -> ELABORA 7 days -> viewer -> FOCUS ->
// "Nuova", which asks and saves -> the saved diet opened again.
void StradaDietistaTest::stradaIntera()
{
    AmbienteElaborazione a;
    Copione c;
    c.Poi("Tasti", [&](QWidget* g) { Clicca(g, "Visualizzazione"); })
        .Poi("frmVisualizza",
             [&](QWidget* v) {
                 Fotografa(v, "strada-visualizzazione");
                 Clicca(v, "Chiudi");
             })
        .Poi("Tasti", [&](QWidget* g) { Clicca(g, "Focus"); })
        .Poi("Focus", [&](QWidget* f) { Clicca(f, "Chiudi"); })
        .Poi("Tasti", [&](QWidget* g) {
            a.avvisi.DimenticaRisposte();
            a.avvisi.Rispondi(Risposta::No);
            Clicca(g, "Chiudi");
        });
    Elabora(a, c, "7");
    Verifica(c);
    QCOMPARE(Conta(*a.sessione.lavoro, "SELECT count(DISTINCT Giorno) FROM dietastampa"), 7LL);
    const QStringList elaborata = TabellaDiStampa(a.sessione);

    // "Nuova" with an unsaved elaboration asks first; Yes saves it under a name.
    a.avvisi.messaggi.clear();
    a.avvisi.Rispondi(Risposta::Si);
    Copione salva;
    salva.Poi("OpenSave", [&](QWidget* d) {
        auto* nome = d->findChild<QLineEdit*>("NomeFile");
        nome->setFocus(Qt::MouseFocusReason);
        nome->selectAll();
        QTest::keyClicks(nome, "rossi");
        Clicca(d, "OK");
    });
    salva.Avvia();
    Premi(a.finestra, 1);
    Verifica(salva);
    QVERIFY(Chiesto(a.avvisi, kDomanda));
    {
        SQLite::Database archivio((a.cartella.percorso() / "DEF_ALVO.MDB").string());
        QCOMPARE(Conta(archivio, "SELECT count(*) FROM archiviopazienti WHERE nomedatabase = 'ROSSI'"), 1LL);
    }
    // The new diet is under way, with its own caption.
    QVERIFY(PianoDie::Aperta(a.finestra));
    QVERIFY(a.sessione.stato.NomeDieta.empty());
    QVERIFY2(a.finestra.windowTitle().startsWith("Alvora - Nuova") && !a.finestra.windowTitle().contains("ROSSI"),
             qPrintable(a.finestra.windowTitle()));
    QCOMPARE(Conta(*a.sessione.lavoro, "SELECT count(*) FROM dietastampa"), 0LL);

    // The saved diet, opened again, is the elaborated one.
    Copione apri;
    apri.Poi("OpenSave", [&](QWidget* d) {
        auto* nome = d->findChild<QLineEdit*>("NomeFile");
        nome->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(nome, "ROSSI");
        Clicca(d, "OK");
    });
    apri.Avvia();
    a.finestra.voce(Comando::ApriDieta)->trigger();
    Verifica(apri);
    QCOMPARE(a.sessione.stato.NomeDieta, std::string("ROSSI"));
    QCOMPARE(TabellaDiStampa(a.sessione), elaborata);
    QVERIFY2(a.finestra.windowTitle().startsWith("Alvora - ROSSI"), qPrintable(a.finestra.windowTitle()));
}

QTEST_MAIN(StradaDietistaTest)
#include "StradaDietistaTest.moc"
