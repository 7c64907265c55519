#include "core/genio/GenioDeiPlans.h"

#include "core/app/Sessione.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <limits>

namespace alvora {

namespace {

constexpr const char* kTitolo = "Tavolario";
constexpr const char* kTitoloApporti = "Errore nell'assegnazione degli apporti!";
constexpr double kSempre = std::numeric_limits<double>::infinity();

// The categories a Secondo may come from; each becomes "NO" when none of its foods is available.
enum Cat { UV, CC, CF, PF, PC, FL };
constexpr std::array<const char*, 6> kCodiciCategoria{"UV00", "CC00", "CF00", "PF00", "PC00", "FL00"};

// A band of the protein budget P (from `da` grams up): pattern 1 when the
// ratio R is below `schema1Sotto`, pattern 4 when it is above `schema4Sopra`,
// else pattern 2; carbohydrate advice when R is above `consiglioGlucidi`.
struct FasciaProtidi {
    double da, schema1Sotto, schema4Sopra, consiglioGlucidi;
    bool consiglioProtidi;
};
constexpr std::array<FasciaProtidi, 10> kFasce{{
    {-kSempre, -kSempre, -kSempre, kSempre, true}, // too little protein for a Secondo at lunch
    {40, 1.8, 2.3, 5, false},
    {50, 1.5, 3.4, 5, false},
    {60, 1.2, 4.4, 5, false},
    {70, 1.1, 4, 5, false},
    {80, 1, 3.7, 5, false},
    {90, 1.1, 3.3, 4.5, false},
    {100, 2, 2.9, 4, false},
    {110, 2.4, 2.8, 3.8, false},
    {120, kSempre, kSempre, 3.3, false},
}};

// Above this carbohydrate budget (g) dinner needs its Primo too.
constexpr double kGlucidiPrimoCena = 330;

// The Secondi of each weekday (Monday first): pattern 2 at lunch and dinner,
// and the lunch Secondi of pattern 1, where the protein budget is large.
constexpr std::array<Cat, 7> kSecondoPranzo2{FL, CC, PC, FL, UV, CC, FL};
constexpr std::array<Cat, 7> kSecondoCena2{CF, PF, CF, CF, PF, CF, CF};
constexpr std::array<Cat, 7> kSecondoPranzo1{CF, CC, CF, FL, UV, FL, CF};

const FasciaProtidi& Fascia(double protidi)
{
    const FasciaProtidi* f = &kFasce.front();
    for (const auto& fascia : kFasce)
        if (protidi >= fascia.da)
            f = &fascia;
    return *f;
}

} // namespace

GenioDeiPlans::GenioDeiPlans(Sessione& s) : s_(s), db_(s.lavoro ? &*s.lavoro : nullptr)
{
    for (size_t i = 0; i < categorie_.size(); ++i)
        categorie_[i] = kCodiciCategoria[i];
}

bool GenioDeiPlans::GiornoValido(int giorno, double valore)
{
    if (giorno < 0 || giorno >= kGiorni) {
        s_.avvisi.Mostra("Giorno non corretto!", kTitoloApporti, Icona::Errore, Pulsanti::Ok);
        return false;
    }
    if (!std::isfinite(valore)) {
        s_.avvisi.Mostra("Apporti non validi!", kTitoloApporti, Icona::Errore, Pulsanti::Ok);
        return false;
    }
    return true;
}

float GenioDeiPlans::Protidi(int giorno)
{
    if (giorno < 0 || giorno >= kGiorni) {
        s_.avvisi.Mostra("Parametri non corretti!", "Errore!", Icona::Nessuna, Pulsanti::Ok);
        return 0;
    }
    return apporti_[static_cast<size_t>(giorno)][0];
}

void GenioDeiPlans::Protidi(int giorno, double valore)
{
    if (GiornoValido(giorno, valore))
        apporti_[static_cast<size_t>(giorno)][0] = static_cast<float>(valore);
}

float GenioDeiPlans::GlucidiSuProtidi(int giorno)
{
    if (giorno < 0 || giorno >= kGiorni) {
        s_.avvisi.Mostra("Parametri non corretti!", "Errore!", Icona::Nessuna, Pulsanti::Ok);
        return 0;
    }
    return apporti_[static_cast<size_t>(giorno)][1];
}

void GenioDeiPlans::GlucidiSuProtidi(int giorno, double valore)
{
    if (GiornoValido(giorno, valore))
        apporti_[static_cast<size_t>(giorno)][1] = static_cast<float>(valore);
}

std::string GenioDeiPlans::Pasto(int giorno, int slot)
{
    if (giorno < 0 || giorno >= kGiorni || slot < 0 || slot >= kSlot) {
        s_.avvisi.Mostra("Parametri non corretti!", "Errore!", Icona::Nessuna, Pulsanti::Ok);
        return {};
    }
    return Cella(giorno, slot);
}

void GenioDeiPlans::ControllaVarieta()
{
    for (size_t i = 0; i < categorie_.size(); ++i) {
        categorie_[i] = kCodiciCategoria[i];
        // A category that cannot be read counts as empty: better no Secondo than a failing day.
        bool disponibile = false;
        if (db_)
            Passo("varietà delle categorie", [&] {
                SQLite::Statement q(*db_, "SELECT 1 FROM alimentidisponibili "
                                          "WHERE upper(substr(CodiceAlimento, 1, 2)) = ? LIMIT 1");
                q.bind(1, std::string(kCodiciCategoria[i], 2));
                disponibile = q.executeStep();
            });
        if (!disponibile)
            categorie_[i] = "NO";
    }
}

// Patterns: 2 is the base (Primo only at lunch, one protein category per
// Secondo); 1 moves meat to lunch for large protein budgets; 4 drops the
// lunch Secondo; 3 adds the dinner Primo.
void GenioDeiPlans::Schema(int giorno, int schema)
{
    const size_t g = static_cast<size_t>(giorno);
    if (schema == 3) {
        Cella(giorno, PrimoCena) = "SI";
        return;
    }
    Cella(giorno, PrimoPranzo) = "SI";
    Cella(giorno, SecondoPranzo) = C(kSecondoPranzo2[g]);
    Cella(giorno, ContornoPranzo) = "SI";
    Cella(giorno, FruttaPranzo) = "SI";
    Cella(giorno, PrimoCena) = "NO";
    Cella(giorno, SecondoCena) = C(kSecondoCena2[g]);
    Cella(giorno, ContornoCena) = "SI";
    Cella(giorno, FruttaCena) = "SI";
    if (schema == 1)
        Cella(giorno, SecondoPranzo) = C(kSecondoPranzo1[g]);
    else if (schema == 4)
        Cella(giorno, SecondoPranzo) = "NO";
}

bool GenioDeiPlans::ControllaPiano(bool& consiglioGlucidi, bool& consiglioProtidi)
{
    consiglioGlucidi = consiglioProtidi = false;
    ControllaVarieta();
    if (C(CF) == "NO") {
        s_.avvisi.Mostra("Impossibile calcolare il piano alimentare in modo automatico: non sono disponibili "
                         "alimenti della categoria CARNI FRESCHE (CF00)!",
                         kTitolo, Icona::Errore, Pulsanti::Ok);
        return false;
    }
    // A diet without bread takes the dinner's carbohydrate from a Primo.
    const auto pane = [&](int giorno) {
        if (s_.stato.DietaSenzaPane == 'S')
            Cella(giorno, PrimoCena) = "SI";
    };

    bool renale = false;
    if (db_)
        Passo("patologie renali", [&] {
            SQLite::Statement q(*db_, "SELECT 1 FROM patologiepaziente "
                                      "WHERE CodicePatologia = 83 OR CodicePatologia = 84 LIMIT 1");
            renale = q.executeStep();
        });
    if (renale) {
        // Little protein every day: no Secondo at lunch.
        for (int giorno = 0; giorno < kGiorni; ++giorno) {
            Schema(giorno, 4);
            pane(giorno);
        }
        return true;
    }

    for (int giorno = 0; giorno < kGiorni; ++giorno) {
        const float p = apporti_[static_cast<size_t>(giorno)][0], r = apporti_[static_cast<size_t>(giorno)][1];
        if (p == 0 || r == 0) {
            s_.avvisi.Mostra("varApporti non impostati", "Errore!", Icona::Nessuna, Pulsanti::Ok);
            return false;
        }
        const FasciaProtidi& f = Fascia(p);
        Schema(giorno, r < f.schema1Sotto ? 1 : (r > f.schema4Sopra ? 4 : 2));
        consiglioProtidi = consiglioProtidi || f.consiglioProtidi;
        consiglioGlucidi = consiglioGlucidi || r > f.consiglioGlucidi;
        if (static_cast<double>(p) * r > kGlucidiPrimoCena)
            Schema(giorno, 3);
        pane(giorno);
    }
    return true;
}

} // namespace alvora
