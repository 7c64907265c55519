// The exact sizing of a balanced day's portions.
#include "core/app/Impostazioni.h"
#include "core/genio/Affinamento.h"
#include "core/genio/Pianificatore.h"
#include "core/mealplan/AltriPasti.h"
#include "core/patient/CalcoloApporti.h"
#include "core/store/Diagnostica.h"
#include "core/ui/Avanzamento.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace alvora {
namespace {

SlotPiano Porzione(const char* codice, double minimo, double assegnati, double massimo, double incremento, double p,
                   double g, double l)
{
    SlotPiano sp;
    sp.codice = codice;
    sp.minimo = minimo;
    sp.assegnati = assegnati;
    sp.massimo = massimo;
    sp.incremento = incremento;
    sp.protidi = p;
    sp.glucidi = g;
    sp.lipidi = l;
    return sp;
}

TotaliMacro Totali(const GiornoPiano& giorno, const ArchivioNutrienti& archivio, const TotaliMacro& altri)
{
    TotaliMacro t = altri;
    for (const SlotPiano& sp : giorno.slot)
        if (!sp.Vuoto())
            t += archivio.Contributo(std::string(sp.codice), sp.assegnati, sp.protidi, sp.glucidi, sp.lipidi);
    return t;
}

void SullaGriglia(const GiornoPiano& giorno)
{
    for (int s = 1; s <= kSlotGiorno; ++s) {
        const SlotPiano& sp = giorno.Slot(s);
        if (sp.Vuoto() || sp.incremento == 0)
            continue;
        EXPECT_GE(sp.assegnati, sp.minimo) << "slot " << s;
        EXPECT_LE(sp.assegnati, sp.massimo) << "slot " << s;
        const double passi = (sp.assegnati - sp.minimo) / sp.incremento;
        EXPECT_NEAR(passi, std::round(passi), 1e-9) << "slot " << s;
    }
}

// Captures the diagnostic lines of a test.
struct Diagnosi {
    Diagnosi()
    {
        ImpostaUscitaDiagnostica([this](std::string_view r) { righe.emplace_back(r); });
    }
    ~Diagnosi() { ImpostaUscitaDiagnostica({}); }
    std::vector<std::string> righe;
};

// Pasta, meat, bread and oil at their minimums, as a balancing that stopped
// early leaves them; the other meals give a fixed breakfast.
class GiornoFisso : public ::testing::Test {
protected:
    GiornoFisso()
    {
        giorno.Slot(1) = Porzione("PA01", 50, 50, 120, 10, 12, 75, 1.5);
        giorno.Slot(2) = Porzione("CF01", 100, 100, 200, 25, 20, 0, 5);
        giorno.Slot(3) = Porzione("VE01", 200, 200, 200, 0, 2, 4, 0.3); // fixed: no increment
        giorno.Slot(9) = Porzione("PN01", 20, 20, 100, 10, 8, 55, 1);
        giorno.Slot(10) = Porzione("OL01", 5, 5, 30, 5, 0, 0, 100);
    }
    // The totals the day would have at these portions of pasta, meat, bread and oil.
    TotaliMacro Obiettivo(double pasta, double carne, double pane, double olio)
    {
        GiornoPiano g = giorno;
        g.Slot(1).assegnati = pasta;
        g.Slot(2).assegnati = carne;
        g.Slot(9).assegnati = pane;
        g.Slot(10).assegnati = olio;
        return Totali(g, archivio, colazione);
    }

