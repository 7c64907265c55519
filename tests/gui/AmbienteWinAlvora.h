#pragma once
// A main window on a temporary application folder, with recorders in place
// of the windows of the other subsystems; shared by the main-window tests.
#include "core/app/Avvio.h"
#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "gui/app/WinAlvora.h"
#include "support/CartellaProva.h"

#include <QAction>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace alvora::prova {

// What the stand-in windows were asked to do.
struct Registro {
    std::vector<AperturaPiano> piani;
    int gestioni = 0;
    std::vector<std::string> modiArchivio;
    std::string nomeDopoArchivio; // the name the dialog leaves behind
    int importazioni = 0, cad = 0, foto = 0;
};

// Every window of the other subsystems as a recorder: the main window's
// rules can be seen whole, as they will be once those windows exist.
inline FinestreDieta FinestreFinte(Registro& r)
{
    FinestreDieta f;
    f.MostraPianoDietetico = [&r](WinAlvora&, AperturaPiano a) { r.piani.push_back(a); };
    f.MostraGestioneDiete = [&r](WinAlvora&) { ++r.gestioni; };
    f.MostraArchivio = [&r](WinAlvora& w) {
        r.modiArchivio.push_back(w.sessione().stato.ModoArchivio);
        w.sessione().stato.NomeDieta = r.nomeDopoArchivio;
    };
    f.ImportaDieta = [&r](WinAlvora&) { ++r.importazioni; };
    f.MostraGestioneCAD = [&r](WinAlvora&) { ++r.cad; };
    f.MostraArchivioFoto = [&r](WinAlvora&) { ++r.foto; };
    f.MostraDirectorySalvataggio = [](WinAlvora&) {};
    return f;
}

// A main window loaded on a temporary application folder, after the
// start-up reset, as the user first sees it.
struct Ambiente {
    explicit Ambiente(bool conFinestre = false)
        : sessione(cartella.percorso(), avvisi),
          finestra(sessione, conFinestre ? FinestreFinte(registro) : FinestreDieta{})
    {
        finestra.Carica();
        PreparaSessione(sessione);
        finestra.show();
    }

    prova::CartellaProva cartella;
    AvvisiRegistrati avvisi;
    Registro registro;
    Sessione sessione;
    WinAlvora finestra;
};

inline QAction* Azione(WinAlvora& w, const char* nome)
{
    auto* azione = w.findChild<QAction*>(nome);
    if (!azione)
        qWarning("azione %s assente", nome);
    return azione;
}

// The enabled state of the seven commands the availability rules move.
struct Stati {
    bool modifica, gestione, salva, p3, p6, p7, p8;
    bool operator==(const Stati&) const = default;
};

inline Stati Leggi(WinAlvora& w)
{
    return {w.voce(Comando::ModificaDati)->isEnabled(), w.voce(Comando::GesDiete)->isEnabled(),
            w.voce(Comando::Savedieta)->isEnabled(),    w.pulsante(3)->isEnabled(),
            w.pulsante(6)->isEnabled(),                 w.pulsante(7)->isEnabled(),
            w.pulsante(8)->isEnabled()};
}

inline char* toString(const Stati& s)
{
    return qstrdup(QString("modifica %1 gestione %2 salva %3 pulsanti 3:%4 6:%5 7:%6 8:%7")
                       .arg(s.modifica)
                       .arg(s.gestione)
                       .arg(s.salva)
                       .arg(s.p3)
                       .arg(s.p6)
                       .arg(s.p7)
                       .arg(s.p8)
                       .toUtf8()
                       .constData());
}


} // namespace alvora::prova

Q_DECLARE_METATYPE(alvora::prova::Stati)
