#include "core/ui/Orologio.h"

#include <ctime>

namespace alvora {

std::chrono::year_month_day OggiDiSistema()
{
    // The local calendar day, as the dietitian reads it on the wall.
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return std::chrono::year_month_day{std::chrono::year{locale.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(locale.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(locale.tm_mday)}};
}

} // namespace alvora
