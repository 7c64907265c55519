#pragma once
// The main window with the windows this version has, a new diet whose
// patient has her needs computed, and the weekly plan open on the breakfast
// of the new diet; shared by the tests that go on to elaborate it.
#include "AmbientePianoDie.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/mealplan/AltriPastiEditor.h"
#include "gui/mealplan/PianoAlimentare.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

namespace alvora::prova {

// The diet-plan window of a new diet with the patient's needs computed, then
// the weekly plan, which opens on the breakfast of a new diet.
struct AmbienteElaborazione : AmbientePianoDie {
    AmbienteElaborazione()
    {
        Paziente("F", "35", "165", "60", "MANTENIMENTO SENZA DIMAGRANTE");
        Clicca("Bilanciamento");
        Clicca("PianoAlimentare");
        alimentare = PianoAlimentare::Aperta(finestra);
        if (!alimentare)
            qFatal("il piano alimentare non si è aperto");
    }

    static void Premi(QWidget* finestra, const char* nome)
    {
        auto* p = finestra->findChild<QAbstractButton*>(nome);
        if (!p)
            qFatal("pulsante %s assente", nome);
        QTest::mouseClick(p, Qt::LeftButton);
    }

    static void Digita(QLineEdit* campo, const QString& testo)
    {
        campo->setFocus(Qt::MouseFocusReason);
        campo->selectAll();
        QTest::keyClicks(campo, testo);
        QTest::keyClick(campo, Qt::Key_Return);
    }

    // The same breakfast on the seven days, about a fifth of the day.
    void Colazione()
    {
        auto* e = finestra.findChild<AltriPastiEditor*>();
        if (!e)
            qFatal("l'editor della colazione non si è aperto");
        SQLite::Statement q(*sessione.riferimento,
                            "SELECT CodiceAlimento, 4 * Protidi + 3.9 * Glucidi + 9 * Lipidi FROM alimenti "
                            "WHERE PrimaColazione = 'S' AND ifnull(GrammiXUm, 0) = 0 AND Protidi < 9999 "
                            "AND Glucidi < 9999 AND Lipidi < 9999 AND 4 * Protidi + 3.9 * Glucidi + 9 * Lipidi > 50 "
                            // Rules of a pathology apply only to its patients, and this one has none.
                            "AND CodiceAlimento NOT IN (SELECT a.CodiceAlimento FROM alimentipatologia a "
                            "JOIN Patologie p ON p.codpatologia = a.codpatologia WHERE p.TipoPatologia <> 1) "
                            "ORDER BY CodiceAlimento LIMIT 1");
        if (!q.executeStep())
            qFatal("nessun alimento da colazione");
        const double kcal100 = q.getColumn(1).getDouble();
        Digita(e->codice(0), QString::fromStdString(q.getColumn(0).getString()));
        Digita(e->quantita(0), QString::number(static_cast<int>(0.2 * sessione.stato.CalorieTotali * 100 / kcal100)));
        Premi(e, "Conferma");
        Premi(e, "Tutti");
        Premi(e, "OKGiorni");
        QTRY_VERIFY(!finestra.findChild<AltriPastiEditor*>());
        // The keys of the tests go to the main window again.
        QApplication::setActiveWindow(&finestra);
    }

    // The dietitian goes on whatever the planner asks.
    void Prosegui()
    {
        for (int i = 0; i < 100; ++i)
            avvisi.Rispondi(Risposta::No);
    }

    QPushButton* Elabora() const { return alimentare->findChild<QPushButton*>("Elabora"); }
    QLineEdit* Giorni() const { return alimentare->findChild<QLineEdit*>("GiorniElaborazione"); }
    QWidget* Contenitore() const { return alimentare->parentWidget(); }

    PianoAlimentare* alimentare = nullptr;
};

} // namespace alvora::prova
