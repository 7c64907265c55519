/*
 * These tests cover the corrections applied after the activity energy. BilFisio handles
 * physiological states (pregnancy, lactation) and Bilpat handles pathologies, and each changes
 * energy, protein grams, the ratio and the derived entries in the state's fixed-size pathology
 * list. Base builds one known state so that every expected number can be traced from 2000 kcal and
 * 70 g of protein. Patologie fills that list from the first slot, and Codici reads the nonzero
 * codes back in slot order. BilFisio also writes into the form: it sets CamBil and resets
 * PesoDesiderabile. Bilpat reads CamBil back to turn off its first-pathology rules.
 */
#include "core/patient/Correzioni.h"
#include "core/patient/ModuloPaziente.h"
#include "core/patient/StatoDieta.h"

#include <gtest/gtest.h>

namespace alvora {
namespace {

// A state after the activity energy, ready for the corrections.
StatoDieta Base(const char* sesso = "F", int codiceDieta = 3)
{
    // Round figures keep the corrections easy to check: maintenance and energy are 2000, protein
    // is 70 g, ratio is 2.2 and the basal metabolism is 1400, which some rules use as a lower
    // value.
    StatoDieta s;
    s.Sesso = sesso;
    s.Eta = 40;
    s.Peso = 70;
    s.PesoLorentz = 60;
    s.MetabolismoBasale = 1400;
    s.EnergiaMantenimento = 2000;
    s.Energia = 2000;
    s.GrammiProtidi = 70;
    s.Rapporto = 2.2;
    s.CodiceTipoDieta = codiceDieta;
    return s;
}

// Copies the entries into slots 0, 1, … in order and leaves the later slots as they are in the
// state.
void Patologie(StatoDieta& s, std::initializer_list<VocePatologia> voci)
{
    size_t i = 0;
    for (const auto& v : voci)
        s.ListaPatologie[i++] = v;
}

// Empty slots carry code 0 and are skipped, so comparing with a vector checks both which codes are
// present and their order.
std::vector<int> Codici(const StatoDieta& s)
{
    std::vector<int> codici;
    for (const auto& v : s.ListaPatologie)
        if (v.codice != 0)
            codici.push_back(v.codice);
    return codici;
}

// Below BMI 18.5 pregnancy adds 365 kcal whatever the activity reduction. From 18.5 to under 25 it
// adds 300, or 150 with the reduction. From 25 it adds 200, or 100 with the reduction. Protein
// always rises from 70 to 76 g.
TEST(BilFisio, GravidanzaPerBmi)
{
    struct Caso {
        double bmi;
        int diminuzione;
        double aggiunta;
    };
    for (const Caso& c : {Caso{18.49, 0, 365}, Caso{18.49, 1, 365}, Caso{18.5, 0, 300}, Caso{18.5, 1, 150},
                          Caso{24.99, 0, 300}, Caso{25, 0, 200}, Caso{25, 1, 100}}) {
        StatoDieta s = Base();
        ModuloPaziente m;
        m.PesoDesiderabile = "65";
        s.ListaFisiologie[0] = {258, "GRAVIDANZA"};
        s.Bmi = c.bmi;
        s.DiminuzioneAttivita = c.diminuzione;
        BilFisio(s, m);
        EXPECT_DOUBLE_EQ(s.EnergiaMantenimento, 2000 + c.aggiunta) << c.bmi << ' ' << c.diminuzione;
        // After the correction, the working energy equals the new maintenance value.
        EXPECT_DOUBLE_EQ(s.Energia, s.EnergiaMantenimento);
        EXPECT_DOUBLE_EQ(s.GrammiProtidi, 76);
        EXPECT_EQ(m.PesoDesiderabile, "0");
        EXPECT_TRUE(m.CamBil);
    }
}

// Lactation adds 450 kcal in months 0–1, 532 in month 2, 565 in month 3 and 507 in months 4–6.
// From month 7 the type decides: type 1 adds 250, and type 2 (month 7) or type 0 (month 9) adds
// 543. Protein rises from 70 to 87 g.
TEST(BilFisio, AllattamentoPerMese)
{
    struct Caso {
        int mese, tipo;
        double aggiunta;
    };
    for (const Caso& c : {Caso{0, 0, 450}, Caso{1, 0, 450}, Caso{2, 0, 532}, Caso{3, 0, 565}, Caso{4, 0, 507},
                          Caso{6, 0, 507}, Caso{7, 1, 250}, Caso{7, 2, 543}, Caso{9, 0, 543}}) {
        StatoDieta s = Base();
        ModuloPaziente m;
        s.ListaFisiologie[0] = {257, "ALLATTAMENTO"};
        s.MeseAllattamento = c.mese;
        s.TipoAllattamento = c.tipo;
        BilFisio(s, m);
        EXPECT_DOUBLE_EQ(s.Energia, 2000 + c.aggiunta) << c.mese << ' ' << c.tipo;
        EXPECT_DOUBLE_EQ(s.GrammiProtidi, 87);
    }
}

// The diabetes rule fires only when diabetes is in the first slot and glucose is above 150. It
// then lowers the ratio from 2.2 to 2.1, drops energy to the 1400 basal value and gives 71 g of
// protein. At exactly 150, or in the second slot, nothing changes.
TEST(Bilpat, DiabeteSoloSePrimoEConGlicemiaSopra150)
{
    struct Caso {
        int posizione;
        double glicemia;
        double rapporto;
    };
    for (const Caso& c : {Caso{0, 150, 2.2}, Caso{0, 151, 2.1}, Caso{1, 151, 2.2}}) {
        StatoDieta s = Base("M", 1);
        s.Glicemia = c.glicemia;
        if (c.posizione == 0)
            Patologie(s, {{20, "DIABETE MELLITO"}});
        else
            Patologie(s, {{35, "IPOTIROIDISMO"}, {20, "DIABETE MELLITO"}});
        Bilpat(s, ModuloPaziente{});
        EXPECT_DOUBLE_EQ(s.Rapporto, c.rapporto) << c.posizione << ' ' << c.glicemia;
        // The expected energy and protein follow from whether the rule fired, which the expected
        // ratio shows.
        EXPECT_DOUBLE_EQ(s.Energia, c.rapporto == 2.1 ? 1400 : 2000);
        EXPECT_DOUBLE_EQ(s.GrammiProtidi, c.rapporto == 2.1 ? 71 : 70); // 1.01 × 70 = 70.7
    }
    // In pregnancy or lactation the first-pathology rules are off.
    StatoDieta s = Base("F", 1);
    s.Glicemia = 200;
    Patologie(s, {{20, "DIABETE MELLITO"}});
    ModuloPaziente m;
    m.CamBil = true;
    Bilpat(s, m);
    EXPECT_DOUBLE_EQ(s.Rapporto, 2.2);
}

// Maintenance is lowered to 1500 so that the 70% cut falls under the floor of 1.1 × basal. Protein
// is left unchanged.
TEST(Bilpat, DiabeteInsulinoDipendenteHaUnPavimento)
{
    StatoDieta s = Base("M", 1);
    s.EnergiaMantenimento = 1500;
    Patologie(s, {{21, "DIABETE INSULINO-DIPENDENTE"}});
    Bilpat(s, ModuloPaziente{});
    EXPECT_DOUBLE_EQ(s.Energia, 1540); // 0.7 × 1500 = 1050 < 1.1 × 1400
    EXPECT_DOUBLE_EQ(s.GrammiProtidi, 70);
}

// Thresholds depend on sex. A man at 7.2 is unchanged. A man at 8.5 or a woman at 6.9 gets 54 g
// and 1340 kcal. A man at 8.6 or a woman at 8.2 gets 49 g and 1480 kcal.
TEST(Bilpat, IperuricemiaPerFasce)
{
    struct Caso {
        const char* sesso;
        double acido;
        double proteine, energia;
    };
    for (const Caso& c : {Caso{"M", 7.2, 70, 2000}, Caso{"M", 8.5, 54, 1340}, Caso{"M", 8.6, 49, 1480},
                          Caso{"F", 6.9, 54, 1340}, Caso{"F", 8.2, 49, 1480}}) {
        StatoDieta s = Base(c.sesso, 1);
        s.AcidiUrici = c.acido;
        Patologie(s, {{74, "IPERURICEMIA"}});
        Bilpat(s, ModuloPaziente{});
        EXPECT_DOUBLE_EQ(s.GrammiProtidi, c.proteine) << c.sesso << ' ' << c.acido; // 0.77/0.7 × 70, rounded
        EXPECT_DOUBLE_EQ(s.Energia, c.energia) << c.sesso << ' ' << c.acido;
    }
}

// At creatinine 1.4 the entry is rewritten to 83 and nothing is added. From 1.5 it stays 84 with
// 201 and 510 added. With hypertension and potassium 5.1 it gets 202 in place of 201, plus 511.
// Protein is 48 g up to 2.49 and 33 g from 2.5.
TEST(Bilpat, InsufficienzaRenalePerCreatinina)
{
    struct Caso {
        double creatinina, potassio;
        bool ipertensione;
        double proteine;
        std::vector<int> codici;
    };
    for (const Caso& c : {Caso{1.4, 6, false, 48, {83}}, Caso{1.5, 5, false, 48, {84, 201, 510}},
                          Caso{2.49, 5.1, true, 48, {84, 202, 510, 511}}, Caso{2.5, 0, false, 33, {84, 201, 510}}}) {
        StatoDieta s = Base("M", 3);
        s.Creatinemia = c.creatinina;
        s.Potassiemia = c.potassio;
        s.StatoIpert = c.ipertensione;
        Patologie(s, {{84, "INSUFFICIENZA RENALE"}});
        Bilpat(s, ModuloPaziente{});
        Bilpat(s, ModuloPaziente{}); // a second computation adds no duplicates
        EXPECT_DOUBLE_EQ(s.GrammiProtidi, c.proteine) << c.creatinina;
        EXPECT_EQ(Codici(s), c.codici) << c.creatinina;
    }
}

// Hypertension, ascites and three pathologies could each call for a strict low-sodium entry, but
// only one 202 is added, in the first free slot (3), followed by 510 and 205.
TEST(Bilpat, UnaSolaIposodicaStretta)
{
    StatoDieta s = Base();
    s.StatoIpert = true;
    s.AsciteEdemi = true;
    Patologie(s, {{79, "NEFROSI GLOMERULOPATICA"}, {30, "CIRROSI"}, {35, "IPOTIROIDISMO"}});
    Bilpat(s, ModuloPaziente{});
    EXPECT_EQ(Codici(s), (std::vector<int>{79, 30, 35, 202, 510, 205}));
    EXPECT_EQ(s.ListaPatologie[3].nome, "DIETA IPOSODICA");
}

// Encephalopathy, varices and meteorism each add one derived code after cirrhosis. Protein becomes
// 56 g (0.8 × 70), energy drops to the 1400 basal value and the ratio to 2.1.
TEST(Bilpat, CirrosiEntrateDerivate)
{
    StatoDieta s = Base("M", 1);
    s.EncefaCronica = true;
    s.VariciEsofagee = true;
    s.PresenzaMeteorismo = true;
    Patologie(s, {{30, "CIRROSI"}});
    Bilpat(s, ModuloPaziente{});
    EXPECT_EQ(Codici(s), (std::vector<int>{30, 201, 203, 204}));
    EXPECT_DOUBLE_EQ(s.GrammiProtidi, 56);
    EXPECT_DOUBLE_EQ(s.Energia, 1400);
    EXPECT_DOUBLE_EQ(s.Rapporto, 2.1);
}

// With every slot taken, derived entries are dropped instead of overwriting an existing slot.
TEST(Bilpat, ListaPienaNonRiceveEntrate)
{
    StatoDieta s = Base();
    for (auto& v : s.ListaPatologie)
        v = {35, "IPOTIROIDISMO"};
    Bilpat(s, ModuloPaziente{});
    for (const auto& v : s.ListaPatologie)
        EXPECT_EQ(v.codice, 35);
}

} // namespace
} // namespace alvora
