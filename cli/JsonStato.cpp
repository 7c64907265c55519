/*
 * Converts the patient form and the shared diet state into nlohmann JSON objects for the
 * command-line front end, and only reads its arguments. JsonModulo copies the form's fields and
 * turns each pathology row into an object with Patologia and HARDSOFT keys. JsonImpostazioni
 * copies the limits, codes and grams as they are and writes the three one-character switches as
 * one-letter strings. JsonListe turns the two catalogue lists of the state into arrays of code and
 * name pairs.
 */
#include "JsonStato.h"

#include "core/patient/ModuloPaziente.h"
#include "core/patient/StatoDieta.h"

namespace alvora::cli {

using nlohmann::json;

namespace {
// A code of 0 ends the list, so later entries are never emitted. A list that is empty or starts
// with code 0 gives an empty array.
json Lista(const ListaVoci& voci)
{
    json lista = json::array();
    for (const auto& voce : voci) {
        if (voce.codice == 0)
            break;
        lista.push_back({{"codice", voce.codice}, {"nome", voce.nome}});
    }
    return lista;
}
// nlohmann::json stores a plain char as a number, so the switch is wrapped into a one-character
// string and comes out as "S", not as its character code.
std::string SN(char c)
{
    return std::string(1, c);
}
} // namespace

json JsonModulo(const ModuloPaziente& m)
{
    json patologie = json::array();
    // Each row becomes {"Patologia": name, "HARDSOFT": grade}.
    for (const auto& riga : m.Patologie)
        patologie.push_back({{"Patologia", riga.nome}, {"HARDSOFT", riga.grado}});
    // Some keys differ from the member names: PesoObiettivo carries PesoDesiderabile,
    // StrutturaFisica carries Struttura, AttivitaFisica carries Attivita and ListaFisiologie
    // carries Stati.
    return {{"Nome", m.Nome},
            {"Sesso", m.Sesso},
            {"Eta", m.Eta},
            {"Altezza", m.Altezza},
            {"Peso", m.Peso},
            {"PesoObiettivo", m.PesoDesiderabile},
            {"StrutturaFisica", m.Struttura},
            {"AttivitaFisica", m.Attivita},
            {"TipoDieta", m.TipoDieta},
            {"Auspicabili", m.Auspicabili},
            {"ListaFisiologie", m.Stati},
            {"ListaPatologie", patologie},
            {"VociAttivita", m.VociAttivita}};
}

json JsonImpostazioni(const StatoDieta& s)
{
    return {{"LimInfDim", s.LimInfDim},
            {"LimSupDim", s.LimSupDim},
            {"LimInfMan1", s.LimInfMan1},
            {"LimSupMan1", s.LimSupMan1},
            {"LimInfMan2", s.LimInfMan2},
            {"LimSupMan2", s.LimSupMan2},
            {"LimInfIng", s.LimInfIng},
            {"LimSupIng", s.LimSupIng},
            {"ActTvlDim", s.ActTvlDim},
            {"ActTvlMan1", s.ActTvlMan1},
            {"ActTvlMan2", s.ActTvlMan2},
            {"ActTvlIng", s.ActTvlIng},
            {"CodiceCondimento", s.CodiceCondimento},
            {"Assegnasempre", s.Assegnasempre},
            {"CodiceAssegnaSempre", s.CodiceAssegnaSempre},
            {"GrammiCodAssSempre", s.GrammiCodAssSempre},
            {"AssegnaiperGlu", s.AssegnaiperGlu},
            {"CodiceAlimentoIperGlu", s.CodiceAlimentoIperGlu},
            {"GrammiIperGlu", s.GrammiIperGlu},
            {"CodiceAlimentoPane", s.CodiceAlimentoPane},
            {"PaneAutomatico", SN(s.PaneAutomatico)},
            {"DietaSenzaPane", SN(s.DietaSenzaPane)},
            {"PaneDiviso", SN(s.PaneDiviso)},
            {"DirectorySalvataggio", s.DirectorySalvataggio}};
}

json JsonListe(const StatoDieta& s)
{
    return {{"ListaFisiologie", Lista(s.ListaFisiologie)}, {"ListaPatologie", Lista(s.ListaPatologie)}};
}

} // namespace alvora::cli
