#pragma once
#include <filesystem>

namespace alvora {

namespace fs = std::filesystem;

// One running copy of the program per application folder: an exclusive lock
// on a file there, released when the holder ends (even by a crash).
class IstanzaUnica {
public:
    explicit IstanzaUnica(const fs::path& cartellaApplicazione);
    ~IstanzaUnica();
    IstanzaUnica(const IstanzaUnica&) = delete;
    IstanzaUnica& operator=(const IstanzaUnica&) = delete;

    // False when another instance holds the lock.
    bool Acquisita() const { return acquisita_; }

private:
    int fd_ = -1;
    bool acquisita_ = false;
};

} // namespace alvora
