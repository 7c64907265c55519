/*
 * Typed readers for the input JSON. Each returns the value of the expected kind and range or
 * throws std::runtime_error through Rifiuta; none substitutes a default. Messages take the form
 * "campo valore: motivo; nulla è stato calcolato.".
 */
#include "JsonCampi.h"

#include "core/ui/Testo.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

namespace {

// Default stream formatting, so 100000 prints as "100000" and 0.5 as "0.5".
std::string Cifra(double n)
{
    std::ostringstream testo;
    testo << n;
    return testo.str();
}

} // namespace

void Rifiuta(const std::string& campo, const json& valore, const std::string& motivo)
{
    // Dumps the value compactly on one line. The replace handler stops invalid UTF-8 in the value
    // from throwing a second error while the message is built.
    Rifiuta(campo + " " + valore.dump(-1, ' ', false, json::error_handler_t::replace), motivo);
}

void Rifiuta(const std::string& campo, const std::string& motivo)
{
    throw std::runtime_error(campo + ": " + motivo + "; nulla è stato calcolato.");
}

std::string Elemento(const std::string& campo, std::size_t indice)
{
    return campo + "[" + std::to_string(indice) + "]";
}

std::string Testo(const json& v, const std::string& campo)
{
    if (!v.is_string())
        Rifiuta(campo, v, "atteso un testo");
    return v.get<std::string>();
}

double Numero(const json& v, const std::string& campo, double minimo, double massimo)
{
    if (!v.is_number())
        Rifiuta(campo, v, "atteso un numero");
    const double n = v.get<double>();
    // Non-finite values are refused alongside out-of-range ones, so every accepted number lies
    // inside [minimo, massimo].
    if (!std::isfinite(n) || n < minimo || n > massimo)
        Rifiuta(campo, v, "fuori intervallo (da " + Cifra(minimo) + " a " + Cifra(massimo) + ")");
    return n;
}

int Intero(const json& v, const std::string& campo, int minimo, int massimo)
{
    const double n = Numero(v, campo, minimo, massimo);
    // The range is checked first in double, then the fraction. For bounds 1–7, 3.0 gives 3, 2.5 is
    // refused as not whole, and 8 is refused as out of range.
    if (n != std::floor(n))
        Rifiuta(campo, v, "atteso un numero intero");
    return static_cast<int>(n);
}

bool SiNo(const json& v, const std::string& campo)
{
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_string()) {
        // "s" and " N " are accepted after trimming and capitals; "SI" or "YES" fall through to
        // the refusal.
        const std::string t = Maiuscolo(Rifila(v.get<std::string>()));
        if (t == "S" || t == "N")
            return t == "S";
    }
    // Only exactly 0 or 1 is accepted, so 1.0 gives true and 2 is refused.
    if (v.is_number() && (v.get<double>() == 0 || v.get<double>() == 1))
        return v.get<double>() == 1;
    Rifiuta(campo, v, "attesi true/false, \"S\"/\"N\" o 1/0");
}

const json& Elenco(const json& v, const std::string& campo)
{
    if (!v.is_array())
        Rifiuta(campo, "atteso un elenco [...]");
    return v;
}

const json& Oggetto(const json& v, const std::string& campo)
{
    if (!v.is_object())
        Rifiuta(campo, "atteso un oggetto {...}");
    return v;
}

// Matching is exact and case-sensitive. With an empty `campo` the message names the bare key, as
// the top-level callers use it.
void SoloChiavi(const json& oggetto, const std::string& campo, std::initializer_list<const char*> note)
{
    for (const auto& [chiave, valore] : oggetto.items()) {
        bool nota = false;
        for (const char* n : note)
            nota = nota || chiave == n;
        if (!nota)
            Rifiuta(campo.empty() ? chiave : campo + "." + chiave, "chiave sconosciuta");
    }
}

} // namespace alvora::cli
