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

std::size_t ContaCaratteri(std::string_view testo)
{
    std::size_t caratteri = 0;
    for (unsigned char c : testo)
        caratteri += (c & 0xC0) != 0x80;
    return caratteri;
}

ControlloNome ControllaNome(std::string_view nome)
{
    ControlloNome controllo;
    controllo.caratteri = ContaCaratteri(Rifila(nome));
    if (const auto c = CercaCarattereEstraneo(nome)) {
        controllo.difetto = DifettoNome::CarattereEstraneo;
        controllo.carattere = *c;
    } else if (controllo.caratteri == 0) {
        controllo.difetto = DifettoNome::Vuoto;
    } else if (controllo.caratteri > kLunghezzaNome) {
        controllo.difetto = DifettoNome::TroppoLungo;
    }
    return controllo;
}

std::string NormalizzaNome(std::string_view nome)
{
    return Maiuscolo(Rifila(nome));
}

} // namespace alvora
