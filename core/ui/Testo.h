#pragma once
#include <string>
#include <string_view>

namespace alvora {

// The text without leading and trailing blanks (spaces, tabs, carriage returns).
std::string Rifila(std::string_view testo);

} // namespace alvora
