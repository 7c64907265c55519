#include "core/mealplan/PastiLiberi.h"

#include "core/app/Sessione.h"
#include "core/mealplan/Griglia.h"

#include <algorithm>

namespace alvora {

namespace {

std::array<bool, 6>& Giorno(PastiSettimana& pasti, int giorno)
{
    return pasti.at(static_cast<size_t>(giorno));
}

} // namespace

bool GiornoLibero(const PastiSettimana& pasti, int giorno)
{
    const auto& giornata = pasti.at(static_cast<size_t>(giorno));
    return std::none_of(giornata.begin(), giornata.end(), [](bool normale) { return normale; });
}

void CambiaPasto(PastiSettimana& pasti, int giorno, int pasto)
{
    bool& normale = Giorno(pasti, giorno).at(static_cast<size_t>(pasto));
    normale = !normale;
}

void CambiaGiorno(PastiSettimana& pasti, int giorno)
{
    // A free day becomes normal; any other day, even one with some free meals, becomes free.
    Giorno(pasti, giorno).fill(GiornoLibero(pasti, giorno));
}

void ConfermaPastiLiberi(Sessione& s, const PastiSettimana& pasti)
{
    s.stato.PastiAbilitati = pasti;
    SalvaPastoLibero(s);
}

} // namespace alvora
