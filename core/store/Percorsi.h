#pragma once
#include <filesystem>
#include <optional>

namespace alvora {

namespace fs = std::filesystem;

// The database and data files keep their historical names in mixed case;
// on a case-sensitive file system we look them up without regard to case.
// Returns the existing entry, or cartella/nome when nothing matches.
fs::path TrovaFile(const fs::path& cartella, const fs::path& nome);

// Where the application folder is: ALVORA_HOME when set, the executable's
// folder when it holds the reference database, otherwise a per-user folder
// seeded from the installed data on first use.
struct OrigineCartella {
    std::optional<fs::path> alvoraHome;   // the environment variable, if set
    fs::path cartellaEseguibile;
    fs::path cartellaUtente;              // e.g. ~/.local/share/alvora
    fs::path datiInstallati;              // where the shipped databases lie
};
fs::path RisolviCartellaApplicazione(const OrigineCartella& origine);

// Copies every file of `da` that `a` does not have yet (first-run seeding).
void SeminaCartella(const fs::path& da, const fs::path& a);

} // namespace alvora
