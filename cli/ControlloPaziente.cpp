/*
 * Reads the patient's list choices from JSON into the form: structure, diet type and activity are
 * matched against the tables of the reference store, and the physiological state and the
 * pathologies are matched against their catalogue. The first value that fails any check ends the
 * read through Rifiuta, which throws. LeggiScelte needs `s.riferimento` set. Age, sex and the
 * pregnancy month must already be in the session, because the age, physiology and pathology checks
 * read the form and `s.stato` as they stand.
 */
#include "ControlloPaziente.h"
#include "JsonCampi.h"

#include "core/app/Sessione.h"
#include "core/patient/Codici.h"
#include "core/patient/ModuloPaziente.h"
#include "core/patient/SceltaClinica.h"
#include "core/ui/Testo.h"

#include <algorithm>
#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

namespace {

// Quotes each entry and joins the entries with commas, so {"A", "B"} gives "A", "B" with each name
// in quotes; an empty list gives an empty text.
std::string Unisci(const std::vector<std::string>& voci)
{
    std::string testo;
    for (const std::string& v : voci)
        testo += (testo.empty() ? "\"" : ", \"") + v + "\"";
    return testo;
}

// The entry of a list the text names (capitals or not), as the list writes it.
void Voce(const json& j, const char* chiave, const std::vector<std::string>& voci, std::string& campo)
{
    // An absent key leaves the field as it was; only a present key can change or clear it.
    if (!j.contains(chiave))
        return;
    const json& v = j.at(chiave);
    const std::string testo = Maiuscolo(Rifila(Testo(v, chiave)));
    // A blank entry clears the field rather than being refused, so a choice can be withdrawn.
    if (testo.empty()) {
        campo.clear();
        return;
    }
    // Both sides pass through Rifila and Maiuscolo, so "normale" matches a list entry written
    // "Normale". The field then receives the list's own spelling, not the input's.
    const auto voce =
        std::find_if(voci.begin(), voci.end(), [&](const std::string& x) { return Maiuscolo(Rifila(x)) == testo; });
    // Rifiuta never returns, so the dereference below only runs on a match.
    if (voce == voci.end())
        Rifiuta(chiave, v, "non è tra le voci dell'elenco (" + Unisci(voci) + ")");
    campo = *voce;
}

// Drops one final dot, so "X." becomes "X" before Rifiuta appends its own "; nulla è stato
// calcolato."
std::string SenzaPunto(std::string testo)
{
    if (!testo.empty() && testo.back() == '.')
        testo.pop_back();
    return testo;
}

void LeggiFisiologie(const json& elenco, Sessione& s)
{
    ModuloPaziente& m = s.modulo;
    // At most one physiological state is accepted; two entries are refused before either is read.
    if (elenco.size() > 1)
        Rifiuta("ListaFisiologie", elenco, "al massimo uno stato fisiologico");
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const std::string campo = Elemento("ListaFisiologie", i);
        const std::string nome = Maiuscolo(Rifila(Testo(elenco[i], campo)));
        if (nome != kGravidanza && nome != kAllattamento)
            Rifiuta(campo, elenco[i], "stato fisiologico sconosciuto (ammessi \"GRAVIDANZA\" e \"ALLATTAMENTO\")");
        // Any non-empty reason from FisiologieNonAmmesse, judged on the form as already read,
        // refuses the state.
        if (const std::string perche = FisiologieNonAmmesse(m); !perche.empty())
            Rifiuta(campo, elenco[i], SenzaPunto(perche));
        // The month comes from the shared state, not from this list. LeggiPaziente accepts 0 to 9
        // there, so a month of 0 is only refused here, and only together with "GRAVIDANZA".
        if (nome == kGravidanza && (s.stato.MeseGravidanza < 1 || s.stato.MeseGravidanza > 9))
            Rifiuta("MeseGravidanza", s.stato.MeseGravidanza, "per \"GRAVIDANZA\" va indicato il mese, da 1 a 9");
        // Appends to the states already in the form; nothing here clears them first.
        m.Stati.push_back(nome);
    }
}

