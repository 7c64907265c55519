#pragma once
#include "core/patient/ModuloPaziente.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite { class Database; }

namespace alvora {

struct StatoDieta;

// What the two selection windows of the diet-plan window ("Fisiologie
// Speciali" and "Patologie") read and write. Both put their choice into the
// form and the shared state and raise PatologieCambiate when it changed, so
// that the tool buttons ask for the needs to be computed again.

// ---- Physiological states -------------------------------------------------

inline constexpr std::string_view kGravidanza = "GRAVIDANZA";
inline constexpr std::string_view kAllattamento = "ALLATTAMENTO";

enum class Fisiologia { Nessuna, Gravidanza, Allattamento };

// One state at a time, with what the needs read of it.
struct SceltaFisiologia {
    Fisiologia fisiologia = Fisiologia::Nessuna;
    int MeseGravidanza = 0;      // 1 to 9
    int DiminuzioneAttivita = 0; // 1: pregnancy with reduced physical activity
    int MeseAllattamento = 0;    // month of lactation, from 1
    int TipoAllattamento = 0;    // 1: partial (weaning begun); counts from the 7th month
    bool operator==(const SceltaFisiologia&) const = default;
};

// The state the form holds now (the first of its list).
SceltaFisiologia FisiologiaDelModulo(const ModuloPaziente& modulo, const StatoDieta& stato);

// Why pregnancy and lactation cannot be chosen for this patient (the same
// rules as the field exits: a man, an age outside 10 to 69, a diet type
// other than "MANTENIMENTO SENZA DIMAGRANTE"); empty when they can.
std::string FisiologieNonAmmesse(const ModuloPaziente& modulo);

// Puts the choice into the form's state list and the shared state. Returns
// whether anything changed; a change raises PatologieCambiate.
bool ApplicaFisiologia(ModuloPaziente& modulo, StatoDieta& stato, const SceltaFisiologia& scelta);

// ---- Pathologies ----------------------------------------------------------

// The slots of ListaPatologie.
inline constexpr std::size_t kMassimoPatologie = 20;

// A pathology the patient may have, by name, with the grades the catalogue
// gives it ("S" soft, "H" hard; empty for a pathology with one form only).
struct VoceCatalogoPatologie {
    std::string nome;
    std::vector<std::string> gradi;
};

// The pathologies of Patologie (codes up to 100, TipoPatologia 1), by name.
std::vector<VoceCatalogoPatologie> CatalogoPatologie(SQLite::Database& riferimento);

// The renal pathologies are not for ages 10 to 18 (the age exit removes them).
bool PatologiaAmmessa(const ModuloPaziente& modulo, std::string_view nome);

// The clinical values and flags the pathologies read.
struct ValoriClinici {
    double PressioneMinima = 0, PressioneMassima = 0;       // mmHg
    double Colesterolo = 0, Trigliceridi = 0, Glicemia = 0; // mg/dl
    double Creatinemia = 0;                                 // mg/dl
    double ProteinePerse = 0;                               // g/24h
    double AcidiUrici = 0;                                  // mg/dl
    double Potassiemia = 0;                                 // mEq/l
    double Sideremia = 0;                                   // µg/dl
    bool TratFarmac = false, AsciteEdemi = false, EncefaCronica = false, VariciEsofagee = false;
    bool PresenzaMeteorismo = false, StatoIpert = false, GlicemiaBasale = false;
    bool operator==(const ValoriClinici&) const = default;
};

ValoriClinici ValoriCliniciDi(const StatoDieta& stato);

// Puts the pathology grid (in the chosen order: the first one drives the
// needs) and the clinical values into the form and the shared state. Rows
// beyond the slots, repeated names and pathologies the age rules out are
// left out. Returns whether anything changed; a change raises
// PatologieCambiate.
bool ApplicaPatologie(ModuloPaziente& modulo, StatoDieta& stato, const std::vector<RigaPatologia>& righe,
                      const ValoriClinici& valori);

} // namespace alvora
