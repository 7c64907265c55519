// The rules that choose the food of each course, through whole runs of the
// planner with fixed seeds and a fixed month.
#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/genio/Pianificatore.h"
#include "core/genio/Scelta.h"
#include "core/genio/StatoPianificatore.h"
#include "core/mealplan/AltriPasti.h"
#include "core/patient/CalcoloApporti.h"
#include "core/ui/Avanzamento.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"
#include "support/Interroga.h"
#include "support/SessioneProva.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace alvora {
namespace {

// Records the weekly rice and soup counts of the planner as each day starts.
class Contatori : public Avanzamento {
public:
    struct Giorno {
        std::string testo;
        int riso, minestre;
    };
    void Passo(std::string_view testo) override
    {
        if (piano && testo.find("Settimana") != std::string_view::npos)
            giorni.push_back({std::string(testo), piano->stato().risoSettimana, piano->stato().minestreSettimana});
    }
    Pianificatore* piano = nullptr;
    std::vector<Giorno> giorni;
};

// A patient with breakfast and snack on every day and an empty grid: every
// course is a free choice until a test fixes it.
class RegoleScelta : public ::testing::Test, public prova::SessioneProva<prova::AvvisiSenzaUtente> {
protected:
    RegoleScelta()
    {
        CaricaImpostazioni(s);
        EXPECT_EQ(prova::CompilaPaziente(s, {.nome = "regole", .sesso = "F", .eta = "35", .peso = "60", .altezza = "165",
                                             .attivita = "Leggera", .dieta = "MANTENIMENTO SENZA DIMAGRANTE"}),
                  0);
        PreparaPianoAlimentare(s);
        for (int g = 0; g < 7; ++g) {
            prova::InserisciPasto(s, g, Colazione, {{"LT01", 200}, {"PN04", 40}, {"SP18", 25}, {"SP02", 10}});
            prova::InserisciPasto(s, g, MerendaAP, {{"SF03", 200}, {"DO06", 30}});
        }
    }

    // The same content in a course's cell on every weekday.
    void Corso(int slot, const char* testo, bool invertita = false)
    {
        for (int w = 1; w <= 7; ++w) {
            CellaPiano& c = s.griglia.celle[static_cast<size_t>(CellaSlot(slot, w))];
            c.testo = testo;
            c.invertita = invertita;
        }
    }

    EsitoElaborazione Elabora(int giorni, int mese, unsigned seme = 7)
    {
        OpzioniElaborazione o;
        o.seme = seme;
        o.mese = mese;
        o.affinamento = false;
        piano = std::make_unique<Pianificatore>(s, contatori, o);
        contatori.piano = piano.get();
        return piano->Elabora(giorni);
    }
    std::string Ultimo() const { return avvisi.messaggi.empty() ? "" : avvisi.messaggi.back().testo; }

    std::string Codice(int giorno, int slot) const { return s.piano.Giorno(giorno).Slot(slot).codice; }

    bool Legume(const std::string& codice)
    {
        return prova::Conta(*s.riferimento, "SELECT count(*) FROM alimenti WHERE CodiceAlimento = ? AND legume = 'S'",
                            {codice}) > 0;
    }

