/*
 * Carries out statements that involve a second database file by attaching it to an existing
 * connection under an alias. Allegato attaches in its constructor and detaches in its destructor,
 * so the attached schema lives exactly as long as that object. CopiaTabellaInFile and
 * AggiungiInFile each create one first and then address the file as alias.table. CreazioneCopiata
 * supplies the rewritten CREATE TABLE text.
 */
#include "core/store/Allegato.h"

#include "core/store/Database.h"
#include "core/store/Diagnostica.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace alvora {

Allegato::Allegato(SQLite::Database& db, const fs::path& file, std::string alias)
    : db_(db), alias_(std::move(alias))
{
    // The alias is quoted as an identifier while the path is bound as a parameter, so neither
    // needs escaping.
    SQLite::Statement attach(db_, "ATTACH DATABASE ? AS " + Identificatore(alias_));
    attach.bind(1, file.string());
    attach.exec();
}

Allegato::~Allegato()
{
    // A destructor must not let an exception escape, so a failed DETACH is only logged.
    try {
        db_.exec("DETACH DATABASE " + Identificatore(alias_));
    } catch (const std::exception& e) {
        Diagnostica(std::string("distacco non riuscito: ") + e.what());
    }
}

std::string CreazioneCopiata(SQLite::Database& db, std::string_view tabella,
                             std::string_view nuovoNome, std::string_view schema)
{
    SQLite::Statement q(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    q.bind(1, std::string(tabella));
    if (!q.executeStep())
        throw std::runtime_error("tabella inesistente: " + std::string(tabella));
    const std::string sql = q.getColumn(0).getString();
    // Skip "CREATE TABLE" and the (possibly quoted) name: the column list
    // starts at the first '(' outside a quoted identifier.
    size_t i = sql.find_first_of("(\"[`");
    // Example: for CREATE TABLE "a(b" (x TEXT) the first hit is the opening quote. The loop jumps
    // past its closing quote, and the next search lands on the '(' of the column list rather than
    // the one inside the name. Brackets close with ']'.
    while (i != std::string::npos && sql[i] != '(') {
        const char chiusura = sql[i] == '[' ? ']' : sql[i];
        const size_t fine = sql.find(chiusura, i + 1);
        if (fine == std::string::npos)
            break;
        i = sql.find_first_of("(\"[`", fine + 1);
    }
    if (i == std::string::npos)
        throw std::runtime_error("struttura illeggibile: " + std::string(tabella));
    std::string nome = Identificatore(nuovoNome);
    if (!schema.empty())
        nome = Identificatore(schema) + "." + nome;
    // The column list is copied verbatim from the stored SQL, which is how types, constraints and
    // collations carry over.
    return "CREATE TABLE " + nome + " " + sql.substr(i);
}

void CopiaTabellaInFile(SQLite::Database& sorgente, std::string_view tabella,
                        const fs::path& file, std::string_view destinazione)
{
    Allegato dest(sorgente, file);
    // Declared after dest, so it is destroyed first: the transaction has ended, committed or
    // rolled back, before the destructor detaches the file.
    SQLite::Transaction transazione(sorgente);
    sorgente.exec(CreazioneCopiata(sorgente, tabella, destinazione, dest.alias()));
    // SELECT * works here because the target was just created from the same column list, so the
    // columns line up by position.
    sorgente.exec("INSERT INTO " + Identificatore(dest.alias()) + "." + Identificatore(destinazione) +
                  " SELECT * FROM main." + Identificatore(tabella));
    transazione.commit();
}

void AggiungiInFile(SQLite::Database& sorgente, std::string_view tabella,
                    const fs::path& file, std::string_view destinazione)
{
    Allegato dest(sorgente, file);
    const auto daColonne = ColonneTabella(sorgente, tabella, "main");
    const auto aColonne = ColonneTabella(sorgente, destinazione, dest.alias());
    if (aColonne.empty())
        throw std::runtime_error("tabella inesistente: " + std::string(destinazione));
    std::string elenco;
    for (const auto& colonna : daColonne) {
        // Names are matched case-insensitively, as SQLite treats identifiers, and the list follows
        // the source table's column order.
        const bool presente = std::any_of(aColonne.begin(), aColonne.end(), [&](const std::string& c) {
            return sqlite3_stricmp(c.c_str(), colonna.c_str()) == 0;
        });
        if (!presente)
            continue;
        if (!elenco.empty())
            elenco += ", ";
        elenco += Identificatore(colonna);
    }
    // The same list names both the target columns and the selected ones, so values pair by name
    // whatever the two tables' column order.
    sorgente.exec("INSERT INTO " + Identificatore(dest.alias()) + "." + Identificatore(destinazione) + " (" +
                  elenco + ") SELECT " + elenco + " FROM main." + Identificatore(tabella));
}

} // namespace alvora
