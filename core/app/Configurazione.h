#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace alvora {

namespace fs = std::filesystem;

// Settings of the installation, read from "alvora.conf" in the application
// folder (lines "Chiave = valore", '#' starts a comment). Every setting is
// declared once, with its default, in Configurazione.cpp.
class Configurazione {
public:
    static constexpr std::string_view NomeFile = "alvora.conf";

    // Defaults, overridden by the file when it exists. A malformed line is
    // skipped with a diagnostic line.
    static Configurazione Carica(const fs::path& cartellaApplicazione);

    const std::string& Valore(std::string_view chiave) const;

    // The workspace of the session: its name and account, and the password
    // that belongs to that account (kept here, never in the code or the log).
    const std::string& SpazioLavoro() const { return Valore("SpazioLavoro"); }
    const std::string& AccountGruppo() const { return Valore("AccountGruppo"); }
    const std::string& PasswordGruppo() const { return Valore("PasswordGruppo"); }

    // The hand-off file written by another program; relative to the
    // application folder unless absolute.
    fs::path FileScambio(const fs::path& cartellaApplicazione) const;

    void Imposta(std::string_view chiave, std::string valore);

private:
    Configurazione();
    std::map<std::string, std::string, std::less<>> valori_;
};

} // namespace alvora
