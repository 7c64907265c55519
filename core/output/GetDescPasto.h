#pragma once
#include <string>

namespace alvora {

// The meal of a TipoPasto code as the plan shows it: 1 "1° Colazione",
// 2 "2° Colazione", 3 "Pranzo", 4 "Merenda", 5 "Cena", 6 "Nell'arco della
// giornata"; any other code gives an empty text.
std::string GetDescPasto(int tipoPasto);

} // namespace alvora
