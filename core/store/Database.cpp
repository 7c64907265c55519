/*
 * Opens the application's database files and offers small schema queries over a connection: table
 * and column lists, existence checks and row counts. It also provides the identifier quoting the
 * rest of the store uses to build SQL from names.
 */
#include "core/store/Database.h"

#include "core/store/CollazioneItaliana.h"

#include <SQLiteCpp/Statement.h>

namespace alvora {

SQLite::Database ApriDatabase(const fs::path& file, ModoApertura modo)
{
    int flag = SQLite::OPEN_READONLY;
    if (modo == ModoApertura::Scrittura)
        flag = SQLite::OPEN_READWRITE;
    else if (modo == ModoApertura::Creazione)
        flag = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
    // The third argument is the busy timeout, allowing up to 2000 ms of waiting on a locked file
    // before failing.
    SQLite::Database db(file.string(), flag, 2000);
    // Registered before any query runs, so every statement on this connection can use COLLATE
    // ITALIANO.
    RegistraCollazioneItaliana(db.getHandle());
    // Touch the header: a file that is not a database is reported now.
    db.execAndGet("SELECT count(*) FROM sqlite_master");
    return db;
}

std::vector<std::string> ElencoTabelle(SQLite::Database& db)
{
    std::vector<std::string> tabelle;
    // The ESCAPE makes '_' literal, so only names beginning "sqlite_" are hidden rather than any
    // "sqlite" followed by one character.
    SQLite::Statement q(db, "SELECT name FROM sqlite_master WHERE type = 'table' "
                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    while (q.executeStep())
        tabelle.push_back(q.getColumn(0).getString());
    return tabelle;
}

bool EsisteTabella(SQLite::Database& db, std::string_view tabella)
{
    // NOCASE matches SQLite's case-insensitive table names.
    SQLite::Statement q(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    q.bind(1, std::string(tabella));
    return q.executeStep();
}

std::vector<std::string> ColonneTabella(SQLite::Database& db, std::string_view tabella,
                                        std::string_view schema)
{
    std::vector<std::string> colonne;
    SQLite::Statement q(db, "SELECT name FROM pragma_table_info(?, ?) ORDER BY cid");
    q.bind(1, std::string(tabella));
    q.bind(2, std::string(schema));
    while (q.executeStep())
        colonne.push_back(q.getColumn(0).getString());
    return colonne;
}

std::string Identificatore(std::string_view nome)
{
    std::string quotato = "\"";
    for (char c : nome) {
        // Embedded quotes are doubled, so a"b becomes "a""b".
        if (c == '"')
            quotato += '"';
        quotato += c;
    }
    quotato += '"';
    return quotato;
}

long long ContaRighe(SQLite::Database& db, std::string_view tabella)
{
    return db.execAndGet("SELECT count(*) FROM " + Identificatore(tabella)).getInt64();
}

} // namespace alvora
