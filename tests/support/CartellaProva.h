#pragma once
#include <filesystem>

namespace alvora::prova {

namespace fs = std::filesystem;

// A temporary application folder: a copy of the generated one (databases,
// settings, help), removed when the object goes.
class CartellaProva {
public:
    CartellaProva();
    ~CartellaProva();
    CartellaProva(const CartellaProva&) = delete;
    CartellaProva& operator=(const CartellaProva&) = delete;

    const fs::path& percorso() const { return percorso_; }
    fs::path operator/(const fs::path& nome) const { return percorso_ / nome; }

private:
    fs::path percorso_;
};

} // namespace alvora::prova
