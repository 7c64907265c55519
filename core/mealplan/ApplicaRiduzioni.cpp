/*
 * Adjusts a food's minimum and maximum grams for the patient's stored condition codes, read from
 * the working database in rowid order. The first riduzionixpatologie row that changes a limit is
 * applied. For foods whose code starts with PF or CF, MinimoCarnePesce may then force a minimum.
 * Finally, code 261's row applies when no code in 258–260 was seen and some day exceeds 2200
 * calories. Each later step overwrites the earlier ones.
 */
#include "core/mealplan/VerificaAlimento.h"

#include "core/app/Sessione.h"
#include "core/store/Passo.h"

#include <SQLiteCpp/Statement.h>

#include <optional>
#include <vector>

namespace alvora {

namespace {

struct Riduzione {
    double minimo = 0, massimo = 0;
};

std::optional<Riduzione> LeggiRiduzione(SQLite::Database& rif, int codice, const std::string& alimento)
{
    std::optional<Riduzione> r;
    Passo("riduzionixpatologie", [&] {
        SQLite::Statement q(rif, "SELECT grammimin, grammimax FROM riduzionixpatologie WHERE codicepatologia = ? "
                                 "AND codicealimento = ? ORDER BY codicealimento LIMIT 1");
        q.bind(1, codice);
        q.bind(2, alimento);
        if (q.executeStep())
            r = Riduzione{q.getColumn(0).getDouble(), q.getColumn(1).getDouble()};
    });
    return r;
}

// An existence check that lets a condition with no rows at all skip the per-food query.
bool HaRiduzioni(SQLite::Database& rif, int codice)
{
    bool ha = false;
    Passo("riduzionixpatologie", [&] {
        SQLite::Statement q(rif, "SELECT 1 FROM riduzionixpatologie WHERE codicepatologia = ? LIMIT 1");
        q.bind(1, codice);
        ha = q.executeStep();
    });
    return ha;
}

// Replaces the limits a row names (a 0 keeps the food's own); whether it did.
bool Sostituisci(const Riduzione& r, double& minimo, double& massimo)
{
    bool sostituito = false;
    if (r.minimo != 0) {
        minimo = r.minimo;
        sostituito = true;
    }
    if (r.massimo != 0) {
        massimo = r.massimo;
        sostituito = true;
    }
    return sostituito;
}

} // namespace

std::optional<double> MinimoCarnePesce(int codice, const StatoDieta& st)
{
    const double c = st.Creatinemia, u = st.AcidiUrici;
    if (codice == 83 || codice == 84)
        return c < 1.5 ? 70 : (c < 2.5 ? 60 : 40);
    if (codice == 79 && c > 8)
        return 40;
    if (codice == 74) {
        const bool maschio = st.Sesso == "M";
        const double soglia1 = maschio ? 7.2 : 6.8, soglia2 = maschio ? 8.5 : 8.1;
        if (u > soglia1 && u <= soglia2)
            return 70;
        if (u > soglia2)
            return 60;
    }
    return std::nullopt;
}

namespace {

std::vector<int> PatologieMemorizzate(Sessione& s)
{
    std::vector<int> codici;
    if (s.lavoro)
        Passo("patologiepaziente", [&] {
            SQLite::Statement q(*s.lavoro, "SELECT CodicePatologia FROM patologiepaziente ORDER BY rowid");
            while (q.executeStep())
                codici.push_back(q.getColumn(0).getInt());
        });
    return codici;
}

} // namespace

void ApplicaRiduzioni(Sessione& s, const std::string& alimento, double& minimo, double& massimo)
{
    if (!s.riferimento)
        return;
    SQLite::Database& rif = *s.riferimento;
    const std::vector<int> patologie = PatologieMemorizzate(s);

    bool sostituito = false;
    for (int codice : patologie) {
        if (!HaRiduzioni(rif, codice))
            continue;
        // A row whose two limits are both 0 changes nothing, so the search goes on to the next
        // condition.
        if (const auto r = LeggiRiduzione(rif, codice, alimento); r && Sostituisci(*r, minimo, massimo)) {
            sostituito = true;
            break;
        }
    }

    const bool carneOPesce = alimento.rfind("PF", 0) == 0 || alimento.rfind("CF", 0) == 0;
    bool gravidanza = false;
    // Once a reduction was applied, only the first condition is examined, both for codes 258–260
    // and for a minimum. The break on the first minimum also ends the scan for 258–260.
    for (size_t i = 0; i < patologie.size() && (!sostituito || i == 0); ++i) {
        const int codice = patologie[i];
        gravidanza = gravidanza || (codice >= 258 && codice <= 260);
        if (!carneOPesce)
            continue;
        if (const auto minimoProteico = MinimoCarnePesce(codice, s.stato)) {
            minimo = *minimoProteico;
            break;
        }
    }

    bool oltre2200 = false;
    // A single day above 2200 calories is enough.
    for (const auto& giorno : s.stato.ApportiGiornalieri)
        oltre2200 = oltre2200 || giorno.Calorie > 2200;
    // Code 261's row goes on top of every earlier change, and a 0 in it again keeps the current
    // limit.
    if (!gravidanza && oltre2200)
        if (const auto r = LeggiRiduzione(rif, 261, alimento))
            Sostituisci(*r, minimo, massimo);
}

} // namespace alvora
