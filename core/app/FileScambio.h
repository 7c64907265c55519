#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace alvora {

namespace fs = std::filesystem;
struct Sessione;

// The record another program leaves to start a diet: nine comma-separated
// values, texts optionally in double quotes.
struct DatiScambio {
    std::string nome;
    int eta = 0;
    float altezza = 0;
    std::string sesso;
    double peso = 0;
    std::string struttura;   // one letter
    int attivita = 0;
    int auspicabili = 0;
    std::string patologie;   // "progre" keys each followed by ';'
};

// Reads the record; nothing when the file is missing or the record is not
// nine readable values (one line on the diagnostic log, no patient data).
std::optional<DatiScambio> LeggiFileScambio(const fs::path& file);

// The combo texts the letters and numbers of the record stand for.
std::string TestoStruttura(const std::string& lettera);
std::string TestoAttivita(int attivita);

// The keys of the pathology text: each item must be followed by ';', so
// "7;" gives 7, "7;9" gives 7 only and "" gives none.
std::vector<std::string> ChiaviPatologie(const std::string& testo);

// Puts the record into the diet-plan form: name, sex, age, height, weight,
// structure, activity, desirable activities, then the age-field rules, then
// the pathologies (codes 257 to 260 among the physiological states, the
// others in the pathology grid; unknown keys are skipped).
void ApplicaFileScambio(Sessione& sessione, const DatiScambio& dati);

// Start-up with a hand-off file: when it exists, read it into the form
// (the caller has already begun a new diet) and delete it. Returns whether
// a file was there.
bool ImportaFileScambio(Sessione& sessione);

} // namespace alvora
