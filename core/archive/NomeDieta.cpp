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
    std::string maiuscolo = Maiuscolo(Rifila(nome));
    // The accented letters an Italian name carries, as the name box capitalises
    // them: "à" … "þ" (UTF-8 C3 A0 … C3 BE, not the sign ÷) become "À" … "Þ".
    for (std::size_t i = 0; i + 1 < maiuscolo.size(); ++i) {
        auto& seguente = reinterpret_cast<unsigned char&>(maiuscolo[i + 1]);
        if (static_cast<unsigned char>(maiuscolo[i]) == 0xC3 && seguente >= 0xA0 && seguente <= 0xBE &&
            seguente != 0xB7)
            seguente -= 0x20;
    }
    return maiuscolo;
}

} // namespace alvora
