/*
 * Corrects the needs after the activity energy. BilFisio raises protein and energy when the first
 * physiological state is pregnancy or lactation; Bilpat applies the first pathology's rules,
 * skipped when the form's CamBil is set, then lets each listed pathology add derived entries.
 * Derived entries go only into existing ListaPatologie slots through PonEntrataDerivata, which
 * fills an empty slot (code 0) or rewrites one already holding a related code, so repeated calls
 * reuse the same slot; the list never grows.
 */
#include "core/patient/Correzioni.h"

#include "core/patient/ModuloPaziente.h"
#include "core/patient/StatoDieta.h"
#include "core/ui/Formati.h"

#include <array>
#include <string>

namespace alvora {

namespace {

double Arrotonda(double x)
{
    return ArrotondaLontanoDaZero(x);
}

// Energy added by the lactation month: up to the month, kcal.
struct MeseAllattamento {
    int finoA;
    double kcal;
};
// The first row whose bound reaches MeseAllattamento wins: month 0 or 1 gives 450, month 5 gives
// 507; past month 6 no row matches and the fallback stays.
constexpr std::array<MeseAllattamento, 5> kAllattamento{{{1, 450}, {2, 532}, {3, 565}, {4, 507}, {6, 507}}};

void Gravidanza(StatoDieta& s, ModuloPaziente& m)
{
    s.GrammiProtidi = Arrotonda(s.GrammiProtidi + 6);
    const bool ridotta = s.DiminuzioneAttivita == 1;
    // Example: BMI 22 adds 300 kcal, or 150 when DiminuzioneAttivita is 1; below 18.5 the 365 kcal
    // apply whatever the activity.
    if (s.Bmi < 18.5)
        s.EnergiaMantenimento += 365;
    else if (s.Bmi < 25)
        s.EnergiaMantenimento += ridotta ? 150 : 300;
    else
        s.EnergiaMantenimento += ridotta ? 100 : 200;
    // Energia restarts from the raised maintenance value; the diet-type adjustments that follow in
    // EnergiaPerAttivita work on it.
    s.Energia = s.EnergiaMantenimento;
    m.PesoDesiderabile = "0";
}

void Allattamento(StatoDieta& s)
{
    s.GrammiProtidi = Arrotonda(s.GrammiProtidi + 17);
    double kcal = s.TipoAllattamento == 1 ? 250 : 543; // month 7 and beyond
    for (const auto& mese : kAllattamento) {
        if (s.MeseAllattamento <= mese.finoA) {
            kcal = mese.kcal;
            break;
        }
    }
    s.EnergiaMantenimento += kcal;
    s.Energia = s.EnergiaMantenimento;
}

const std::string& PrimaPatologia(const StatoDieta& s)
{
    // ListaPatologie must hold at least one slot; an empty name there matches no rule.
    return s.ListaPatologie[0].nome;
}

// The first-pathology rules that only apply outside pregnancy and lactation.
void RegolaPrimaPatologia(StatoDieta& s)
{
    const std::string& nome = PrimaPatologia(s);
    const double W = s.Peso, Em = s.EnergiaMantenimento;
    const int codice = s.CodiceTipoDieta;
    // Between 15 and 18 the age-table protein is kept; energy and rounding still change.
    const bool etaProteica = s.Eta >= 15 && s.Eta <= 18; // these ages keep their protein
    if (nome == "DIABETE MELLITO") {
        // Example: glicemia 180, diet code 1, age 40, 80 kg, maintenance 2000: protein 80.8 rounds
        // to 81, energy 1400, ratio 2.1. With diet code 4 only the rounding and the ratio apply.
        if (s.Glicemia <= 150)
            return;
        if (codice == 1) {
            if (!etaProteica)
                s.GrammiProtidi = 1.01 * W;
            s.Energia = 0.7 * Em;
        } else if (codice == 2 || codice == 3) {
            if (!etaProteica)
                s.GrammiProtidi = 0.9 * W;
            s.Energia = Em;
        }
        s.GrammiProtidi = Arrotonda(s.GrammiProtidi);
        s.Rapporto = 2.1;
    } else if (nome == "DIABETE INSULINO-DIPENDENTE") {
        if (codice == 1) {
            if (!etaProteica)
                s.GrammiProtidi = W;
            s.Energia = 0.7 * Em;
            // Example: maintenance 1500 and metabolism 1100 give 1050, below 1210, so energy
            // becomes 1210.
            if (s.Energia < s.MetabolismoBasale * 1.1)
                s.Energia = 1.1 * s.MetabolismoBasale;
        } else if (codice == 2 || codice == 3) {
            if (!etaProteica)
                s.GrammiProtidi = 0.9 * W;
            s.Energia = Em;
        }
        s.GrammiProtidi = Arrotonda(s.GrammiProtidi);
    } else if (nome == "ANEMIA FERRO CARENZIALE") {
        if (s.Eta >= 18)
            s.GrammiProtidi = Arrotonda((codice == 1 ? 1.04 : 1.1) * W);
    } else if (nome == "IPOSIDEREMIA") {
        if (s.Sideremia < 50)
            s.GrammiProtidi = Arrotonda((codice == 1 ? 1.04 : 1.1) * W);
    } else if (nome == "DISLIPID. IIA (IPERCOLESTEROL)") {
        if (s.Colesterolo > 250)
            s.Rapporto = 2.3;
    } else if (nome == "IPERURICEMIA") {
        const bool maschio = s.Sesso == "M";
        const double soglia1 = maschio ? 7.2 : 6.8, soglia2 = maschio ? 8.5 : 8.1;
        int fascia = 0;
        // Thresholds depend on sex: for a man 8.0 falls in band 1 (0.77 g per kg, slimming energy
        // 0.67 of maintenance), above 8.5 in band 2.
        if (s.AcidiUrici > soglia1 && s.AcidiUrici <= soglia2)
            fascia = 1;
        else if (s.AcidiUrici > soglia2)
            fascia = 2;
        if (fascia == 0)
            return;
        s.GrammiProtidi = Arrotonda((fascia == 1 ? 0.77 : 0.7) * W);
        s.Energia = codice == 1 ? (fascia == 1 ? 0.67 : 0.74) * Em : Em;
    }
}

void Iposodica(StatoDieta& s, bool stretta)
{
    // Strict writes 202 over an empty, 201 or 202 slot, so it replaces a mild entry; mild writes
    // 201 but stops at a slot already holding 202, so it never replaces a strict one.
    if (stretta)
        PonEntrataDerivata(s, 202, "DIETA IPOSODICA", 201);
    else
        PonEntrataDerivata(s, 201, "DIETA IPOSODICA", 202, 202);
}

void Cirrosi(StatoDieta& s, bool prima)
{
    if (prima) {
        // Protein, energy and ratio change only for the first pathology; the derived entries come
        // for a cirrhosis anywhere in the list.
        if (s.EncefaCronica)
            s.GrammiProtidi = Arrotonda(0.8 * s.Peso);
        if (s.CodiceTipoDieta == 1) {
            s.Energia = s.EnergiaMantenimento - 0.3 * s.EnergiaMantenimento;
            s.Rapporto = 2.1;
        } else if (s.CodiceTipoDieta == 2 || s.CodiceTipoDieta == 3) {
            s.Energia = s.EnergiaMantenimento;
            s.Rapporto = 2.1;
        }
    }
    Iposodica(s, s.AsciteEdemi);
    if (s.VariciEsofagee)
        PonEntrataDerivata(s, 203, "PRESENZA DI VARICI ESOFAGEE");
    if (s.PresenzaMeteorismo)
        PonEntrataDerivata(s, 204, "PRESENZA DI METEORISMO");
}

void Nefrosi(StatoDieta& s, bool prima)
{
    if (prima) {
        const double c = s.Creatinemia, perse = s.ProteinePerse, lorentz = s.PesoLorentz;
        // Example: creatinine 2, 5 g lost protein, Lorentz weight 60: 6.75 + 48 = 54.75, rounded
        // to 55.
        if (c < 1.5)
            s.GrammiProtidi = 1.5 * perse + lorentz;
        else if (c <= 8)
            s.GrammiProtidi = 1.35 * perse + 0.8 * lorentz;
        else
            s.GrammiProtidi = 1.2 * perse + 0.55 * lorentz;
        s.GrammiProtidi = Arrotonda(s.GrammiProtidi);
        if (s.CodiceTipoDieta == 2 || s.CodiceTipoDieta == 3)
            s.Energia = s.EnergiaMantenimento + 200;
        else if (s.CodiceTipoDieta == 1)
            s.Energia = 0.85 * s.EnergiaMantenimento;
    }
    Iposodica(s, s.StatoIpert);
    PonEntrataDerivata(s, 510, "FOSFORO CONTROLLATO");
}

void InsufficienzaRenale(StatoDieta& s, bool prima)
{
    const double c = s.Creatinemia;
    if (prima) {
        const double Em = s.EnergiaMantenimento;
        double fattoreEnergia;
        // Creatinine bands set protein from the Lorentz weight and the slimming energy factor:
        // below 1.5 0.8 and 0.78, below 2.5 0.8 and 0.85, from 2.5 0.55 and 0.9.
        if (c < 1.5) {
            s.GrammiProtidi = 0.8 * s.PesoLorentz;
            fattoreEnergia = 0.78;
        } else if (c < 2.5) {
            s.GrammiProtidi = 0.8 * s.PesoLorentz;
            fattoreEnergia = 0.85;
        } else {
            s.GrammiProtidi = 0.55 * s.PesoLorentz;
            fattoreEnergia = 0.9;
        }
        s.GrammiProtidi = Arrotonda(s.GrammiProtidi);
        if (s.CodiceTipoDieta == 1)
            s.Energia = fattoreEnergia * Em;
        else if (s.CodiceTipoDieta == 2 || s.CodiceTipoDieta == 3)
            s.Energia = Em;
    }
    // From creatinine 1.5 the 84 call below finds this same slot, since every slot before it holds
    // neither 0, 83 nor 84, so the entry ends as code 84.
    PonEntrataDerivata(s, 83, "INSUFFICIENZA RENALE", 84);
    if (c >= 1.5) {
        Iposodica(s, s.StatoIpert);
        PonEntrataDerivata(s, 510, "FOSFORO CONTROLLATO");
        if (s.Potassiemia > 5)
            PonEntrataDerivata(s, 511, "POTASSIO CONTROLLATO");
        PonEntrataDerivata(s, 84, "INSUFFICIENZA RENALE", 83);
    }
}

void Ipotiroidismo(StatoDieta& s)
{
    Iposodica(s, false);
    PonEntrataDerivata(s, 205, "COLESTEROLO SOFT");
}

} // namespace

void PonEntrataDerivata(StatoDieta& s, int codice, const char* nome, int altroCodice, int nonSopra)
{
    // Slots are scanned in order and one with an unrelated code is skipped. Example: codes {201,
    // 0} and a call with 202, altroCodice 201 rewrite the first slot; codes {202, 0} and a 201
    // call with nonSopra 202 stop at the first slot and write nothing.
    for (auto& voce : s.ListaPatologie) {
        if (voce.codice != 0 && voce.codice != codice && (altroCodice == 0 || voce.codice != altroCodice))
            continue;
        if (nonSopra != 0 && voce.codice == nonSopra)
            return;
        voce.codice = codice;
        voce.nome = nome;
        return;
    }
}

void BilFisio(StatoDieta& s, ModuloPaziente& m)
{
    // ListaFisiologie must hold at least one slot; only the first state is looked at.
    const std::string& primo = s.ListaFisiologie[0].nome;
    if (primo == "GRAVIDANZA") {
        m.CamBil = true;
        Gravidanza(s, m);
    } else if (primo == "ALLATTAMENTO") {
        m.CamBil = true;
        Allattamento(s);
    }
}

void Bilpat(StatoDieta& s, const ModuloPaziente& m)
{
    // During pregnancy or lactation the first-pathology rules are skipped, but derived entries are
    // still added.
    if (!m.CamBil)
        RegolaPrimaPatologia(s);
    for (size_t i = 0; i < s.ListaPatologie.size(); ++i) {
        // The name is copied, so the comparisons see it even if a handler rewrites this slot. The
        // loop stops at the first empty name and also visits slots filled during it; among derived
        // names only "INSUFFICIENZA RENALE" matches a branch again.
        const std::string nome = s.ListaPatologie[i].nome;
        if (nome.empty())
            break;
        const bool prima = i == 0;
        if (nome == "CIRROSI")
            Cirrosi(s, prima);
        else if (nome == "NEFROSI GLOMERULOPATICA")
            Nefrosi(s, prima);
        else if (nome == "INSUFFICIENZA RENALE")
            InsufficienzaRenale(s, prima);
        else if (nome == "IPOTIROIDISMO")
            Ipotiroidismo(s);
    }
}

} // namespace alvora
