/*
 * Tests CreaDietaStampa, which turns the session's plan into the print tables of the work
 * database. It writes a dietastampa row for each food of each day, one primofoglio row with the
 * week's totals, and a statistica row for each day without free meals. Its inputs are the plan's
 * days (ten slots, related foods, additions and totals), the weekday lists of the other meals,
 * pastolibero rows and reference food data. The fixture fixes today's date, the patient and the
 * weekday intakes; Piano and Totali fill identical days, and Giorno reads a day back in the
 * viewer's order. DimezzaPane, DividiPane and NotaCAD are also checked on their own.
 */
#include "core/output/DietaStampa.h"

#include "core/app/Sessione.h"
#include "core/store/Database.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "support/Interroga.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace alvora {
namespace {

// An entry of another meal; the macros are stored as given, and the IN01 case reads them back
// unchanged from glucidialimento.
VoceAltroPasto Voce(const char* codice, double grammi, double p = 0, double g = 0, double l = 0)
{
    VoceAltroPasto v;
    v.codice = codice;
    v.grammi = grammi;
    v.protidi = p;
    v.glucidi = g;
    v.lipidi = l;
    return v;
}

// Protein, carbohydrate and fat, in the order Totali takes them.
struct Macro {
    double p, g, l;
};

// A row of dietastampa as the viewer reads a day.
struct RigaLetta {
    int tipoPasto;
    std::string codice;
    // The optional fields hold the NULLs of dietastampa.
    std::optional<int> posizione;
    double grammi;
    std::optional<int> priorita, cad;
};

class DietaStampa : public ::testing::Test, public prova::SessioneProva<> {
protected:
    DietaStampa()
    {
        // A fixed date, so the elaboration date in primofoglio can be checked.
        s.oggi = [] { return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3},
                                                         std::chrono::day{9}}; };
        StatoDieta& st = s.stato;
        st.Nome = "ROSSI ANNA";
        st.Eta = 35;
        st.Altezza = 165;
        st.Peso = 60;
        st.MetabolismoBasale = 1350;
        st.PaneDiviso = 'N';
        // Weekday g gets protein 70+g, carbohydrate 250+g, fat 60+g and 2000+10g kcal; Thursday (g
        // = 3) reads 73 g and 2030 kcal.
        for (int g = 0; g < 7; ++g)
            st.ApportiGiornalieri[static_cast<size_t>(g)] = {70.0 + g, 250.0 + g, 60.0 + g, 2000.0 + 10 * g};
    }

    // Macros come from the reference food; a code not found there keeps zeros.
    SlotPiano Slot(const char* codice, double grammi, double minimo = 0)
    {
        SlotPiano slot;
        slot.codice = codice;
        slot.assegnati = grammi;
        slot.minimo = minimo;
        SQLite::Statement q(*s.riferimento, "SELECT Protidi, Glucidi, Lipidi FROM alimenti WHERE CodiceAlimento = ?");
        q.bind(1, codice);
        if (q.executeStep()) {
            slot.protidi = q.getColumn(0).getDouble();
            slot.glucidi = q.getColumn(1).getDouble();
            slot.lipidi = q.getColumn(2).getDouble();
        }
        return slot;
    }

    // Every day the same courses, 130 g of bread (minimum 40) and 30 g of oil (minimum 10).
    void Piano(int n)
    {
        s.piano.N = n;
        for (int d = 1; d <= n; ++d) {
            GiornoPiano& g = s.piano.Giorno(d);
            // Slots 1 to 10 in this order; bread is slot 9 and oil slot 10, the positions the
            // halving and splitting tests read.
            g.slot = {Slot("PA01", 80), Slot("CF01", 120), Slot("CN01", 200), Slot("FF05", 150),
                      Slot("RI02", 70), Slot("PF01", 150), Slot("CN02", 100), Slot("FF06", 150),
                      Slot("PN01", 130, 40), Slot("OL01", 30, 10)};
            // Default totals: balanced 80/250/60 and computed 82/248/61, which the halving test
            // subtracts from.
            Totali(d, {80, 250, 60}, {82, 248, 61});
        }
    }

    void Totali(int d, Macro bilanciati, Macro calcolati)
    {
        GiornoPiano& g = s.piano.Giorno(d);
        g.protidiBilanciati = bilanciati.p;
        g.glucidiBilanciati = bilanciati.g;
        g.lipidiBilanciati = bilanciati.l;
        g.protidiCalcolati = calcolati.p;
        g.glucidiCalcolati = calcolati.g;
        g.lipidiCalcolati = calcolati.l;
        g.protidiAssegnabili = 50;
        g.glucidiAssegnabili = 180;
        g.lipidiAssegnabili = 40;
    }

    ListaAltroPasto& Lista(int pasto, int giorno) // giorno 1 = Monday
    {
        // Lists are indexed by meal and by zero-based weekday.
        return s.altriPasti.liste[static_cast<size_t>(pasto)][static_cast<size_t>(giorno - 1)];
    }

    void PastoLibero(int giorno, bool pranzo, bool cena, bool merenda = true)
    {
        // The columns are day, two ones, lunch, snack, dinner and a one; false marks that meal as
        // free, so PastoLibero(1, false, true) frees lunch.
        SQLite::Statement q(*s.lavoro, "INSERT INTO pastolibero VALUES (?, 1, 1, ?, ?, ?, 1)");
        q.bind(1, giorno);
        q.bind(2, pranzo);
        q.bind(3, merenda);
        q.bind(4, cena);
        q.exec();
    }

    void Riferimento(const std::string& sql)
    {
        s.riferimento->exec(sql);
    }

    std::vector<RigaLetta> Giorno(int d)
    {
        std::vector<RigaLetta> righe;
        // NULL priorities sort first within a meal type, and ties follow the writing order Progre.
        SQLite::Statement q(*s.lavoro, "SELECT TipoPasto, CodiceAlimento, PosizioneAlimento, grammiassegnati, "
                                       "prioritaalimento, CAD FROM dietastampa WHERE Giorno = ? "
                                       "ORDER BY TipoPasto, prioritaalimento, Progre");
        q.bind(1, d);
        auto intero = [&](int c) {
            return q.getColumn(c).isNull() ? std::nullopt : std::optional<int>(q.getColumn(c).getInt());
        };
        while (q.executeStep())
            righe.push_back({q.getColumn(0).getInt(), q.getColumn(1).getString(), intero(2),
                             q.getColumn(3).getDouble(), intero(4), intero(5)});
        return righe;
    }

    double Valore(const std::string& sql, int parametro)
    {
        SQLite::Statement q(*s.lavoro, sql);
        q.bind(1, parametro);
        // A missing row fails the test and names the query.
        EXPECT_TRUE(q.executeStep()) << sql << " " << parametro;
        return q.getColumn(0).getDouble();
    }
};

