#include "gui/app/FinestreDieta.h"

#include "gui/patient/PianoDie.h"

namespace alvora {

FinestreDieta FinestreRegistrate()
{
    FinestreDieta finestre;
    // A subsystem plugs its window in with one line, for example:
    //   finestre.MostraPianoDietetico = [](WinAlvora& w, AperturaPiano a) { PianoDie::Mostra(w, a); };
    finestre.MostraPianoDietetico = [](WinAlvora& w, AperturaPiano a) { PianoDie::Mostra(w, a); };
    return finestre;
}

} // namespace alvora
