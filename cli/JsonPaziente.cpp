/*
 * Copies a patient described in JSON into the session. Text fields go to the form, while numbers
 * and flags go to the shared state `StatoDieta`, with options copied into both. LeggiScelte then
 * reads the list choices, which depend on the age and the pregnancy month read just before it.
 * JsonRecord goes the other way: it builds the output object from the computed state and the
 * formatted results of the form.
 */
#include "JsonPaziente.h"
#include "ControlloPaziente.h"
#include "JsonCampi.h"
#include "JsonStato.h"

#include "core/app/Sessione.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

namespace {

// A field of the form: numbers are written as the field would show them.
void Campo(const json& j, const char* chiave, std::string& campo)
{
    // Numbers become text through TestoNumero; strings are copied without trimming or checking.
    if (!j.contains(chiave))
        return;
    const json& v = j.at(chiave);
    if (v.is_number())
        campo = TestoNumero(v.get<double>());
    else if (v.is_string())
        campo = v.get<std::string>();
    else
        Rifiuta(std::string("chiave ") + chiave, v, "attesi un numero o un testo");
}

// Integral targets go through Intero with the bounds cast to int, other types through Numero. An
// absent key keeps the current value.
template <typename T>
void Valore(const json& j, const char* chiave, T& valore, double minimo, double massimo)
{
    if (!j.contains(chiave))
        return;
    if constexpr (std::is_integral_v<T>)
        valore = static_cast<T>(Intero(j.at(chiave), chiave, static_cast<int>(minimo), static_cast<int>(massimo)));
    else
        valore = static_cast<T>(Numero(j.at(chiave), chiave, minimo, massimo));
}

void Interruttore(const json& j, const char* chiave, bool& valore)
{
    if (j.contains(chiave))
        valore = SiNo(j.at(chiave), chiave);
}

// Starts from the current flag, so an absent key keeps it, but any flag other than 'S' is
// rewritten as 'N'. The checkbox is set to match even when the key is absent.
void Opzione(const json& j, const char* chiave, char& flag, bool& casella)
{
    bool si = flag == 'S';
    Interruttore(j, chiave, si);
    flag = si ? 'S' : 'N';
    casella = si;
}

// Clinical values have no meaning below 0; nothing a laboratory gives reaches the top.
constexpr double kMassimoClinico = 100000;

} // namespace

void LeggiPaziente(const json& j, Sessione& s)
{
    if (!j.is_object())
        throw std::runtime_error("il paziente deve essere un oggetto JSON");
    // All keys are exact and case-sensitive; one unknown key refuses the whole patient.
    SoloChiavi(j, "",
               {"Nome", "Sesso", "Eta", "Altezza", "Peso", "PesoObiettivo", "StrutturaFisica", "AttivitaFisica",
                "TipoDieta", "Auspicabili", "MetodoComposizione", "FFM", "ListaFisiologie", "ListaPatologie",
                "PressioneMinima", "PressioneMassima", "Colesterolo", "Trigliceridi", "Glicemia", "Creatinemia",
                "ProteinePerse", "AcidiUrici", "Potassiemia", "Sideremia", "MeseGravidanza", "DiminuzioneAttivita",
                "MeseAllattamento", "TipoAllattamento", "TratFarmac", "AsciteEdemi", "EncefaCronica",
                "VariciEsofagee", "PresenzaMeteorismo", "StatoIpert", "GlicemiaBasale", "VisualWeight",
                "DietaFastHard", "DietaFastSoft", "DietaEconomica", "RegimiSpecDiet", "Cancro", "Omeop", "OssOz",
                "DietaFamiliare"});
    ModuloPaziente& m = s.modulo;
    StatoDieta& st = s.stato;
    Campo(j, "Nome", m.Nome);
    Campo(j, "Sesso", m.Sesso);
    Campo(j, "Eta", m.Eta);
    Campo(j, "Altezza", m.Altezza);
    Campo(j, "Peso", m.Peso);
    Campo(j, "PesoObiettivo", m.PesoDesiderabile);
    Interruttore(j, "Auspicabili", st.Auspicabili);
    // The form's copy is kept equal to the state's, present key or not.
    m.Auspicabili = st.Auspicabili;
    if (j.contains("MetodoComposizione")) {
        const std::string metodo = Maiuscolo(Rifila(Testo(j.at("MetodoComposizione"), "MetodoComposizione")));
        if (metodo != "" && metodo != "P" && metodo != "I")
            Rifiuta("MetodoComposizione", j.at("MetodoComposizione"), "attesi \"P\", \"I\" o \"\"");
        // "" is stored as a space; otherwise the first letter, 'P' or 'I'.
        st.MetodoComposizione = metodo.empty() ? ' ' : metodo[0];
    }
    Valore(j, "FFM", st.FFM, 0, 350);
    for (auto [chiave, valore] : {std::pair{"PressioneMinima", &st.PressioneMinima},
                                  {"PressioneMassima", &st.PressioneMassima}, {"Colesterolo", &st.Colesterolo},
                                  {"Trigliceridi", &st.Trigliceridi}, {"Glicemia", &st.Glicemia},
                                  {"Creatinemia", &st.Creatinemia}, {"ProteinePerse", &st.ProteinePerse},
                                  {"AcidiUrici", &st.AcidiUrici}, {"Potassiemia", &st.Potassiemia},
                                  {"Sideremia", &st.Sideremia}})
        Valore(j, chiave, *valore, 0, kMassimoClinico);
    // 0 is accepted here; pregnancy then demands 1 to 9 in LeggiFisiologie.
    Valore(j, "MeseGravidanza", st.MeseGravidanza, 0, 9);
    Valore(j, "DiminuzioneAttivita", st.DiminuzioneAttivita, 0, 1);
    Valore(j, "MeseAllattamento", st.MeseAllattamento, 0, 36);
    Valore(j, "TipoAllattamento", st.TipoAllattamento, 0, 1);
    for (auto [chiave, valore] : {std::pair{"TratFarmac", &st.TratFarmac}, {"AsciteEdemi", &st.AsciteEdemi},
                                  {"EncefaCronica", &st.EncefaCronica}, {"VariciEsofagee", &st.VariciEsofagee},
                                  {"PresenzaMeteorismo", &st.PresenzaMeteorismo}, {"StatoIpert", &st.StatoIpert},
                                  {"GlicemiaBasale", &st.GlicemiaBasale}})
        Interruttore(j, chiave, *valore);
    OpzioniModulo& o = m.Opzioni;
    Opzione(j, "VisualWeight", st.VisualWeight, o.VisualWeight);
    Opzione(j, "DietaFastHard", st.DietaFastHard, o.DietaFastHard);
    Opzione(j, "DietaFastSoft", st.DietaFastSoft, o.DietaFastSoft);
    Opzione(j, "DietaEconomica", st.DietaEconomica, o.DietaEconomica);
    Opzione(j, "RegimiSpecDiet", st.RegimiSpecDiet, o.RegimiSpeciali);
    // These three options have no checkbox in the form, so their checkbox value goes to a local
    // and is discarded.
    bool casella = false;
    Opzione(j, "Cancro", st.Cancro, casella);
    Opzione(j, "Omeop", st.Omeop, casella);
    Opzione(j, "OssOz", st.OssOz, casella);
    // Any non-zero value counts as true and is written back as 1.
    bool familiare = st.DietaFamiliare != 0;
    Interruttore(j, "DietaFamiliare", familiare);
    st.DietaFamiliare = familiare ? 1 : 0;
    o.DietaFamiliare = familiare;
    // Must come last: the age, activity and physiology checks read fields set above.
    LeggiScelte(j, s);
}

