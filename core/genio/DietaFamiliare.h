#pragma once
#include "core/genio/PianoGiorni.h"

#include <array>
#include <filesystem>
#include <string>

namespace alvora {

struct Sessione;

// The foods of lunch, dinner, bread and condiment, by elaboration day and
// slot, that another family member's saved diet fixes; "NO  " where it has none.
using FissiFamiglia = std::array<std::array<std::string, kSlotGiorno>, kGiorniMassimi>;

// Reads the print table of a saved diet from the first day of week
// `settimana` (1–4) on. False when the file cannot be read (one line on the
// diagnostic log); the fixed foods are then all "NO  ".
bool LeggiDietaFamiliare(const std::filesystem::path& file, int settimana, FissiFamiglia& fissi);

// The saved diet chosen for this family diet: NomeFamiliare + ".slv" in the
// save folder. Empty when no family diet is asked for, or when the name is not
// a plain file name.
std::filesystem::path FileDietaFamiliare(const Sessione& sessione);

} // namespace alvora
