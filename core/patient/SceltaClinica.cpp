/*
 * Applies the choices of the physiological-state and pathology windows. Each Applica function
 * first filters its input by the patient's sex, age and diet type. It then compares the result
 * with what the form and StatoDieta hold, overwrites both and raises PatologieCambiate on any
 * difference. The comparison must come before the writes, because it reads the old values.
 * CatalogoPatologie only reads the reference database and folds its rows into one entry per name.
 */
#include "core/patient/SceltaClinica.h"

#include "core/patient/Codici.h"
#include "core/patient/StatoDieta.h"
#include "core/ui/Formati.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>

namespace alvora {

namespace {

// Matched exactly, case included, against the names PatologiaAmmessa receives.
constexpr std::array<std::string_view, 2> kRenali{"INSUFFICIENZA RENALE", "NEFROSI GLOMERULOPATICA"};

// Age in whole years through Int, used by both age rules below.
int EtaIntera(const ModuloPaziente& m)
{
    return static_cast<int>(Int(ValoreCampo(m.Eta)));
}

// The choice as the form would hold it after applying it: details of a
// state that is not chosen are 0.
SceltaFisiologia Normalizzata(SceltaFisiologia s)
{
    // For example, Allattamento with MeseGravidanza 5 keeps its lactation details but gets
    // MeseGravidanza 0.
    if (s.fisiologia != Fisiologia::Gravidanza)
        s.MeseGravidanza = s.DiminuzioneAttivita = 0;
    if (s.fisiologia != Fisiologia::Allattamento)
        s.MeseAllattamento = s.TipoAllattamento = 0;
    return s;
}

} // namespace

// Only the first entry of m.Stati is read. Its details come from StatoDieta and are normalised, so
// a state that is not chosen never carries nonzero months.
SceltaFisiologia FisiologiaDelModulo(const ModuloPaziente& m, const StatoDieta& st)
{
    SceltaFisiologia s;
    if (!m.Stati.empty() && m.Stati.front() == kGravidanza)
        s.fisiologia = Fisiologia::Gravidanza;
    else if (!m.Stati.empty() && m.Stati.front() == kAllattamento)
        s.fisiologia = Fisiologia::Allattamento;
    s.MeseGravidanza = st.MeseGravidanza;
    s.DiminuzioneAttivita = st.DiminuzioneAttivita;
    s.MeseAllattamento = st.MeseAllattamento;
    s.TipoAllattamento = st.TipoAllattamento;
    return Normalizzata(s);
}

// Checks run in order and the first failing one gives the message: a woman of 70, for example,
// gets the age message whatever her diet type. Sex is tested against "M" exactly.
std::string FisiologieNonAmmesse(const ModuloPaziente& m)
{
    if (m.Sesso == "M")
        return "Gravidanza e allattamento non riguardano un paziente di sesso maschile.";
    const int eta = EtaIntera(m);
    // Ages 9 and 70 are refused; 10 and 69 pass.
    if (eta < 10 || eta > 69)
        return "Gravidanza e allattamento sono previsti per un'età da 10 a 69 anni.";
    // No diet type yet counts as the maintenance one: choosing another removes the state.
    if (!m.TipoDieta.empty() && m.TipoDieta != "MANTENIMENTO SENZA DIMAGRANTE")
        return "Gravidanza e allattamento richiedono il tipo dieta \"MANTENIMENTO SENZA DIMAGRANTE\".";
    return {};
}

// A state this patient may not have collapses to Nessuna with all details 0 rather than failing,
// so applying it clears the form's state.
bool ApplicaFisiologia(ModuloPaziente& m, StatoDieta& st, const SceltaFisiologia& scelta)
{
    SceltaFisiologia nuova = Normalizzata(scelta);
    if (nuova.fisiologia != Fisiologia::Nessuna && !FisiologieNonAmmesse(m).empty())
        nuova = {};
    std::vector<std::string> stati;
    if (nuova.fisiologia == Fisiologia::Gravidanza)
        stati.emplace_back(kGravidanza);
    else if (nuova.fisiologia == Fisiologia::Allattamento)
        stati.emplace_back(kAllattamento);

    // Computed before the writes below, because FisiologiaDelModulo reads the fields of st that
    // they overwrite. PatologieCambiate is only raised here, never cleared.
    const bool cambiata = stati != m.Stati || nuova != FisiologiaDelModulo(m, st);
    m.Stati = std::move(stati);
    st.MeseGravidanza = nuova.MeseGravidanza;
    st.DiminuzioneAttivita = nuova.DiminuzioneAttivita;
    st.MeseAllattamento = nuova.MeseAllattamento;
    st.TipoAllattamento = nuova.TipoAllattamento;
    if (cambiata)
        st.PatologieCambiate = true;
    return cambiata;
}

// Each name comes out once, with its distinct "H" and "S" grades; any other grade, NULL included,
// is dropped. Rows (X,"S"), (X,"H"), (X,NULL), for example, give X with {"S","H"}.
std::vector<VoceCatalogoPatologie> CatalogoPatologie(SQLite::Database& riferimento)
{
    std::vector<VoceCatalogoPatologie> voci;
    // Grouping relies on this ordering putting equal names next to each other. The ITALIANO
    // collation must be registered on the connection, or SQLite rejects the statement.
    SQLite::Statement q(riferimento, "SELECT Patologia, HARDSOFT FROM Patologie "
                                     "WHERE TipoPatologia = 1 AND codpatologia <= 100 "
                                     "ORDER BY Patologia COLLATE ITALIANO, HARDSOFT DESC");
    while (q.executeStep()) {
        const std::string nome = q.getColumn(0).getString();
        std::string grado = q.getColumn(1).isNull() ? std::string() : q.getColumn(1).getString();
        if (grado != "H" && grado != "S")
            grado.clear();
        if (voci.empty() || voci.back().nome != nome)
            voci.push_back({nome, {}});
        auto& gradi = voci.back().gradi;
        if (!grado.empty() && std::find(gradi.begin(), gradi.end(), grado) == gradi.end())
            gradi.push_back(grado);
    }
    return voci;
}

// Only the renal names are limited by age: for them, ages 10 to 18 give false; every other name
// gives true.
bool PatologiaAmmessa(const ModuloPaziente& m, std::string_view nome)
{
    const int eta = EtaIntera(m);
    const bool renale = std::find(kRenali.begin(), kRenali.end(), nome) != kRenali.end();
    return !(renale && eta >= 10 && eta <= 18);
}

ValoriClinici ValoriCliniciDi(const StatoDieta& st)
{
    ValoriClinici v;
    v.PressioneMinima = st.PressioneMinima;
    v.PressioneMassima = st.PressioneMassima;
    v.Colesterolo = st.Colesterolo;
    v.Trigliceridi = st.Trigliceridi;
    v.Glicemia = st.Glicemia;
    v.Creatinemia = st.Creatinemia;
    v.ProteinePerse = st.ProteinePerse;
    v.AcidiUrici = st.AcidiUrici;
    v.Potassiemia = st.Potassiemia;
    v.Sideremia = st.Sideremia;
    v.TratFarmac = st.TratFarmac;
    v.AsciteEdemi = st.AsciteEdemi;
    v.EncefaCronica = st.EncefaCronica;
    v.VariciEsofagee = st.VariciEsofagee;
    v.PresenzaMeteorismo = st.PresenzaMeteorismo;
    v.StatoIpert = st.StatoIpert;
    v.GlicemiaBasale = st.GlicemiaBasale;
    return v;
}

// Rows keep their input order. A row is skipped when its name is empty, already kept, ruled out by
// age, or when 20 rows are already kept. Grades other than "H" and "S" become empty.
bool ApplicaPatologie(ModuloPaziente& m, StatoDieta& st, const std::vector<RigaPatologia>& righe,
                      const ValoriClinici& valori)
{
    std::vector<RigaPatologia> griglia;
    for (const RigaPatologia& r : righe) {
        const bool ripetuta = std::any_of(griglia.begin(), griglia.end(),
                                          [&](const RigaPatologia& g) { return g.nome == r.nome; });
        if (r.nome.empty() || ripetuta || !PatologiaAmmessa(m, r.nome) || griglia.size() == kMassimoPatologie)
            continue;
        griglia.push_back({r.nome, r.grado == "H" || r.grado == "S" ? r.grado : std::string()});
    }
    // The comparison follows order, so the same pathologies in another order count as a change.
    const auto uguali = [](const std::vector<RigaPatologia>& a, const std::vector<RigaPatologia>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const RigaPatologia& x, const RigaPatologia& y) {
            return x.nome == y.nome && x.grado == y.grado;
        });
    };
    const bool cambiata = !uguali(griglia, m.Patologie) || valori != ValoriCliniciDi(st);
    m.Patologie = std::move(griglia);
    st.PressioneMinima = valori.PressioneMinima;
    st.PressioneMassima = valori.PressioneMassima;
    st.Colesterolo = valori.Colesterolo;
    st.Trigliceridi = valori.Trigliceridi;
    st.Glicemia = valori.Glicemia;
    st.Creatinemia = valori.Creatinemia;
    st.ProteinePerse = valori.ProteinePerse;
    st.AcidiUrici = valori.AcidiUrici;
    st.Potassiemia = valori.Potassiemia;
    st.Sideremia = valori.Sideremia;
    st.TratFarmac = valori.TratFarmac;
    st.AsciteEdemi = valori.AsciteEdemi;
    st.EncefaCronica = valori.EncefaCronica;
    st.VariciEsofagee = valori.VariciEsofagee;
    st.PresenzaMeteorismo = valori.PresenzaMeteorismo;
    st.StatoIpert = valori.StatoIpert;
    st.GlicemiaBasale = valori.GlicemiaBasale;
    if (cambiata)
        st.PatologieCambiate = true;
    return cambiata;
}

} // namespace alvora
