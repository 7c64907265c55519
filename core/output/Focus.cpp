/*
 * Computes the FOCUS averages. Totali reads the plan's rows (food code, grams) from the working
 * store and replaces each composite dish by its components at the portion's level. It multiplies
 * each food's grams by its per-100 g figure for each requested field from the reference food
 * table, keeping per field the total and the foods that had no figure. Risultato turns those sums
 * into a daily average or, for CampoRapporto, the ratio of two sums. Calcola_Bromat reads one
 * nutrient's fields, MedieFocus all of them at once; codes are upper-cased throughout so the two
 * databases' codes meet.
 */
#include "core/output/Focus.h"

#include "core/genio/Nutrienti.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"
#include "core/store/Passo.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <set>
#include <vector>

namespace alvora {

namespace {

constexpr std::string_view kPoliinsaturi = "acidigrassipoliinsaturi";
constexpr std::string_view kSaturi = "acidigrassisaturi";
constexpr double kIgnoto = 9999; // a figure nobody measured: never summed

struct VoceStampa {
    std::string codice;
    double grammi;
};

// One row of a dish: the component with prgcomp 1 takes the dish's own grams, the others take
// grams from the twelve per-level columns.
struct Componente {
    int prgcomp;
    RigaComposto riga;
};

using Composti = std::map<std::string, std::vector<Componente>, std::less<>>;
// Per 100 g, by code; nullopt where nobody measured it.
using Figure = std::map<std::string, std::optional<double>, std::less<>>;

// A field's total over the plan and the foods that could not add to it.
struct Somma {
    double totale = 0;
    std::set<std::string> senzaDato;
};

struct Somme {
    std::map<std::string, Somma, std::less<>> campi;
    std::set<std::string> alimenti; // every food eaten, grams above 0
};

// Codes compare without regard to case, as in the database.
std::string Chiave(std::string_view codice)
{
    return Maiuscolo(codice);
}

std::vector<VoceStampa> LeggiStampa(SQLite::Database& lavoro)
{
    std::vector<VoceStampa> voci;
    Passo("FOCUS dietastampa", [&] {
        SQLite::Statement q(lavoro, "SELECT CodiceAlimento, grammiassegnati FROM dietastampa "
                                    "ORDER BY CodiceAlimento, Progre");
        while (q.executeStep())
            voci.push_back({Chiave(q.getColumn(0).getString()), q.getColumn(1).getDouble()});
    });
    return voci;
}

// Components grouped by the dish's upper-cased code, in prgcomp order; the columns
// grammi1..grammi12 land in riga.grammi[0..11].
Composti LeggiComposti(SQLite::Database& riferimento)
{
    Composti composti;
    Passo("FOCUS alimenticomposti", [&] {
        SQLite::Statement q(riferimento, "SELECT CodiceComposto, prgcomp, CodiceComponente, grammi1, grammi2, grammi3, "
                                         "grammi4, grammi5, grammi6, grammi7, grammi8, grammi9, grammi10, grammi11, "
                                         "grammi12 FROM alimenticomposti ORDER BY CodiceComposto, prgcomp");
        while (q.executeStep()) {
            Componente c{q.getColumn(1).getInt(), {Chiave(q.getColumn(2).getString()), {}}};
            for (int k = 0; k < 12; ++k)
                c.riga.grammi[static_cast<size_t>(k)] = q.getColumn(3 + k).getDouble();
            composti[Chiave(q.getColumn(0).getString())].push_back(std::move(c));
        }
    });
    return composti;
}

// The field's figure of every food that has one.
Figure LeggiFigure(SQLite::Database& riferimento, std::string_view campo)
{
    Figure figure;
    Passo("FOCUS alimenti", [&] {
        // A quoted name that is no column would read as a text: ask first.
        const auto colonne = ColonneTabella(riferimento, "alimenti");
        if (std::none_of(colonne.begin(), colonne.end(),
                         [&](const std::string& c) { return Maiuscolo(c) == Maiuscolo(campo); })) {
            // The map stays empty, so every food eaten lands in this field's senzaDato and
            // Risultato gives nullopt.
            Diagnostica("FOCUS: campo sconosciuto " + std::string(campo));
            return;
        }
        SQLite::Statement q(riferimento, "SELECT CodiceAlimento, " + Identificatore(campo) + " FROM alimenti");
        while (q.executeStep()) {
            const SQLite::Column v = q.getColumn(1);
            // A code found twice keeps its last row; NULL and 9999 both become nullopt, so the
            // food counts as lacking the figure.
            figure[Chiave(q.getColumn(0).getString())] =
                v.isNull() || v.getDouble() == kIgnoto ? std::nullopt : std::optional<double>(v.getDouble());
        }
    });
    return figure;
}

std::vector<std::string_view> CampiDi(std::string_view campo)
{
    // The ratio needs both fatty-acid fields; any other nutrient reads its own field only.
    if (campo == CampoRapporto)
        return {kPoliinsaturi, kSaturi};
    return {campo};
}

// The plan's total of each field: every row of every day, free meals too.
Somme Totali(SQLite::Database& lavoro, SQLite::Database& riferimento, const std::vector<std::string_view>& campi)
{
    const auto voci = LeggiStampa(lavoro);
    const auto composti = LeggiComposti(riferimento);
    std::vector<Figure> figure;
    for (std::string_view campo : campi)
        figure.push_back(LeggiFigure(riferimento, campo));

    Somme somme;
    // Pointers into a std::map stay valid as it grows, and all are taken before any summing. A
    // field listed twice would share one Somma and be added twice; CampiDiTutti lists each field
    // once.
    std::vector<Somma*> perCampo;
    for (std::string_view campo : campi)
        perCampo.push_back(&somme.campi[std::string(campo)]);
    // A food with grams above 0 enters alimenti once, whatever its fields. A field without the
    // figure records the food in senzaDato instead of adding. Rows at 0 g add nothing and count
    // nowhere.
    auto aggiungi = [&](const std::string& codice, double grammi) {
        if (grammi > 0)
            somme.alimenti.insert(codice);
        for (size_t i = 0; i < campi.size(); ++i) {
            const auto it = figure[i].find(codice);
            if (it != figure[i].end() && it->second)
                perCampo[i]->totale += grammi * *it->second / 100;
            else if (grammi > 0)
                perCampo[i]->senzaDato.insert(codice);
        }
    };
    for (const VoceStampa& v : voci) {
        const auto c = composti.find(v.codice);
        // A code that is no dish, or a dish without components, is summed as a food of its own.
        if (c == composti.end() || c->second.empty()) {
            aggiungi(v.codice, v.grammi);
            continue;
        }
        // A dish is summed only through its components, never through its own figure. The level
        // comes from the first component's row and the portion's grams and is taken as counting
        // from 1: level 3 reads grammi[2], the grammi3 column.
        const size_t livello = static_cast<size_t>(LivelloComposto(c->second.front().riga, v.grammi) - 1);
        for (const Componente& comp : c->second)
            aggiungi(comp.riga.componente, comp.prgcomp == 1 ? v.grammi : comp.riga.grammi[livello]);
    }
    return somme;
}

// Declared ahead because Risultato calls it.
int SenzaDato(std::string_view campo, const Somme& somme);

// Expects somme to hold every field of CampiDi(campo), because find(...)->second assumes they are
// present. With 12 foods eaten and all 12 lacking the figure, the result is nullopt. With no food
// eaten the check is skipped, and a field's average is 0 whenever there are days.
std::optional<double> Risultato(std::string_view campo, const Somme& somme, const DatiFocus& dati)
{
    // No food of the diet with the figure: no average, not an intake of 0.
    if (!somme.alimenti.empty() && SenzaDato(campo, somme) >= static_cast<int>(somme.alimenti.size()))
        return std::nullopt;
    // The ratio divides the plan's two totals directly, because the number of days would cancel
    // out.
    if (campo == CampoRapporto) {
        const double saturi = somme.campi.find(kSaturi)->second.totale;
        if (saturi == 0)
            return std::nullopt;
        return somme.campi.find(kPoliinsaturi)->second.totale / saturi;
    }
    if (dati.Day_Focus <= 0)
        return std::nullopt;
    return somme.campi.find(campo)->second.totale / dati.Day_Focus;
}

// The foods without one of the nutrient's figures (either, for the ratio).
int SenzaDato(std::string_view campo, const Somme& somme)
{
    // A set, so a food lacking both fatty-acid figures counts once.
    std::set<std::string> senza;
    for (std::string_view c : CampiDi(campo)) {
        const auto& s = somme.campi.find(c)->second.senzaDato;
        senza.insert(s.begin(), s.end());
    }
    return static_cast<int>(senza.size());
}

// Every field of every nutrient, each once.
std::vector<std::string_view> CampiDiTutti()
{
    std::vector<std::string_view> campi;
    for (const Nutriente& n : Nutrienti())
        for (std::string_view c : CampiDi(n.campo))
            if (std::find(campi.begin(), campi.end(), c) == campi.end())
                campi.push_back(c);
    return campi;
}

} // namespace

std::optional<DatiFocus> LeggiDatiFocus(SQLite::Database& lavoro)
{
    std::optional<DatiFocus> dati;
    Passo("FOCUS dietastampa", [&] {
        // The last row by Giorno and Progre gives the patient data and the highest day number,
        // which is used as the number of elaborated days.
        SQLite::Statement q(lavoro, "SELECT Giorno, Eta, sesso, AllattamentoGravidanza, ProtidiBilanciati, "
                                    "GlucidiBilanciati, LipidiBilanciati, nomecognome, Peso FROM dietastampa "
                                    "ORDER BY Giorno DESC, Progre DESC LIMIT 1");
        if (!q.executeStep())
            return;
        DatiFocus d;
        d.Day_Focus = q.getColumn(0).getInt();
        d.Eta_Focus = static_cast<int16_t>(q.getColumn(1).getInt());
        d.Sesso_Focus = q.getColumn(2).getString();
        // An empty flag is the blank of a diet without pregnancy or lactation.
        d.AllGrav = q.getColumn(3).getString();
        if (d.AllGrav.empty())
            d.AllGrav = " ";
        // Taken from the last row only; the summary scales the /1000Kcal references by it.
        d.Calorie_Focus = Energia({q.getColumn(4).getDouble(), q.getColumn(5).getDouble(), q.getColumn(6).getDouble()});
        d.NomeCognome = Rifila(q.getColumn(7).getString());
        d.Peso = q.getColumn(8).getDouble();
        dati = d;
    });
    return dati;
}

std::optional<double> Calcola_Bromat(SQLite::Database& lavoro, SQLite::Database& riferimento, const DatiFocus& dati,
                                     std::string_view campo)
{
    // Reads the plan and the composite dishes again on every call; MedieFocus serves all nutrients
    // from one read.
    return Risultato(campo, Totali(lavoro, riferimento, CampiDi(campo)), dati);
}

std::string RigaValore(const Nutriente& n, std::optional<double> risultato)
{
    const std::string inizio = n.campo == CampoRapporto ? "Rapporto Medio Giornaliero = " : "Valore Medio Giornaliero = ";
    if (!risultato)
        return inizio + std::string(kDatoNonDisponibile);
    // Two decimals; the ratio is printed without a unit, and every other nutrient with n.unita
    // appended as it stands.
    return inizio + Formatta(*risultato, "#0.00") + (n.campo == CampoRapporto ? std::string() : std::string(n.unita));
}

RisultatoFocus RisultatoNutriente(const Nutriente& n, const DatiFocus& d, std::optional<double> risultato)
{
    return {std::string(n.didascalia), ColoreGruppo(n.gruppo), RigaValore(n, risultato),
            TestoRiferimento(n, d.Eta_Focus, d.Sesso_Focus, d.AllGrav),
            NotaRiferimento(n, d.Eta_Focus, d.Sesso_Focus, d.AllGrav)};
}

std::map<std::string, MediaFocus, std::less<>> MedieFocus(SQLite::Database& lavoro, SQLite::Database& riferimento,
                                                          const DatiFocus& dati)
{
    // The alimenti count is the same for every nutrient, since it counts the foods eaten
    // regardless of their fields.
    const Somme somme = Totali(lavoro, riferimento, CampiDiTutti());
    std::map<std::string, MediaFocus, std::less<>> medie;
    for (const Nutriente& n : Nutrienti())
        medie[std::string(n.nome)] = {Risultato(n.campo, somme, dati), static_cast<int>(somme.alimenti.size()),
                                      SenzaDato(n.campo, somme)};
    return medie;
}

std::map<std::string, std::optional<double>> CalcolaFocus(SQLite::Database& lavoro, SQLite::Database& riferimento,
                                                          const DatiFocus& dati)
{
    std::map<std::string, std::optional<double>> risultati;
    // Only the value is kept under "Ris" + nome; the coverage counts are dropped.
    for (const auto& [nome, media] : MedieFocus(lavoro, riferimento, dati))
        risultati["Ris" + nome] = media.valore;
    return risultati;
}

} // namespace alvora
