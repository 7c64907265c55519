#pragma once
#include <string>
#include <string_view>

namespace alvora {

// The diet-type code of a 'TD' entry: 1 when it begins with "D", 4 with "I",
// 2 with "M" and a 14th character "D", 3 otherwise.
int CodiceTipoDietaDaTesto(std::string_view testo);

// The activity code of a 'TA' entry (upper-cased): "N" with a 7th "D" 1,
// "N" with a 7th "N" 2, "S" 3, "L" 4, "M" 5, "P" 6; any other text keeps `precedente`.
int CodiceAttivitaDaTesto(std::string_view testo, int precedente);

// The first letter of the structure text, upper-cased (0 when empty).
char LetteraStruttura(std::string_view testo);

// The special regimes in `opzione1`: 0 with the box unchecked, otherwise
// 1 + the combination code of the three flags.
struct RegimiSpeciali {
    bool casella = false;
    bool Cancro = false, Omeop = false, OssOz = false;
};
int CodificaOpzione1(const RegimiSpeciali& regimi);
RegimiSpeciali DecodificaOpzione1(int opzione1);

// Numbers as the fields hold them: a comma or a point as decimal separator;
// anything that is not a number counts as 0.
double ValoreCampo(const std::string& testo);

} // namespace alvora
