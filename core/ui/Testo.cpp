/*
 * Small string helpers that return new copies: trimming and upper-casing.
 */
#include "core/ui/Testo.h"

#include <algorithm>
#include <cctype>

namespace alvora {

std::string Rifila(std::string_view testo)
{
    constexpr std::string_view kBianchi = " \t\r";
    const auto inizio = testo.find_first_not_of(kBianchi);
    if (inizio == std::string_view::npos)
        return {};
    return std::string(testo.substr(inizio, testo.find_last_not_of(kBianchi) - inizio + 1));
}

std::string Maiuscolo(std::string_view testo)
{
    std::string s(testo);
    // Passing each byte as unsigned char keeps values above 127 from reaching std::toupper as
    // negatives.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

} // namespace alvora
