/*
 * Loads the reference food table and the composite-dish rows into memory and turns portions into
 * grams of protein, carbohydrate and fat. Carica must run before any lookup, and it replaces
 * earlier contents. Contributo first checks for a composite dish: its first component's row picks
 * a level from the portion's grams, and every component adds its figures at that level. Otherwise
 * it uses per-100 g figures. List totals, the weekday's other meals and the main meals' targets
 * are all built on Contributo.
 */
#include "core/genio/Nutrienti.h"

#include "core/app/Sessione.h"
#include "core/store/Passo.h"

#include <SQLiteCpp/Statement.h>

namespace alvora {

namespace {
// 9999 marks an unknown figure; it counts as 0 g.
double Noto(double v)
{
    return v == 9999 ? 0 : v;
}
} // namespace

void ArchivioNutrienti::Carica(SQLite::Database& rif)
{
    // Clearing first keeps codes from a previously loaded database out of the maps.
    alimenti_.clear();
    composti_.clear();
    Passo("alimenti", [&] {
        SQLite::Statement q(rif, "SELECT CodiceAlimento, Protidi, Glucidi, Lipidi FROM alimenti");
        while (q.executeStep())
            alimenti_[q.getColumn(0).getString()] = {Noto(q.getColumn(1).getDouble()), Noto(q.getColumn(2).getDouble()),
                                                     Noto(q.getColumn(3).getDouble())};
    });
    Passo("alimenti composti", [&] {
        // Ordering by prgcomp makes the first row stored for each dish the one whose grams define
        // the levels.
        SQLite::Statement q(rif, "SELECT CodiceComposto, CodiceComponente, grammi1, grammi2, grammi3, grammi4, grammi5, "
                                 "grammi6, grammi7, grammi8, grammi9, grammi10, grammi11, grammi12 "
                                 "FROM alimentiComposti ORDER BY CodiceComposto, prgcomp");
        while (q.executeStep()) {
            RigaComposto r;
            r.componente = q.getColumn(1).getString();
            for (int k = 0; k < 12; ++k)
                r.grammi[static_cast<size_t>(k)] = q.getColumn(2 + k).getDouble();
            composti_[q.getColumn(0).getString()].push_back(std::move(r));
        }
    });
}

const ArchivioNutrienti::Alimento* ArchivioNutrienti::Trova(const std::string& codice) const
{
    const auto it = alimenti_.find(codice);
    return it == alimenti_.end() ? nullptr : &it->second;
}

const std::vector<RigaComposto>* ArchivioNutrienti::Composto(const std::string& codice) const
{
    const auto it = composti_.find(codice);
    // A dish with no rows is treated as not composite.
    return it == composti_.end() || it->second.empty() ? nullptr : &it->second;
}

// With first-row grams 50, 100, 150, …, a 120 g portion gives level 3, a 40 g portion level 1, and
// one above every value level 12.
int LivelloComposto(const RigaComposto& prima, double grammi)
{
    for (int k = 0; k < 12; ++k)
        if (grammi <= prima.grammi[static_cast<size_t>(k)])
            return k + 1;
    return 12;
}

TotaliMacro ArchivioNutrienti::Contributo(const std::string& codice, double grammi) const
{
    const Alimento* a = Trova(codice);
    return Contributo(codice, grammi, a ? a->protidi : 0, a ? a->glucidi : 0, a ? a->lipidi : 0);
}

TotaliMacro ArchivioNutrienti::Contributo(const std::string& codice, double grammi, double p, double g,
                                          double l) const
{
    TotaliMacro t;
    if (const auto* righe = Composto(codice)) {
        const size_t livello = static_cast<size_t>(LivelloComposto(righe->front(), grammi) - 1);
        for (size_t i = 0; i < righe->size(); ++i) {
            const RigaComposto& r = (*righe)[i];
            // The first component takes the portion's own grams; the others take their grams at
            // the chosen level. Components missing from the food table add nothing, and the
            // caller's figures are ignored.
            const double q = i == 0 ? grammi : r.grammi[livello];
            if (const Alimento* c = Trova(r.componente))
                t += {q * c->protidi / 100, q * c->glucidi / 100, q * c->lipidi / 100};
        }
        return t;
    }
    // For 150 g at 12 g per 100 g this gives 18 g.
    return {grammi * Noto(p) / 100, grammi * Noto(g) / 100, grammi * Noto(l) / 100};
}

TotaliMacro TotaliLista(const ArchivioNutrienti& archivio, const ListaAltroPasto& lista)
{
    TotaliMacro t;
    for (const auto& v : lista)
        if (!v.codice.empty() && v.codice != "    ")
            t += archivio.Contributo(v.codice, v.grammi, v.protidi, v.glucidi, v.lipidi);
    return t;
}

TotaliMacro TotaliAltriPasti(const Sessione& s, const ArchivioNutrienti& archivio, int giornoSettimana,
                             const ListaAltroPasto* correlati)
{
    TotaliMacro t;
    const size_t g = static_cast<size_t>(giornoSettimana - 1);
    for (int pasto = 0; pasto < kAltriPasti; ++pasto)
        t += TotaliLista(archivio, s.altriPasti.liste[static_cast<size_t>(pasto)][g]);
    if (correlati)
        t += TotaliLista(archivio, *correlati);
    return t;
}

TotaliMacro ObiettiviPastiPrincipali(const ApportoGiorno& giorno, const TotaliMacro& altri, const TotaliMacro& riporto)
{
    // For a protein target of 80 g, 20 g from the other meals and 12 g carried over: 80 - 20 + 2 =
    // 62 g.
    return {giorno.Protidi - altri.protidi + riporto.protidi / 6, giorno.Glucidi - altri.glucidi + riporto.glucidi / 6,
            giorno.Lipidi - altri.lipidi + riporto.lipidi / 6};
}

} // namespace alvora