TEST_F(DietaStampa, TreGiorniPrimoFoglioDalPianoPoiDallaDistribuzione)
{
    Piano(3);
    // Day 1 balanced is 4×80.875 + 3.9×250 + 9×60 = 1838.5 kcal; computed is 4×80.3 + 975 + 540 =
    // 1836.2.
    Totali(1, {80.875, 250, 60}, {80.3, 250, 60}); // balanced 1838,5 kcal, computed 1836,2
    Totali(2, {85, 260, 65}, {85, 260, 65});
    Totali(3, {90.5, 240, 62}, {90.5, 240, 62});
    // Elaborating a diet that already has a name marks it modified.
    s.stato.NomeDieta = "ROSSI"; // an opened diet elaborated again
    CreaDietaStampa(s);
    EXPECT_TRUE(s.stato.DietaModificata) << "the new elaboration is not the saved one";

    SQLite::Statement f(*s.lavoro, "SELECT * FROM primofoglio");
    ASSERT_TRUE(f.executeStep());
    struct Atteso {
        const char *protidi, *calorie;
        double p, c;
    };
    // Days 1–3 come from the plan: 1838.5 becomes 1838 by rounding half to even, and 4×85 +
    // 3.9×260 + 9×65 = 1939. Days 4–7 come from the weekday intakes, 2030 onward.
    for (const Atteso& a : {Atteso{"protidilun", "calorielun", 80.875, 1838}, // half to even
                            Atteso{"protidimar", "caloriemar", 85, 1939},
                            Atteso{"ProtidiMer", "calorieMer", 90.5, 1856},
                            Atteso{"protidigio", "caloriegio", 73, 2030},
                            Atteso{"protidiven", "calorieven", 74, 2040},
                            Atteso{"protidisab", "caloriesab", 75, 2050},
                            Atteso{"protididom", "caloriedom", 76, 2060}}) {
        EXPECT_DOUBLE_EQ(f.getColumn(a.protidi).getDouble(), a.p) << a.protidi;
        EXPECT_DOUBLE_EQ(f.getColumn(a.calorie).getDouble(), a.c) << a.calorie;
    }
    EXPECT_DOUBLE_EQ(f.getColumn("glucidimar").getDouble(), 260);
    EXPECT_DOUBLE_EQ(f.getColumn("lipidisab").getDouble(), 65);
    // The total columns hold day 1's kcal per macronutrient: 4×80.875, 3.9×250 and 9×60.
    EXPECT_DOUBLE_EQ(f.getColumn("protiditot").getDouble(), 323.5);
    EXPECT_DOUBLE_EQ(f.getColumn("gluciditot").getDouble(), 975);
    EXPECT_DOUBLE_EQ(f.getColumn("lipiditot").getDouble(), 540);
    EXPECT_EQ(f.getColumn("nomecognome").getString(), "ROSSI ANNA");
    EXPECT_EQ(f.getColumn("dataelaborazione").getString(), "2026-03-09");
    EXPECT_FALSE(f.executeStep()) << "one row";

    SQLite::Statement r(*s.lavoro, "SELECT DISTINCT CalorieBilanciate, caloriecalcolate, typeof(caloriecalcolate) "
                                   "FROM dietastampa WHERE Giorno = 1");
    ASSERT_TRUE(r.executeStep());
    // Balanced kcal is an integer; computed kcal is stored as text with a decimal comma and two
    // decimals.
    EXPECT_EQ(r.getColumn(0).getInt(), 1838);
    EXPECT_EQ(r.getColumn(1).getString(), "1836,20");
    EXPECT_EQ(r.getColumn(2).getString(), "text");
    EXPECT_FALSE(r.executeStep()) << "every row of the day carries the same totals";
}

