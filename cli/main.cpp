// alvora-cli: the headless front end of the same core the windows use.
#include "Comandi.h"
#include "Contesto.h"

#include "core/store/Percorsi.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace {

// Reads the Linux /proc/self/exe link. When the link cannot be read, the current working directory
// is used instead.
std::filesystem::path CartellaEseguibile()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// XDG_DATA_HOME is used when set and non-empty, otherwise $HOME/.local/share/alvora. With no HOME
// the path becomes ./.local/share/alvora.
std::filesystem::path CartellaUtente()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "alvora";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/alvora";
}

} // namespace

int main(int argc, char** argv)
{
    using namespace alvora::cli;
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    std::optional<std::filesystem::path> home;
    // ALVORA_HOME sets the starting value. A --home option assigns later and so overrides it.
    if (const char* env = std::getenv("ALVORA_HOME"); env && *env)
        home = env;
    try {
        // Only leading "--" arguments are options, and parsing stops at the first other word.
        // "--help" prints usage and exits 0 at once, whatever follows it.
        while (!argomenti.empty() && argomenti.front().rfind("--", 0) == 0) {
            const std::string opzione = argomenti.front();
            argomenti.erase(argomenti.begin());
            if (opzione == "--help") {
                StampaUso(std::cout);
                return 0;
            }
            // Any other option, or --home with no value after it, is a usage error.
            if (opzione != "--home" || argomenti.empty())
                throw ErroreUso{"opzione sconosciuta o incompleta: " + opzione};
            home = argomenti.front();
            argomenti.erase(argomenti.begin());
        }
        if (argomenti.empty())
            throw ErroreUso{"manca il comando"};
        const Comando comando = TrovaComando(argomenti.front());
        if (!comando)
            throw ErroreUso{"comando sconosciuto: " + argomenti.front()};
        const std::string nome = argomenti.front();
        argomenti.erase(argomenti.begin());
        // The candidate folders are passed in this order: explicit home, executable folder, user
        // data folder, executable folder again.
        const auto cartella = alvora::RisolviCartellaApplicazione(
            {home, CartellaEseguibile(), CartellaUtente(), CartellaEseguibile()});
        // The command receives only the arguments that follow its name.
        Contesto contesto{cartella, argomenti, std::cin, std::cout, std::cerr};
        return comando(contesto);
    } catch (const ErroreUso& e) {
        std::cerr << "alvora-cli: " << e.messaggio << "\n\n";
        StampaUso(std::cerr);
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "alvora-cli: " << e.what() << '\n';
        return 1;
    }
}
