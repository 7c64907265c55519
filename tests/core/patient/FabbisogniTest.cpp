/*
 * These tests cover the needs calculation from typed form values to nutrient split. LeggiModulo
 * turns the form strings into the state. The anthropometric data built from that state gives the
 * reference values (ideal weight, excess and its band, basal metabolism). Fabbisogni then sets the
 * maintenance and working energy. RipartisciEnergia is tested on its own, splitting a given energy
 * and protein into lipid and glucid grams and rounded percentages. The text-to-code maps for diet
 * type, activity and the special-regime option are checked at the end.
 */
#include "core/patient/Codici.h"
#include "core/patient/Correzioni.h"
#include "core/patient/Fabbisogni.h"
#include "core/patient/ModuloPaziente.h"
#include "core/patient/Ripartizione.h"
#include "core/patient/StatoDieta.h"
#include "core/patient/ValoriRiferimento.h"

#include <gtest/gtest.h>

namespace alvora {
namespace {

// A patient as typed into the form, with the reference values computed as
// the needs command does before running the needs.
struct Paziente {
    // Form strings as typed, as read by LeggiModulo.
    ModuloPaziente m;
    // Numeric state that is filled in only by Calcola.
    StatoDieta s;

    // The constructor only stores the strings, so a test can still change the form before calling
    // Calcola.
    Paziente(const char* sesso, const char* eta, const char* peso, const char* altezza, const char* struttura,
             const char* attivita, const char* dieta)
    {
        m.Sesso = sesso;
        m.Eta = eta;
        m.Peso = peso;
        m.Altezza = altezza;
        m.Struttura = struttura;
        m.Attivita = attivita;
        m.TipoDieta = dieta;
    }
    void Calcola()
    {
        // Reading the form comes first, because the anthropometric data below is built from the
        // state's parsed values, with the structure name reduced to one letter.
        LeggiModulo(m, s);
        DatiAntropometrici d{s.Sesso == "M", s.Eta, s.Peso, s.Altezza, LetteraStruttura(s.StrutturaFisica),
                             s.MetodoComposizione, s.FFM};
        // Reference values must be in the state before Fabbisogni, since the slimming case uses
        // the ideal weight and excess computed here.
        CalcolaValoriRiferimento(d, s);
        Fabbisogni(s, m);
    }
};

TEST(Fabbisogni, DonnaDi35AnniMantenimentoEDimagrante)
{
    Paziente p("F", "35", "60", "165", "NORMALE", "Leggera", "MANTENIMENTO SENZA DIMAGRANTE");
    p.Calcola();
    // "Leggera" gives activity code 4 and factor 1.42, so energy is 1351 × 1.42 = 1918.42.
    EXPECT_DOUBLE_EQ(p.s.MetabolismoBasale, 1351);
    EXPECT_DOUBLE_EQ(FattoreAttivita(false, 35, 4, false), 1.42);
    EXPECT_NEAR(p.s.Energia, 1918.42, 1e-9);
    EXPECT_EQ(p.s.CodiceAttivita, 4);
    EXPECT_EQ(p.m.PesoDesiderabile, "60"); // maintenance: target = current weight

    Paziente d("F", "35", "60", "165", "NORMALE", "Leggera", "DIMAGRANTE");
    d.Calcola();
    // The excess is the current 60 kg minus the 56.628 kg ideal.
    EXPECT_NEAR(d.s.PesoIdeale, 56.6280, 1e-3);
    EXPECT_NEAR(d.s.EccessoPeso, 3.372, 1e-3);
    EXPECT_DOUBLE_EQ(DivisoreDimagrante(false, 4, 35, 60), 2.64);
    // Slimming energy is the mean of 1238.4166… and 1240, which is 1239.21 to two decimals.
    EXPECT_NEAR(d.s.Energia, (1238.4166666 + 1240) / 2, 1e-6);
    EXPECT_NEAR(d.s.Energia, 1239.21, 0.005);
    EXPECT_EQ(d.s.CodiceTipoDieta, 1);
    EXPECT_EQ(d.m.PesoDesiderabile, "0"); // slimming leaves the target alone
}

TEST(Fabbisogni, NoveEDieciAnniUsanoMetodiDiversi)
{
    // A weight of 30.4 shows the rounding to 30 kg before the 70.5 kcal per kg is applied.
    Paziente nove("M", "9", "30.4", "135", "NORMALE", "Leggera", "MANTENIMENTO SENZA DIMAGRANTE");
    nove.Calcola();
    // 70.5 kcal per kg of the weight rounded to a whole kg (30), then the 1240 floor.
    EXPECT_DOUBLE_EQ(nove.s.EnergiaMantenimento, 70.5 * 30);
    EXPECT_DOUBLE_EQ(nove.s.Energia, 70.5 * 30);
    Paziente dieci("M", "10", "30.4", "135", "NORMALE", "Leggera", "MANTENIMENTO SENZA DIMAGRANTE");
    dieci.Calcola();
    // From age 10 the energy comes from the basal metabolism times 1.55 instead of per kilogram.
    EXPECT_NEAR(dieci.s.Energia, 1.55 * dieci.s.MetabolismoBasale, 1e-9);
}

TEST(Fabbisogni, SottopesoInDimagranteFinisceAll85PerCentoDelMantenimento)
{
    Paziente p("F", "30", "50", "170", "NORMALE", "Leggera", "DIMAGRANTE");
    p.Calcola();
    // A 50 kg, 170 cm woman weighs less than her ideal weight, so the excess is negative.
    ASSERT_LT(p.s.EccessoPeso, 0);
    Paziente m("F", "30", "50", "170", "NORMALE", "Leggera", "MANTENIMENTO SENZA DIMAGRANTE");
    m.Calcola();
    // With no excess to lose, slimming falls back to 85% of the same patient's maintenance energy.
    EXPECT_NEAR(p.s.Energia, 0.85 * m.s.EnergiaMantenimento, 1e-9);
}

TEST(ValoriRiferimento, FasceDiEccessoEStruttura)
{
    struct Caso {
        double peso;
        char struttura;
        int fascia;
    };
    // 100 × 1.0² × 22 = 22 kg ideal for a 100 cm man of normal structure.
    for (const Caso& c : {Caso{32, 'N', 1}, Caso{32.1, 'N', 2}, Caso{20, 'N', 3}, Caso{22, 'N', 3}, Caso{42.1, 'N', 3}}) {
        DatiAntropometrici d{true, 30, c.peso, 100, c.struttura, ' ', 0};
        EXPECT_EQ(CalcolaPesoIdeale(d).fascia, c.fascia) << c.peso;
    }
    // A structure letter outside the known ones leaves the ideal weight at 0, so the whole 70 kg
    // counts as excess.
    DatiAntropometrici altra{true, 30, 70, 175, 'X', ' ', 0};
    const auto r = CalcolaPesoIdeale(altra);
    EXPECT_EQ(r.pesoIdeale, 0);
    EXPECT_EQ(r.eccesso, 70);
    // Above 40 the age table replaces the coefficient; the excess keeps the first one.
    DatiAntropometrici anziano{false, 55, 70, 160, 'N', ' ', 0};
    const auto a = CalcolaPesoIdeale(anziano);
    EXPECT_NEAR(a.eccesso, 70 - 2.56 * 20.8, 1e-9);
    EXPECT_NEAR(a.pesoIdeale, 2.56 * 21.7, 1e-9); // band 2 (excess 16.8 kg)
    // For a 5-year-old the ideal weight is per centimetre (110 × 0.169 = 18.59), while the excess
    // uses 1.21 m² × 22, giving 20 − 26.62 = −6.62.
    DatiAntropometrici bimbo{true, 5, 20, 110, 'N', ' ', 0};
    const auto b = CalcolaPesoIdeale(bimbo);
    EXPECT_NEAR(b.pesoIdeale, 110 * 0.169, 1e-9);
    EXPECT_NEAR(b.eccesso, 20 - 1.21 * 22, 1e-9);
}

TEST(ValoriRiferimento, MetabolismoEMassaMagra)
{
    // Results are rounded to whole kcal (1234.4 becomes 1234). The 'P' and 'I' method letters use
    // the fat-free mass in the last field (60, 45) instead of the weight.
    EXPECT_EQ(MetabolismoBasale({true, 30, 80, 180, 'N', ' ', 0}), 1807);  // 11.6 × 80 + 879
    EXPECT_EQ(MetabolismoBasale({false, 12, 40, 150, 'N', ' ', 0}), 1234); // 8.36 × 40 + 466 × 1.5 + 201 = 1234.4
    EXPECT_EQ(MetabolismoBasale({true, 39, 80, 180, 'N', 'P', 60}), 1851); // 27.717 × 60 + 188.21
    EXPECT_EQ(MetabolismoBasale({false, 40, 60, 165, 'N', 'I', 45}), 1422); // 21.956 × 45 + 434.38
    // The Harris-Benedict value is not rounded: 665.1 + 9.56 × 60 + 1.85 × 165 − 4.68 × 35.
    EXPECT_NEAR(HarrisBenedict({false, 35, 60, 165, 'N', ' ', 0}), 665.1 + 573.6 + 305.25 - 163.8, 1e-9);
}

TEST(Ripartizione, EsempioDa2000Kcal)
{
    StatoDieta s;
    s.Energia = 2000;
    s.GrammiProtidi = 80;
    s.Rapporto = 2.4;
    // The protein 80 g gives 320 kcal. The 2000.6 total matches 80 × 4 + 55 × 9 + 304 × 3.9, and
    // each percentage is taken on that total (320 / 2000.6 rounds to 16.0).
    RipartisciEnergia(s);
    EXPECT_EQ(s.GrammiLipidi, 55);
    EXPECT_EQ(s.GrammiGlucidi, 304);
    EXPECT_DOUBLE_EQ(s.PercProtidi, 16.0);
    EXPECT_DOUBLE_EQ(s.PercGlucidi, 59.3);
    EXPECT_DOUBLE_EQ(s.PercLipidi, 24.7);
    EXPECT_DOUBLE_EQ(s.PercTotale, 100.0);
    EXPECT_EQ(s.CalorieTotali, 2001); // 2000.6
    EXPECT_EQ(s.Energia, 2000);        // the energy stays as the pathologies left it
}

TEST(Ripartizione, IlResiduoVaAiGlucidi)
{
    StatoDieta s;
    // Glucids absorb the missing 0.1: the three shares add to 100 while PercTotale still reports
    // the rounded sum.
    s.Energia = 1279; // rounds to 17.1, 58.3 and 24.5: 99.9 in all
    s.GrammiProtidi = 55;
    s.Rapporto = 2.4;
    RipartisciEnergia(s);
    EXPECT_DOUBLE_EQ(s.PercProtidi, 17.1);
    EXPECT_DOUBLE_EQ(s.PercLipidi, 24.5);
    EXPECT_DOUBLE_EQ(s.PercTotale, 99.9);
    EXPECT_DOUBLE_EQ(s.PercGlucidi, 58.4);

    s.Rapporto = 2.2;
    // Every whole energy from 1500 to 2599 kcal is checked. The three shares must add to exactly
    // 100, and the reported total may differ from 100 only by 0.1.
    for (double energia = 1500; energia < 2600; energia += 1) {
        s.Energia = energia;
        s.GrammiProtidi = 70;
        RipartisciEnergia(s);
        EXPECT_DOUBLE_EQ(s.PercProtidi + s.PercGlucidi + s.PercLipidi, 100.0) << energia;
        if (s.PercTotale != 100.0) {
            EXPECT_NEAR(std::abs(s.PercTotale - 100), 0.1, 1e-9) << energia;
        }
    }
}

TEST(Codici, TipoDietaAttivitaEOpzione1)
{
    EXPECT_EQ(CodiceTipoDietaDaTesto("DIMAGRANTE"), 1);
    EXPECT_EQ(CodiceTipoDietaDaTesto("MANTENIMENTO DOPO DIMAGRANTE"), 2);
    EXPECT_EQ(CodiceTipoDietaDaTesto("MANTENIMENTO SENZA DIMAGRANTE"), 3);
    EXPECT_EQ(CodiceTipoDietaDaTesto("INGRASSANTE"), 4);
    // Empty text falls back to code 3, the same as maintenance without slimming.
    EXPECT_EQ(CodiceTipoDietaDaTesto(""), 3);
    EXPECT_EQ(CodiceAttivitaDaTesto("Nulla deambulante", 9), 1);
    EXPECT_EQ(CodiceAttivitaDaTesto("NULLA NON DEAMBULANTE", 9), 2);
    EXPECT_EQ(CodiceAttivitaDaTesto("Sedentaria", 9), 3);
    EXPECT_EQ(CodiceAttivitaDaTesto("Pesante", 9), 6);
    // The second argument is the code already held, which is returned when the text matches no
    // activity.
    EXPECT_EQ(CodiceAttivitaDaTesto("Altro", 4), 4); // no rule: the previous code stays

    struct Caso {
        RegimiSpeciali r;
        int codice;
    };
    // With the box off the code is 0 whatever the other three flags hold. With it on, the eight
    // combinations of Cancro, Omeop and OssOz map to 1–8, and decoding each code gives back the
    // same flags with the box set.
    for (const Caso& c : {Caso{{false, true, true, true}, 0}, Caso{{true, false, false, false}, 1},
                          Caso{{true, true, false, false}, 2}, Caso{{true, false, true, false}, 3},
                          Caso{{true, false, false, true}, 4}, Caso{{true, true, true, false}, 5},
                          Caso{{true, true, false, true}, 6}, Caso{{true, false, true, true}, 7},
                          Caso{{true, true, true, true}, 8}}) {
        EXPECT_EQ(CodificaOpzione1(c.r), c.codice);
        if (c.codice == 0)
            continue;
        const RegimiSpeciali d = DecodificaOpzione1(c.codice);
        EXPECT_TRUE(d.casella);
        EXPECT_EQ(d.Cancro, c.r.Cancro) << c.codice;
        EXPECT_EQ(d.Omeop, c.r.Omeop) << c.codice;
        EXPECT_EQ(d.OssOz, c.r.OssOz) << c.codice;
    }
}

} // namespace
} // namespace alvora