    Contatori contatori;
    std::unique_ptr<Pianificatore> piano;
};

TEST_F(RegoleScelta, RisoFissatoToglieQuotaAiPrimiLiberi)
{
    struct Caso {
        std::vector<std::pair<int, int>> fissi; // Primo slot and weekday
        int quotaRiso, quotaMinestre;
    };
    // Monday and Tuesday hold the fixed ones, so that from Thursday on a free
    // Primo could be rice again.
    for (const Caso& c : {Caso{{}, 3, 3}, Caso{{{1, 1}, {5, 1}}, 1, 3},
                          Caso{{{1, 1}, {5, 1}, {1, 2}}, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.fissi.size()) + " fixed");
        for (int i = 0; i < kCelleGriglia; ++i)
            s.griglia.celle[static_cast<size_t>(i)] = CellaPiano{};
        const char* fissi[] = {"RI01", "RI10", "MI04"};
        for (size_t i = 0; i < c.fissi.size(); ++i)
            s.griglia.celle[static_cast<size_t>(CellaSlot(c.fissi[i].first, c.fissi[i].second))].testo = fissi[i];
        ASSERT_EQ(Elabora(14, 1), EsitoElaborazione::Completata) << Ultimo();
        EXPECT_EQ(piano->stato().quotaRiso, c.quotaRiso);
        EXPECT_EQ(piano->stato().quotaMinestre, c.quotaMinestre);

        int risoLibero = 0;
        for (int settimana = 0; settimana < 2; ++settimana) {
            int riso = 0, minestre = 0;
            for (int d = 7 * settimana + 1; d <= 7 * settimana + 7; ++d) {
                for (int slot : {1, 5}) {
                    if (!Rifila(s.griglia.celle[static_cast<size_t>(CellaSlot(slot, GiornoSettimana(d)))].testo).empty())
                        continue;
                    riso += Riso(Codice(d, slot)) ? 1 : 0;
                    minestre += Minestra(Codice(d, slot)) ? 1 : 0;
                }
            }
            EXPECT_LE(riso, c.quotaRiso) << "week " << settimana + 1;
            EXPECT_LE(minestre, c.quotaMinestre) << "week " << settimana + 1;
            risoLibero += riso;
        }
        // Where the quota allows it, these seeds do pick rice.
        if (c.quotaRiso > 0) {
            EXPECT_GT(risoLibero, 0);
        }
    }
}

TEST_F(RegoleScelta, ContornoDopoPrimoDiLegumi)
{
    // Few Contorni besides the fresh legumes of May: half the offer is legumes.
    const auto contorni = prova::Colonna(*s.riferimento, "SELECT CodiceAlimento FROM alimenti WHERE CodiceAlimento "
                                                         "LIKE 'CN%' AND CodiceAlimento NOT IN ('CN00', 'CN02', 'CN06', 'CN12')");
    std::vector<const char*> esclusi;
    for (const auto& c : contorni)
        esclusi.push_back(c.c_str());
    prova::InserisciEsclusioni(s, esclusi);

    struct Caso {
        const char* primo;
        bool legumi; // legumes may come with it
    };
    for (const Caso& c : {Caso{"LS00", false}, Caso{"PA00", true}}) {
        SCOPED_TRACE(c.primo);
        Corso(1, c.primo);
        Corso(5, c.primo);
        ASSERT_EQ(Elabora(14, 5), EsitoElaborazione::Completata) << Ultimo();
        int legumi = 0;
        for (int d = 1; d <= 14; ++d) {
            for (int slot : {3, 7}) {
                ASSERT_FALSE(s.piano.Giorno(d).Slot(slot).Vuoto()) << "day " << d;
                legumi += Legume(Codice(d, slot)) ? 1 : 0;
            }
        }
        if (c.legumi) {
            EXPECT_GT(legumi, 0);
        } else {
            EXPECT_EQ(legumi, 0);
        }
    }
}

TEST_F(RegoleScelta, CellaInvertitaFuoriDallaCategoria)
{
    struct Caso {
        int slot;
        const char* categoria;
    };
    // November: besides the vegetables, only fresh legumes are a contorno;
    // a pasta primo leaves them free (after a legume primo the contorno is no legume).
    for (const Caso& c : {Caso{2, "CF00"}, Caso{5, "PA00"}, Caso{3, "CN00"}}) {
        SCOPED_TRACE(c.categoria);
        for (int i = 0; i < kCelleGriglia; ++i)
            s.griglia.celle[static_cast<size_t>(i)] = CellaPiano{};
        if (c.slot == 3)
            Corso(1, "PA00");
        Corso(c.slot, c.categoria, true);
        ASSERT_EQ(Elabora(7, 11), EsitoElaborazione::Completata) << Ultimo();
        const std::string prefisso = std::string(c.categoria).substr(0, 2);
        for (int d = 1; d <= 7; ++d) {
            EXPECT_FALSE(s.piano.Giorno(d).Slot(c.slot).Vuoto()) << "day " << d;
            EXPECT_FALSE(Inizia(Codice(d, c.slot), prefisso.c_str())) << "day " << d << ": " << Codice(d, c.slot);
        }
    }
}

TEST_F(RegoleScelta, CategoriaEsclusaNelMessaggio)
{
    struct Caso {
        std::vector<std::pair<int, const char*>> celle; // cell and content
        std::vector<const char*> esclusioni;
        const char* codici; // "" for the message without codes
    };
    const std::string senzaCodici = "Attenzione:  gli alimenti disponibili non  \n"
                                    "riescono a soddisfare le esigenze del piano\n"
                                    "alimentare.                    \n"
                                    "Ad esempio, è possibile che sia stato      \n"
                                    "richiesto il contorno, ma tra gli alimenti \n"
                                    "disponibili non figurano contorni i quali  \n"
                                    "potrebbero essere stati esclusi dall'utente\n"
                                    "o da patologia.              \n"
                                    "Controllare anche la disponibilità del pane !  ";
    const int lunSecondo = CellaSlot(2, 1), marSecondo = CellaSlot(2, 2), gioCena = CellaSlot(6, 4);
    // In January no other fruit than FF is in season.
    for (const Caso& c : {Caso{{{lunSecondo, "PF00"}}, {"PF00"}, " PF00"},
                          Caso{{{gioCena, "PF00"}, {marSecondo, "CF00"}, {lunSecondo, "FL00"}}, {"CF00", "PF00"},
                               " CF00 PF00"},
                          Caso{{}, {"FF00"}, ""}}) {
        SCOPED_TRACE(c.codici);
        for (int i = 0; i < kCelleGriglia; ++i)
            s.griglia.celle[static_cast<size_t>(i)] = CellaPiano{};
        for (const auto& [cella, testo] : c.celle)
            s.griglia.celle[static_cast<size_t>(cella)].testo = testo;
        s.lavoro->exec("DELETE FROM esclusioni");
        prova::InserisciEsclusioni(s, c.esclusioni);
        avvisi.messaggi.clear();

        EXPECT_EQ(Elabora(7, 1), EsitoElaborazione::NonFattibile);
        const std::string atteso =
            *c.codici ? "Attenzione:  gli alimenti disponibili non riescono  a soddisfare \n"
                        "le esigenze del piano alimentare. I seguenti codici alimentari:\n" +
                            std::string(c.codici) +
                            "\n"
                            "non  esistono tra  gli alimenti  disponibili  per questa dieta,  in \n"
                            "quanto  poosono risultare esclusi dal paziente, da patologia o \n"
                            "più semplicemente considerati 'su richiesta'. Pertanto occorre \n"
                            "andare  su   'alimenti preferiti'   e  selezionare  quei cibi  delle \n"
                            "categorie sopra elencate affinché il programma abbia disponi-\n"
                            "bilità di scelta.                      "
                      : senzaCodici;
        // After a stopped run the next one first reports the missing table of available foods.
        std::vector<AvvisiRegistrati::Messaggio> messaggi;
        std::copy_if(avvisi.messaggi.begin(), avvisi.messaggi.end(), std::back_inserter(messaggi),
                     [](const auto& m) { return m.titolo == "Tavolario"; });
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0].testo, atteso);
        EXPECT_EQ(messaggi[0].icona, Icona::Attenzione);
        // Nothing was planned and the available foods are gone.
        EXPECT_TRUE(s.piano.Giorno(1).Slot(1).Vuoto());
        EXPECT_EQ(prova::Conta(*s.lavoro, "SELECT count(*) FROM sqlite_master WHERE name = 'alimentidisponibili' "
                                          "COLLATE NOCASE"),
                  0);
    }
}

