#pragma once
#include <nlohmann/json.hpp>

namespace alvora {
struct ModuloPaziente;
struct StatoDieta;
} // namespace alvora

namespace alvora::cli {

// JSON keys are the member and field names of the program.
nlohmann::json JsonModulo(const ModuloPaziente& modulo);
nlohmann::json JsonImpostazioni(const StatoDieta& stato);
nlohmann::json JsonListe(const StatoDieta& stato);

} // namespace alvora::cli
