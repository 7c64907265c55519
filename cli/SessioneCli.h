#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace alvora {
struct Sessione;
class AvvisiRegistrati;
class IstanzaUnica;
} // namespace alvora

namespace alvora::cli {

// The JSON document of standard input; `cosa` names it in the error ("del paziente", "della dieta").
nlohmann::json LeggiJson(std::istream& in, const char* cosa);

// One run at a time per application folder, the windows included: throws when taken.
std::unique_ptr<IstanzaUnica> BloccaCartella(const std::filesystem::path& cartella);

// The start-up of a headless run: databases opened, working store rebuilt empty, settings loaded.
void AvviaSessione(Sessione& sessione);

// The description of a food of the reference database; nothing for an unknown code.
std::optional<std::string> DescrizioneAlimento(Sessione& sessione, const std::string& codice);

// The messages the core showed, one per line on the error stream.
void StampaMessaggi(const AvvisiRegistrati& avvisi, std::ostream& err);

} // namespace alvora::cli