TEST_F(DietaStampa, QuarantaGiorniConIPastiDelGiornoDellaSettimana)
{
    Piano(40);
    // Breakfast for weekday w holds 100+10w grams.
    for (int w = 1; w <= 7; ++w)
        Lista(Colazione, w)[0] = Voce("LT01", 100.0 + 10 * w, 3.3, 4.8, 1.98);
    struct Registro : Avanzamento {
        std::vector<int> percentuali;
        void Percentuale(int p) override { percentuali.push_back(p); }
    } avanzamento;
    // One progress report per day.
    CreaDietaStampa(s, &avanzamento);

    SQLite::Database& db = *s.lavoro;
    EXPECT_EQ(prova::Conta(db, "SELECT count(DISTINCT Giorno) FROM dietastampa"), 40);
    EXPECT_EQ(prova::Conta(db, "SELECT min(Giorno) FROM dietastampa"), 1);
    EXPECT_EQ(prova::Conta(db, "SELECT max(Giorno) FROM dietastampa"), 40);
    // Eleven rows a day: the ten slots plus the breakfast entry.
    EXPECT_EQ(ContaRighe(db, "dietastampa"), 40 * 11);
    EXPECT_EQ(ContaRighe(db, "statistica"), 40);
    for (int d = 1; d <= 40; ++d) {
        // Day 8 is a Monday again, so it gets 110 g.
        const int lunedi0 = (d - 1) % 7; // day 1 is a Monday
        EXPECT_DOUBLE_EQ(Valore("SELECT grammiassegnati FROM dietastampa WHERE TipoPasto = 1 AND Giorno = ?", d),
                         110.0 + 10 * lunedi0)
            << "day " << d;
    }
    ASSERT_EQ(avanzamento.percentuali.size(), 40u);
    // The reports fit 100×d/40 truncated: day 1 gives 2, day 3 gives 7.5 → 7, and day 40 gives
    // 100.
    EXPECT_EQ(avanzamento.percentuali[0], 2);
    EXPECT_EQ(avanzamento.percentuali[2], 7);
    EXPECT_EQ(avanzamento.percentuali.back(), 100);
}

