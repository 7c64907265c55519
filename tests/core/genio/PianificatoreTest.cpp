#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/AutoPlan.h"
#include "core/genio/Pianificatore.h"
#include "core/genio/StatoPianificatore.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Griglia.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "support/CartellaProva.h"
#include "support/Interroga.h"

#include <gtest/gtest.h>

#include <cmath>

namespace alvora {
namespace {

// Nobody at the keyboard: every question of the planner is answered No (go on).
class AvvisiSenzaUtente : public AvvisiRegistrati {
public:
    Risposta Mostra(std::string_view testo, std::string_view titolo, Icona icona, Pulsanti pulsanti) override
    {
        if (pulsanti == Pulsanti::SiNo)
            Rispondi(Risposta::No);
        return AvvisiRegistrati::Mostra(testo, titolo, icona, pulsanti);
    }
};

// A patient with her needs computed and a breakfast on every day, ready to plan.
class Elaborazione : public ::testing::Test {
protected:
    Elaborazione() : s(cartella.percorso(), avvisi)
    {
        SetDbDef(s);
        PreparaSessione(s);
        CaricaImpostazioni(s);
        Paziente("F", "35", "60", "165", "MANTENIMENTO SENZA DIMAGRANTE");
    }
    void Paziente(const char* sesso, const char* eta, const char* peso, const char* altezza, const char* dieta)
    {
        ModuloPaziente& m = s.modulo;
        m.Nome = "PROVA";
        m.Sesso = sesso;
        m.Eta = eta;
        m.Peso = peso;
        m.Altezza = altezza;
        m.Struttura = "NORMALE";
        m.Attivita = "Leggera";
        m.TipoDieta = dieta;
        ASSERT_EQ(CalcoloApporti(s), 0);
        PreparaPianoAlimentare(s);
    }
    void Colazioni()
    {
        const auto latte = prova::Colonna(*s.riferimento, "SELECT CodiceAlimento FROM alimenti WHERE CodiceAlimento = 'LT01'");
        for (int g = 0; g < 7; ++g) {
            s.lavoro->exec("INSERT INTO " + TabellaAltroPasto(g, Colazione) +
                           " (codicealimento, quantita) VALUES ('LT01', 200), ('PN04', 40), ('SP18', 25), ('SP02', 10)");
            s.lavoro->exec("INSERT INTO " + TabellaAltroPasto(g, MerendaAP) +
                           " (codicealimento, quantita) VALUES ('SF03', 200), ('DO06', 30)");
        }
    }
    EsitoElaborazione Elabora(int giorni, unsigned seme = 7)
    {
        Avanzamento av;
        OpzioniElaborazione o;
        o.seme = seme;
        o.mese = 1;
        return Pianificatore(s, av, o).Elabora(giorni);
    }
    prova::CartellaProva cartella;
    AvvisiSenzaUtente avvisi;
    Sessione s;
};

TEST_F(Elaborazione, RifiutaSenzaColazioni)
{
    EXPECT_EQ(Elabora(3), EsitoElaborazione::ColazioneIncompleta);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, "Prima Colazione incompleta");
}

TEST_F(Elaborazione, SettimanaBilanciata)
{
    Colazioni();
    for (int g = 0; g < 7; ++g)
        for (int p = 0; p < kAltriPasti; ++p)
            CaricaPastoGiorno(s, g, p);
    Avanzamento av;
    ASSERT_TRUE(AutoPlan(s, true, &av));
    ASSERT_EQ(Elabora(14), EsitoElaborazione::Completata) << (avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo);
    std::array<double, 3> scarti{};
    for (int d = 1; d <= 14; ++d) {
        const GiornoPiano& g = s.piano.Giorno(d);
        scarti[0] += std::abs(g.protidiCalcolati - g.protidiBilanciati) / g.protidiBilanciati;
        scarti[1] += std::abs(g.glucidiCalcolati - g.glucidiBilanciati) / g.glucidiBilanciati;
        scarti[2] += std::abs(g.lipidiCalcolati - g.lipidiBilanciati) / g.lipidiBilanciati;
    }
    for (double scarto : scarti)
        EXPECT_LT(scarto / 14, 0.10);
}

TEST(TestoGiorno, Settimane)
{
    EXPECT_EQ(TestoGiornoElaborato(1), "Lunedì 1° Settimana");
    EXPECT_EQ(TestoGiornoElaborato(7), "Domenica 1° Settimana");
    EXPECT_EQ(TestoGiornoElaborato(8), "Lunedì 2° Settimana");
    EXPECT_EQ(TestoGiornoElaborato(9), "Martedì 2° Settimana");
}

} // namespace
} // namespace alvora
