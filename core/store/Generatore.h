#pragma once
#include <filesystem>

namespace alvora {

namespace fs = std::filesystem;

// Builds a database file from its text sources: `cartella`/schema.sql and one
// <table>.csv per table with rows (header = column names, empty field = NULL).
// Written to a temporary file and renamed over `file` when complete.
// Throws std::runtime_error naming the file and line of a bad row.
void GeneraDatabase(const fs::path& cartella, const fs::path& file);

} // namespace alvora