TEST_F(DietaStampa, PaneECondimentoDimezzatiConUnSoloPastoPrincipaleLibero)
{
    Piano(4);
    // Day 1 frees lunch and day 2 frees dinner, each one main meal, so bread and oil are halved;
    // day 3 frees both and keeps them whole.
    PastoLibero(1, false, true); // free lunch
    PastoLibero(2, true, false); // free dinner
    PastoLibero(3, false, false);
    // Thursday has no row: nothing is halved.
    CreaDietaStampa(s);

    struct Caso {
        int giorno;
        double pane, condimento;
    };
    for (const Caso& c : {Caso{1, 70, 16}, Caso{2, 70, 16}, Caso{3, 130, 30}, Caso{4, 130, 30}}) {
        EXPECT_DOUBLE_EQ(Valore("SELECT grammiassegnati FROM dietastampa WHERE PosizioneAlimento = 9 AND Giorno = ?",
                                c.giorno), c.pane) << c.giorno;
        EXPECT_DOUBLE_EQ(Valore("SELECT grammiassegnati FROM dietastampa WHERE PosizioneAlimento = 10 AND Giorno = ?",
                                c.giorno), c.condimento) << c.giorno;
    }
    // What 70 g of bread (8.8, 46.9, 3.5 per 100 g) and 16 g of oil provide leaves the computed totals.
    EXPECT_EQ(prova::Conta(*s.lavoro, "SELECT count(DISTINCT protidicalcolati) FROM dietastampa WHERE Giorno = 1"), 1);
    // The computed totals lose what the kept amounts provide. 70 g of bread at 8.8, 46.9 and 3.5
    // per 100 g gives 6.16, 32.83 and 2.45 g, and 16 g of oil is 16 g of fat; day 3 keeps 82.
    EXPECT_NEAR(Valore("SELECT protidicalcolati FROM dietastampa WHERE Giorno = ?", 1), 82 - 6.16, 1e-9);
    EXPECT_NEAR(Valore("SELECT glucidicalcolati FROM dietastampa WHERE Giorno = ?", 1), 248 - 32.83, 1e-9);
    EXPECT_NEAR(Valore("SELECT lipidicalcolati FROM dietastampa WHERE Giorno = ?", 1), 61 - 2.45 - 16, 1e-9);
    EXPECT_DOUBLE_EQ(Valore("SELECT protidicalcolati FROM dietastampa WHERE Giorno = ?", 3), 82);
}

TEST_F(DietaStampa, DimezzamentoRispettaMinimoEMultipli)
{
    struct Caso {
        double pane, minimoPane, condimento, minimoCondimento;
        double paneAtteso, condimentoAtteso;
    };
    // The cases fit halving, rounding up to 10 g for bread and 2 g for oil, then raising to the
    // minimum: 130 → 65 → 70, 30 → 15 → 16, 60 → 30 → 40 (the minimum), and 14 → 7 → 8.
    for (const Caso& c : {Caso{130, 40, 30, 10, 70, 16}, Caso{60, 40, 10, 8, 40, 8}, Caso{160, 0, 24, 0, 80, 12},
                          Caso{110, 0, 14, 0, 60, 8}}) {
        GiornoPiano g;
        g.Slot(9) = Slot("PN01", c.pane, c.minimoPane);
        g.Slot(10) = Slot("OL01", c.condimento, c.minimoCondimento);
        DimezzaPane(g);
        EXPECT_DOUBLE_EQ(g.Slot(9).assegnati, c.paneAtteso) << c.pane;
        EXPECT_DOUBLE_EQ(g.Slot(10).assegnati, c.condimentoAtteso) << c.condimento;
    }
}

