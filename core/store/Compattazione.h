#pragma once
#include <filesystem>

namespace alvora {

namespace fs = std::filesystem;

// Writes a compacted copy of `sorgente` over `destinazione`. The copy is made
// in a temporary file beside the destination and renamed over it only when
// complete, so a failure never leaves a half-written destination behind.
// Throws on failure (the destination is then untouched).
void CompattaDatabase(const fs::path& sorgente, const fs::path& destinazione);

// A temporary name in the same folder as `file`, not yet existing.
fs::path FileTemporaneoAccanto(const fs::path& file);

} // namespace alvora
