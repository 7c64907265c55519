#include "core/archive/NomeDieta.h"

#include "core/ui/Testo.h"

namespace alvora {

std::optional<CarattereEstraneo> CercaCarattereEstraneo(std::string_view nome)
{
    for (const char* c : kCaratteriEstranei) {
        const std::string_view carattere(c);
        if (const auto i = nome.find(carattere); i != std::string_view::npos)
            return CarattereEstraneo{i, carattere.size()};
    }
    // A name becomes a file name of the save folder: never a path.
    for (const char* c : {"\\", ":"})
        if (const auto i = nome.find(c); i != std::string_view::npos)
            return CarattereEstraneo{i, 1};
    const std::string pulito = Rifila(nome);
    if (pulito == "." || pulito == "..")
        return CarattereEstraneo{nome.find('.'), pulito.size()};
    return std::nullopt;
}

std::string NormalizzaNome(std::string_view nome)
{
    return Maiuscolo(Rifila(nome));
}

} // namespace alvora