TEST_F(DietaStampa, PaneDivisoTraPranzoECena)
{
    struct Caso {
        double grammi;
        bool secondoPranzo, secondoCena;
        double pranzo, cena;
    };
    // With a Secondo at both meals or at neither, lunch takes the rounded-up half: 130 → 70/60,
    // 100 → 50/50. With a Secondo at one meal only, that meal gets the larger share: 90 → 60/30 or
    // 30/60, and 140 → 90/50.
    for (const Caso& c : {Caso{130, true, true, 70, 60}, Caso{90, true, false, 60, 30}, Caso{90, false, true, 30, 60},
                          Caso{130, false, false, 70, 60}, Caso{100, true, true, 50, 50},
                          Caso{140, true, false, 90, 50}}) {
        const auto [pranzo, cena] = DividiPane(c.grammi, c.secondoPranzo, c.secondoCena);
        EXPECT_DOUBLE_EQ(pranzo, c.pranzo) << c.grammi << c.secondoPranzo << c.secondoCena;
        EXPECT_DOUBLE_EQ(cena, c.cena) << c.grammi << c.secondoPranzo << c.secondoCena;
    }

    // With divided bread, slot 9 is written as two rows, lunch (3) then dinner (5).
    s.stato.PaneDiviso = 'S';
    Piano(2);
    // Slot 6 is the dinner Secondo; without it, day 2's 90 g splits 60/30.
    s.piano.Giorno(2).Slot(6) = SlotPiano{}; // no dinner Secondo
    s.piano.Giorno(2).Slot(9).assegnati = 90;
    CreaDietaStampa(s);
    struct Atteso {
        int giorno;
        double pranzo, cena;
    };
    for (const Atteso& a : {Atteso{1, 70, 60}, Atteso{2, 60, 30}}) {
        SQLite::Statement q(*s.lavoro, "SELECT TipoPasto, grammiassegnati, Progre FROM dietastampa "
                                       "WHERE PosizioneAlimento = 9 AND Giorno = ? ORDER BY Progre");
        q.bind(1, a.giorno);
        ASSERT_TRUE(q.executeStep());
        EXPECT_EQ(q.getColumn(0).getInt(), 3);
        EXPECT_DOUBLE_EQ(q.getColumn(1).getDouble(), a.pranzo);
        const int progre = q.getColumn(2).getInt();
        ASSERT_TRUE(q.executeStep());
        EXPECT_EQ(q.getColumn(0).getInt(), 5);
        EXPECT_DOUBLE_EQ(q.getColumn(1).getDouble(), a.cena);
        EXPECT_EQ(q.getColumn(2).getInt(), progre + 1) << "written one after the other";
        EXPECT_FALSE(q.executeStep());
    }
}

TEST_F(DietaStampa, StatisticaSenzaIGiorniConPastiLiberi)
{
    Piano(3);
    Totali(1, {80, 250, 60}, {84, 245, 63});
    Totali(2, {70, 200, 50}, {70, 200, 50});
    Totali(3, {90, 260, 70}, {81, 273, 63});
    // Day 2 has a free snack and gets no statistica row; the progressive values skip it.
    PastoLibero(2, true, true, false); // Tuesday's snack is free
    CreaDietaStampa(s);

    SQLite::Database& db = *s.lavoro;
    EXPECT_EQ(prova::Colonna(db, "SELECT Giorno FROM statistica ORDER BY Giorno"),
              (std::vector<std::string>{"1", "3"}));
    const std::string riga = "FROM statistica WHERE Giorno = ?";
    // Day 1: (84 − 80) / 80 is 5%.
    EXPECT_DOUBLE_EQ(Valore("SELECT PercScoPro " + riga, 1), 5);
    EXPECT_DOUBLE_EQ(Valore("SELECT GluciiBilanciati " + riga, 3), 260);
    // Days 1 and 3 only: 80 + 90 g of balanced protein, 250 + 260 of carbohydrate and 60 + 70 of
    // fat.
    EXPECT_DOUBLE_EQ(Valore("SELECT ProgressivoProtidiBil " + riga, 3), 170);
    EXPECT_DOUBLE_EQ(Valore("SELECT ProgressivoCalorieBil " + riga, 3), 4 * 170 + 3.9 * 510 + 9 * 130);
    EXPECT_DOUBLE_EQ(Valore("SELECT ProgressivoProtidiBilMed " + riga, 3), 170.0 / 3);
    EXPECT_DOUBLE_EQ(Valore("SELECT ProgressivoGlucidiCalMed " + riga, 3), 518.0 / 3);
    // Computed protein is 84 + 81 = 165 against a balanced 170.
    EXPECT_NEAR(Valore("SELECT PercScoProMedPro " + riga, 3), 100.0 * (165 - 170) / 170, 1e-9);
    // Computed 165/518/126 against balanced 170/510/130, converted to kcal.
    const double bil = 4 * 170 + 3.9 * 510 + 9 * 130, cal = 4 * 165 + 3.9 * 518 + 9 * 126;
    EXPECT_NEAR(Valore("SELECT PercScoCalMedPro " + riga, 3), 100 * (cal - bil) / bil, 1e-9);
    EXPECT_EQ(prova::Conta(db, "SELECT count(*) FROM statistica WHERE nomecognome = 'ROSSI ANNA'"), 2);
}

