/*
 * Creates a throwaway application folder under the system temp directory, copying only database
 * files, the settings file and subfolders from the built one, and deletes the whole tree on
 * destruction.
 */
#include "support/CartellaProva.h"

#include <random>
#include <string>

namespace alvora::prova {

CartellaProva::CartellaProva()
{
    std::random_device caso;
    // A random suffix gives each instance its own folder name.
    percorso_ = fs::temp_directory_path() / ("alvora-prova-" + std::to_string(caso()));
    fs::create_directories(percorso_);
    for (const auto& voce : fs::directory_iterator(ALVORA_APP_DIR)) {
        const auto nome = voce.path().filename().string();
        // Only data: executables and the lock of a running copy stay behind.
        if (voce.is_regular_file() && (voce.path().extension() == ".MDB" || voce.path().extension() == ".mdb" ||
                                       nome == "alvora.conf"))
            fs::copy_file(voce.path(), percorso_ / nome);
        else if (voce.is_directory())
            fs::copy(voce.path(), percorso_ / nome, fs::copy_options::recursive);
    }
}

CartellaProva::~CartellaProva()
{
    std::error_code ec;
    // The error_code overload stops a failed removal from throwing out of the destructor.
    fs::remove_all(percorso_, ec);
}

} // namespace alvora::prova
