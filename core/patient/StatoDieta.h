#pragma once
#include <array>
#include <string>

namespace alvora {

// One entry of the physiological-state or pathology list; code 0 is an empty
// slot and ends the list.
struct VocePatologia {
    int codice = 0;
    std::string nome;
};
using ListaVoci = std::array<VocePatologia, 20>;

// One weekday's needs.
struct ApportoGiorno {
    double Protidi = 0, Glucidi = 0, Lipidi = 0, Calorie = 0;
};

// Needs stored with a reopened diet; a value that is not 0 replaces the
// computed one on display and is then cleared.
struct NecessitaSalvate {
    double GrammiProtidi = 0, GrammiGlucidi = 0, GrammiLipidi = 0;
    double CalorieProtidi = 0, CalorieGlucidi = 0, CalorieLipidi = 0;
    double PercProtidi = 0, PercGlucidi = 0, PercLipidi = 0;
    double CalorieTotali = 0;
};

// Meals of a weekday that can be left free (PastiAbilitati columns).
enum Pasto { PrimaColazione, SecondaColazione, Pranzo, Merenda, Cena, ArcoGiornata };

// The in-memory record of the current diet, shared by every window and the
// planner. One instance lives as long as the application.
struct StatoDieta {
    // patient
    std::string Nome;
    std::string Sesso = "F";
    int Eta = 0;
    float Altezza = 0;
    double Peso = 0;
    std::string StrutturaFisica;
    double PesoObiettivo = 0;
    std::string NomeStampa;

    // codes
    int CodiceTipoDieta = 0;
    int CodiceAttivita = 0;
    bool Auspicabili = false;

    // reference values
    double MetabolismoBasale = 0, Bee = 0, Bmi = 0, PesoLorentz = 0, PesoIdeale = 0;
    double EccessoPeso = 0;
    int FasciaEccesso = 0;

    // needs
    double GrammiProtidi = 0, GrammiGlucidi = 0, GrammiLipidi = 0;
    double CalorieProtidi = 0, CalorieGlucidi = 0, CalorieLipidi = 0, CalorieTotali = 0;
    double PercProtidi = 0, PercGlucidi = 0, PercLipidi = 0, PercTotale = 0;
    double Energia = 0, EnergiaMantenimento = 0, Rapporto = 0;
    std::array<ApportoGiorno, 7> ApportiGiornalieri{};
    NecessitaSalvate ApportiSalvati;
    int GiorniPiano = 40; // days the planner elaborates
    double ProtidiGenio = 0, GlucidiGenio = 0, LipidiGenio = 0; // the planner's daily targets

    // clinical values
    double PressioneMinima = 0, PressioneMassima = 0, Colesterolo = 0, Trigliceridi = 0;
    double Glicemia = 0, Creatinemia = 0, ProteinePerse = 0, AcidiUrici = 0, Potassiemia = 0;
    double Sideremia = 0;
    int MeseGravidanza = 0, MeseAllattamento = 0, TipoAllattamento = 0;
    int DiminuzioneAttivita = 0;
    bool TratFarmac = false, AsciteEdemi = false, EncefaCronica = false, VariciEsofagee = false;
    bool PresenzaMeteorismo = false, StatoIpert = false, GlicemiaBasale = false;

    // lists
    ListaVoci ListaFisiologie{};
    ListaVoci ListaPatologie{};

    // options, 'S' or 'N'
    char VisualWeight = 'N', DietaFastHard = 'N', DietaFastSoft = 'N', DietaEconomica = 'N';
    char RegimiSpecDiet = 'N', Cancro = 'N', Omeop = 'N', OssOz = 'N';
    int DietaFamiliare = 0;

    // body composition
    float FFM = 0, FAT = 0;
    char MetodoComposizione = ' ';
    float FFMBasale = 0; // FFM as it was when the basal metabolism was computed
    double bicipitale = 0, tricipitale = 0, soprailiaca = 0, sottoscapolare = 0;
    double fianchi = 0, vita = 0, cosce = 0, Polso = 0;
    float Gomito = 0;

    // print flag: ' ' none, 'A' lactation, 'G' pregnancy
    char FlagFisiologia = ' ';

    // planner data
    std::array<std::string, 30> CoppieEscluse{};
    std::array<std::array<bool, 6>, 7> PastiAbilitati = TuttiIPastiAbilitati();

    // settings copied from the reference database
    double LimInfDim = 0, LimSupDim = 0, LimInfMan1 = 0, LimSupMan1 = 0;
    double LimInfMan2 = 0, LimSupMan2 = 0, LimInfIng = 0, LimSupIng = 0;
    double ActTvlDim = 0, ActTvlMan1 = 0, ActTvlMan2 = 0, ActTvlIng = 0;
    std::string CodiceCondimento;
    int Assegnasempre = 0;
    std::string CodiceAssegnaSempre;
    double GrammiCodAssSempre = 0;
    int AssegnaiperGlu = 0;
    std::string CodiceAlimentoIperGlu;
    double GrammiIperGlu = 0;
    std::string CodiceAlimentoPane;
    char PaneAutomatico = 'S', DietaSenzaPane = 'N', PaneDiviso = 'N';

    // archive
    std::string NomeDieta, NomeDietaPrecedente, NoteDieta;
    bool DietaModificata = false;
    std::string ModoArchivio;
    std::string DirectorySalvataggio;
    // family diet: the saved diet of the member whose foods the plan takes,
    // from this week (1–4) on; chosen by the saved-diet dialog
    std::string NomeFamiliare;
    int SettimanaFamiliare = 0;

    // switches
    bool UsaApportiGiornalieri = false;
    bool SalvaApportiGiornalieri = true;
    bool GiornalieriDaArchivio = false;
    bool AvvisaPiano = false, PianoAperto = false, DietaNuova = false, DatiRiaperti = false;
    std::string TipoLafd;
    bool PatologieCambiate = false;
    // Genio: the automatic start runs by itself for a new diet until its first
    // run (or until a saved diet is opened); changed intakes (other meals,
    // correlations) bring up its reminder when the plan window shows again.
    bool ModoAutomatico = false, ApportiCambiati = false;

    // The member initialisers above are the start-up values: every switch off
    // but the per-day persistence one, names empty, options "N", overrides,
    // anthropometric and clinical values 0, both lists empty, every meal of
    // the week enabled.
    void Reimposta() { *this = StatoDieta(); }

    static std::array<std::array<bool, 6>, 7> TuttiIPastiAbilitati();
};

} // namespace alvora
