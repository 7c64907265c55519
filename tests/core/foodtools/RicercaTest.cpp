/*
 * Checks the meal-search helpers: the caption built from a grid cell index, the categories and
 * foods offered for a cell's position, and ScegliInRicerca, which writes a chosen code into a
 * weekly grid cell only after a warning is answered when the patient's pathology advises against
 * it.
 */
#include "core/app/Sessione.h"
#include "core/foodtools/Ricerca.h"
#include "core/mealplan/Griglia.h"
#include "core/ui/Avvisi.h"
#include "support/SessioneProva.h"

#include <gtest/gtest.h>

namespace alvora {
namespace {

TEST(Ricerca, Caption)
{
    EXPECT_EQ(CaptionRicerca(0), "PRIMO A PRANZO LUNEDI");
    EXPECT_EQ(CaptionRicerca(30), "PRIMO A CENA MERCOLEDI");
    EXPECT_EQ(CaptionRicerca(27), "FRUTTA A PRANZO DOMENICA");
    EXPECT_EQ(CaptionRicerca(45), "CONTORNO A CENA GIOVEDI");
}

TEST(Ricerca, ElenchiPerPosizioneEScelta)
{
    prova::SessioneProva<> aperta;
    Sessione& s = aperta.s;
    AvvisiRegistrati& avvisi = aperta.avvisi;

    // Categories are the codes ending in 00; the foods listed for one share its two-letter prefix
    // and are never its 00 row.
    const auto categorie = CategorieRicerca(s, PosizioneCella(30));
    ASSERT_FALSE(categorie.empty());
    for (const auto& [codice, descrizione] : categorie) {
        EXPECT_EQ(codice.substr(2), "00");
        for (const auto& [alimento, d] : AlimentiRicerca(s, codice.substr(0, 2), 2)) {
            EXPECT_EQ(alimento.substr(0, 2), codice.substr(0, 2));
            EXPECT_NE(alimento.substr(2), "00");
        }
    }
    bool carne = false;
    for (const auto& c : categorie)
        carne = carne || c.first == "CF00";
    EXPECT_FALSE(carne) << "meat is no Primo";

    // One row marking PA02 'E' for pathology 20, made the patient's first pathology, raises a
    // warning whose answer is scripted before each call.
    s.riferimento->exec("DELETE FROM alimentipatologia; INSERT INTO alimentipatologia (codpatologia, CodiceAlimento, "
                        "tipotrattamento) VALUES (20, 'PA02', 'E')");
    s.stato.ListaPatologie[0] = {20, "DIABETE MELLITO"};
    GrigliaSettimanale g;
    g.celle[30].testo = g.celle[30].precedente = "SI";
    avvisi.Rispondi(Risposta::No);
    EXPECT_FALSE(ScegliInRicerca(s, g, 30, "PA02"));
    EXPECT_EQ(g.celle[30].testo, "SI") << "No keeps the search open and the cell as it was";
    avvisi.Rispondi(Risposta::Si);
    EXPECT_TRUE(ScegliInRicerca(s, g, 30, "PA02"));
    EXPECT_EQ(g.celle[30].testo, "PA02");
    EXPECT_TRUE(g.celle[30].sconsigliata);
    EXPECT_GT(g.celle[30].massimo, 0);
    // A choice of -NO- stores NO and clears the warning flag.
    EXPECT_TRUE(ScegliInRicerca(s, g, 30, "-NO-"));
    EXPECT_EQ(g.celle[30].testo, "NO");
    EXPECT_FALSE(g.celle[30].sconsigliata);
}

} // namespace
} // namespace alvora
