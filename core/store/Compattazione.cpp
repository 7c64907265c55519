/*
 * Writes a compacted copy of a database into a temporary file beside the destination and renames
 * it over the destination only after VACUUM INTO succeeds. FileTemporaneoAccanto supplies that
 * unused name.
 */
#include "core/store/Compattazione.h"

#include "core/store/Database.h"

#include <SQLiteCpp/Statement.h>

#include <random>
#include <stdexcept>
#include <string>

namespace alvora {

fs::path FileTemporaneoAccanto(const fs::path& file)
{
    // The generator is seeded once per process. The suffix is appended to the whole file name, so
    // the candidate stays in the destination's folder.
    static std::mt19937 generatore{std::random_device{}()};
    for (;;) {
        fs::path candidato = file;
        candidato += ".tmp" + std::to_string(generatore() % 1000000);
        if (!fs::exists(candidato))
            return candidato;
    }
}

void CompattaDatabase(const fs::path& sorgente, const fs::path& destinazione)
{
    if (!fs::exists(sorgente))
        throw std::runtime_error("file non trovato: " + sorgente.filename().string());
    const fs::path temporaneo = FileTemporaneoAccanto(destinazione);
    try {
        SQLite::Database db = ApriDatabase(sorgente, ModoApertura::Lettura);
        // The source is opened read-only, and VACUUM INTO writes the compacted database to the
        // temporary name, which was chosen not to exist.
        SQLite::Statement vacuum(db, "VACUUM INTO ?");
        vacuum.bind(1, temporaneo.string());
        vacuum.exec();
        // A rename that fails (the destination is a folder, say) must not
        // leave the copy behind either.
        fs::rename(temporaneo, destinazione);
    } catch (...) {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from replacing the original exception.
        fs::remove(temporaneo, ec);
        throw;
    }
}

} // namespace alvora
