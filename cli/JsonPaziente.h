#pragma once
#include <nlohmann/json.hpp>

namespace alvora {
struct Sessione;
}

namespace alvora::cli {

// Puts a patient described in JSON (keys = member names of the program) into
// the form and the shared state; missing keys keep the start-up values.
// Throws std::runtime_error naming the key and the value it cannot honour
// (a wrong type, a value out of range, a list entry the program does not know).
void LeggiPaziente(const nlohmann::json& paziente, Sessione& sessione);

// The whole computed record: reference values, codes, needs, percentages,
// per-day needs and the two lists with their derived entries.
nlohmann::json JsonRecord(const Sessione& sessione);

} // namespace alvora::cli