TEST_F(DietaStampa, BevandaEPrimaListaAggiunteInUnaRiga)
{
    Piano(1);
    // BV01 appears both in the weekday drinks and among the related foods; the later check expects
    // a single 300 g row for it. IN01 in two addition slots becomes one 35 g row.
    Lista(Bevande, 1)[0] = Voce("BV01", 200);
    GiornoPiano& g = s.piano.Giorno(1);
    g.correlati[0] = Voce("SP02", 10, 0, 99.98, 0);
    g.correlati[1] = Voce("BV01", 100);
    g.aggiunte[0] = Voce("IN01", 20, 17.3, 50.82, 7.03);
    g.aggiunte[3] = Voce("IN01", 15, 17.3, 50.82, 7.03);
    CreaDietaStampa(s);

    SQLite::Database& db = *s.lavoro;
    // TipoPasto 6 rows without a position are drinks, related foods and additions, in writing
    // order.
    EXPECT_EQ(prova::Colonna(db, "SELECT CodiceAlimento || ' ' || grammiassegnati FROM dietastampa "
                                 "WHERE TipoPasto = 6 AND PosizioneAlimento IS NULL ORDER BY Progre"),
              (std::vector<std::string>{"BV01 300.0", "SP02 10.0", "IN01 35.0"}));
    EXPECT_DOUBLE_EQ(Valore("SELECT glucidialimento FROM dietastampa WHERE CodiceAlimento = 'IN01' AND Giorno = ?", 1),
                     50.82);
    // The merged row leaves the weekday list's 200 g as it was.
    EXPECT_EQ(Lista(Bevande, 1)[0].grammi, 200) << "the weekday's list keeps its own grams";
}