void LeggiPatologie(const json& elenco, Sessione& s)
{
    ModuloPaziente& m = s.modulo;
    if (elenco.size() > kMassimoPatologie)
        Rifiuta("ListaPatologie", "al massimo " + std::to_string(kMassimoPatologie) + " patologie, indicate " +
                                      std::to_string(elenco.size()));
    // The catalogue is loaded once and reused for every entry.
    const std::vector<VoceCatalogoPatologie> catalogo = CatalogoPatologie(*s.riferimento);
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const json& p = elenco[i];
        std::string campo = Elemento("ListaPatologie", i);
        // An entry is either a bare name or an object {"Patologia", "HARDSOFT"}. With a bare name
        // the grade stays "", which suits a pathology without grades.
        json nome = p, grado = "";
        if (p.is_object()) {
            SoloChiavi(p, campo, {"Patologia", "HARDSOFT"});
            if (!p.contains("Patologia"))
                Rifiuta(campo, "manca la chiave Patologia");
            nome = p.at("Patologia");
            grado = p.value("HARDSOFT", json(""));
            // Messages about the name now point at ".Patologia" inside the object.
            campo += ".Patologia";
        }
        const std::string testo = Maiuscolo(Rifila(Testo(nome, campo)));
        const auto voce = std::find_if(catalogo.begin(), catalogo.end(),
                                       [&](const VoceCatalogoPatologie& v) { return v.nome == testo; });
        if (voce == catalogo.end())
            Rifiuta(campo, nome, "patologia sconosciuta al catalogo delle patologie");
        // A name already in `m.Patologie` is refused as a duplicate, whether it came from earlier
        // in this list or was there before.
        if (std::any_of(m.Patologie.begin(), m.Patologie.end(), [&](const RigaPatologia& r) { return r.nome == testo; }))
            Rifiuta(campo, nome, "patologia già indicata");
        if (!PatologiaAmmessa(m, testo))
            Rifiuta(campo, nome, "non prevista per un'età da 10 a 18 anni");
        // Grade messages point at ".HARDSOFT" of the element even when the entry was a bare
        // string.
        const std::string campoGrado = Elemento("ListaPatologie", i) + ".HARDSOFT";
        const std::string g = Maiuscolo(Rifila(Testo(grado, campoGrado)));
        // A pathology without grades refuses any grade. One with grades needs one of them, so a
        // missing grade gives "" and is refused unless the catalogue lists "".
        if (voce->gradi.empty() && !g.empty())
            Rifiuta(campoGrado, grado, "\"" + testo + "\" non ha gradi");
        if (!voce->gradi.empty() && std::find(voce->gradi.begin(), voce->gradi.end(), g) == voce->gradi.end())
            Rifiuta(campoGrado, grado, "per \"" + testo + "\" indicare il grado (" + Unisci(voce->gradi) + ")");
        m.Patologie.push_back({testo, g});
    }
}

} // namespace

void LeggiScelte(const json& j, Sessione& s)
{
    // Every list check below reads the reference store, so without it nothing is read.
    if (!s.riferimento)
        throw std::runtime_error("archivio degli alimenti non disponibile");
    SQLite::Database& rif = *s.riferimento;
    ModuloPaziente& m = s.modulo;
    Voce(j, "StrutturaFisica", VociTabella(rif, "SF"), m.Struttura);
    Voce(j, "TipoDieta", VociTabella(rif, "TD"), m.TipoDieta);
    Voce(j, "AttivitaFisica", VociTabella(rif, "TA"), m.Attivita);
    // Activity is checked against age only when the key is present and non-blank. Age is the
    // form's text turned into a number and truncated to int.
    if (j.contains("AttivitaFisica")) {
        const auto ammesse = VociAttivitaPerEta(rif, static_cast<int>(ValoreCampo(m.Eta)));
        if (!m.Attivita.empty() && std::find(ammesse.begin(), ammesse.end(), m.Attivita) == ammesse.end())
            Rifiuta("AttivitaFisica", j.at("AttivitaFisica"), "non prevista oltre i 59 anni");
    }
    // Physiology is read before pathologies, and both run after the three list fields have been
    // set.
    if (j.contains("ListaFisiologie"))
        LeggiFisiologie(Elenco(j.at("ListaFisiologie"), "ListaFisiologie"), s);
    if (j.contains("ListaPatologie"))
        LeggiPatologie(Elenco(j.at("ListaPatologie"), "ListaPatologie"), s);
}

} // namespace alvora::cli
