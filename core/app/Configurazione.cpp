/*
 * Holds the installation settings as text values keyed by name. The private constructor seeds
 * every key of kImpostazioni with its default. Carica starts from those defaults and overrides
 * them from alvora.conf, but only for keys already present, so the file cannot add keys. Only
 * Imposta can add one. Valore gives an empty string for any key not in the map.
 */
#include "core/app/Configurazione.h"

#include "core/store/Diagnostica.h"
#include "core/ui/Testo.h"

#include <array>
#include <fstream>
#include <utility>

namespace alvora {

namespace {

// Every setting of the installation with its default value. The workgroup
// password has no default here: the shipped alvora.conf carries it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kImpostazioni{{
    {"SpazioLavoro", "MainWs"},
    {"AccountGruppo", "Alvora99"},
    {"PasswordGruppo", ""},
    {"FileGruppoLavoro", "Alvora.lst"},
    {"FileScambio", "alvora.dat"},
}};


} // namespace

Configurazione::Configurazione()
{
    for (const auto& [chiave, valore] : kImpostazioni)
        valori_.emplace(chiave, valore);
}

Configurazione Configurazione::Carica(const fs::path& cartellaApplicazione)
{
    Configurazione config;
    // A missing or unreadable file makes the first getline fail, so the defaults come back
    // unchanged.
    std::ifstream in(cartellaApplicazione / NomeFile);
    std::string riga;
    int numero = 0;
    while (std::getline(in, riga)) {
        ++numero;
        // A '#' anywhere cuts the rest of the line, values included: "FileScambio = a#b" gives
        // "a".
        const std::string pulita = Rifila(riga.substr(0, riga.find('#')));
        if (pulita.empty())
            continue;
        const auto uguale = pulita.find('=');
        const std::string chiave = uguale == std::string::npos ? pulita : Rifila(pulita.substr(0, uguale));
        // A line without '=' or with an unknown key is skipped, and the diagnostic gives its
        // 1-based line number. For a repeated key the last line wins.
        if (uguale == std::string::npos || !config.valori_.count(chiave)) {
            Diagnostica(std::string(NomeFile) + ": riga " + std::to_string(numero) + " ignorata");
            continue;
        }
        config.valori_[chiave] = Rifila(pulita.substr(uguale + 1));
    }
    return config;
}

const std::string& Configurazione::Valore(std::string_view chiave) const
{
    // A static empty string keeps the returned reference valid for unknown keys.
    static const std::string vuoto;
    const auto it = valori_.find(chiave);
    return it == valori_.end() ? vuoto : it->second;
}

fs::path Configurazione::FileScambio(const fs::path& cartellaApplicazione) const
{
    const fs::path file = Valore("FileScambio");
    // With the default "alvora.dat" the result is the application folder joined with "alvora.dat".
    // An absolute value is used as it stands.
    return file.is_absolute() ? file : cartellaApplicazione / file;
}

void Configurazione::Imposta(std::string_view chiave, std::string valore)
{
    valori_[std::string(chiave)] = std::move(valore);
}

} // namespace alvora
