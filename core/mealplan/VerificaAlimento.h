#pragma once
#include <optional>
#include <string>

namespace alvora {

struct Sessione;
struct StatoDieta;

// How the caller wants a hit reported.
enum ModoVerifica {
    ModoPreferenza = 0,  // adding a preference: question
    ModoEsclusione = 1,  // adding an exclusion: warning; a food that passes is checked among the preferences
    ModoChiedi = 2,      // typed or picked food: question, marks LoStesso
    ModoSilenzioso = 3,  // re-check: no message, answer 1, marks LoStesso
};

// Message-box results as the callers compare them.
inline constexpr int RispostaOk = 1, RispostaSi = 6, RispostaNo = 7;

// Tells whether a food is advised against for this patient: special
// physiology, pathologies, operating options, energy band, the patient's own
// exclusions (and, adding an exclusion, preferences), in that order; the first
// check that fires decides the message (title "Tavolario") and ends the check.
// `answer` is left untouched when nothing fires (callers preset it to 0).
void VerificaAlimento(Sessione& sessione, const std::string& alimento, int& answer, int modo, bool& LoStesso);

// The pseudo-pathology code of the daily energy band; 0 when the energy is 0 or less.
int CodiceFasciaEnergetica(double calorie);

// The minimum portion of meat and fish a pathology sets: renal failure (83, 84)
// by creatinine, nephrosis (79) above creatinine 8, hyperuricaemia (74) by uric
// acid and sex; none for any other code or value.
std::optional<double> MinimoCarnePesce(int codicePatologia, const StatoDieta& stato);

// Adjusts a food's portion limits for the patient's pathologies, laboratory
// values and very high daily targets.
void ApplicaRiduzioni(Sessione& sessione, const std::string& alimento, double& minimo, double& massimo);

} // namespace alvora
