/*
 * Tests VerificaAlimento and ApplicaRiduzioni. VerificaAlimento decides whether a food may enter
 * the plan, given the patient's pathologies, special physiologies, fast options, energy band, user
 * exclusions and preferences. ApplicaRiduzioni narrows a food's minimum and maximum grams. The
 * fixture empties the reference association tables, so each test sees only the rows it adds
 * through AlimentoPatologia and RiduzionePatologia. The checks of VerificaAlimento are set up
 * through the session's state lists, and those of ApplicaRiduzioni through rows of
 * patologiepaziente. Messages go to avvisi, whose reply can be set beforehand with Rispondi, and
 * Verifica1 clears them first so the text it returns belongs to that call.
 */
#include "core/app/Sessione.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <gtest/gtest.h>

namespace alvora {
namespace {

// A session whose association tables hold only the rows of each test.
class Verifica : public ::testing::Test, public prova::SessioneProva<> {
protected:
    Verifica()
    {
        // Both deletions run in one exec, so each test starts with no association rows and gets
        // exactly the ones it adds.
        s.riferimento->exec("DELETE FROM alimentipatologia; DELETE FROM riduzionixpatologie;");
    }
    void PatologiaMemorizzata(int codice)
    {
        // Every stored pathology gets TipoPatologia 1; the reductions below change with these
        // rows.
        SQLite::Statement q(*s.lavoro, "INSERT INTO patologiepaziente (CodicePatologia, TipoPatologia) VALUES (?, 1)");
        q.bind(1, codice);
        q.exec();
    }
    // Runs the check; returns the answer (0 when nothing fired) and the message text.
    std::pair<int, std::string> Verifica1(const std::string& alimento, int modo, bool* lostesso = nullptr)
    {
        avvisi.messaggi.clear();
        // answer starts at 0, so a check that fires nothing returns 0; LoStesso starts false at
        // each call, so the flag reports only this call.
        int answer = 0;
        bool LoStesso = false;
        VerificaAlimento(s, alimento, answer, modo, LoStesso);
        if (lostesso)
            *lostesso = LoStesso;
        return {answer, avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo};
    }
};

TEST_F(Verifica, OrdineDeiControlliECategorie)
{
    // A code ending in "00" stands for its whole category, as the SP04 and DO03 cases show; FL05
    // stands for that one food only.
    AlimentoPatologia(20, "SP00");   // diabetes: every sugar
    AlimentoPatologia(258, "FL05");  // pregnancy: one cheese
    AlimentoPatologia(361, "PI00");  // fast hard
    AlimentoPatologia(360, "PP00");  // fast soft
    AlimentoPatologia(505, "DO00");  // 2000 kcal and more
    AlimentoPatologia(503, "FF01");  // 1200–1299 kcal
    // The "P" flag marks a prescription, so PN01 passes even with pathology 41 in the list.
    AlimentoPatologia(41, "PN01", "P"); // a prescription is no exclusion
    s.stato.ListaFisiologie[0] = {258, "GRAVIDANZA"};
    s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"};
    s.stato.ListaPatologie[1] = {41, "CELIACHIA"};
    // Both fast options are set, but only the hard one is looked up.
    s.stato.DietaFastHard = 'S';
    s.stato.DietaFastSoft = 'S';
    // User exclusions also work by category: CN00 stops CN12, and FF07 stops itself.
    s.lavoro->exec("INSERT INTO esclusioni (CodiceAlimento) VALUES ('CN00'), ('FF07')");

    struct Caso {
        const char* alimento;
        double calorie;
        const char* messaggio; // "" when nothing fires
    };
    // Each case sets the day's calories, runs the asked check and compares the message; only one
    // rule matches each food.
    for (const Caso& c : {
             // DO03 at 2000 kcal falls in band 505, which excludes the DO00 category; at 1999 it
             // falls in a band with no rows; FF01 at 1200 kcal meets band 503.
             Caso{"FL05", 0, "Alimento escluso da fisiologia speciale. Inserire ugualmente?"},
             Caso{"SP04", 0, "Alimento escluso da patologia. Inserire ugualmente?"}, // by its category
             Caso{"SP00", 0, "Alimento escluso da patologia. Inserire ugualmente?"}, // a category, by itself
             Caso{"PI02", 0, "Alimento escluso da opzione operativa. Inserire ugualmente?"},
             Caso{"PP02", 0, ""}, // fast soft is not looked up while fast hard is set
             Caso{"DO03", 2000, "Alimento sconsigliato in base agli apporti energetici. Inserire ugualmente?"},
             Caso{"DO03", 1999, ""},
             Caso{"FF01", 1200, "Alimento sconsigliato in base agli apporti energetici. Inserire ugualmente?"},
             Caso{"FF01", 0, ""}, // no energy, no energy check
             Caso{"CN12", 0, "Alimento escluso dall'utente. Inserire ugualmente?"},
             Caso{"FF07", 0, "Alimento escluso dall'utente. Inserire ugualmente?"},
             Caso{"PN01", 0, ""},
         }) {
        // CalorieTotali picks the energy band, and 0 skips the energy check entirely.
        s.stato.CalorieTotali = c.calorie;
        const auto [answer, testo] = Verifica1(c.alimento, ModoChiedi);
        EXPECT_EQ(testo, c.messaggio) << c.alimento << ' ' << c.calorie;
        // With no reply set by Rispondi, an asked question returns RispostaSi here.
        EXPECT_EQ(answer, *c.messaggio ? RispostaSi : 0) << c.alimento;
    }
    // Band codes for a total: 1600 kcal gives 506, 0.5 kcal gives 504, and a negative total gives
    // 0, meaning no band.
    EXPECT_EQ(CodiceFasciaEnergetica(1600), 506);
    EXPECT_EQ(CodiceFasciaEnergetica(0.5), 504);
    EXPECT_EQ(CodiceFasciaEnergetica(-3), 0);
}

TEST_F(Verifica, ModiERisposte)
{
    AlimentoPatologia(84, "PA00");
    AlimentoPatologia(20, "FF00");
    s.stato.ListaPatologie[0] = {84, "INSUFFICIENZA RENALE"};
    // Slot 1 is left empty, so reading the list stops before slot 2 and diabetes never excludes
    // FF00.
    s.stato.ListaPatologie[2] = {20, "DIABETE MELLITO"}; // after an empty slot: never read

    // The next question gets No.
    avvisi.Rispondi(Risposta::No);
    bool lostesso = false;
    // In the asked mode a No gives RispostaNo and still sets LoStesso; the message suggests a
    // substitute category and uses Yes/No buttons.
    auto [answer, testo] = Verifica1("PA03", ModoChiedi, &lostesso);
    EXPECT_EQ(answer, RispostaNo);
    EXPECT_TRUE(lostesso);
    EXPECT_EQ(testo, "Alimento sconsigliato per la patologia inserita.\rLe consiglio di sostituirlo con un alimento "
                     "della categoria 'PASTA APROTEICA  PR00'.\r Inserire ugualmente l'alimento selezionato?");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Tavolario");
    EXPECT_EQ(avvisi.messaggi[0].pulsanti, Pulsanti::SiNo);

    // The silent mode shows nothing, answers RispostaOk and still sets LoStesso.
    std::tie(answer, testo) = Verifica1("PA03", ModoSilenzioso, &lostesso);
    EXPECT_EQ(answer, RispostaOk);
    EXPECT_TRUE(lostesso);
    EXPECT_TRUE(avvisi.messaggi.empty());

    // The exclusion mode shows the short notice with an Ok button only, and it does not set
    // LoStesso.
    std::tie(answer, testo) = Verifica1("PA03", ModoEsclusione, &lostesso);
    EXPECT_EQ(testo, "Alimento escluso da patologia.");
    EXPECT_EQ(avvisi.messaggi[0].pulsanti, Pulsanti::Ok);
    EXPECT_FALSE(lostesso) << "mode 1 does not mark";

    // The preference mode answers RispostaSi without setting LoStesso.
    std::tie(answer, testo) = Verifica1("PA03", ModoPreferenza, &lostesso);
    EXPECT_EQ(answer, RispostaSi);
    EXPECT_FALSE(lostesso);

    std::tie(answer, testo) = Verifica1("FF04", ModoChiedi, &lostesso);
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(lostesso) << "a food that passes leaves LoStesso alone";

    // Once FF04 is a preference, adding it as an exclusion is refused with a notice, while the
    // asked check still lets it pass.
    s.lavoro->exec("INSERT INTO preferenze (CodiceAlimento) VALUES ('FF04')");
    std::tie(answer, testo) = Verifica1("FF04", ModoEsclusione);
    EXPECT_EQ(testo, "Alimento inserito nella lista delle preferenze");
    EXPECT_EQ(answer, RispostaOk);
    std::tie(answer, testo) = Verifica1("FF04", ModoChiedi);
    EXPECT_EQ(answer, 0) << "preferences only matter when adding an exclusion";
}

// Renal failure excludes every bread and prescribes the protein-free one: that
// bread passes the check, the others do not; an allergy rule on the food itself
// still stops it.
TEST_F(Verifica, PrescrizioneResisteAllEsclusioneDellaCategoria)
{
    // Pathology 84 excludes the PN00 category but prescribes PN35; physiology 258 does the same
    // for FF00 and FF02.
    AlimentoPatologia(84, "PN00");
    AlimentoPatologia(84, "PN35", "P");
    AlimentoPatologia(258, "FF00");
    AlimentoPatologia(258, "FF02", "P");
    s.stato.ListaPatologie[0] = {84, "INSUFFICIENZA RENALE"};
    s.stato.ListaFisiologie[0] = {258, "GRAVIDANZA"};
    EXPECT_EQ(Verifica1("PN35", ModoChiedi).second, "");
    EXPECT_EQ(Verifica1("PN01", ModoChiedi).second, "Alimento escluso da patologia. Inserire ugualmente?");
    EXPECT_EQ(Verifica1("FF02", ModoChiedi).second, "");
    EXPECT_EQ(Verifica1("FF01", ModoChiedi).second, "Alimento escluso da fisiologia speciale. Inserire ugualmente?");

    // A plain exclusion row for PN35 under a second pathology, 41, still stops it despite the
    // prescription under 84.
    AlimentoPatologia(41, "PN35");
    s.stato.ListaPatologie[1] = {41, "CELIACHIA"};
    EXPECT_EQ(Verifica1("PN35", ModoChiedi).second, "Alimento escluso da patologia. Inserire ugualmente?");
}

TEST_F(Verifica, RiduzioniDellePorzioni)
{
    struct Caso {
        std::vector<int> patologie;
        double creatinina, acido;
        const char* sesso;
        const char* alimento;
        double minimo, massimo;
    };
    // Pathology 20 cuts CF03 to a 150 g maximum; pathology 30 has a 40 g minimum row, but only for
    // PA01.
    RiduzionePatologia(20, "CF03", 0, 150);  // diabetes: a lower maximum only (grammimin 0 keeps the minimum)
    RiduzionePatologia(30, "PA01", 40, 0);
    for (const Caso& c : {
             // With 84, creatinine 1.4 gives a 70 g minimum and 2.5 gives 40. With 74, uric acid 9
             // in a man gives 60, while 8, or 7 in a woman, gives 70. With 79, creatinine 8.5
             // gives 40. Only the first matching pathology applies: 84 before 74 gives 70. With 20
             // first, its table row beats 84, while 30's row for another food lets 84 apply.
             Caso{{20}, 0, 0, "M", "CF03", 100, 150},
             Caso{{84}, 1.4, 0, "M", "CF03", 70, 200},
             Caso{{84}, 2.5, 0, "M", "PF01", 40, 200},
             Caso{{83}, 2, 0, "M", "FL01", 100, 200},          // renal rules only for meat and fish
             Caso{{74}, 0, 9, "M", "CF03", 60, 200},
             Caso{{74}, 0, 8, "M", "CF03", 70, 200},
             Caso{{74}, 0, 7, "F", "CF03", 70, 200},
             Caso{{79}, 8.5, 0, "F", "CF03", 40, 200},
             Caso{{84, 74}, 1.4, 9, "M", "CF03", 70, 200},    // the first matching pathology only
             Caso{{20, 84}, 3, 0, "M", "CF03", 100, 150},     // a reduction of the first pass: first row only
             Caso{{30, 84}, 3, 0, "M", "CF03", 40, 200},      // 30 has rows, not for this food
         }) {
        // Stored pathologies are cleared so the cases do not add up.
        s.lavoro->exec("DELETE FROM patologiepaziente");
        for (int codice : c.patologie)
            PatologiaMemorizzata(codice);
        s.stato.Creatinemia = c.creatinina;
        s.stato.AcidiUrici = c.acido;
        s.stato.Sesso = c.sesso;
        // Every case starts from 100 and 200, so the expected values show exactly what changed.
        double minimo = 100, massimo = 200;
        ApplicaRiduzioni(s, c.alimento, minimo, massimo);
        EXPECT_EQ(minimo, c.minimo) << c.alimento << ' ' << c.patologie.front();
        EXPECT_EQ(massimo, c.massimo) << c.alimento << ' ' << c.patologie.front();
    }
}

TEST_F(Verifica, PorzioniPiuGrandiOltre2200KcalSalvoInGravidanza)
{
    // A row for 261 that sets PA01 to 90–160 g.
    RiduzionePatologia(261, "PA01", 90, 160);
    // Every weekday has 2000 kcal and none passes 2200, so the row is not applied and the minimum
    // stays 70.
    for (auto& giorno : s.stato.ApportiGiornalieri)
        giorno.Calorie = 2000;
    double minimo = 70, massimo = 120;
    ApplicaRiduzioni(s, "PA01", minimo, massimo);
    EXPECT_EQ(minimo, 70);
    // One weekday above 2200 kcal is enough for the row to apply.
    s.stato.ApportiGiornalieri[5].Calorie = 2201;
    ApplicaRiduzioni(s, "PA01", minimo, massimo);
    EXPECT_EQ(minimo, 90);
    EXPECT_EQ(massimo, 160);
    // With pathology 259 stored, the same call leaves the minimum at 70.
    PatologiaMemorizzata(259);
    minimo = 70;
    massimo = 120;
    ApplicaRiduzioni(s, "PA01", minimo, massimo);
    EXPECT_EQ(minimo, 70);
}

} // namespace
} // namespace alvora
