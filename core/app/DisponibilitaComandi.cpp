/*
 * Sets the command and button flags for each stage of the diet workflow. Each stage changes only
 * the flags it names, so the other buttons keep their earlier state.
 */
#include "core/app/DisponibilitaComandi.h"

namespace alvora {

namespace {
void ImpostaDieta(DisponibilitaComandi& d, bool attivi)
{
    d.ModificaDati = d.GestioneDiete = d.SalvaDieta = attivi;
    d.Pulsante[3] = d.Pulsante[6] = d.Pulsante[7] = attivi;
}
} // namespace

void DisponibilitaComandi::AllAvvio()
{
    // Every button goes on, then index 0 (unused) and 5 (the separator) go off.
    Pulsante.fill(true);
    Pulsante[0] = Pulsante[5] = false;
    ImpostaDieta(*this, false);
}

void DisponibilitaComandi::DopoArchivio(bool nomeImpostato)
{
    ImpostaDieta(*this, nomeImpostato);
    if (nomeImpostato)
        Pulsante[8] = true;
}

void DisponibilitaComandi::DopoElaborazione()
{
    ImpostaDieta(*this, true);
}

void DisponibilitaComandi::DopoPianoDietetico(bool superaVerifica)
{
    SalvaDieta = superaVerifica;
    Pulsante[3] = superaVerifica;
}

} // namespace alvora
