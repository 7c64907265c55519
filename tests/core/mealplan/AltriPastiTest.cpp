/*
 * Drives the editor of the other meals (breakfast, second breakfast, supplements) against a test
 * session and checks what it leaves in the work database and in `s.altriPasti.liste`. An editor
 * comes from `ApriAltroPasto`, takes rows through `InserisciAlimento` and quantities set directly,
 * and is written out per day by `AssegnaGiorni`. `PuoChiudere`, `CaselleGiorni` and `Tutti` decide
 * when every day is covered. Dialogs go to the recording `avvisi`: a `Rispondi` call sets the
 * answer given to questions asked after it, so it must come before the call that asks. Typed
 * quantities, the breakfast's share of the day's calories, and supplements in the planner's day
 * totals are covered too.
 */
#include "core/app/Sessione.h"
#include "core/genio/Nutrienti.h"
#include "core/mealplan/AltriPasti.h"
#include "core/ui/Avvisi.h"
#include "support/Interroga.h"
#include "support/SessioneProva.h"

#include <gtest/gtest.h>

namespace alvora {
namespace {

class AltriPastiInSessione : public ::testing::Test, public prova::SessioneProva<> {
protected:
    AltriPastiInSessione()
    {
        // Empties the pathology links in the reference database, so inserting a food never raises
        // a pathology question in these tests.
        s.riferimento->exec("DELETE FROM alimentipatologia");
        // The breakfast foods as (code, text) pairs; tests pick foods by index, and only the code
        // is used here.
        colazione = AlimentiDelPasto(s, Colazione);
    }
    // A breakfast food with its kcal per 100 g.
    std::pair<std::string, double> Alimento(size_t n)
    {
        // `at` throws if the list holds fewer than n+1 foods.
        const std::string codice = colazione.at(n).first;
        // Energy per 100 g from the macronutrient grams, weighted 4, 3.9 and 9; for example 10 g
        // protein, 20 g carbohydrate and 5 g fat give 40 + 78 + 45 = 163.
        SQLite::Statement q(*s.riferimento, "SELECT 4 * Protidi + 3.9 * Glucidi + 9 * Lipidi FROM alimenti "
                                            "WHERE CodiceAlimento = ?");
        q.bind(1, codice);
        q.executeStep();
        return {codice, q.getColumn(0).getDouble()};
    }
    // Filled once in the constructor and never changed by the tests.
    std::vector<std::pair<std::string, std::string>> colazione;
};

// Checks the table name chosen for a day index (0 to 6) and a meal, and how `AggiornaListaPasto`
// rewrites the session list.
TEST_F(AltriPastiInSessione, TabelleEListe)
{
    EXPECT_EQ(TabellaAltroPasto(0, Colazione), "lunedcol");
    EXPECT_EQ(TabellaAltroPasto(6, Integratori), "domenint");
    EXPECT_EQ(TabellaAltroPasto(3, SecondaColazioneAP), "giove2cl");
    ASSERT_GE(colazione.size(), 3u);
    // Food 0 goes to row 0 with 200 g and food 1 to row 1; all three calls use 1 for the same
    // argument, and the list at index 1 is the one read back.
    AggiornaListaPasto(s, colazione[0].first, 200, 0, 1, Colazione);
    AggiornaListaPasto(s, colazione[1].first, 30, 1, 1, Colazione);
    AggiornaListaPasto(s, colazione[2].first, 10, 0, 1, Colazione); // clears the entries after row 0
    // After the third call row 0 holds food 2 at 10 g, and row 1, written just before, is empty
    // again.
    const auto& lista = s.altriPasti.liste[Colazione][1];
    EXPECT_EQ(lista[0].codice, colazione[2].first);
    EXPECT_EQ(lista[1].codice, "");
    EXPECT_DOUBLE_EQ(lista[0].grammi, 10);
}

// A food already on another row and a code outside the meal's list are both refused with a
// warning, and the row stays empty.
TEST_F(AltriPastiInSessione, InserimentoRighe)
{
    EditorAltroPasto e = ApriAltroPasto(s, Colazione);
    EXPECT_TRUE(e.primaVolta);
    EXPECT_EQ(InserisciAlimento(s, e, 0, colazione[0].first), EsitoRiga::Accettata);
    EXPECT_FALSE(e.righe[0].descrizione.empty());
    EXPECT_EQ(InserisciAlimento(s, e, 1, colazione[0].first), EsitoRiga::GiaSelezionato);
    EXPECT_EQ(avvisi.messaggi.back().testo, "Alimento già selezionato");
    EXPECT_EQ(e.righe[1].codice, "");
    EXPECT_EQ(InserisciAlimento(s, e, 1, "CF01"), EsitoRiga::NonTrovato); // meat is no breakfast
    EXPECT_EQ(avvisi.messaggi.back().testo, "Alimento non trovato");
    EXPECT_EQ(InserisciAlimento(s, e, 1, colazione[1].first), EsitoRiga::Accettata);
    // `EliminaAlimento` asks before deleting (title "Elimina Alimento"), so the Yes answer is set
    // first.
    avvisi.Rispondi(Risposta::Si);
    EXPECT_TRUE(EliminaAlimento(s, e, 0));
    EXPECT_EQ(e.righe[0].codice, colazione[1].first) << "the rows below move up";
    EXPECT_EQ(avvisi.messaggi.back().titolo, "Elimina Alimento");
}

// Breakfast energy must stay within a share of `CalorieTotali`: 9.99 % and 27.01 % make
// `ControllaQuota` ask, while 10.001 % and 26.999 % pass silently.
TEST_F(AltriPastiInSessione, QuotaDellaColazione)
{
    const auto [codice, kcal] = Alimento(0);
    ASSERT_GT(kcal, 0);
    s.stato.CalorieTotali = 2000;
    struct Caso {
        double quota;
        bool chiede;
    };
    for (const Caso& c : {Caso{9.99, true}, Caso{10.001, false}, Caso{26.999, false}, Caso{27.01, true}}) {
        EditorAltroPasto e = ApriAltroPasto(s, Colazione);
        InserisciAlimento(s, e, 0, codice);
        // Grams giving the wanted share: with 2000 kcal and a food of 400 kcal/100 g, 10.001 % is
        // 200.02 kcal, which is 50.005 g.
        e.righe[0].quantita = c.quota / 100 * 2000 / kcal * 100;
        avvisi.messaggi.clear();
        // With No answered, a share that asks makes `ControllaQuota` return false, so the result
        // is the negation of `chiede`.
        avvisi.Rispondi(Risposta::No);
        EXPECT_EQ(ControllaQuota(s, e), !c.chiede) << c.quota;
        EXPECT_EQ(avvisi.messaggi.size(), c.chiede ? 1u : 0u) << c.quota;
        EditorAltroPasto seconda = ApriAltroPasto(s, SecondaColazioneAP);
        seconda.righe = e.righe;
        // The same rows under the second breakfast pass even at the shares that ask for breakfast.
        EXPECT_TRUE(ControllaQuota(s, seconda)) << "second breakfast is never compared";
    }
}

// Follows the week from a first version for Monday and Tuesday, through filling the free days, to
// reopening Monday's version and dropping Monday from it.
TEST_F(AltriPastiInSessione, GiorniVersioniEChiusura)
{
    EditorAltroPasto e = ApriAltroPasto(s, Colazione);
    InserisciAlimento(s, e, 0, colazione[0].first);
    e.righe[0].quantita = 200;
    std::array<bool, 7> giorni{true, true, false, false, false, false, false};
    // Only two days are covered, so `AssegnaGiorni` returns false, empties the rows, writes
    // Tuesday's table and fills list index 1.
    EXPECT_FALSE(AssegnaGiorni(s, e, giorni)) << "first time, days left: the editor stays for the next version";
    EXPECT_EQ(e.righe[0].codice, "") << "rows emptied for the next version";
    EXPECT_EQ(prova::Conta(*s.lavoro, "SELECT count(*) FROM martecol"), 1);
    EXPECT_EQ(s.altriPasti.liste[Colazione][1][0].codice, colazione[0].first);

    // Closing while days are unassigned is refused with the warning checked below.
    EXPECT_FALSE(PuoChiudere(s, e));
    EXPECT_EQ(avvisi.messaggi.back().testo, "Colazione Incompleta! E' necessario assegnare le colazioni per tutti i "
                                            "giorna della settimana prima di continuare.");

    InserisciAlimento(s, e, 0, colazione[1].first);
    e.righe[0].quantita = 50;
    // Days that already have a version come back grey, the others free.
    auto caselle = CaselleGiorni(s, e);
    EXPECT_EQ(caselle[0], CasellaGiorno::Grigia);
    EXPECT_EQ(caselle[2], CasellaGiorno::Libera);
    // With No answered to what `Tutti` asks, it returns just the free days, Wednesday to Sunday.
    avvisi.Rispondi(Risposta::No);
    bool annullato = false;
    giorni = Tutti(s, caselle, annullato);
    EXPECT_EQ(giorni, (std::array<bool, 7>{false, false, true, true, true, true, true}));
    EXPECT_TRUE(AssegnaGiorni(s, e, giorni)) << "all seven defined: the editor closes";
    EXPECT_TRUE(PuoChiudere(s, e));

    // Editing Monday's version and leaving Monday out empties Monday.
    EditorAltroPasto m = ApriAltroPasto(s, Colazione);
    // Stored days make the editor no longer a first opening.
    EXPECT_FALSE(m.primaVolta);
    // Loading day 0 brings its rows and `giorniVersione`, which lists every day sharing that
    // version, here Monday and Tuesday.
    CaricaGiornoNellEditor(s, m, 0);
    EXPECT_EQ(m.righe[0].codice, colazione[0].first);
    EXPECT_EQ(m.giorniVersione, (std::array<bool, 7>{true, true, false, false, false, false, false}));
    // The version is reassigned to Tuesday alone, so Monday's table and list are emptied and
    // breakfast is no longer complete.
    EXPECT_TRUE(AssegnaGiorni(s, m, {false, true, false, false, false, false, false}));
    EXPECT_EQ(prova::Conta(*s.lavoro, "SELECT count(*) FROM lunedcol"), 0);
    EXPECT_EQ(s.altriPasti.liste[Colazione][0][0].codice, "");
    EXPECT_FALSE(PastoCompleto(s, Colazione));

    avvisi.messaggi.clear();
    // With no day ticked, the call fails with a counted beep in `avvisi.segnali` and does not
    // assign anything.
    EXPECT_FALSE(AssegnaGiorni(s, m, {}));
    EXPECT_EQ(avvisi.segnali, 1) << "no day ticked: a beep";
}

// Empty or blank text reads as 0; a comma or a dot decimal and surrounding spaces are accepted up
// to 32767. Letters, negatives, values over 32767 and two commas are refused.
TEST_F(AltriPastiInSessione, QuantitaDigitate)
{
    const std::string nonValida = "Quantità non valida: digitare i grammi, da 0 a 32767 (decimali con la virgola).";
    const std::pair<const char*, std::optional<double>> casi[] = {
        {"", 0.0},         {"  ", 0.0},          {"200", 200.0},       {"12,5", 12.5},
        {"12.5", 12.5},    {" 32767 ", 32767.0}, {"2OO", std::nullopt}, {"-5", std::nullopt},
        {"32768", std::nullopt}, {"1,2,3", std::nullopt},
    };
    // Each accepted text shows nothing, and each refused one shows exactly one "Attenzione"
    // warning with the fixed text.
    for (const auto& [testo, atteso] : casi) {
        avvisi.messaggi.clear();
        EXPECT_EQ(LeggiQuantita(s, testo), atteso) << testo;
        if (atteso) {
            EXPECT_TRUE(avvisi.messaggi.empty()) << testo;
            continue;
        }
        ASSERT_EQ(avvisi.messaggi.size(), 1u) << testo;
        EXPECT_EQ(avvisi.messaggi[0].testo, nonValida);
        EXPECT_EQ(avvisi.messaggi[0].titolo, "Attenzione");
    }
}

// A supplement assigned to Monday and Sunday must reach those days' macronutrient totals exactly
// as the editor computed them.
TEST_F(AltriPastiInSessione, IntegratoriNeiTotaliDelGiorno)
{
    const auto integratori = AlimentiDelPasto(s, Integratori);
    ASSERT_FALSE(integratori.empty());
    const std::string codice = integratori[0].first;
    EXPECT_EQ(CodiceAltroPasto(Integratori), std::string("INT"));
    EXPECT_EQ(TitoloAltroPasto(Integratori), std::string("INTEGRATORI"));

    EditorAltroPasto e = ApriAltroPasto(s, Integratori);
    EXPECT_TRUE(e.primaVolta);
    ASSERT_EQ(InserisciAlimento(s, e, 0, codice), EsitoRiga::Accettata);
    e.righe[0].quantita = 12.5;
    // The editor's totals for the 12.5 g row are the reference values for the day totals below.
    const TotaliAltroPasto editor = CalcolaTotali(s, e.righe);
    EXPECT_GT(editor.energia, 0);
    AssegnaGiorni(s, e, {true, false, false, false, false, false, true});
    // `printf('%g')` prints the stored 12.5 without trailing zeros, so the row reads as code,
    // space and "12.5".
    EXPECT_EQ(prova::Colonna(*s.lavoro, "SELECT codicealimento || ' ' || printf('%g', quantita) FROM lunedint"),
              std::vector<std::string>{codice + " 12.5"});

    // The planner reads the tables again before a run: Monday and Sunday carry
    // the supplement in their day's other meals, as any other meal would.
    s.altriPasti.Reimposta();
    for (int g = 0; g < 7; ++g)
        for (int pasto = 0; pasto < kAltriPasti; ++pasto)
            CaricaPastoGiorno(s, g, pasto);
    ArchivioNutrienti archivio;
    archivio.Carica(*s.riferimento);
    // `TotaliAltriPasti` takes days 1 to 7, so 1 is index 0 (Monday) and 7 is index 6 (Sunday).
    for (int giorno : {1, 7}) {
        const TotaliMacro t = TotaliAltriPasti(s, archivio, giorno);
        EXPECT_DOUBLE_EQ(t.protidi, editor.protidi) << giorno;
        EXPECT_DOUBLE_EQ(t.glucidi, editor.glucidi) << giorno;
        EXPECT_DOUBLE_EQ(t.lipidi, editor.lipidi) << giorno;
    }
    // Tuesday has nothing assigned here, so its energy is zero.
    EXPECT_DOUBLE_EQ(Energia(TotaliAltriPasti(s, archivio, 2)), 0);
}

// Tables filled directly, as a reopened diet would have them: food a (200 g) Monday to Saturday,
// food b (100 g) on Sunday.
TEST_F(AltriPastiInSessione, DietaRiapertaRitrovaIGiorni)
{
    const std::string a = colazione[0].first, b = colazione[1].first;
    for (const char* t : {"lunedcol", "martecol", "mercocol", "giovecol", "venercol", "sabatcol"}) {
        SQLite::Statement q(*s.lavoro, std::string("INSERT INTO ") + t + " (codicealimento, quantita) VALUES (?, 200)");
        q.bind(1, a);
        q.exec();
    }
    SQLite::Statement q(*s.lavoro, "INSERT INTO domencol (codicealimento, quantita) VALUES (?, 100)");
    q.bind(1, b);
    q.exec();
    // Stored rows alone make the editor not a first opening and the meal complete.
    EditorAltroPasto e = ApriAltroPasto(s, Colazione);
    EXPECT_FALSE(e.primaVolta);
    EXPECT_TRUE(PastoCompleto(s, Colazione));
    EXPECT_TRUE(PuoChiudere(s, e));
    CaricaGiornoNellEditor(s, e, 2);
    // Wednesday's version holds the same content as Monday to Saturday, so all six are ticked and
    // Sunday is not.
    EXPECT_EQ(e.giorniVersione, (std::array<bool, 7>{true, true, true, true, true, true, false}));
}

} // namespace
} // namespace alvora
