#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace alvora {

// Every window's caption ends with " - " and the diet name, or " - Nuova"
// when no diet is named. The suffixes appended are remembered for the whole
// application and one of them is removed before a new one goes on, so a
// caption never carries two, even for a window last titled under an older name.
class RegolaTitolo {
public:
    std::string Applica(std::string_view titolo, std::string_view nomeDieta);
    std::string UltimoSuffisso() const { return suffissi_.empty() ? std::string() : suffissi_.back(); }

private:
    std::vector<std::string> suffissi_;
};

} // namespace alvora
