#pragma once
#include <nlohmann/json.hpp>

namespace alvora {
struct Sessione;
}

namespace alvora::cli {

// The patient's choices as the diet-plan window offers them: the entries of
// the structure, activity and diet-type lists, the physiological state and
// the pathologies of the catalogue with their grade. Anything else is
// refused (a pathology the run would skip is an allergy ignored). The
// fields they depend on (sex, age, months) must be read already.
void LeggiScelte(const nlohmann::json& paziente, Sessione& sessione);

} // namespace alvora::cli
