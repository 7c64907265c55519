#pragma once
#include "core/genio/Nutrienti.h"
#include "core/genio/PianoGiorni.h"

#include <SQLiteCpp/Statement.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace alvora {

struct Sessione;
class Avanzamento;
struct UsoCategoria;

// How a run of the planner ended.
enum class EsitoElaborazione { Completata, DatiNonValidi, ColazioneIncompleta, NonFattibile, NessunCandidato, Fermata, NonBilanciabile };

// What the planner needs to know about a course to choose its food.
enum TipoScelta { SceltaLibera = 1, NessunAlimento = 2, DellaCategoria = 3, Fisso = 4, FuoriCategoria = 5, TranneQuesto = 6 };

// A food offered for a course.
struct Candidato {
    std::string codice;
    double minimo = 0, massimo = 0, incremento = 0, protidi = 0, glucidi = 0, lipidi = 0;
    int frequenza = 0;
};

// Options of a run that the windows do not set.
struct OpzioniElaborazione {
    std::optional<unsigned> seme;   // fixed seed: reproducible plans (tests, headless runs)
    int mese = 0;                   // month for the seasons; 0 = today's
    int tentativiMassimiGiorno = 400; // a day that never balances ends the run when nobody can answer
    bool affinamento = true;          // exact portions once a day is balanced; off: balancing only
    double secondiAffinamento = 0.05; // the solver's time for one day
};

// "Lunedì 1° Settimana" … for elaboration day d.
std::string TestoGiornoElaborato(int d);
// The days field: a number from 1 to 40, or the messages of a bad value.
std::optional<int> ControllaGiorni(const std::string& testo, class Avvisi& avvisi);

// The automatic planner: chooses the foods of every day and sizes the
// portions until each day lies inside its tolerance windows.
class Pianificatore {
public:
    Pianificatore(Sessione& sessione, Avanzamento& avanzamento, OpzioniElaborazione opzioni = {});
    ~Pianificatore();

    // The whole run for N days; the plan is left in sessione.piano.
    EsitoElaborazione Elabora(int giorni);

    // Pieces run on their own by the tests and the automatic start.
    void LeggiSchema(); // the week's pattern from the grid and the bread and condiment settings
    TipoScelta TipoCella(int cella) const;
    std::vector<Candidato> Candidati(int slot, int cella, TipoScelta tipo, double glucidiPasti, bool& ripiego);
    int OrdineSecondi(int giornoSettimana) const; // the slot of the Secondo chosen first (2 or 6)

    // Public for inspection in tests.
    struct Stato;
    Stato& stato();

private:
    friend struct ProvaPianificatore; // the tests drive the balancing steps one at a time

    // Choosing (SceltaPortate.cpp, Scelta.cpp).
    bool Fattibile();
    bool ScegliSlot(int slot);             // false: no candidate at all, the run ends
    bool ScegliGiorno();
    bool ScegliSecondi();
    void AssegnaAlimento(int slot, const std::string& codice, const std::vector<Candidato>& candidati, TipoScelta tipo);
    bool Rifiuta(int slot, TipoScelta tipo, const Candidato& scelta, size_t numeroCandidati, int tentativo,
                 int primoSecondo) const;
    void AggiornaUso();
    void Correla();

    // Balancing (Bilanciamento.cpp).
    void Obiettivi();
    void Totali();
    void Finestre();
    double Scarto(double obiettivo, double assegnato) const;
    bool Cresci(int slot);
    bool Saturi(std::initializer_list<int> slot) const;
    int BilanciaGlucidi();
    int BilanciaProtidi();
    int RiduciGlucidi();
    bool Avvertimenti();                   // false: the user asked to stop
    void ApplicaLimiti();
    void NuovoTentativo();
    bool BilanciaGiorno();                 // false: stopped
    void AffinaPorzioni();                 // after balancing, before closing the day
    void ChiudiGiorno();
    void Ferma(EsitoElaborazione esito);

    Sessione& s_;
    Avanzamento& av_;
    OpzioniElaborazione opzioni_;
    std::unique_ptr<Stato> st_;
};

} // namespace alvora
