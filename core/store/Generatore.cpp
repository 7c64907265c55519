/*
 * Builds a database from a folder of text sources. GeneraDatabase creates a temporary file, runs
 * schema.sql, and loads each .csv in sorted path order through CaricaCsv, all inside one
 * transaction. It renames the file into place only after the commit. Any exception removes the
 * temporary file and propagates.
 */
#include "core/store/Generatore.h"

#include "core/store/Compattazione.h"
#include "core/store/Csv.h"
#include "core/store/Database.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace alvora {

namespace {

std::string LeggiTesto(const fs::path& file)
{
    // Binary mode keeps the bytes as written, so the schema text reaches SQLite unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("impossibile leggere " + file.string());
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

void CaricaCsv(SQLite::Database& db, const fs::path& csv)
{
    // The file stem names the table, so Alimenti.csv loads table Alimenti; the existence check
    // ignores case.
    const std::string tabella = csv.stem().string();
    if (!EsisteTabella(db, tabella))
        throw std::runtime_error(csv.string() + ": nessuna tabella " + tabella + " nello schema");
    std::ifstream in(csv, std::ios::binary);
    const auto righe = LeggiCsv(in);
    // A file with no records loads nothing. One with only a header prepares the insert and adds no
    // rows.
    if (righe.empty())
        return;
    const RigaCsv& intestazione = righe.front();
    std::string colonne, segnaposto;
    for (const auto& campo : intestazione) {
        colonne += (colonne.empty() ? "" : ", ") + Identificatore(campo.testo);
        segnaposto += segnaposto.empty() ? "?" : ", ?";
    }
    SQLite::Statement inserisci(db, "INSERT INTO " + Identificatore(tabella) + " (" + colonne +
                                        ") VALUES (" + segnaposto + ")");
    for (size_t r = 1; r < righe.size(); ++r) {
        const RigaCsv& riga = righe[r];
        // Record numbers count the header as 1, so the first data row is record 2. These are
        // records, not lines, since quoted fields may span lines.
        if (riga.size() != intestazione.size())
            throw std::runtime_error(csv.string() + ": il record " + std::to_string(r + 1) + " ha " +
                                     std::to_string(riga.size()) + " campi invece di " +
                                     std::to_string(intestazione.size()));
        // Clearing the bindings leaves unbound parameters NULL, so each empty field, quoted or
        // not, stores NULL.
        inserisci.reset();
        inserisci.clearBindings();
        // Fields are bound as text, and each column's type affinity decides any conversion.
        for (size_t c = 0; c < riga.size(); ++c) {
            if (!riga[c].testo.empty())
                inserisci.bind(static_cast<int>(c + 1), riga[c].testo);
        }
        try {
            inserisci.exec();
        } catch (const SQLite::Exception& e) {
            throw std::runtime_error(csv.string() + ": record " + std::to_string(r + 1) + ": " + e.what());
        }
    }
}

} // namespace

void GeneraDatabase(const fs::path& cartella, const fs::path& file)
{
    const fs::path temporaneo = FileTemporaneoAccanto(file);
    try {
        {
            // The inner scope closes the connection before the rename, so the file is no longer
            // held open.
            SQLite::Database db = ApriDatabase(temporaneo, ModoApertura::Creazione);
            SQLite::Transaction transazione(db);
            db.exec(LeggiTesto(cartella / "schema.sql"));
            std::vector<fs::path> csv;
            for (const auto& voce : fs::directory_iterator(cartella))
                if (voce.is_regular_file() && voce.path().extension() == ".csv")
                    csv.push_back(voce.path());
            // Sorting makes the load order independent of directory iteration order.
            std::sort(csv.begin(), csv.end());
            for (const auto& f : csv)
                CaricaCsv(db, f);
            // The schema and all rows commit together; an exception before this rolls everything
            // back.
            transazione.commit();
        }
        fs::rename(temporaneo, file);
    } catch (...) {
        std::error_code ec;
        fs::remove(temporaneo, ec);
        throw;
    }
}

} // namespace alvora