    ArchivioNutrienti archivio; // plain foods: their own figures per 100 g
    GiornoPiano giorno;
    TotaliMacro colazione{18, 60, 12};
};

TEST_F(GiornoFisso, ChiudeLoScartoSullaGriglia)
{
    const TotaliMacro obiettivo = Obiettivo(90, 150, 60, 15);
    const TotaliMacro prima = Totali(giorno, archivio, colazione);
    ASSERT_GT(obiettivo.glucidi - prima.glucidi, 50); // the balancing left it well short

    EXPECT_TRUE(AffinaGiorno(giorno, archivio, obiettivo, colazione));
    const TotaliMacro dopo = Totali(giorno, archivio, colazione);
    EXPECT_NEAR(dopo.protidi, obiettivo.protidi, 1e-6);
    EXPECT_NEAR(dopo.glucidi, obiettivo.glucidi, 1e-6);
    EXPECT_NEAR(dopo.lipidi, obiettivo.lipidi, 1e-6);
    EXPECT_EQ(giorno.Slot(3).assegnati, 200); // no increment: it does not move
    SullaGriglia(giorno);
}

TEST_F(GiornoFisso, RestaNeiLimitiQuandoLObiettivoLiSupera)
{
    // Twice what the maximums give: every portion ends at its maximum, none beyond.
    TotaliMacro obiettivo = Obiettivo(120, 200, 100, 30);
    obiettivo.protidi *= 2, obiettivo.glucidi *= 2, obiettivo.lipidi *= 2;
    EXPECT_TRUE(AffinaGiorno(giorno, archivio, obiettivo, colazione));
    SullaGriglia(giorno);
    for (int s : {1, 2, 9, 10})
        EXPECT_EQ(giorno.Slot(s).assegnati, giorno.Slot(s).massimo) << "slot " << s;
}

TEST_F(GiornoFisso, RestaNelleFinestreDelBilanciamento)
{
    // The exact day has 17 g more protein than the balancing's; the window allows 8.
    const TotaliMacro obiettivo = Obiettivo(90, 150, 60, 15);
    const TotaliMacro prima = Totali(giorno, archivio, colazione);
    ASSERT_GT(obiettivo.protidi - prima.protidi, 10);
    LimitiGiorno limiti;
    limiti.massimi.protidi = prima.protidi + 8;
    EXPECT_TRUE(AffinaGiorno(giorno, archivio, obiettivo, colazione, 0.05, limiti));
    const TotaliMacro dopo = Totali(giorno, archivio, colazione);
    EXPECT_LE(dopo.protidi, limiti.massimi.protidi + 1e-9);
    EXPECT_GT(dopo.glucidi, prima.glucidi); // still closer on what the window leaves free
    SullaGriglia(giorno);
}

TEST_F(GiornoFisso, GrassiNonCortiQuandoIlRabboccoAggiungeUnIncremento)
{
    // A fat target no grid point hits: a little short would bring the
    // close-of-day top-up and its whole increment of oil (5 g of fat).
    TotaliMacro obiettivo = Obiettivo(90, 150, 60, 15);
    obiettivo.lipidi += 0.3;
    LimitiGiorno limiti;
    limiti.rabbocco = 5;
    EXPECT_TRUE(AffinaGiorno(giorno, archivio, obiettivo, colazione, 0.05, limiti));
    EXPECT_GE(Totali(giorno, archivio, colazione).lipidi, obiettivo.lipidi);
    SullaGriglia(giorno);
}

TEST_F(GiornoFisso, PorzioniGiaEsatteRestano)
{
    Diagnosi diagnosi;
    const TotaliMacro obiettivo = Obiettivo(50, 100, 20, 5);
    const GiornoPiano prima = giorno;
    EXPECT_FALSE(AffinaGiorno(giorno, archivio, obiettivo, colazione));
    for (int s = 1; s <= kSlotGiorno; ++s)
        EXPECT_EQ(giorno.Slot(s).assegnati, prima.Slot(s).assegnati) << "slot " << s;
    EXPECT_TRUE(diagnosi.righe.empty());
}

TEST_F(GiornoFisso, DatiNonValidiLascianoLePorzioniDelBilanciamento)
{
    // A target that is not a number (a broken needs record): the solver is
    // not asked, the day stays as balanced and one line says so.
    struct Caso {
        const char* nome;
        TotaliMacro obiettivo;
        double olio;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Caso& c : {Caso{"protidi NaN", {nan, 300, 70}, 100}, Caso{"lipidi infiniti", {90, 300, inf}, 100},
                          Caso{"olio senza cifre", {90, 300, 70}, nan}}) {
        Diagnosi diagnosi;
        GiornoPiano g = giorno;
        g.Slot(10).lipidi = c.olio;
        EXPECT_FALSE(AffinaGiorno(g, archivio, c.obiettivo, colazione)) << c.nome;
        for (int s = 1; s <= kSlotGiorno; ++s)
            EXPECT_EQ(g.Slot(s).assegnati, giorno.Slot(s).assegnati) << c.nome << " slot " << s;
        ASSERT_EQ(diagnosi.righe.size(), 1u) << c.nome;
        EXPECT_NE(diagnosi.righe[0].find("porzioni del bilanciamento mantenute"), std::string::npos);
    }
}

TEST_F(GiornoFisso, PaneNonOltre180ConPastaORiso)
{
    // The balancing grows the pasta instead of bread past 180 g: so does the refinement.
    giorno.Slot(9) = Porzione("PN01", 20, 100, 300, 20, 8, 55, 1);
    TotaliMacro obiettivo = Obiettivo(120, 200, 300, 30);
    AffinaGiorno(giorno, archivio, obiettivo, colazione);
    EXPECT_LE(giorno.Slot(9).assegnati, 180);
    EXPECT_EQ(giorno.Slot(1).assegnati, 120);
}

// A composite dish counts its other components at the level of its base
// quantity: a step function of the portion, not a straight line.
TEST(AffinamentoComposto, PiattoCompostoAlLivelloGiusto)
{
    SQLite::Database rif(":memory:", SQLite::OPEN_READWRITE);
    rif.exec("CREATE TABLE alimenti (CodiceAlimento TEXT, Protidi REAL, Glucidi REAL, Lipidi REAL)");
    rif.exec("INSERT INTO alimenti VALUES ('RI01', 10, 70, 1), ('OL01', 0, 0, 100), ('CF01', 20, 0, 5)");
    rif.exec("CREATE TABLE alimentiComposti (CodiceComposto TEXT, prgcomp INTEGER, CodiceComponente TEXT, "
             "grammi1 REAL, grammi2 REAL, grammi3 REAL, grammi4 REAL, grammi5 REAL, grammi6 REAL, grammi7 REAL, "
             "grammi8 REAL, grammi9 REAL, grammi10 REAL, grammi11 REAL, grammi12 REAL)");
    rif.exec("INSERT INTO alimentiComposti VALUES ('MI90', 1, 'RI01', 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105), "
             "('MI90', 2, 'OL01', 5, 5, 5, 5, 10, 10, 10, 10, 20, 20, 20, 20)");
    ArchivioNutrienti archivio;
    archivio.Carica(rif);

    GiornoPiano giorno;
    giorno.Slot(5) = Porzione("MI90", 50, 50, 105, 5, 0, 0, 0);
    giorno.Slot(6) = Porzione("CF01", 100, 100, 200, 25, 20, 0, 5);
    const TotaliMacro altri{20, 80, 10};
    GiornoPiano atteso = giorno;
    atteso.Slot(5).assegnati = 75; // level 6: 10 g of oil
    atteso.Slot(6).assegnati = 150;
    const TotaliMacro obiettivo = Totali(atteso, archivio, altri);

    const ProblemaAffinamento problema = ProblemaDelGiorno(giorno, archivio, obiettivo, altri);
    ASSERT_EQ(problema.porzioni.size(), 2u);
    EXPECT_FALSE(problema.porzioni[0].lineare);
    EXPECT_TRUE(AffinaGiorno(giorno, archivio, obiettivo, altri));
    EXPECT_EQ(giorno.Slot(5).assegnati, 75);
    EXPECT_EQ(giorno.Slot(6).assegnati, 150);
    const TotaliMacro dopo = Totali(giorno, archivio, altri);
    EXPECT_NEAR(dopo.lipidi, obiettivo.lipidi, 1e-6);
}

// A whole run on the shipped data: a man of about 2600 kcal whose days the
// balancing alone leaves off target.
class Corsa : public prova::SessioneProva<prova::AvvisiSenzaUtente> {
public:
    Corsa()
    {
        s.oggi = [] { return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{9}}; };
        CaricaImpostazioni(s);
        EXPECT_EQ(prova::CompilaPaziente(s, {.nome = "PROVA", .sesso = "M", .eta = "51", .peso = "82", .altezza = "175",
                                              .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE"}),
                  0);
        PreparaPianoAlimentare(s);
        for (int g = 0; g < 7; ++g) {
            prova::InserisciPasto(s, g, Colazione, {{"LT01", 250}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}});
            prova::InserisciPasto(s, g, SecondaColazioneAP, {{"FF01", 150}});
            prova::InserisciPasto(s, g, MerendaAP, {{"SF06", 200}, {"DO06", 40}});
        }
    }
    // Days within 5 % of every target on protein, carbohydrate and fat; -1 when the run failed.
    int GiorniEntro5(bool affinamento)
    {
        Avanzamento av;
        OpzioniElaborazione o;
        o.seme = 11;
        o.mese = 3;
        o.affinamento = affinamento;
        if (Pianificatore(s, av, o).Elabora(kGiorni) != EsitoElaborazione::Completata)
            return -1;
        int entro = 0;
        for (int d = 1; d <= kGiorni; ++d) {
            const GiornoPiano& g = s.piano.Giorno(d);
            affinati += g.affinato;
            auto vicino = [](double v, double t) { return std::abs(v - t) <= 0.05 * t; };
            entro += vicino(g.protidiCalcolati, g.protidiBilanciati) && vicino(g.glucidiCalcolati, g.glucidiBilanciati) &&
                     vicino(g.lipidiCalcolati, g.lipidiBilanciati);
        }
        return entro;
    }
    static constexpr int kGiorni = 14;
    int affinati = 0;
};

TEST(AffinamentoElaborazione, SoloConLOpzioneIGiorniCambianoEStannoNeiLimiti)
{
    Corsa senza, con;
    const int entroSenza = senza.GiorniEntro5(false);
    const int entroCon = con.GiorniEntro5(true);
    ASSERT_GE(entroSenza, 0);
    EXPECT_EQ(senza.affinati, 0);
    EXPECT_GT(con.affinati, 0);
    EXPECT_GE(entroCon, entroSenza);
    EXPECT_GE(entroCon, Corsa::kGiorni - 1) << "senza affinamento: " << entroSenza;
}

} // namespace
} // namespace alvora
