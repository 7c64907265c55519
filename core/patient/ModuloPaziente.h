#pragma once
#include <string>
#include <vector>

namespace SQLite { class Database; }

namespace alvora {

struct StatoDieta;

// A row of the pathology grid: name and grade ("H", "S" or empty).
struct RigaPatologia {
    std::string nome;
    std::string grado;
};

// The option boxes of the diet-plan window.
struct OpzioniModulo {
    bool VisualWeight = false, DietaFamiliare = false, DietaFastSoft = false, DietaFastHard = false;
    bool DietaEconomica = false, RegimiSpeciali = false;
};

// The "Risultati" and "Apporti Energetici" frames as shown (rounded as their
// formats round them); what the record stores.
struct RisultatiMostrati {
    double MetabolismoBasale = 0, Bee = 0, Bmi = 0;
    double GrammiProtidi = 0, GrammiGlucidi = 0, GrammiLipidi = 0;
    double CalorieProtidi = 0, CalorieGlucidi = 0, CalorieLipidi = 0;
    double PercProtidi = 0, PercGlucidi = 0, PercLipidi = 0, PercTotale = 0;
    double CalorieTotali = 0;
};

// What the diet-plan window shows, kept in the core so that the hand-off
// file, the headless front end and the window fill and read the same thing.
struct ModuloPaziente {
    std::string Nome;
    std::string Sesso = "F";
    std::string Eta = "0", Altezza = "0", Peso = "0", PesoDesiderabile = "0";
    // The target weight the needs command last put in by itself (the weight
    // of a maintenance diet): the field follows the weight until it is typed.
    std::string PesoDesiderabileProposto;
    std::string Struttura;  // text of the selected 'SF' entry
    std::string Attivita;   // text of the selected 'TA' entry
    std::string TipoDieta;  // text of the selected 'TD' entry, empty when none
    bool Auspicabili = false;
    std::vector<std::string> Stati;          // physiological states, by name
    std::vector<RigaPatologia> Patologie;    // pathology grid
    std::vector<std::string> VociAttivita;   // entries the activity combo offers
    OpzioniModulo Opzioni;
    RisultatiMostrati Risultati;
    bool CamBil = false;  // the first physiological state is a pregnancy or a lactation
    bool posso = false;   // the last needs command passed its checks

    void Reimposta() { *this = ModuloPaziente(); }
};

// Entries of one 'tabelleAlvora' list in their order.
std::vector<std::string> VociTabella(SQLite::Database& riferimento, const std::string& codiceTabella);

// The activity entries offered at an age: above 59 none beginning with "P" or "M".
std::vector<std::string> VociAttivitaPerEta(SQLite::Database& riferimento, int eta);

// The text of an entry of a list matched without regard to case, or the text
// itself when the list has no such entry.
std::string VoceCorrispondente(SQLite::Database* riferimento, const std::string& codiceTabella,
                               const std::string& testo);

// Leaving the age field: states and pathologies the age rules out go, the
// matching clinical values are cleared, the activity list is narrowed.
void UscitaEta(ModuloPaziente& modulo, StatoDieta& stato, SQLite::Database* riferimento);

} // namespace alvora
