#include "gui/app/FinestreDieta.h"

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
    return finestre;
}

} // namespace alvora
