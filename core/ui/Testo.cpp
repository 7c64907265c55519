#include "core/ui/Testo.h"

namespace alvora {

std::string Rifila(std::string_view testo)
{
    constexpr std::string_view kBianchi = " \t\r";
    const auto inizio = testo.find_first_not_of(kBianchi);
    if (inizio == std::string_view::npos)
        return {};
    return std::string(testo.substr(inizio, testo.find_last_not_of(kBianchi) - inizio + 1));
}

} // namespace alvora
