#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace alvora::cli {

namespace fs = std::filesystem;

// What a sub-command receives: the application folder and its own arguments.
struct Contesto {
    fs::path cartella;
    std::vector<std::string> argomenti;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;

    // The value following `--nome`, if given; throws ErroreUso when it is missing.
    std::optional<std::string> Opzione(const std::string& nome) const;
    bool Interruttore(const std::string& nome) const;
    // Arguments that are neither options nor option values.
    std::vector<std::string> Posizionali(const std::vector<std::string>& conValore) const;
};

// A mistake in the command line: reported with the usage, exit code 2.
struct ErroreUso {
    std::string messaggio;
};

using Comando = int (*)(Contesto&);

} // namespace alvora::cli
