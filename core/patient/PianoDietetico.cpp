/*
 * Starts, resets and refills the diet-plan form and the shared StatoDieta. SetDefVal and
 * NuovoPianoDietetico begin from defaults. ripristina_dati refills the form from the state, and
 * CaricaDatiPaziente refills it from the stored datipaziente row. CaricaPianoDietetico picks
 * between refilling and a clean start when the window loads. Entries are looked up in the
 * reference database's tabelleAlvora and Patologie tables. Exclusions, preferences, lafd and the
 * print tables are changed in the working database.
 */
#include "core/patient/PianoDietetico.h"

#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/patient/Codici.h"
#include "core/patient/Settimana.h"
#include "core/store/Passo.h"
#include "core/ui/Testo.h"
#include "core/ui/Formati.h"

#include <SQLiteCpp/Statement.h>

#include <array>

namespace alvora {

namespace {

// The Secondi that must not both be served on one day; "00" stands for the category.
constexpr std::array<const char*, 16> kCoppieEscluse{"CF08", "CF09", "PC07", "FL15", "FL29", "FL02", "FL26", "FL06",
                                                     "FL27", "FL16", "FL01", "FL18", "UV00", "PF20", "FL21", "FL13"};

// Returns an empty string when there is no database or no row with that progressive number.
std::string VocePerProgressivo(Sessione& s, const char* lista, int progressivo)
{
    std::string voce;
    if (s.riferimento)
        Passo("voce predefinita", [&] {
            SQLite::Statement q(*s.riferimento, "SELECT descrizionetabella FROM tabelleAlvora "
                                                "WHERE codicetabella = ? AND progressivotabella = ? LIMIT 1");
            q.bind(1, lista);
            q.bind(2, progressivo);
            if (q.executeStep())
                voce = q.getColumn(0).getString();
        });
    return voce;
}


std::string Numero(double valore)
{
    return TestoNumero(valore);
}

// The lists of the state back into the form: names, and the grade of each
// pathology from the catalogue (derived entries above 100 stay out, as on reopening).
void ListeNelModulo(Sessione& s)
{
    ModuloPaziente& m = s.modulo;
    m.Stati.clear();
    m.Patologie.clear();
    // The first zero code ends each list.
    for (const auto& voce : s.stato.ListaFisiologie) {
        if (voce.codice == 0)
            break;
        m.Stati.push_back(voce.nome);
    }
    for (const auto& voce : s.stato.ListaPatologie) {
        if (voce.codice == 0)
            break;
        // Derived entries are skipped, but the scan goes on to the entries after them.
        if (voce.codice > 100)
            continue;
        std::string grado;
        if (s.riferimento)
            Passo("grado della patologia", [&] {
                SQLite::Statement q(*s.riferimento, "SELECT HARDSOFT FROM Patologie WHERE codpatologia = ? LIMIT 1");
                q.bind(1, voce.codice);
                if (q.executeStep() && !q.getColumn(0).isNull())
                    grado = q.getColumn(0).getString();
            });
        m.Patologie.push_back({voce.nome, grado == "H" || grado == "S" ? grado : ""});
    }
}

void SvuotaPreferenze(Sessione& s)
{
    if (!s.lavoro)
        return;
    Passo("esclusioni", [&] { s.lavoro->exec("DELETE FROM esclusioni"); });
    Passo("preferenze", [&] { s.lavoro->exec("DELETE FROM preferenze"); });
}

} // namespace

void CostruisciCoppieEscluse(StatoDieta& s)
{
    // The 16 fixed codes fill the first slots and every further slot gets four spaces. If the
    // array is shorter, the extra codes are left out.
    for (size_t i = 0; i < s.CoppieEscluse.size(); ++i)
        s.CoppieEscluse[i] = i < kCoppieEscluse.size() ? kCoppieEscluse[i] : "    ";
}

void SetDefVal(Sessione& s, bool nuovoPianoRichiesto)
{
    ModuloPaziente& m = s.modulo;
    StatoDieta& st = s.stato;
    // Reimposta runs first, so the default picks below override the freshly reset form.
    m.Reimposta();
    // The defaults are progressive 2 of the structure list and 4 of the activity list. Each stays
    // empty when its row is absent.
    m.Struttura = VocePerProgressivo(s, "SF", 2);
    m.Attivita = VocePerProgressivo(s, "TA", 4);
    st.VisualWeight = st.DietaFastHard = st.DietaFastSoft = st.DietaEconomica = 'N';
    st.RegimiSpecDiet = st.Cancro = st.Omeop = st.OssOz = 'N';
    st.DietaFamiliare = 0;
    st.MetabolismoBasale = st.Bee = st.Bmi = 0;
    st.Auspicabili = false;
    // Anthropometric and clinical values.
    st.FFM = st.FAT = 0;
    st.bicipitale = st.tricipitale = st.soprailiaca = st.sottoscapolare = 0;
    st.fianchi = st.vita = st.cosce = st.Polso = 0;
    st.Gomito = 0;
    st.PressioneMinima = st.PressioneMassima = st.Colesterolo = st.Trigliceridi = st.Glicemia = 0;
    st.Creatinemia = st.ProteinePerse = st.AcidiUrici = st.Potassiemia = st.Sideremia = 0;
    st.MeseGravidanza = st.MeseAllattamento = st.TipoAllattamento = st.DiminuzioneAttivita = 0;
    st.TratFarmac = st.AsciteEdemi = st.EncefaCronica = st.VariciEsofagee = false;
    st.PresenzaMeteorismo = st.StatoIpert = st.GlicemiaBasale = false;
    // Preferences survive only when the data were reopened and no new plan was asked for.
    if (!st.DatiRiaperti || nuovoPianoRichiesto)
        SvuotaPreferenze(s);
    if (s.riferimento)
        Passo("elenco attività", [&] { m.VociAttivita = VociAttivitaPerEta(*s.riferimento, 0); });
}

void NuovoPianoDietetico(Sessione& s)
{
    StatoDieta& st = s.stato;
    // lafd is emptied before SetDefVal. Passing true empties exclusions and preferences even for
    // reopened data. The grams and total kcal are zeroed afterwards because SetDefVal leaves them
    // alone.
    st.TipoLafd.clear();
    st.GiornalieriDaArchivio = false;
    if (s.lavoro)
        Passo("livelli di attività", [&] { s.lavoro->exec("DELETE FROM lafd"); });
    SetDefVal(s, true);
    st.GrammiProtidi = st.GrammiGlucidi = st.GrammiLipidi = 0;
    st.CalorieTotali = 0;
}

void SetDatiForm(Sessione& s)
{
    ModuloPaziente& m = s.modulo;
    // Each field that fails ENumerico is replaced, so "abc" becomes "0".
    for (std::string* campo : {&m.Eta, &m.Altezza, &m.Peso})
        if (!ENumerico(*campo))
            *campo = "0";
    if (m.Sesso.empty())
        m.Sesso = "F";
    if (s.riferimento)
        Passo("elenco attività", [&] {
            // The static_cast drops any fraction of what ValoreCampo returns before the age rule
            // is applied.
            m.VociAttivita = VociAttivitaPerEta(*s.riferimento, static_cast<int>(ValoreCampo(m.Eta)));
        });
}

void ripristina_dati(Sessione& s)
{
    ModuloPaziente& m = s.modulo;
    StatoDieta& st = s.stato;
    m.Nome = st.Nome;
    m.Sesso = st.Sesso;
    m.Eta = std::to_string(st.Eta);
    m.Peso = TestoNumero(DaSingola(static_cast<float>(st.Peso)));
    m.Altezza = TestoNumero(DaSingola(st.Altezza));
    m.PesoDesiderabile = Numero(st.PesoObiettivo);
    const char lettera = LetteraStruttura(st.StrutturaFisica);
    // The structure letter picks the entry: E takes progressive 1, R takes 3 and anything else
    // takes 2.
    m.Struttura = VocePerProgressivo(s, "SF", lettera == 'E' ? 1 : (lettera == 'R' ? 3 : 2));
    m.Attivita = VocePerProgressivo(s, "TA", st.CodiceAttivita);
    m.TipoDieta = VocePerProgressivo(s, "TD", st.CodiceTipoDieta);
    st.Auspicabili = false;
    m.Auspicabili = false;
    m.Opzioni = {};
    // The shown results are rounded away from zero, with BMI kept to two decimals.
    m.Risultati.MetabolismoBasale = ArrotondaLontanoDaZero(st.MetabolismoBasale);
    m.Risultati.Bee = ArrotondaLontanoDaZero(st.Bee);
    m.Risultati.Bmi = ArrotondaLontanoDaZero(st.Bmi, 2);
    // SetDatiForm runs last, so the checks and the activity list see the refilled age.
    VisualizzaDati(s);
    ListeNelModulo(s);
    SetDatiForm(s);
}

void CaricaPianoDietetico(Sessione& s)
{
    StatoDieta& st = s.stato;
    if (st.UsaApportiGiornalieri || st.PianoAperto) {
        // SalvaApportiGiornalieri is off while the form is refilled, then restored to its earlier
        // value.
        const bool salva = st.SalvaApportiGiornalieri;
        st.SalvaApportiGiornalieri = false;
        ripristina_dati(s);
        st.SalvaApportiGiornalieri = salva;
    } else {
        // With no diet name, the patient's exclusions and preferences are emptied.
        if (st.NomeDieta.empty())
            SvuotaPreferenze(s);
        s.modulo.CamBil = false;
        st.PatologieCambiate = false;
    }
    // Both branches end with the settings and the list of Secondi.
    CaricaImpostazioni(s);
    CostruisciCoppieEscluse(st);
}

void CaricaDatiPaziente(Sessione& s)
{
    if (!s.lavoro)
        return;
    ModuloPaziente& m = s.modulo;
    StatoDieta& st = s.stato;
    Passo("scheda del paziente", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT * FROM datipaziente LIMIT 1");
        if (!q.executeStep())
            return;
        // Each field on its own: a diet saved by an older version may lack some.
        auto testo = [&](const char* campo, std::string& destinazione) {
            Passo(campo, [&] { destinazione = q.getColumn(campo).getString(); });
        };
        auto numero = [&](const char* campo, auto& destinazione) {
            Passo(campo, [&] {
                const SQLite::Column c = q.getColumn(campo);
                // A NULL column leaves the destination as it was. Otherwise the double is cast to
                // the destination type, so 1.0 gives true and 2.7 gives an int 2.
                if (!c.isNull())
                    destinazione = static_cast<std::remove_reference_t<decltype(destinazione)>>(c.getDouble());
            });
        };
        auto campoNumerico = [&](const char* campo, std::string& destinazione) {
            // A NULL column reads as 0 and so shows as the formatted zero.
            Passo(campo, [&] { destinazione = TestoNumero(q.getColumn(campo).getDouble()); });
        };
        testo("NomePazi", m.Nome);
        testo("SessoPazi", m.Sesso);
        campoNumerico("EtaPazi", m.Eta);
        campoNumerico("AltezzaPazi", m.Altezza);
        campoNumerico("PesoPazi", m.Peso);
        campoNumerico("pesodesiderabile", m.PesoDesiderabile);
        testo("StrutturaFisica", m.Struttura);
        testo("AttivitaFisica", m.Attivita);
        testo("TipoDieta", m.TipoDieta);
        numero("Auspicabili", st.Auspicabili);
        // The form copies the state's flag, which keeps its earlier value when the column is NULL.
        m.Auspicabili = st.Auspicabili;
        numero("MetaboBasale", m.Risultati.MetabolismoBasale);
        numero("Bee", m.Risultati.Bee);
        numero("Bmi", m.Risultati.Bmi);
        // The stored needs go into ApportiSalvati rather than into the form's results.
        NecessitaSalvate& salvate = st.ApportiSalvati;
        numero("GrammiProtidi", salvate.GrammiProtidi);
        numero("GrammiGlucidi", salvate.GrammiGlucidi);
        numero("GrammiLipidi", salvate.GrammiLipidi);
        numero("PercProtidi", salvate.PercProtidi);
        numero("PercGlucidi", salvate.PercGlucidi);
        numero("PercLipidi", salvate.PercLipidi);
        numero("CalPro", salvate.CalorieProtidi);
        numero("CalGlu", salvate.CalorieGlucidi);
        numero("CalLip", salvate.CalorieLipidi);
        numero("CalTot", salvate.CalorieTotali);
        OpzioniModulo& o = m.Opzioni;
        numero("VisualW", o.VisualWeight);
        numero("DietaSMult", o.DietaFamiliare);
        numero("DietaFastS", o.DietaFastSoft);
        numero("DietaFastH", o.DietaFastHard);
        numero("DietaEconomica", o.DietaEconomica);
        int opzione1 = 0;
        numero("opzione1", opzione1);
        // opzione1 stays 0 when the column is absent or NULL. The decoded regimes become 'S' or
        // 'N' flags in the state.
        const RegimiSpeciali regimi = DecodificaOpzione1(opzione1);
        o.RegimiSpeciali = regimi.casella;
        st.RegimiSpecDiet = regimi.casella ? 'S' : 'N';
        st.Cancro = regimi.Cancro ? 'S' : 'N';
        st.Omeop = regimi.Omeop ? 'S' : 'N';
        st.OssOz = regimi.OssOz ? 'S' : 'N';
        numero("bicipitale", st.bicipitale);
        numero("tricipitale", st.tricipitale);
        numero("soprailiaca", st.soprailiaca);
        numero("sottoscapolare", st.sottoscapolare);
        numero("fianchi", st.fianchi);
        numero("vita", st.vita);
        numero("cosce", st.cosce);
        numero("Polso", st.Polso);
        numero("Gomito", st.Gomito);
    });
}

bool ModName(Sessione& s, const std::string& nuovoNome)
{
    // Both names are trimmed before the comparison, so " ABC " against "ABC" returns false.
    const std::string nome = Rifila(nuovoNome);
    if (nome == Rifila(s.stato.NomeStampa))
        return false;
    s.stato.NomeStampa = nome;
    if (s.lavoro) {
        // No WHERE clause: every row of both print tables gets the new name.
        for (const char* tabella : {"dietastampa", "primofoglio"})
            Passo(tabella, [&] {
                SQLite::Statement q(*s.lavoro, std::string("UPDATE ") + tabella + " SET nomecognome = ?");
                q.bind(1, nome);
                q.exec();
            });
    }
    // The plan is marked modified even when there is no working database.
    s.stato.DietaModificata = true;
    return true;
}

} // namespace alvora
