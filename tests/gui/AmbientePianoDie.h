#pragma once
// The main window on a temporary application folder with the windows this
// version has, right after "&Nuova Dieta": the diet-plan window is up.
#include "core/app/Avvio.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/app/FinestreDieta.h"
#include "gui/app/WinAlvora.h"
#include "gui/patient/PianoDie.h"
#include "support/CartellaProva.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

namespace alvora::prova {

struct AmbientePianoDie {
    AmbientePianoDie() : sessione(cartella.percorso(), avvisi), finestra(sessione, FinestreRegistrate())
    {
        finestra.Carica();
        PreparaSessione(sessione);
        finestra.resize(1024, 768);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        if (!QTest::qWaitForWindowActive(&finestra))
            qWarning("finestra principale non attiva");
        finestra.NuovaDieta();
        piano = PianoDie::Aperta(finestra);
        if (!piano)
            qFatal("il piano dietetico non si è aperto");
    }

    template <typename T = QWidget>
    T* Trova(const char* nome) const
    {
        T* w = piano->findChild<T*>(nome);
        if (!w)
            qFatal("%s assente", nome);
        return w;
    }

    // Types into a field as the user does, from an empty field.
    void Scrivi(const char* campo, const QString& testo)
    {
        QWidget* w = Trova(campo);
        w->setFocus(Qt::MouseFocusReason);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->lineEdit()->clear();
        else
            qobject_cast<QLineEdit*>(w)->clear();
        QTest::keyClicks(w, testo);
    }

    // Types and leaves the field with Enter, which runs its exit.
    void Compila(const char* campo, const QString& testo)
    {
        Scrivi(campo, testo);
        QTest::keyClick(Trova(campo), Qt::Key_Return);
    }

    void Paziente(const char* sesso, const char* eta, const char* altezza, const char* peso, const char* dieta)
    {
        Compila("Nome", "rossi anna");
        Compila("Sesso", sesso);
        Compila("Eta", eta);
        Compila("Altezza", altezza);
        Compila("Peso", peso);
        Compila("TipoDieta", dieta);
    }

    QString Testo(const char* nome) const { return Trova<QLabel>(nome)->text(); }
    QString Stato() const { return piano->statusBar()->currentMessage(); }
    void Clicca(const char* nome) { QTest::mouseClick(Trova<QPushButton>(nome), Qt::LeftButton); }

    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Sessione sessione;
    WinAlvora finestra;
    PianoDie* piano = nullptr;
};

} // namespace alvora::prova
