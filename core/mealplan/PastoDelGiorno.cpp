/*
 * Builds the texts that describe the foods of a weekday's other meal: the list the day-selection
 * window shows, and the unit and measure labels beside quantities in the other-meals editor.
 * PastoDelGiorno first reads (code, grams) rows from the working store's table for that day and
 * meal in rowid order. It then looks up each food's description and measures in the reference
 * database and turns the grams into text through TestoQuantitaGiorno. Each read runs inside Passo
 * under a named step, and a missing connection skips it and leaves its result empty.
 * MisuraDellaQuantita prefers an exact household fraction and otherwise falls back to the plan's
 * weight text after "circa".
 */
#include "core/mealplan/PastoDelGiorno.h"

#include "core/app/Sessione.h"
#include "core/mealplan/AltriPasti.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

namespace alvora {

namespace {

std::string Descrizione(Sessione& s, const std::string& codice)
{
    // Stays empty without a reference connection or when no alimenti row has the code; with
    // duplicate codes, LIMIT 1 takes the first row SQLite returns.
    std::string descrizione;
    if (s.riferimento)
        Passo("descrizione", [&] {
            SQLite::Statement q(*s.riferimento, "SELECT DescrAlimento FROM alimenti WHERE CodiceAlimento = ? LIMIT 1");
            q.bind(1, codice);
            if (q.executeStep())
                descrizione = q.getColumn(0).getString();
        });
    return descrizione;
}

std::string Unita(const std::string& nome, double grammi)
{
    // Counted pieces say no "1": "n° = gr. 50".
    return nome + (nome == "n°" ? " = gr. " : " 1 = gr. ") + TestoNumero(grammi);
}

// The formatters pad numbers for a printed column; beside a box one blank will do.
std::string UnSoloSpazio(const std::string& testo)
{
    // Copies the trimmed text but skips a blank that follows another blank, so "1/2   tazza"
    // becomes "1/2 tazza".
    std::string compatto;
    for (char c : Rifila(testo))
        if (c != ' ' || compatto.empty() || compatto.back() != ' ')
            compatto += c;
    return compatto;
}

} // namespace

std::string TestoQuantitaGiorno(const MisureAlimento& alimento, double grammi, bool visualWeight)
{
    // Only an exact zero means a free quantity; the Visual Weight text gets grams rounded to a
    // whole number by ArrotondaPari.
    if (grammi == 0)
        return "Q.tà Libera";
    if (!visualWeight)
        return TestoNumero(grammi) + " Gr.";
    return GetVisualWeight(alimento, static_cast<int>(ArrotondaPari(grammi)));
}

std::string UnitaDellAlimento(const MisureAlimento& alimento, bool visualWeight)
{
    // A standard unit wins whatever the option says. The household unit needs the option on and a
    // nonzero unit quantity, so a label such as "= gr. 0" never appears.
    if (HaUnitaStandard(alimento.standard))
        return Unita(Rifila(alimento.standard.UniMisStdS), alimento.standard.GrammiXUm);
    if (visualWeight && alimento.visualWeight && alimento.visualWeight->QtaUnitaria != 0)
        return Unita(Rifila(alimento.visualWeight->UniMisSing), alimento.visualWeight->QtaUnitaria);
    return {};
}

std::string MisuraDellaQuantita(const MisureAlimento& alimento, double grammi, bool visualWeight)
{
    // Zero or negative grams show the food's unit instead of a measure of the amount.
    if (grammi <= 0)
        return UnitaDellAlimento(alimento, visualWeight);
    const UnitaEtichetta u = UnitaAltroPasto(alimento, visualWeight);
    // Without a household unit the result is empty and the grams alone describe the amount.
    if (u.u <= 0)
        return {};
    const EtichettaQuantita esatta = EtichettaUnita(grammi, u.u, u.singolare, u.plurale, u.passo);
    // A label with no separate quantity is how EtichettaUnita reports an amount that its fractions
    // express exactly.
    if (!esatta.quantita && esatta.etichetta)
        return UnSoloSpazio(*esatta.etichetta);
    // Less than a gram still is some of the food: at least one gram is described.
    const int g = std::max(1, static_cast<int>(ArrotondaPari(grammi)));
    return "circa " + UnSoloSpazio(visualWeight ? GetVisualWeight(alimento, g) : GetNormalWeight(alimento.standard, g));
}

std::vector<AlimentoDelGiorno> PastoDelGiorno(Sessione& s, int giorno, int pasto)
{
    std::vector<std::pair<std::string, double>> righe;
    // All rows are collected before the per-food lookups, so this statement is finished before the
    // reference connection is queried. Identificatore wraps the table name that TabellaAltroPasto
    // builds from day and meal.
    if (s.lavoro)
        Passo("altri pasti", [&] {
            SQLite::Statement q(*s.lavoro, "SELECT codicealimento, quantita FROM " +
                                               Identificatore(TabellaAltroPasto(giorno, pasto)) + " ORDER BY rowid");
            while (q.executeStep())
                righe.emplace_back(q.getColumn(0).getString(), q.getColumn(1).getDouble());
        });
    const bool visualWeight = s.stato.VisualWeight == 'S';
    std::vector<AlimentoDelGiorno> alimenti;
    for (const auto& [codice, grammi] : righe) {
        // Stays default-constructed when the food has no measures or no reference connection, and
        // TestoQuantitaGiorno still formats the grams from it.
        MisureAlimento misure;
        if (s.riferimento)
            Passo("misure", [&] {
                if (auto m = LeggiMisureAlimento(*s.riferimento, codice))
                    misure = *m;
            });
        alimenti.push_back({codice, Descrizione(s, codice), TestoQuantitaGiorno(misure, grammi, visualWeight)});
    }
    return alimenti;
}

} // namespace alvora
