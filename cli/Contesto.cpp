/*
 * Reads a sub-command's arguments by linear search. An option's value is the token after its name,
 * a switch is its mere presence, and positionals are what remains.
 */
#include "Contesto.h"

#include <algorithm>

namespace alvora::cli {

std::optional<std::string> Contesto::Opzione(const std::string& nome) const
{
    const auto it = std::find(argomenti.begin(), argomenti.end(), nome);
    if (it == argomenti.end())
        return std::nullopt;
    // An option given as the last argument has no value, which is a usage error.
    if (it + 1 == argomenti.end())
        throw ErroreUso{"manca il valore di " + nome};
    return *(it + 1);
}

bool Contesto::Interruttore(const std::string& nome) const
{
    return std::find(argomenti.begin(), argomenti.end(), nome) != argomenti.end();
}

std::vector<std::string> Contesto::Posizionali(const std::vector<std::string>& conValore) const
{
    std::vector<std::string> posizionali;
    for (size_t i = 0; i < argomenti.size(); ++i) {
        // A listed option is skipped together with its value. Any other token starting with "--"
        // is dropped as a switch.
        if (std::find(conValore.begin(), conValore.end(), argomenti[i]) != conValore.end())
            ++i;
        else if (argomenti[i].rfind("--", 0) != 0)
            posizionali.push_back(argomenti[i]);
    }
    return posizionali;
}

} // namespace alvora::cli
