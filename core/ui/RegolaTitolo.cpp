/*
 * Rewrites a window caption: strips the longest previously applied suffix it ends with, then
 * appends the suffix for the current diet name.
 */
#include "core/ui/RegolaTitolo.h"

#include <algorithm>

namespace alvora {

namespace {
bool FinisceCon(const std::string& testo, const std::string& fine)
{
    return testo.size() >= fine.size() && testo.compare(testo.size() - fine.size(), fine.size(), fine) == 0;
}
} // namespace

std::string RegolaTitolo::Applica(std::string_view titolo, std::string_view nomeDieta)
{
    std::string base(titolo);
    // The longest match wins: a diet name may itself contain " - ".
    size_t togli = 0;
    for (const auto& s : suffissi_)
        if (FinisceCon(base, s))
            togli = std::max(togli, s.size());
    base.erase(base.size() - togli);
    std::string suffisso = " - " + (nomeDieta.empty() ? std::string("Nuova") : std::string(nomeDieta));
    // Moving the suffix to the back keeps each suffix once and makes it the one UltimoSuffisso
    // returns.
    suffissi_.erase(std::remove(suffissi_.begin(), suffissi_.end(), suffisso), suffissi_.end());
    suffissi_.push_back(suffisso);
    return base + suffisso;
}

} // namespace alvora