TEST_F(DietaStampa, CodiceCADPerPatologiaENotaSelezionata)
{
    Piano(1);
    GiornoPiano& g = s.piano.Giorno(1);
    g.Slot(4) = Slot("FF01", 150);
    g.Slot(7) = Slot("ZZ99", 100); // not a food of the reference database
    // The patient's pathologies: diabetes (FF01 has a row for it) and one without rows.
    s.lavoro->exec("INSERT INTO patologiepaziente (CodicePatologia, TipoPatologia) VALUES (35, 1), (20, 1)");
    // Only the Visual Weight value of FF01 under diabetes changes; the plain value read back is
    // 28.
    Riferimento("UPDATE CADPatologie SET CADPatologiaVW = 40 WHERE CodiceAlimento = 'FF01' AND CodicePatologia = 20");
    Riferimento("UPDATE alimenti SET codicenota = 5, codicenota3 = 6, codicenota4 = 7 WHERE CodiceAlimento = 'CF01'");
    Riferimento("UPDATE alimenti SET codicenota = 5, codicenota3 = 6, codicenota4 = 0 WHERE CodiceAlimento = 'CN01'");
    Riferimento("UPDATE alimenti SET codicenota = 5, codicenota3 = 0, codicenota4 = 0 WHERE CodiceAlimento = 'PF01'");

    bool trovata = false;
    // The plain column gives 28 for FF01 and sets trovata, and the Visual Weight flag gives 40.
    // CF01 has no pathology row, so it gives 0 and clears trovata.
    EXPECT_EQ(NotaCAD(s, "FF01", false, trovata), 28);
    EXPECT_TRUE(trovata);
    EXPECT_EQ(NotaCAD(s, "FF01", true, trovata), 40);
    EXPECT_EQ(NotaCAD(s, "CF01", false, trovata), 0);
    EXPECT_FALSE(trovata);

    struct Caso {
        int nota34;
        std::optional<int> ff01, cf01, cn01, pf01;
    };
    // Nota34 0 uses codicenota and the plain CAD. Nota34 3 and 4 use the Visual Weight CAD and
    // codicenota3 or codicenota4, each falling back when 0. So CN01 under 4 gives 6, and PF01
    // under 3 or 4 gives 5.
    for (const Caso& c : {Caso{0, 28, 5, 5, 5}, Caso{3, 40, 6, 6, 5}, Caso{4, 40, 7, 6, 5}}) {
        s.piano.Nota34 = c.nota34;
        CreaDietaStampa(s);
        std::map<std::string, std::optional<int>> cad;
        for (const RigaLetta& r : Giorno(1))
            cad[r.codice] = r.cad;
        EXPECT_EQ(cad.at("FF01"), c.ff01) << c.nota34;
        EXPECT_EQ(cad.at("CF01"), c.cf01) << c.nota34;
        EXPECT_EQ(cad.at("CN01"), c.cn01) << c.nota34;
        EXPECT_EQ(cad.at("PF01"), c.pf01) << c.nota34;
        EXPECT_EQ(cad.at("ZZ99"), std::nullopt) << "a missing food still has its row";
        // Each run leaves ten rows tagged with the current Nota34, replacing those of the previous
        // run.
        EXPECT_EQ(prova::Conta(*s.lavoro, "SELECT count(*) FROM dietastampa WHERE Nota34 = ?",
                               {std::to_string(c.nota34)}), 10);
    }
}

TEST_F(DietaStampa, OrdineDelleRigheDiUnGiorno)
{
    Piano(1);
    Lista(Colazione, 1)[0] = Voce("LT01", 200);
    Lista(SecondaColazioneAP, 1)[0] = Voce("DO01", 30);
    Lista(MerendaAP, 1)[0] = Voce("LT02", 125);
    Lista(Bevande, 1)[0] = Voce("BV01", 500);
    Lista(Integratori, 1)[0] = Voce("IN02", 10);
    s.piano.Giorno(1).correlati[0] = Voce("SP02", 10);
    s.piano.Giorno(1).aggiunte[0] = Voce("IN01", 20);
    // Oil gets print level 0 and still sorts after the bread, which has none.
    Riferimento("UPDATE alimenti SET livellostampa = 0 WHERE CodiceAlimento = 'OL01'");
    CreaDietaStampa(s);

    std::vector<std::string> ordine;
    for (const RigaLetta& r : Giorno(1))
        ordine.push_back(std::to_string(r.tipoPasto) + " " + r.codice);
    // Meals follow TipoPasto order, and within 3 and 5 the slot order. Type 6 holds bread, oil,
    // drinks, related foods, additions and then supplements.
    EXPECT_EQ(ordine, (std::vector<std::string>{"1 LT01", "2 DO01", "3 PA01", "3 CF01", "3 CN01", "3 FF05", "4 LT02",
                                                "5 RI02", "5 PF01", "5 CN02", "5 FF06", "6 PN01", "6 OL01", "6 BV01",
                                                "6 SP02", "6 IN01", "6 IN02"}));
    const auto righe = Giorno(1);
    EXPECT_EQ(righe[11].priorita, std::nullopt) << "bread has no print level";
    EXPECT_EQ(righe[0].priorita, std::nullopt) << "nor a breakfast food";
    // PA01 is slot position 1; FF06, the last dinner food, is position 8.
    EXPECT_EQ(righe[2].posizione, 1);
    EXPECT_EQ(righe[10].posizione, 8);
}

} // namespace
} // namespace alvora