TEST_F(RegoleScelta, NoveGiorniRicominciaLaSettimana)
{
    ASSERT_EQ(Elabora(9, 1), EsitoElaborazione::Completata) << Ultimo();
    ASSERT_EQ(contatori.giorni.size(), 9u);
    EXPECT_EQ(contatori.giorni[7].testo, "Lunedì 2° Settimana");

    // As day d starts, the counts are those of the free Primi from its Monday on.
    auto conta = [&](int dal, int al, bool (*regola)(const std::string&)) {
        int n = 0;
        for (int d = dal; d <= al; ++d)
            n += (regola(Codice(d, 1)) ? 1 : 0) + (regola(Codice(d, 5)) ? 1 : 0);
        return n;
    };
    for (int d = 1; d <= 9; ++d) {
        const int lunedi = d - GiornoSettimana(d) + 1;
        EXPECT_EQ(contatori.giorni[static_cast<size_t>(d - 1)].riso, conta(lunedi, d - 1, Riso)) << "day " << d;
        EXPECT_EQ(contatori.giorni[static_cast<size_t>(d - 1)].minestre, conta(lunedi, d - 1, Minestra)) << "day " << d;
    }
    // The first week did count something, so the Monday's zero is a restart.
    EXPECT_GT(conta(1, 7, Riso) + conta(1, 7, Minestra), 0);
    EXPECT_EQ(piano->stato().risoSettimana, conta(8, 9, Riso));
    EXPECT_EQ(piano->stato().minestreSettimana, conta(8, 9, Minestra));
}

} // namespace
} // namespace alvora
