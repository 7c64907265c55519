/*
 * Turns a meal code into the label the plan prints.
 */
#include "core/output/GetDescPasto.h"

#include <array>

namespace alvora {

namespace {

constexpr std::array<const char*, 6> kPasti{"1° Colazione", "2° Colazione", "Pranzo",
                                           "Merenda",      "Cena",         "Nell'arco della giornata"};

} // namespace

std::string GetDescPasto(int tipoPasto)
{
    if (tipoPasto < 1 || tipoPasto > static_cast<int>(kPasti.size()))
        return {};
    // Codes start at 1, so code 3 reads index 2, "Pranzo".
    return kPasti[static_cast<size_t>(tipoPasto - 1)];
}

} // namespace alvora
