/*
 * Turns the texts and checkbox states of the patient form into the numeric codes the diet
 * computation uses, reading single upper-cased characters at fixed positions.
 */
#include "core/patient/Codici.h"

#include "core/ui/Formati.h"

#include <array>
#include <cctype>

namespace alvora {

namespace {

char Maiuscola(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

char Carattere(std::string_view testo, size_t posizione)
{
    // Positions past the end read as '\0', so short texts fall to the default branch: "M" alone
    // has no 14th character and gives diet code 3.
    return posizione < testo.size() ? Maiuscola(testo[posizione]) : '\0';
}

// Combination code of the three regimes, indexed by Cancro + 2*Omeop + 4*OssOz.
constexpr std::array<int, 8> kCombinazione{0, 1, 2, 4, 3, 5, 6, 7};

} // namespace

int CodiceTipoDietaDaTesto(std::string_view testo)
{
    switch (Carattere(testo, 0)) {
    case 'D': return 1;
    case 'I': return 4;
    case 'M': return Carattere(testo, 13) == 'D' ? 2 : 3;
    default: return 3;
    }
}

int CodiceAttivitaDaTesto(std::string_view testo, int precedente)
{
    switch (Carattere(testo, 0)) {
    case 'N':
        if (Carattere(testo, 6) == 'D')
            return 1;
        if (Carattere(testo, 6) == 'N')
            return 2;
        return precedente;
    case 'S': return 3;
    case 'L': return 4;
    case 'M': return 5;
    case 'P': return 6;
    default: return precedente;
    }
}

char LetteraStruttura(std::string_view testo)
{
    const auto inizio = testo.find_first_not_of(' ');
    return inizio == std::string_view::npos ? '\0' : Maiuscola(testo[inizio]);
}

int CodificaOpzione1(const RegimiSpeciali& r)
{
    if (!r.casella)
        return 0;
    return 1 + kCombinazione[(r.Cancro ? 1 : 0) + (r.Omeop ? 2 : 0) + (r.OssOz ? 4 : 0)];
}

RegimiSpeciali DecodificaOpzione1(int opzione1)
{
    RegimiSpeciali r;
    if (opzione1 <= 0)
        return r;
    r.casella = true;
    // The table holds each value 0..7 once, so at most one index matches; opzione1 above 8 matches
    // none and leaves the box checked with no regime.
    for (size_t i = 0; i < kCombinazione.size(); ++i) {
        if (kCombinazione[i] == opzione1 - 1) {
            r.Cancro = i & 1;
            r.Omeop = i & 2;
            r.OssOz = i & 4;
        }
    }
    return r;
}

double ValoreCampo(const std::string& testo)
{
    return LeggiNumero(testo).value_or(0.0);
}

} // namespace alvora
