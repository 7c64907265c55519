#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace alvora {

// A diet or named-set name: up to 8 characters, in capitals.
inline constexpr std::size_t kLunghezzaNome = 8;

// The characters a name may not hold, in the order they are looked for.
inline constexpr const char* kCaratteriEstranei[] = {"$", "!", "?", "#", "£", "%", "&", "*", "+", "-", "/", "|",
                                                     "@", "^", "=", "(", ")", "]", "[", "'", "§", "<", ">"};
inline constexpr const char* kMessaggioCaratteriEstranei = "Caratteri estranei contenuti nel nome del pasto";

// Where the first refused character stands (byte offset and length, for
// selecting it), or nothing when the name is acceptable. Beyond the list, a
// name must be a plain file name: no path separator, not "." or "..".
struct CarattereEstraneo {
    std::size_t posizione = 0, lunghezza = 0;
};
std::optional<CarattereEstraneo> CercaCarattereEstraneo(std::string_view nome);

// The characters (not bytes) of a UTF-8 text.
std::size_t ContaCaratteri(std::string_view testo);

// The one rule for a diet's name, whoever gives it (the dialogs, an
// imported file): what is wrong with it, if anything.
enum class DifettoNome { Nessuno, CarattereEstraneo, Vuoto, TroppoLungo };
struct ControlloNome {
    DifettoNome difetto = DifettoNome::Nessuno;
    CarattereEstraneo carattere{}; // the refused character, for CarattereEstraneo
    std::size_t caratteri = 0;     // of the name without blanks around
};
ControlloNome ControllaNome(std::string_view nome);

// As typed: capitals, blanks around removed.
std::string NormalizzaNome(std::string_view nome);

} // namespace alvora
