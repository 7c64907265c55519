// Food correlations: the rules as the window keeps them, and what the planner
// makes of them on a planned week. Also the free-meal switches of the week.
#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/Pianificatore.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Correlazioni.h"
#include "core/mealplan/Griglia.h"
#include "core/mealplan/PastiLiberi.h"
#include "core/patient/CalcoloApporti.h"
#include "core/store/CollazioneItaliana.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "support/Interroga.h"
#include "support/SessioneProva.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace alvora {
namespace {

using prova::Colonna;
using prova::Conta;

// "0" and empty text both show as a free quantity; other values get " Gr." appended with the comma
// kept.
TEST(Correlazioni, TestoDellaQuantita)
{
    const struct {
        const char* quantita;
        const char* testo;
    } casi[] = {{"0", "Q.tà libera"}, {"", "Q.tà libera"}, {"10", "10 Gr."}, {"2,5", "2,5 Gr."}, {"125", "125 Gr."}};
    for (const auto& c : casi)
        EXPECT_EQ(TestoQuantitaCorrelazione(c.quantita), c.testo) << '"' << c.quantita << '"';
}

// With grams and a name the text is "name 1 = G gr.", but "n°" drops the 1. Without grams it is "1
// name", or nothing for "n°". A blank or empty name gives nothing whatever the grams.
TEST(Correlazioni, UnitaDellAssociato)
{
    const struct {
        UnitaStandard unita;
        const char* testo;
    } casi[] = {
        {{20, "fetta", "fette"}, "fetta 1 = 20 gr."},
        {{50, "n°", "n°"}, "n° = 50 gr."},
        {{0, "bicchiere", "bicchieri"}, "1 bicchiere"},
        {{0, "n°", "n°"}, ""},
        {{30, "          ", ""}, ""}, // an unfilled fixed-width name
        {{0, "", ""}, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(UnitaAssociato(c.unita), c.testo) << c.unita.UniMisStdS << ' ' << c.unita.GrammiXUm;
}

class CorrelazioniInSessione : public ::testing::Test, public prova::SessioneProva<> {
protected:
    // Builds a rule from the raw fields and saves it; `id` 0 inserts a new rule, and a stored id
    // edits that row in place.
    EsitoCorrelazione Salva(const std::string& principale, const std::string& associato, const std::string& grammi,
                            long long id = 0)
    {
        RigaCorrelazione r;
        r.id = id;
        r.CodicePrincipale = principale;
        r.CodiceAssociato = associato;
        r.Quantita = grammi;
        return SalvaCorrelazione(s, r);
    }
    // Counts every stored rule in the work database's `correlazione` table.
    long long Righe() { return Conta(*s.lavoro, "SELECT count(*) FROM correlazione"); }
};

// Matches on the code, the first element of each pair.
bool Contiene(const VociAlimenti& voci, const std::string& codice)
{
    return std::any_of(voci.begin(), voci.end(), [&](const auto& v) { return v.first == codice; });
}

// Main foods (course categories and foods) and associable foods are disjoint lists, and breakfast
// foods are in neither.
TEST_F(CorrelazioniInSessione, LeDueScelte)
{
    const VociAlimenti principali = AlimentiPrincipali(s);
    const VociAlimenti associabili = AlimentiAssociabili(s);
    // Categories and foods of the courses on one side, what goes with them on the other.
    for (const char* codice : {"PA00", "PA03", "CF00", "FF01"}) {
        EXPECT_TRUE(Contiene(principali, codice)) << codice;
        EXPECT_FALSE(Contiene(associabili, codice)) << codice;
    }
    for (const char* codice : {"BV30", "OL01", "PN01"}) {
        EXPECT_TRUE(Contiene(associabili, codice)) << codice;
        EXPECT_FALSE(Contiene(principali, codice)) << codice;
    }
    for (const char* codice : {"LT01", "SP02"}) // breakfast foods: in neither
        EXPECT_FALSE(Contiene(principali, codice) || Contiene(associabili, codice)) << codice;
    // Both lists are ordered by `PiegaItaliano` of the description, and more than 10 entries make
    // that check meaningful.
    for (const VociAlimenti* voci : {&principali, &associabili}) {
        ASSERT_GT(voci->size(), 10u);
        EXPECT_TRUE(std::is_sorted(voci->begin(), voci->end(), [](const auto& a, const auto& b) {
            return PiegaItaliano(a.second) < PiegaItaliano(b.second);
        }));
    }
    // The database form reads the food's unit; an unknown code gives empty text rather than
    // failing.
    EXPECT_EQ(UnitaAssociato(s, "PN07"), "grissino 1 = 5 gr.");
    EXPECT_EQ(UnitaAssociato(s, "PN01"), ""); // bread is weighed: no counted unit
    EXPECT_EQ(UnitaAssociato(s, "BV30"), "");
    EXPECT_EQ(UnitaAssociato(s, "ZZ99"), "");
}

// Inserting a rule, refusing a second rule for the same pair whatever the quantity, and editing a
// rule in place.
TEST_F(CorrelazioniInSessione, InserimentoEDoppioni)
{
    // Lowercase and a leading space are accepted, and the stored codes are those of the food
    // table.
    ASSERT_EQ(Salva("pa00", " OL01", "10"), EsitoCorrelazione::Salvata);
    auto elenco = ElencoCorrelazioni(s);
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(elenco[0].CodicePrincipale, "PA00") << "the code as the food table writes it";
    EXPECT_EQ(elenco[0].DescrPrincipale, "PASTA");
    EXPECT_EQ(elenco[0].CodiceAssociato, "OL01");
    EXPECT_EQ(elenco[0].DescrAssociato, "Olio di oliva");
    EXPECT_EQ(elenco[0].Quantita, "10");
    // A saved rule changes the intakes, so `ApportiCambiati` is set.
    EXPECT_TRUE(s.stato.ApportiCambiati);
    EXPECT_TRUE(avvisi.messaggi.empty());

    // Cleared, so the refused insert below can be seen not to set it.
    s.stato.ApportiCambiati = false;
    // The pair matches the first rule, so the 5 g quantity does not matter: one warning, no row,
    // flag untouched.
    EXPECT_EQ(Salva("PA00", "OL01", "5"), EsitoCorrelazione::Duplicata);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Correlazione alimenti già inserita!");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Inserimento correlazioni alimenti");
    EXPECT_EQ(Righe(), 1);
    EXPECT_FALSE(s.stato.ApportiCambiati);

    // The same main food with another associated food is another rule.
    ASSERT_EQ(Salva("PA00", "BV30", "125"), EsitoCorrelazione::Salvata);
    EXPECT_EQ(Righe(), 2);

    // Edited in place: it may keep its own pair, not take another rule's.
    const long long olio = elenco[0].id;
    // Saving with its own id keeps the rule's own pair, and the empty quantity is stored as '0'.
    ASSERT_EQ(Salva("PA00", "OL01", "", olio), EsitoCorrelazione::Salvata);
    EXPECT_EQ(Righe(), 2);
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM correlazione WHERE CodiceAssociato = 'OL01' AND Quantita = '0'"), 1);
    // Moving the oil rule onto the BV30 pair would duplicate the other rule, so it is refused and
    // the oil row stays.
    EXPECT_EQ(Salva("PA00", "BV30", "10", olio), EsitoCorrelazione::Duplicata);
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM correlazione WHERE CodiceAssociato = 'OL01'"), 1);
}

// Missing codes, a main food that is no course, a course as the associated food, an unknown code
// and a non-numeric or negative quantity are all refused.
TEST_F(CorrelazioniInSessione, RegoleIncompleteNonEntrano)
{
    const struct {
        const char *principale, *associato, *grammi;
        EsitoCorrelazione esito;
    } casi[] = {
        {"", "OL01", "10", EsitoCorrelazione::Incompleta},
        {"PA00", "", "10", EsitoCorrelazione::Incompleta},
        {"BV30", "OL01", "10", EsitoCorrelazione::Incompleta}, // a drink is no course
        {"PA00", "PA03", "10", EsitoCorrelazione::Incompleta}, // a course goes with no course
        {"ZZ99", "OL01", "10", EsitoCorrelazione::Incompleta},
        {"PA00", "OL01", "dieci", EsitoCorrelazione::QuantitaErrata},
        {"PA00", "OL01", "-5", EsitoCorrelazione::QuantitaErrata},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Salva(c.principale, c.associato, c.grammi), c.esito) << c.principale << ' ' << c.associato << ' ' << c.grammi;
    // Unlike a duplicate, these refusals show no warning and leave the flag clear.
    EXPECT_EQ(Righe(), 0);
    EXPECT_TRUE(avvisi.messaggi.empty());
    EXPECT_FALSE(s.stato.ApportiCambiati);
}

// Inserted as PF00, CF00, PA03, PA00, the list comes back ordered by main code.
TEST_F(CorrelazioniInSessione, ElencoPerCodicePrincipale)
{
    for (const char* principale : {"PF00", "CF00", "PA03", "PA00"})
        ASSERT_EQ(Salva(principale, "BV01", "200"), EsitoCorrelazione::Salvata);
    std::vector<std::string> codici;
    for (const RigaCorrelazione& r : ElencoCorrelazioni(s))
        codici.push_back(r.CodicePrincipale);
    EXPECT_EQ(codici, (std::vector<std::string>{"CF00", "PA00", "PA03", "PF00"}));
}

TEST_F(CorrelazioniInSessione, EliminaDopoLaDomanda)
{
    ASSERT_EQ(Salva("PA00", "OL01", "10"), EsitoCorrelazione::Salvata);
    ASSERT_EQ(Salva("PA00", "BV30", "125"), EsitoCorrelazione::Salvata);
    // Takes the oil rule whichever position the list gives it.
    const RigaCorrelazione olio = ElencoCorrelazioni(s).front().CodiceAssociato == "OL01" ? ElencoCorrelazioni(s).front()
                                                                                          : ElencoCorrelazioni(s).back();
    s.stato.ApportiCambiati = false;

    // With No answered, the question is asked once, as a yes/no question, and nothing is deleted
    // or flagged.
    avvisi.Rispondi(Risposta::No);
    EXPECT_FALSE(EliminaCorrelazione(s, olio));
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Desidera eliminare la correlazione selezionata?");
    EXPECT_EQ(avvisi.messaggi[0].titolo, "Elimina Correlazione");
    EXPECT_EQ(avvisi.messaggi[0].icona, Icona::Domanda);
    EXPECT_EQ(avvisi.messaggi[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(Righe(), 2);
    EXPECT_FALSE(s.stato.ApportiCambiati);

    avvisi.Rispondi(Risposta::Si);
    EXPECT_TRUE(EliminaCorrelazione(s, olio));
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT CodiceAssociato FROM correlazione"), std::vector<std::string>{"BV30"});
    EXPECT_TRUE(s.stato.ApportiCambiati);

    s.stato.ApportiCambiati = false;
    // Removes every rule and sets the flag even though the table held one row.
    SvuotaCorrelazioni(s);
    EXPECT_EQ(Righe(), 0);
    EXPECT_TRUE(s.stato.ApportiCambiati);
}

// With `DietaFamiliare` set, saving, deleting and clearing rules all leave `ApportiCambiati`
// clear.
TEST_F(CorrelazioniInSessione, DietaFamiliareNonCambiaGliApporti)
{
    s.stato.DietaFamiliare = 1;
    ASSERT_EQ(Salva("PA00", "OL01", "10"), EsitoCorrelazione::Salvata);
    avvisi.Rispondi(Risposta::Si);
    ASSERT_TRUE(EliminaCorrelazione(s, ElencoCorrelazioni(s).front()));
    SvuotaCorrelazioni(s);
    EXPECT_FALSE(s.stato.ApportiCambiati);
}

// `p[giorno][pasto]` true means the meal is planned normally; a day is free only when every meal
// is switched off.
TEST(PastiLiberi, GiornoEPasti)
{
    PastiSettimana p = StatoDieta::TuttiIPastiAbilitati();
    constexpr int mercoledi = 2;
    for (int pasto = 0; pasto < kPastiGiorno; ++pasto) {
        EXPECT_FALSE(GiornoLibero(p, mercoledi)) << "still one normal meal before meal " << pasto;
        // Switches off one meal per pass; the day becomes free only after the last one.
        CambiaPasto(p, mercoledi, pasto);
    }
    EXPECT_TRUE(GiornoLibero(p, mercoledi));
    // Switching dinner back on makes the day not free again, and it is the only meal on.
    CambiaPasto(p, mercoledi, Cena);
    EXPECT_FALSE(GiornoLibero(p, mercoledi));
    EXPECT_TRUE(p[mercoledi][Cena]);
    EXPECT_FALSE(p[mercoledi][Pranzo]);

    // The day icon: a day that is not free turns wholly free, and back.
    CambiaGiorno(p, mercoledi);
    EXPECT_EQ(p[mercoledi], (std::array<bool, 6>{}));
    CambiaGiorno(p, mercoledi);
    EXPECT_EQ(p[mercoledi], (std::array<bool, 6>{true, true, true, true, true, true}));
    // The switches touch only the day passed in.
    for (int giorno = 0; giorno < 7; ++giorno)
        if (giorno != mercoledi) {
            EXPECT_EQ(p[static_cast<size_t>(giorno)], StatoDieta::TuttiIPastiAbilitati()[static_cast<size_t>(giorno)]);
        }
}

// Sunday made wholly free and Monday's snack switched off, then confirmed into the state and
// `pastolibero`.
TEST_F(CorrelazioniInSessione, PastiLiberiConfermati)
{
    PastiSettimana p = StatoDieta::TuttiIPastiAbilitati();
    CambiaGiorno(p, 6);
    CambiaPasto(p, 0, Merenda);
    ConfermaPastiLiberi(s, p);
    EXPECT_EQ(s.stato.PastiAbilitati, p);
    // One row per day, numbered 1 to 7, with 1 for each meal still planned.
    EXPECT_EQ(Conta(*s.lavoro, "SELECT count(*) FROM pastolibero"), 7);
    EXPECT_EQ(Colonna(*s.lavoro, "SELECT Giorno FROM pastolibero WHERE PrimaColazione + SecondaColazione + pranzo + "
                                 "Merenda + cena + ArcoGiornata < 6 ORDER BY Giorno"),
              (std::vector<std::string>{"1", "7"}));
    // Merenda 0 and pranzo 1 give 0 + 2 × 1 = 2; any other pair of stored values gives another
    // sum.
    EXPECT_EQ(Conta(*s.lavoro, "SELECT Merenda + 2 * pranzo FROM pastolibero WHERE Giorno = 1"), 2);
    // Every meal of Sunday is stored as 0.
    EXPECT_EQ(Conta(*s.lavoro, "SELECT PrimaColazione + SecondaColazione + pranzo + Merenda + cena + ArcoGiornata "
                               "FROM pastolibero WHERE Giorno = 7"),
              0);
}

// The planner adds the associated foods after choosing a day's courses.
class CorrelazioniNelPiano : public ::testing::Test, public prova::SessioneProva<prova::AvvisiSenzaUtente> {
protected:
    // Loads settings, fills in a patient (`CompilaPaziente` returns 0 when it succeeds) and
    // prepares the plan. Breakfast and snack get the same foods every day, so the planner has all
    // the other meals.
    CorrelazioniNelPiano()
    {
        CaricaImpostazioni(s);
        EXPECT_EQ(prova::CompilaPaziente(s, {"PROVA", "F", "35", "60", "165", "Leggera", "MANTENIMENTO SENZA DIMAGRANTE"}), 0);
        PreparaPianoAlimentare(s);
        for (int g = 0; g < 7; ++g) {
            prova::InserisciPasto(s, g, Colazione, {{"LT01", 200}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}});
            prova::InserisciPasto(s, g, MerendaAP, {{"SF03", 200}, {"DO06", 30}});
        }
    }
    // Types a code into the first course (Primo) of the given meal and day. An ASSERT here leaves
    // only this helper, so the test checks `HasFatalFailure` afterwards.
    void Cella(int pasto, int giorno, const char* codice)
    {
        const int i = IndiceCella(pasto, 0, giorno);
        s.griglia.celle[static_cast<size_t>(i)].testo = codice;
        ASSERT_EQ(ConfermaCella(s, s.griglia, i), EsitoCella::Accettata) << codice;
    }
    // Saves a new rule and expects it to be accepted.
    RigaCorrelazione Regola(const char* principale, const char* associato, const char* grammi)
    {
        RigaCorrelazione r;
        r.CodicePrincipale = principale;
        r.CodiceAssociato = associato;
        r.Quantita = grammi;
        EXPECT_EQ(SalvaCorrelazione(s, r), EsitoCorrelazione::Salvata);
        return r;
    }
};

TEST_F(CorrelazioniNelPiano, CategoriaRegolaEsattaEPranzoLibero)
{
    // The category rule comes first in the table: the exact one must still win.
    Regola("PA00", "OL01", "10");
    // An exact rule for PA03, saved after the PA00 rule.
    Regola("PA03", "BV30", "125");
    constexpr int lunedi = 0, mercoledi = 2;
    for (int giorno : {lunedi, mercoledi}) {
        Cella(0, giorno, "PA03"); // lunch Primo
        Cella(1, giorno, "PA01"); // dinner Primo
    }
    if (HasFatalFailure())
        return;
    // Wednesday lunch is made free after the cells are set.
    s.stato.PastiAbilitati[mercoledi][Pranzo] = false;

    Avanzamento av;
    OpzioniElaborazione o;
    // A fixed seed makes each run choose the same foods.
    o.seme = 5;
    o.mese = 1;
    ASSERT_EQ(Pianificatore(s, av, o).Elabora(7), EsitoElaborazione::Completata)
        << (avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo);

    // Read as text, the oil's lipids per the food table, compared to the lipids carried by the
    // associated entry.
    const auto olio = Colonna(*s.riferimento, "SELECT Lipidi FROM alimenti WHERE CodiceAlimento = 'OL01'");
    // Days are 1 to 7; slot 1 is the lunch Primo and slot 5 the dinner Primo, and `correlati` is
    // indexed by slot minus 1.
    const struct {
        int giorno, slot;
        const char* associato;
        double grammi;
    } casi[] = {
        {1, 1, "BV30", 125}, // Monday lunch: PA03 has its own rule
        {1, 5, "OL01", 10},  // Monday dinner: PA01 takes the PASTA rule
        {3, 1, "", 0},       // Wednesday lunch is free
        {3, 5, "OL01", 10},
    };
    for (const auto& c : casi) {
        const GiornoPiano& g = s.piano.Giorno(c.giorno);
        const VoceAltroPasto& v = g.correlati[static_cast<size_t>(c.slot - 1)];
        SCOPED_TRACE("day " + std::to_string(c.giorno) + " slot " + std::to_string(c.slot) + " " + g.Slot(c.slot).codice);
        EXPECT_EQ(v.codice, c.associato);
        EXPECT_EQ(v.grammi, c.grammi);
        if (v.codice == "OL01") {
            EXPECT_EQ(v.lipidi, std::stod(olio.at(0)));
        }
    }
    EXPECT_EQ(s.piano.Giorno(1).Slot(1).codice, "PA03");
    EXPECT_EQ(s.piano.Giorno(1).Slot(5).codice, "PA01");
    EXPECT_EQ(s.piano.Giorno(3).Slot(1).codice, "PA03") << "a free lunch is still planned";
    EXPECT_EQ(s.piano.Giorno(3).Slot(5).codice, "PA01");
    // No rule for the other courses: their positions stay empty.
    for (int d = 1; d <= 7; ++d)
        for (int slot : {2, 3, 4, 6, 7, 8})
            if (s.piano.Giorno(d).Slot(slot).codice.substr(0, 2) != "PA") {
                EXPECT_EQ(s.piano.Giorno(d).correlati[static_cast<size_t>(slot - 1)].codice, "") << d << ' ' << slot;
            }
}

} // namespace
} // namespace alvora
