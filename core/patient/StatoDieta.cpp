/*
 * Builds the start-up meal grid: all six meals of all seven weekdays enabled.
 */
#include "core/patient/StatoDieta.h"

namespace alvora {

std::array<std::array<bool, 6>, 7> StatoDieta::TuttiIPastiAbilitati()
{
    std::array<std::array<bool, 6>, 7> pasti{};
    for (auto& giorno : pasti)
        giorno.fill(true);
    return pasti;
}

} // namespace alvora
