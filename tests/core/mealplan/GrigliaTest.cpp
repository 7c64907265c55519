/*
 * Tests the weekly grid of 56 cells, 2 meals (lunch, dinner) × 4 courses × 7 days, and
 * `ConfermaCella`, which checks a typed code and fills the cell's limits or restores the previous
 * text. It also covers copy and paste, the red mark set by `Inverti`, saving to and loading from
 * `pianoalimentare` (a marked food is stored with an X suffix), and a diet saved to the archive
 * and reopened. The fixture empties the reference pathology links, and each test adds back only
 * the links it needs.
 */
#include "core/app/Sessione.h"
#include "core/archive/ArchivioDiete.h"
#include "core/mealplan/Griglia.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/ui/Avvisi.h"
#include "support/Interroga.h"
#include "support/SessioneProva.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace alvora {
namespace {

// The asserted column names fit index = meal × 28 + course × 7 + day; for example cell 13 is
// lunch, course 1, day 6, and cell 55 is dinner, course 3, day 6.
TEST(Griglia, PosizioniEColonneDelle56Celle)
{
    for (int pasto = 0; pasto < 2; ++pasto)
        for (int portata = 0; portata < 4; ++portata)
            for (int giorno = 0; giorno < 7; ++giorno) {
                const int i = IndiceCella(pasto, portata, giorno);
                // Position in the day's order: course 0 gives 1 for lunch and 2 for dinner, course
                // 3 gives 7 and 8.
                EXPECT_EQ(PosizioneCella(i), 2 * portata + 1 + pasto) << i;
                EXPECT_EQ(GiornoCella(i), giorno);
                EXPECT_EQ(PastoCella(i), pasto);
                EXPECT_EQ(PortataCella(i), portata);
            }
    EXPECT_EQ(ColonnaCella(0), "LunPraPrimo");
    EXPECT_EQ(ColonnaCella(13), "DomPraSecondo");
    EXPECT_EQ(ColonnaCella(28), "LunCenPrimo");
    EXPECT_EQ(ColonnaCella(55), "DomCenFrutta");
}

class GrigliaInSessione : public ::testing::Test, public prova::SessioneProva<> {
protected:
    GrigliaInSessione()
    {
        // Without pathology links every accepted food is white unless a test adds one.
        s.riferimento->exec("DELETE FROM alimentipatologia");
    }
    // Types the text into the cell, then confirms it as the grid does after editing.
    EsitoCella Scrivi(int i, const std::string& testo)
    {
        g.celle[static_cast<size_t>(i)].testo = testo;
        return ConfermaCella(s, g, i);
    }
    const CellaPiano& Cella(int i) const { return g.celle[static_cast<size_t>(i)]; }
    // A grid of its own, separate from `s.griglia`.
    GrigliaSettimanale g;
};

TEST_F(GrigliaInSessione, InserimentoNelleCelle)
{
    // The code is stored uppercase, and an accepted food gets a portion maximum and step.
    EXPECT_EQ(Scrivi(0, "pa01"), EsitoCella::Accettata);
    EXPECT_EQ(Cella(0).testo, "PA01");
    EXPECT_GT(Cella(0).massimo, 0);
    EXPECT_GT(Cella(0).incremento, 0);

    EXPECT_EQ(Scrivi(7, "PA01"), EsitoCella::PosizioneErrata); // a Primo in a lunch Secondo
    EXPECT_EQ(avvisi.messaggi.back().testo, "Alimento in posizione errata");
    EXPECT_EQ(avvisi.messaggi.back().titolo, "Inserimento errato");
    EXPECT_EQ(Cella(7).testo, "");

    // SI is accepted in a Secondo cell; the unknown code that follows is refused and SI comes
    // back.
    EXPECT_EQ(Scrivi(7, "SI"), EsitoCella::Accettata);
    EXPECT_EQ(Scrivi(7, "ZZ99"), EsitoCella::NonInArchivio);
    EXPECT_EQ(avvisi.messaggi.back().testo, "Alimento non presente nell'archivio");
    EXPECT_EQ(Cella(7).testo, "SI") << "the previous content comes back, SI included";
}

// A pathology link for PA02 and the patient's pathology 20 make confirming PA02 ask a question.
TEST_F(GrigliaInSessione, RifiutoAlControlloRipristinaIlPrecedente)
{
    s.riferimento->exec("INSERT INTO alimentipatologia (codpatologia, CodiceAlimento, tipotrattamento) "
                        "VALUES (20, 'PA02', 'E')");
    s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"};
    ASSERT_EQ(Scrivi(1, "NO"), EsitoCella::Accettata);
    avvisi.Rispondi(Risposta::No);
    // No refuses the food and restores the previous "NO".
    EXPECT_EQ(Scrivi(1, "PA02"), EsitoCella::Rifiutata);
    EXPECT_EQ(Cella(1).testo, "NO");
    avvisi.Rispondi(Risposta::Si);
    EXPECT_EQ(Scrivi(1, "PA02"), EsitoCella::Accettata);
    EXPECT_TRUE(Cella(1).sconsigliata) << "kept against advice: dark blue";
}

// A PU food (other than category 00) in the dinner Primo fills the Secondo and Contorno below with
// NO and zero maximum, replacing the CF01 written first.
TEST_F(GrigliaInSessione, PiattoUnicoSvuotaLePortateSotto)
{
    const std::string unico = prova::Colonna(*s.riferimento, "SELECT CodiceAlimento FROM alimenti WHERE "
                                                              "substr(CodiceAlimento,1,2) = 'PU' AND posizioneuno = 1 "
                                                              "AND substr(CodiceAlimento,3,2) <> '00' LIMIT 1")
                                  .at(0);
    Scrivi(IndiceCella(1, 1, 2), "CF01");
    ASSERT_EQ(Scrivi(IndiceCella(1, 0, 2), unico), EsitoCella::Accettata);
    EXPECT_EQ(Cella(IndiceCella(1, 1, 2)).testo, "NO");
    EXPECT_EQ(Cella(IndiceCella(1, 2, 2)).testo, "NO");
    EXPECT_EQ(Cella(IndiceCella(1, 1, 2)).massimo, 0);
    EXPECT_EQ(Cella(IndiceCella(1, 3, 2)).testo, "") << "the fruit stays";
}

TEST_F(GrigliaInSessione, CopiaIncollaEInversione)
{
    Scrivi(0, "PA01");
    // Nothing is in the buffer before `Copia`, so no cell can take a paste.
    EXPECT_FALSE(PuoIncollare(g, 28)) << "nothing copied yet";
    Copia(g, 0);
    EXPECT_TRUE(PuoIncollare(g, 28));  // dinner Primo
    EXPECT_TRUE(PuoIncollare(g, 6));   // same row
    EXPECT_FALSE(PuoIncollare(g, 7));  // lunch Secondo
    EXPECT_FALSE(PuoIncollare(g, 35)); // dinner Secondo
    // Pastes into every cell of the row holding cell 30 (the dinner Primo, cells 28 to 34).
    IncollaRiga(s, g, 30);
    for (int i = 28; i < 35; ++i)
        EXPECT_EQ(Cella(i).testo, "PA01") << i;
    EXPECT_TRUE(avvisi.messaggi.empty()) << "pasting checks silently";

    Scrivi(8, "SI");
    Copia(g, 8);
    EXPECT_TRUE(PuoIncollare(g, 55)) << "SI and NO go anywhere";

    // `Inverti` turns SI into NO without a mark, and marks a food.
    Inverti(g, 8);
    EXPECT_EQ(Cella(8).testo, "NO");
    EXPECT_FALSE(Cella(8).invertita);
    Inverti(g, 0);
    EXPECT_TRUE(Cella(0).invertita);
}

TEST_F(GrigliaInSessione, SalvataggioERicaricamento)
{
    Scrivi(0, "PA01");
    Inverti(g, 0);
    Scrivi(10, "CF00");
    Scrivi(20, "NO");
    SalvaGriglia(s, g);
    // The marked PA01 is stored as "PA01X", and the whole week is one row.
    EXPECT_EQ(prova::Colonna(*s.lavoro, "SELECT LunPraPrimo FROM pianoalimentare").at(0), "PA01X");
    EXPECT_EQ(prova::Conta(*s.lavoro, "SELECT count(*) FROM pianoalimentare"), 1);

    // The link is added after saving, so reloading must re-check CF00 and mark it advised against.
    s.riferimento->exec("INSERT INTO alimentipatologia (codpatologia, CodiceAlimento, tipotrattamento) "
                        "VALUES (20, 'CF00', 'E')");
    s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"};
    GrigliaSettimanale ricaricata;
    CaricaGriglia(s, ricaricata);
    const auto& c = ricaricata.celle;
    EXPECT_EQ(c[0].testo, "PA01");
    EXPECT_TRUE(c[0].invertita);
    EXPECT_GT(c[0].massimo, 0);
    EXPECT_EQ(c[10].testo, "CF00");
    EXPECT_TRUE(c[10].sconsigliata);
    EXPECT_EQ(c[20].testo, "NO");
    EXPECT_TRUE(avvisi.messaggi.empty()) << "reloading re-checks silently";
}

TEST_F(GrigliaInSessione, IncollareInUnaCellaRossaLaRendeBianca)
{
    // Pasted as it reads: the red mark of the cell does not stay on a content
    // the buffer never carried it with.
    Scrivi(0, "PA01");
    Inverti(g, 0);
    Scrivi(3, "CF00");
    Inverti(g, 3);
    Scrivi(IndiceCella(0, 1, 3), "CF00");
    Inverti(g, IndiceCella(0, 1, 3));
    Scrivi(1, "PA05");
    Copia(g, 1);
    Incolla(s, g, 0);
    Scrivi(2, "PA01");
    Inverti(g, 2);
    IncollaRiga(s, g, 4); // cells 0..6, the red cell 2 among them
    Scrivi(IndiceCella(0, 1, 0), "CF00");
    Copia(g, IndiceCella(0, 1, 0));
    Incolla(s, g, IndiceCella(0, 1, 3));
    for (int i : {0, 2, 3, IndiceCella(0, 1, 3)}) {
        EXPECT_FALSE(Cella(i).invertita) << i;
        EXPECT_FALSE(Cella(i).sconsigliata) << i;
    }
    // No X in the saved columns confirms that no mark was pasted along with the contents.
    SalvaGriglia(s, g);
    EXPECT_EQ(prova::Colonna(*s.lavoro, "SELECT LunPraPrimo || ' ' || MerPraPrimo || ' ' || GioPraSecondo "
                                        "FROM pianoalimentare").at(0),
              "PA05 PA05 CF00");
}

// What a stored column gives back, and what is written again for it.
TEST_F(GrigliaInSessione, ValoriMemorizzatiDelleCelle)
{
    // Each stored value is loaded into the dinner Contorno of day 1, then saved back. Text is
    // trimmed and uppercased, a trailing X marks a food, and SI, NO and a bare X lose it.
    const struct {
        const char* memorizzato;
        const char* testo;
        bool invertita;
        const char* riscritto;
    } casi[] = {
        {"PA05X", "PA05", true, "PA05X"}, {"PA05", "PA05", false, "PA05"}, {"CF00X", "CF00", true, "CF00X"},
        {" cf01x ", "CF01", true, "CF01X"}, {"SIX", "SI", false, "SI"},      {"NOX", "NO", false, "NO"},
        {"X", "", false, ""},              {"SI", "SI", false, "SI"},      {"", "", false, ""},
    };
    for (const auto& c : casi) {
        s.lavoro->exec("DELETE FROM pianoalimentare");
        // The row holds only this column, so every other cell loads empty.
        SQLite::Statement q(*s.lavoro, "INSERT INTO pianoalimentare (MarCenContorno) VALUES (?)");
        q.bind(1, c.memorizzato);
        q.exec();
        GrigliaSettimanale letta;
        CaricaGriglia(s, letta);
        const CellaPiano& cella = letta.celle[static_cast<size_t>(IndiceCella(1, 2, 1))];
        EXPECT_EQ(cella.testo, c.testo) << c.memorizzato;
        EXPECT_EQ(cella.invertita, c.invertita) << c.memorizzato;
        SalvaGriglia(s, letta);
        EXPECT_EQ(prova::Colonna(*s.lavoro, "SELECT MarCenContorno FROM pianoalimentare").at(0), c.riscritto)
            << c.memorizzato;
    }
    // A mark left on "SI" or "NO" means nothing: they are stored bare.
    GrigliaSettimanale g2;
    // Both cells carry the mark, yet the save writes plain SI and NO.
    g2.celle[0] = {"SI", "SI", 0, 0, 0, true, false};
    g2.celle[1] = {"NO", "NO", 0, 0, 0, true, false};
    SalvaGriglia(s, g2);
    EXPECT_EQ(prova::Colonna(*s.lavoro, "SELECT LunPraPrimo || MarPraPrimo FROM pianoalimentare").at(0), "SINO");
}

// A week saved with the diet and opened again is the week that was saved:
// contents, marks and portion limits (the patient's reductions applied once).
TEST_F(GrigliaInSessione, SalvataEApertaConLaDietaComeEra)
{
    // Diets are saved under the test folder, which `DirectorySalvataggio` points to.
    const auto cartellaDiete = cartella / "diete";
    std::filesystem::create_directories(cartellaDiete);
    s.stato.DirectorySalvataggio = cartellaDiete.string();
    // The patient has pathology 20 both in the work database and in the session list.
    s.lavoro->exec("INSERT INTO patologiepaziente (CodicePatologia, TipoPatologia) VALUES (20, 1)");
    s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"};
    AlimentoPatologia(20, "CF01");
    // The Yes answer keeps CF01 when its pathology question is asked.
    avvisi.Rispondi(Risposta::Si);
    Scrivi(0, "PA01"); // a pasta with a reduced maximum for this pathology
    Scrivi(28, "PA01");
    Inverti(g, 28);
    Scrivi(7, "CF01"); // kept against the advice
    Scrivi(8, "CF00");
    Inverti(g, 8);
    Scrivi(9, "NO");
    Scrivi(10, "SI");
    LimitiAlimento tabella;
    // The table maximum for PA01 is higher than the cell's, so the cell holds the reduced value.
    ASSERT_TRUE(LeggiLimiti(s, "PA01", tabella));
    ASSERT_LT(Cella(0).massimo, tabella.massimo) << "the reduction is what this case is about";
    ASSERT_TRUE(Cella(7).sconsigliata);

    // Compares text, marks and limits of all 56 cells.
    const auto uguali = [](const GrigliaSettimanale& a, const GrigliaSettimanale& b) {
        for (int i = 0; i < kCelleGriglia; ++i) {
            const CellaPiano &x = a.celle[static_cast<size_t>(i)], &y = b.celle[static_cast<size_t>(i)];
            EXPECT_EQ(x.testo, y.testo) << i;
            EXPECT_EQ(x.invertita, y.invertita) << i;
            EXPECT_EQ(x.sconsigliata, y.sconsigliata) << i;
            EXPECT_EQ(x.minimo, y.minimo) << i;
            EXPECT_EQ(x.massimo, y.massimo) << i;
            EXPECT_EQ(x.incremento, y.incremento) << i;
        }
    };
    // Every column of `pianoalimentare` as name=value, so a change to any cell shows.
    const auto riga = [&] {
        std::vector<std::string> valori;
        SQLite::Statement q(*s.lavoro, "SELECT * FROM pianoalimentare");
        while (q.executeStep())
            for (int c = 0; c < q.getColumnCount(); ++c)
                valori.push_back(q.getColumnName(c) + std::string("=") + q.getColumn(c).getString());
        return valori;
    };

    SalvaGriglia(s, g);
    const auto salvata = riga();
    ASSERT_EQ(SalvaDieta(s, "GIRO", "ROSSI ANNA", "").esito, EsitoArchivio::Eseguito);
    // Changed after archiving, so reopening must bring back the archived week rather than keep the
    // working table.
    s.lavoro->exec("UPDATE pianoalimentare SET LunPraPrimo = 'PA03'");

    // Opened, saved again, opened again: the same week each time.
    for (int giro = 0; giro < 2; ++giro) {
        ASSERT_EQ(ApriDieta(s, "GIRO", "").esito, EsitoArchivio::Eseguito);
        EXPECT_EQ(riga(), salvata) << giro;
        GrigliaSettimanale aperta;
        CaricaGriglia(s, aperta);
        uguali(aperta, g);
        SalvaGriglia(s, aperta);
        EXPECT_EQ(riga(), salvata) << giro;
        // Answers Yes to any question the repeated save asks.
        avvisi.Rispondi(Risposta::Si);
        ASSERT_EQ(SalvaDieta(s, "GIRO", "ROSSI ANNA", "").esito, EsitoArchivio::Eseguito);
    }
}

TEST_F(GrigliaInSessione, PastoLiberoEDescrizione)
{
    // Wednesday dinner is made free, saved, then overwritten in memory before reloading.
    s.stato.PastiAbilitati[2][Cena] = false;
    SalvaPastoLibero(s);
    s.stato.PastiAbilitati = StatoDieta::TuttiIPastiAbilitati();
    CaricaPastoLibero(s);
    EXPECT_FALSE(s.stato.PastiAbilitati[2][Cena]);
    EXPECT_TRUE(s.stato.PastiAbilitati[2][Pranzo]);
    EXPECT_EQ(DescrizioneSelezionata(s, "SI"), "SI");
    EXPECT_EQ(DescrizioneSelezionata(s, "ZZ99"), "");
    // A food's description ends with two spaces and its code; SI comes back as it is, an unknown
    // code as empty.
    EXPECT_EQ(DescrizioneSelezionata(s, "PA01").substr(DescrizioneSelezionata(s, "PA01").size() - 6), "  PA01");
}

} // namespace
} // namespace alvora
