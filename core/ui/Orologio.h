#pragma once
#include <chrono>
#include <functional>

namespace alvora {

// Today's date, injectable: the system clock in the program, a fixed day in
// tests and in reproducible headless runs.
using Orologio = std::function<std::chrono::year_month_day()>;

std::chrono::year_month_day OggiDiSistema();

} // namespace alvora
