#pragma once
// Reading the input documents: a value the run cannot honour is refused
// whole, with a message that names the field and the value as written,
// never skipped or guessed at.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace alvora::cli {

// Throws std::runtime_error: "campo valore: motivo" (the value as JSON).
[[noreturn]] void Rifiuta(const std::string& campo, const nlohmann::json& valore, const std::string& motivo);
[[noreturn]] void Rifiuta(const std::string& campo, const std::string& motivo);

// The place of an element: "altripasti.lunedcol" and 2 give "altripasti.lunedcol[2]".
std::string Elemento(const std::string& campo, std::size_t indice);

// Values of the expected kind, or refused.
std::string Testo(const nlohmann::json& valore, const std::string& campo);
double Numero(const nlohmann::json& valore, const std::string& campo, double minimo, double massimo);
int Intero(const nlohmann::json& valore, const std::string& campo, int minimo, int massimo);
bool SiNo(const nlohmann::json& valore, const std::string& campo); // true/false, "S"/"N", 1/0
const nlohmann::json& Elenco(const nlohmann::json& valore, const std::string& campo);
const nlohmann::json& Oggetto(const nlohmann::json& valore, const std::string& campo);

// An object whose keys are all among the known ones: a misspelt key would
// otherwise leave its part of the diet silently at the start-up values.
void SoloChiavi(const nlohmann::json& oggetto, const std::string& campo, std::initializer_list<const char*> note);

} // namespace alvora::cli
