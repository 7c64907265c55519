/*
 * Gives the named-set code one connection that reaches both stores: the working store's
 * connection, with the main archive file attached under a fixed alias when the main archive is
 * chosen, and detached again when the object is destroyed. Table names come back schema-qualified
 * and quoted, and lookups compare names trimmed and in capitals. Ombra creates a temp table of the
 * same name as a working-store table; SQLite resolves unqualified names to temp first, so existing
 * readers and writers work on it until it is dropped. The remaining helpers copy rows by shared
 * columns and clone a table's definition.
 */
#include "core/archive/InsiemiArchivio.h"

#include "core/app/Sessione.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <stdexcept>
#include <string_view>

namespace alvora {

namespace {

constexpr const char* kAlias = "archivio";

SQLite::Database& Lavoro(Sessione& s)
{
    if (!s.lavoro)
        throw std::runtime_error("archivio di lavoro non aperto");
    return *s.lavoro;
}

} // namespace

fs::path FileInsiemi(const Sessione& s, Archivio archivio)
{
    // Any value other than Principale selects the working store itself.
    return archivio == Archivio::Principale ? s.File("DEF_ALVO.MDB") : s.FileLavoro();
}

CollegamentoInsiemi::CollegamentoInsiemi(Sessione& s, Archivio archivio)
    : db_(Lavoro(s)), schema_(archivio == Archivio::Principale ? kAlias : "main")
{
    if (archivio != Archivio::Principale)
        return;
    const fs::path file = FileInsiemi(s, archivio);
    // The missing archive is created so that the ATTACH finds a database file.
    if (!fs::exists(file))
        ApriDatabase(file, ModoApertura::Creazione); // a missing archive is created and the write goes on
    SQLite::Statement q(db_, std::string("ATTACH DATABASE ? AS ") + kAlias);
    q.bind(1, file.string());
    q.exec();
}

CollegamentoInsiemi::~CollegamentoInsiemi()
{
    // Only a connection that attached also detaches. The schema is compared by content, not by
    // pointer.
    if (schema_ != std::string_view(kAlias))
        return;
    try {
        db_.exec(std::string("DETACH DATABASE ") + kAlias);
    } catch (const std::exception& e) {
        // Logged rather than thrown, since this runs in a destructor.
        Diagnostica(std::string("archivio principale: ") + e.what());
    }
}

std::string CollegamentoInsiemi::Tabella(const std::string& nome) const
{
    return Identificatore(schema_) + "." + Identificatore(nome);
}

std::vector<std::string> CollegamentoInsiemi::Tabelle()
{
    std::vector<std::string> tabelle;
    SQLite::Statement q(db_, "SELECT name FROM " + Identificatore(schema_) +
                                 ".sqlite_master WHERE type = 'table' ORDER BY name");
    while (q.executeStep())
        tabelle.push_back(q.getColumn(0).getString());
    return tabelle;
}

bool CollegamentoInsiemi::Esiste(const std::string& tabella)
{
    // For example, " lafd " matches a table named "LAFD".
    const std::string cercata = Maiuscolo(Rifila(tabella));
    for (const std::string& t : Tabelle())
        if (Maiuscolo(Rifila(t)) == cercata)
            return true;
    return false;
}

Ombra::Ombra(SQLite::Database& db, const std::string& tabella, const std::string& origine, bool copiaRighe)
    : db_(db), tabella_(tabella)
{
    // "WHERE 0" copies the column list with no rows.
    db_.exec("CREATE TEMP TABLE " + Identificatore(tabella_) + " AS SELECT * FROM " + origine +
             (copiaRighe ? "" : " WHERE 0"));
}

Ombra::~Ombra()
{
    try {
        db_.exec("DROP TABLE IF EXISTS temp." + Identificatore(tabella_));
    } catch (const std::exception& e) {
        Diagnostica(std::string("tabella temporanea: ") + e.what());
    }
}

void CopiaRighe(SQLite::Database& db, const std::string& schemaDa, const std::string& da, const std::string& schemaA,
                const std::string& a)
{
    const auto sorgente = ColonneTabella(db, da, schemaDa);
    std::string elenco;
    // Columns are taken in the destination's order and matched case-insensitively. When the two
    // tables share no column, nothing is inserted and no error is raised.
    for (const std::string& colonna : ColonneTabella(db, a, schemaA)) {
        for (const std::string& c : sorgente) {
            if (Maiuscolo(c) == Maiuscolo(colonna)) {
                elenco += (elenco.empty() ? "" : ", ") + Identificatore(colonna);
                break;
            }
        }
    }
    if (elenco.empty())
        return;
    db.exec("INSERT INTO " + Identificatore(schemaA) + "." + Identificatore(a) + " (" + elenco + ") SELECT " + elenco +
            " FROM " + Identificatore(schemaDa) + "." + Identificatore(da));
}

void CreaComeSorgente(SQLite::Database& db, const std::string& tabellaQualificata, const std::string& sorgente)
{
    // Looked up in the connection's main schema, with the name compared without regard to case.
    SQLite::Statement q(db, "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    q.bind(1, sorgente);
    if (!q.executeStep())
        throw std::runtime_error("struttura mancante: " + sorgente);
    // The source's own definition after its name: columns, types, collations, keys.
    const std::string definizione = q.getColumn(0).getString();
    // Everything from the first '(' is kept, so the source's own name is replaced. "CREATE TABLE
    // lafd (tipo TEXT, …)" becomes the qualified target followed by " (tipo TEXT, …)".
    const auto aperta = definizione.find('(');
    if (aperta == std::string::npos)
        throw std::runtime_error("struttura illeggibile: " + sorgente);
    db.exec("CREATE TABLE " + tabellaQualificata + " " + definizione.substr(aperta));
}

} // namespace alvora
