#pragma once
#include <nlohmann/json.hpp>

namespace alvora {
struct Sessione;
class AvvisiRegistrati;
} // namespace alvora

namespace alvora::cli {

// The parts of dieta.json beyond the patient (exclusions, preferences, the
// weekly grid, the other meals, the free meals, the correlations) put into
// the working store through the same checks the windows run, with the needs
// already computed. Nobody answers a question here, so a food the checks
// advise against is refused like an unknown code: std::runtime_error names
// the field, the code or value and why (the check's own message, read from
// `avvisi`), and nothing is elaborated.
void LeggiDieta(const nlohmann::json& dieta, Sessione& sessione, const AvvisiRegistrati& avvisi);

} // namespace alvora::cli
