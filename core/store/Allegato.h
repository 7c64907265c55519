#pragma once
#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace alvora {

namespace fs = std::filesystem;

// Another database file attached to a connection for the length of a scope:
// the way statements that name another file are carried out.
class Allegato {
public:
    Allegato(SQLite::Database& db, const fs::path& file, std::string alias = "dest");
    ~Allegato();
    Allegato(const Allegato&) = delete;
    Allegato& operator=(const Allegato&) = delete;

    const std::string& alias() const { return alias_; }

private:
    SQLite::Database& db_;
    std::string alias_;
};

// "SELECT * INTO destinazione IN 'file' FROM tabella": creates the table in the
// other file with the source's columns, types and collations, and copies the
// rows. Fails when the target table already exists there.
void CopiaTabellaInFile(SQLite::Database& sorgente, std::string_view tabella,
                        const fs::path& file, std::string_view destinazione);

// "INSERT INTO destinazione IN 'file' SELECT * FROM tabella": appends the rows,
// matching columns by name (columns the target lacks are left out).
void AggiungiInFile(SQLite::Database& sorgente, std::string_view tabella,
                    const fs::path& file, std::string_view destinazione);

// The CREATE TABLE statement of `tabella` rewritten to create `nuovoNome`
// (optionally qualified by a schema), keeping column types and collations.
std::string CreazioneCopiata(SQLite::Database& db, std::string_view tabella,
                             std::string_view nuovoNome, std::string_view schema = {});

} // namespace alvora
