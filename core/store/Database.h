#pragma once
#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace alvora {

namespace fs = std::filesystem;

enum class ModoApertura { Lettura, Scrittura, Creazione };

// Opens a database file of the application. Every connection gets the
// ITALIANO collation (case and accents folded) used by lists ordered by
// description. An existing file that is not a database fails here, at once,
// rather than at its first query.
SQLite::Database ApriDatabase(const fs::path& file, ModoApertura modo);

// The tables of a database, as sqlite_master lists them (no internal ones).
std::vector<std::string> ElencoTabelle(SQLite::Database& db);
bool EsisteTabella(SQLite::Database& db, std::string_view tabella);

// Column names of a table in their declared order; empty when it does not exist.
std::vector<std::string> ColonneTabella(SQLite::Database& db, std::string_view tabella,
                                        std::string_view schema = "main");

// Table and column names built from user input (named sets) are always quoted.
std::string Identificatore(std::string_view nome);

// Number of rows of a table (quoted), for checks and tests.
long long ContaRighe(SQLite::Database& db, std::string_view tabella);

} // namespace alvora