// Returns the state's raw values alongside `Risultati`, which holds the displayed values as
// strings in the given number patterns.
json JsonRecord(const Sessione& s)
{
    const StatoDieta& st = s.stato;
    const RisultatiMostrati& r = s.modulo.Risultati;
    json giorni = json::array();
    // One object per entry of ApportiGiornalieri, in order.
    for (const auto& g : st.ApportiGiornalieri)
        giorni.push_back({{"Protidi", g.Protidi}, {"Glucidi", g.Glucidi}, {"Lipidi", g.Lipidi}, {"Calorie", g.Calorie}});
    return {
        {"Nome", st.Nome},
        {"Sesso", st.Sesso},
        {"Eta", st.Eta},
        {"Altezza", DaSingola(static_cast<float>(st.Altezza))},
        {"Peso", DaSingola(static_cast<float>(st.Peso))},
        {"StrutturaFisica", st.StrutturaFisica},
        {"PesoObiettivo", s.modulo.PesoDesiderabile},
        {"CodiceTipoDieta", st.CodiceTipoDieta},
        {"CodiceAttivita", st.CodiceAttivita},
        {"Auspicabili", st.Auspicabili},
        {"MetabolismoBasale", st.MetabolismoBasale},
        {"Bee", st.Bee},
        {"Bmi", st.Bmi},
        {"PesoLorentz", st.PesoLorentz},
        {"PesoIdeale", st.PesoIdeale},
        {"EccessoPeso", st.EccessoPeso},
        {"FasciaEccesso", st.FasciaEccesso},
        {"Energia", st.Energia},
        {"EnergiaMantenimento", st.EnergiaMantenimento},
        {"Rapporto", st.Rapporto},
        {"GrammiProtidi", st.GrammiProtidi},
        {"GrammiGlucidi", st.GrammiGlucidi},
        {"GrammiLipidi", st.GrammiLipidi},
        {"CalorieProtidi", st.CalorieProtidi},
        {"CalorieGlucidi", st.CalorieGlucidi},
        {"CalorieLipidi", st.CalorieLipidi},
        {"CalorieTotali", st.CalorieTotali},
        {"PercProtidi", st.PercProtidi},
        {"PercGlucidi", st.PercGlucidi},
        {"PercLipidi", st.PercLipidi},
        {"PercTotale", st.PercTotale},
        {"ApportiGiornalieri", giorni},
        {"ListaFisiologie", JsonListe(st).at("ListaFisiologie")},
        {"ListaPatologie", JsonListe(st).at("ListaPatologie")},
        {"Risultati",
         {{"MetabolismoBasale", Formatta(r.MetabolismoBasale, "#,##0")},
          {"Bee", Formatta(r.Bee, "#,##0")},
          {"Bmi", Formatta(r.Bmi, "0.00")},
          {"GrammiProtidi", Formatta(r.GrammiProtidi, "##0")},
          {"GrammiGlucidi", Formatta(r.GrammiGlucidi, "##0")},
          {"GrammiLipidi", Formatta(r.GrammiLipidi, "##0")},
          {"PercProtidi", Formatta(r.PercProtidi, "##0.0")},
          {"PercGlucidi", Formatta(r.PercGlucidi, "##0.0")},
          {"PercLipidi", Formatta(r.PercLipidi, "##0.0")},
          {"PercTotale", Formatta(r.PercTotale, "#0")},
          {"CalorieTotali", Formatta(r.CalorieTotali, "##0")}}},
    };
}

} // namespace alvora::cli
