#pragma once
#include <string>
#include <string_view>

namespace alvora {

// The text without leading and trailing blanks (spaces, tabs, carriage returns).
std::string Rifila(std::string_view testo);
// ASCII capitals: food codes and the option letters.
std::string Maiuscolo(std::string_view testo);

} // namespace alvora
