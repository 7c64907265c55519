#pragma once
#include "core/archive/InsiemiNominati.h"

#include <filesystem>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace alvora {

namespace fs = std::filesystem;

// The file of the database of named sets: the working store or DEF_ALVO.MDB.
fs::path FileInsiemi(const Sessione& sessione, Archivio archivio);

// A database of named sets reached through the working store's connection:
// the main archive is attached for the length of one command, so that rows
// move between the two with plain INSERT … SELECT.
class CollegamentoInsiemi {
public:
    CollegamentoInsiemi(Sessione& sessione, Archivio archivio); // throws when it cannot open
    ~CollegamentoInsiemi();
    CollegamentoInsiemi(const CollegamentoInsiemi&) = delete;
    CollegamentoInsiemi& operator=(const CollegamentoInsiemi&) = delete;

    SQLite::Database& db() { return db_; }
    const char* schema() const { return schema_; }
    std::string Tabella(const std::string& nome) const; // schema-qualified and quoted
    bool Esiste(const std::string& tabella);            // compared in capitals
    std::vector<std::string> Tabelle();

private:
    SQLite::Database& db_;
    const char* schema_;
};

// A temporary table that hides the working-store table of the same name, so
// that the record's own reader and writer work on a set's rows. Empty, or a
// copy of `origine` (a qualified table).
class Ombra {
public:
    Ombra(SQLite::Database& db, const std::string& tabella, const std::string& origine, bool copiaRighe);
    ~Ombra();
    Ombra(const Ombra&) = delete;
    Ombra& operator=(const Ombra&) = delete;

private:
    SQLite::Database& db_;
    std::string tabella_;
};

// Rows copied between two tables by the columns both have: a field missing
// from an older table is skipped.
void CopiaRighe(SQLite::Database& db, const std::string& schemaDa, const std::string& da, const std::string& schemaA,
                const std::string& a);

// A table with the columns, types and attributes of a working-store table.
void CreaComeSorgente(SQLite::Database& db, const std::string& tabellaQualificata, const std::string& sorgente);

} // namespace alvora
