// The commands of the main window: each one runs the core and opens the
// windows of the other subsystems through FinestreDieta.
#include "gui/app/WinAlvora.h"

#include "core/app/Database.h"
#include "core/app/FileScambio.h"
#include "core/app/ModificaDati.h"
#include "core/app/NuovaDieta.h"
#include "core/app/Sessione.h"
#include "core/output/GestioneDiete.h"
#include "core/ui/Avvisi.h"
#include "gui/app/FinestraAiuto.h"
#include "gui/app/InformazioniSu.h"
#include "gui/ui/CursoreAttesa.h"

#include <QStatusBar>

namespace alvora {

bool WinAlvora::AbbandonoConfermato()
{
    // Without the archive nothing could be saved, so there is nothing to ask.
    if (!finestre_.MostraArchivio || !DietaDaSalvare(sessione_))
        return true;
    switch (sessione_.avvisi.Mostra(kDomandaSalvataggio, "Attenzione", Icona::Domanda, Pulsanti::SiNoAnnulla)) {
    case Risposta::Annulla: return false;
    case Risposta::Si:
        Savedieta();
        // A save given up leaves the diet where it is.
        return !DietaDaSalvare(sessione_);
    default: return true;
    }
}

void WinAlvora::NuovaDieta()
{
    if (!AbbandonoConfermato())
        return;
    emit nuovaDietaIniziata();
    disponibilita_.AllAvvio();
    ApplicaDisponibilita();
    {
        CursoreAttesa attesa;
        alvora::NuovaDieta(sessione_);
    }
    AggiornaTitolo();
    if (!finestre_.MostraPianoDietetico) {
        FinestraMancante("Piano Dietetico");
        return;
    }
    MostraBarre(false);
    finestre_.MostraPianoDietetico(*this, AperturaPiano::NuovaDieta);
}

void WinAlvora::ModificaDati()
{
    // The reload switches and the plan length are set before the diet-plan
    // window loads; the window then loads and runs the reload itself
    // (alvora::ModificaDati), between its load and its show.
    PreparaModificaDati(sessione_);
    if (!finestre_.MostraPianoDietetico) {
        alvora::ModificaDati(sessione_);
        FinestraMancante("Piano Dietetico");
        return;
    }
    MostraBarre(false);
    finestre_.MostraPianoDietetico(*this, AperturaPiano::ModificaDati);
}

void WinAlvora::GesDiete()
{
    SetDbDef(sessione_);
    if (!DietaElaborata(sessione_))
        return;
    if (!finestre_.MostraGestioneDiete) {
        FinestraMancante("Gestione Diete");
        return;
    }
    finestre_.MostraGestioneDiete(*this);
}

void WinAlvora::ApriArchivio(const char* modo)
{
    if (!finestre_.MostraArchivio)
        return;
    sessione_.stato.ModoArchivio = modo;
    finestre_.MostraArchivio(*this);
    ArchivioChiuso();
}

void WinAlvora::ApriDieta()
{
    // Opening replaces the working store: the same question as a new diet.
    if (!AbbandonoConfermato())
        return;
    ApriArchivio("Apri");
    sessione_.stato.DietaNuova = false;
}

void WinAlvora::Savedieta()
{
    ApriArchivio("Salva");
}

void WinAlvora::EliminaDieta()
{
    ApriArchivio("Elimina");
}

void WinAlvora::Importa()
{
    if (finestre_.ImportaDieta)
        finestre_.ImportaDieta(*this);
}

void WinAlvora::GestioneCAD()
{
    if (finestre_.MostraGestioneCAD)
        finestre_.MostraGestioneCAD(*this);
}

void WinAlvora::DirectorySalvataggio()
{
    if (finestre_.MostraDirectorySalvataggio)
        finestre_.MostraDirectorySalvataggio(*this);
}

void WinAlvora::ArchivioFoto()
{
    if (finestre_.MostraArchivioFoto)
        finestre_.MostraArchivioFoto(*this);
}

void WinAlvora::Uscita()
{
    if (sessione_.avvisi.Mostra("Sei sicuro di voler uscire da Alvora", "Attenzione", Icona::Domanda,
                                Pulsanti::SiNo) == Risposta::Si)
        close();
}

void WinAlvora::Sommario()
{
    ApriGuida(FinestraAiuto::ContestoSommario);
}

bool WinAlvora::ApriGuida(int contesto)
{
    if (!aiuto_)
        aiuto_ = new FinestraAiuto(sessione_.cartella / "help", sessione_.avvisi, this);
    if (!aiuto_->ApriContesto(contesto))
        return false;
    aiuto_->MostraSopra(*this);
    return true;
}

void WinAlvora::InformazioniSu()
{
    alvora::InformazioniSu finestra(sessione_, this);
    finestra.exec();
}

void WinAlvora::AvviaDaFileScambio()
{
    NuovaDieta();
    ImportaFileScambio(sessione_);
    emit moduloPazienteCambiato();
}

void WinAlvora::FinestraMancante(const QString& finestra)
{
    statusBar()->showMessage(
        QString("La finestra \"%1\" sar\u00e0 disponibile in una prossima versione.").arg(finestra));
}

} // namespace alvora
