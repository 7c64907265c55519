#include "JsonPaziente.h"
#include "JsonStato.h"

#include "core/app/Sessione.h"
#include "core/ui/Formati.h"

#include <stdexcept>

namespace alvora::cli {

using nlohmann::json;

namespace {

// A field of the form: numbers are written as the field would show them.
void Campo(const json& j, const char* chiave, std::string& campo)
{
    if (!j.contains(chiave))
        return;
    const json& v = j.at(chiave);
    if (v.is_number())
        campo = TestoNumero(v.get<double>());
    else if (v.is_string())
        campo = v.get<std::string>();
    else
        throw std::runtime_error(std::string("chiave ") + chiave + ": attesi un numero o un testo");
}

template <typename T>
void Valore(const json& j, const char* chiave, T& valore)
{
    if (!j.contains(chiave))
        return;
    const json& v = j.at(chiave);
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean())
            valore = v.get<bool>();
        else if (v.is_string())
            valore = v.get<std::string>() == "S";
        else if (v.is_number())
            valore = v.get<double>() != 0;
        else
            throw std::runtime_error(std::string("chiave ") + chiave + ": atteso un sì/no");
    } else {
        if (!v.is_number())
            throw std::runtime_error(std::string("chiave ") + chiave + ": atteso un numero");
        valore = v.get<T>();
    }
}

void Opzione(const json& j, const char* chiave, char& flag, bool& casella)
{
    bool si = flag == 'S';
    Valore(j, chiave, si);
    flag = si ? 'S' : 'N';
    casella = si;
}

} // namespace

void LeggiPaziente(const json& j, Sessione& s)
{
    if (!j.is_object())
        throw std::runtime_error("il paziente deve essere un oggetto JSON");
    ModuloPaziente& m = s.modulo;
    StatoDieta& st = s.stato;
    Campo(j, "Nome", m.Nome);
    Campo(j, "Sesso", m.Sesso);
    Campo(j, "Eta", m.Eta);
    Campo(j, "Altezza", m.Altezza);
    Campo(j, "Peso", m.Peso);
    Campo(j, "PesoObiettivo", m.PesoDesiderabile);
    Campo(j, "StrutturaFisica", m.Struttura);
    Campo(j, "AttivitaFisica", m.Attivita);
    Campo(j, "TipoDieta", m.TipoDieta);
    Valore(j, "Auspicabili", st.Auspicabili);
    m.Auspicabili = st.Auspicabili;
    if (j.contains("MetodoComposizione")) {
        const std::string metodo = j.at("MetodoComposizione").get<std::string>();
        st.MetodoComposizione = metodo.empty() ? ' ' : metodo[0];
    }
    Valore(j, "FFM", st.FFM);
    if (j.contains("ListaFisiologie"))
        for (const auto& nome : j.at("ListaFisiologie"))
            m.Stati.push_back(nome.get<std::string>());
    if (j.contains("ListaPatologie"))
        for (const auto& p : j.at("ListaPatologie")) {
            if (p.is_string())
                m.Patologie.push_back({p.get<std::string>(), ""});
            else
                m.Patologie.push_back({p.at("Patologia").get<std::string>(), p.value("HARDSOFT", std::string())});
        }
    for (auto [chiave, valore] : {std::pair{"PressioneMinima", &st.PressioneMinima},
                                  {"PressioneMassima", &st.PressioneMassima}, {"Colesterolo", &st.Colesterolo},
                                  {"Trigliceridi", &st.Trigliceridi}, {"Glicemia", &st.Glicemia},
                                  {"Creatinemia", &st.Creatinemia}, {"ProteinePerse", &st.ProteinePerse},
                                  {"AcidiUrici", &st.AcidiUrici}, {"Potassiemia", &st.Potassiemia},
                                  {"Sideremia", &st.Sideremia}})
        Valore(j, chiave, *valore);
    for (auto [chiave, valore] : {std::pair{"MeseGravidanza", &st.MeseGravidanza},
                                  {"DiminuzioneAttivita", &st.DiminuzioneAttivita},
                                  {"MeseAllattamento", &st.MeseAllattamento},
                                  {"TipoAllattamento", &st.TipoAllattamento}})
        Valore(j, chiave, *valore);
    for (auto [chiave, valore] : {std::pair{"TratFarmac", &st.TratFarmac}, {"AsciteEdemi", &st.AsciteEdemi},
                                  {"EncefaCronica", &st.EncefaCronica}, {"VariciEsofagee", &st.VariciEsofagee},
                                  {"PresenzaMeteorismo", &st.PresenzaMeteorismo}, {"StatoIpert", &st.StatoIpert},
                                  {"GlicemiaBasale", &st.GlicemiaBasale}})
        Valore(j, chiave, *valore);
    OpzioniModulo& o = m.Opzioni;
    Opzione(j, "VisualWeight", st.VisualWeight, o.VisualWeight);
    Opzione(j, "DietaFastHard", st.DietaFastHard, o.DietaFastHard);
    Opzione(j, "DietaFastSoft", st.DietaFastSoft, o.DietaFastSoft);
    Opzione(j, "DietaEconomica", st.DietaEconomica, o.DietaEconomica);
    Opzione(j, "RegimiSpecDiet", st.RegimiSpecDiet, o.RegimiSpeciali);
    bool casella = false;
    Opzione(j, "Cancro", st.Cancro, casella);
    Opzione(j, "Omeop", st.Omeop, casella);
    Opzione(j, "OssOz", st.OssOz, casella);
    Valore(j, "DietaFamiliare", st.DietaFamiliare);
    o.DietaFamiliare = st.DietaFamiliare != 0;
}

json JsonRecord(const Sessione& s)
{
    const StatoDieta& st = s.stato;
    const RisultatiMostrati& r = s.modulo.Risultati;
    json giorni = json::array();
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
