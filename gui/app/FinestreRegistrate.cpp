/*
 * Fills the table of subsystem windows. Each entry is a lambda that forwards to that subsystem's
 * own function. Entries not set here, MostraGestioneCAD and MostraArchivioFoto, stay empty
 * std::function objects, and the main window tests each entry before calling it.
 */
#include "gui/app/FinestreDieta.h"

#include "gui/archive/ImportaDieta.h"
#include "gui/archive/OpenSave.h"
#include "gui/archive/SalvaDir.h"
#include "gui/mealplan/PianoAlimentare.h"
#include "gui/output/GestioneDiete.h"
#include "gui/patient/PianoDie.h"

namespace alvora {

FinestreDieta FinestreRegistrate()
{
    FinestreDieta finestre;
    // Each subsystem plugs its window in with one line.
    finestre.MostraPianoDietetico = [](WinAlvora& w, AperturaPiano a) { PianoDie::Mostra(w, a); };
    finestre.MostraPianoAlimentare = [](WinAlvora& w) { MostraPianoAlimentare(w); };
    finestre.MostraGestioneDiete = [](WinAlvora& w) { MostraGestioneDiete(w); };
    finestre.MostraArchivio = [](WinAlvora& w) { MostraArchivio(w); };
    finestre.ImportaDieta = [](WinAlvora& w) { ImportaDieta(w); };
    finestre.MostraDirectorySalvataggio = [](WinAlvora& w) { MostraSalvaDir(w); };
    return finestre;
}

} // namespace alvora
