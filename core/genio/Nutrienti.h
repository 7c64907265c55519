#pragma once
#include "core/mealplan/AltriPasti.h"
#include "core/patient/StatoDieta.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace SQLite { class Database; }

namespace alvora {

struct Sessione;

struct TotaliMacro {
    double protidi = 0, glucidi = 0, lipidi = 0;
    TotaliMacro& operator+=(const TotaliMacro& t)
    {
        protidi += t.protidi;
        glucidi += t.glucidi;
        lipidi += t.lipidi;
        return *this;
    }
};

// Energy of macronutrient grams: 4, 3.9 and 9 kcal per gram.
inline double Energia(const TotaliMacro& t)
{
    return 4 * t.protidi + 3.9 * t.glucidi + 9 * t.lipidi;
}

// One row of a composite dish: its component and the component's grams at
// each of the twelve levels (the first component's row defines the levels).
struct RigaComposto {
    std::string componente;
    std::array<double, 12> grammi{};
};

// The food table and the composite dishes held in memory for one run of the
// planner: totals are recomputed after every increment and read them by key.
class ArchivioNutrienti {
public:
    struct Alimento {
        double protidi = 0, glucidi = 0, lipidi = 0; // per 100 g; an unknown 9999 counts as 0
    };
    void Carica(SQLite::Database& riferimento);

    const Alimento* Trova(const std::string& codice) const;
    const std::vector<RigaComposto>* Composto(const std::string& codice) const;

    // What a portion contributes: a composite dish through its components at
    // the level of the portion, any other food by its figures per 100 g.
    TotaliMacro Contributo(const std::string& codice, double grammi) const;
    // The same with figures given by the caller for a food that is not composite.
    TotaliMacro Contributo(const std::string& codice, double grammi, double p, double g, double l) const;

private:
    std::map<std::string, Alimento, std::less<>> alimenti_;
    std::map<std::string, std::vector<RigaComposto>, std::less<>> composti_;
};

// The level (1–12) of a composite portion: the first level whose grams on the
// first component's row are not below the portion; 12 above them all.
int LivelloComposto(const RigaComposto& prima, double grammi);

// Totals of an other-meal list (grams × figures per 100 g).
TotaliMacro TotaliLista(const ArchivioNutrienti& archivio, const ListaAltroPasto& lista);

// Totals of the five other meals of a weekday (1–7), with the day's
// correlated foods counted with the beverages when given.
TotaliMacro TotaliAltriPasti(const Sessione& sessione, const ArchivioNutrienti& archivio, int giornoSettimana,
                             const ListaAltroPasto* correlati = nullptr);

// The main meals' targets: the weekday's targets less the other meals, plus a
// sixth of the previous day's shortfall.
TotaliMacro ObiettiviPastiPrincipali(const ApportoGiorno& giorno, const TotaliMacro& altriPasti,
                                     const TotaliMacro& riporto);

} // namespace alvora
