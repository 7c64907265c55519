#pragma once
// The typical patients of a dietitian's week, ready for a 40-day elaboration,
// and the table of how far their days land from the weekday targets: the
// typical-patients test asserts on it, the benchmark times it and prints it.
#include "core/genio/Nutrienti.h"
#include "core/genio/PianoGiorni.h"
#include "core/genio/Pianificatore.h"
#include "support/SessioneProva.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace alvora::prova {

inline constexpr int kGiorniTipici = 40;

// A patient as a dietitian would set her up: record, other meals composed
// for her energy, the month of the diet and what makes her case particular.
struct PazienteTipico {
    SchedaPaziente scheda;
    double kcalMin, kcalMax; // the band of daily energy the case stands for
    int mese;                // the month the diet is made in (seasonal foods)
    Pasto colazione{}, secondaColazione{}, merenda{};
    std::vector<const char*> esclusioni{};
    bool pastiLiberi = false;   // Saturday dinner and Sunday lunch left free
    bool correlazione = false;  // pasta always served with grated parmesan
    const char* pane = nullptr; // the bread a pathology imposes
    unsigned seme = 1;
};

const std::vector<PazienteTipico>& PazientiTipici();

// How one patient's elaboration came out against the weekday targets.
struct RigaScarti {
    std::string nome, dieta, attivita;
    int mese = 0;
    double kcal = 0;
    double quotaGlucidiAltri = 0;            // per cent of the week's carbohydrate in the other meals
    int giorni = 0;                          // days with both main meals (the others are what the patient eats)
    std::array<double, 3> scartoMedio{};     // mean signed deviation of P, G, L, per cent
    std::array<int, 3> entroCinque{};        // days within ±5 % per nutrient
    int tentativi = 0, giorniElaborati = 0;  // attempts over all elaborated days
    int affinati = 0, conMotivo = 0;
};

// Per patient and overall: mean signed deviation, share of days within ±5 %
// per nutrient, mean attempts per day.
void StampaTabellaScarti(std::FILE* out, const std::vector<RigaScarti>& righe);
// The overall row of the table.
RigaScarti TotaleScarti(const std::vector<RigaScarti>& righe);

// A session with the settings of a new installation, ready for a typical patient.
class SedutaTipica : public SessioneProva<AvvisiSenzaUtente> {
public:
    SedutaTipica();

    // 0 when the needs were computed.
    int Paziente(const SchedaPaziente& p);
    void Inserisci(int giorno, int pasto, const Pasto& voci) { InserisciPasto(s, giorno, pasto, voci); }
    // Record, other meals (each food through the meal's editor, as the
    // dietitian enters it), exclusions, free meals and the week's pattern.
    // Empty when the patient is ready, else what went wrong.
    std::string Prepara(const PazienteTipico& p);

    EsitoElaborazione Elabora(int giorni, unsigned seme, int mese, bool affinamento);

    // Lunch, dinner, bread and condiment, with the condiment as balanced or as served.
    TotaliMacro PastiPrincipali(const GiornoPiano& g, bool condimentoServito) const;
    // The other meals of a day as the patient eats them: the weekday's lists,
    // the correlated foods and what the planner added.
    TotaliMacro AltriPasti(const GiornoPiano& g, int w) const;
    // The whole day as served against the weekday's targets, per cent, signed;
    // none on a day with a free main meal.
    std::optional<std::array<double, 3>> ScartiGiorno(int d) const;
    // The patient's row after an elaboration of kGiorniTipici days.
    RigaScarti Riga(const PazienteTipico& p) const;

    ArchivioNutrienti archivio;
};

// A fresh session through set-up and elaboration of one typical patient;
// empty row name when it failed (the reason in errore).
RigaScarti ElaboraPazienteTipico(const PazienteTipico& p, bool affinamento, std::string& errore);

double Percento(double valore, double obiettivo);

} // namespace alvora::prova
