#pragma once
#include "core/app/Sessione.h"
#include "core/patient/ModuloPaziente.h"
#include "core/ui/Avvisi.h"
#include "support/CartellaProva.h"

#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace alvora::prova {

// SetDbDef and PreparaSessione, as the program does at start-up.
void ApriSessione(Sessione& s);

// One row of alimentipatologia / riduzionixpatologie in the reference store.
void AlimentoPatologia(SQLite::Database& riferimento, int codice, const char* alimento, const char* tipo = "E");
void RiduzionePatologia(SQLite::Database& riferimento, int codice, const char* alimento, double minimo,
                        double massimo);

// A session on a temporary application folder, opened as at start-up; the
// fixtures derive from it to reach cartella, avvisi and s directly.
template <class A = AvvisiRegistrati>
struct SessioneProva {
    SessioneProva() : s(cartella.percorso(), avvisi) { ApriSessione(s); }

    void AlimentoPatologia(int codice, const char* alimento, const char* tipo = "E")
    {
        prova::AlimentoPatologia(*s.riferimento, codice, alimento, tipo);
    }
    void RiduzionePatologia(int codice, const char* alimento, double minimo, double massimo)
    {
        prova::RiduzionePatologia(*s.riferimento, codice, alimento, minimo, massimo);
    }

    CartellaProva cartella;
    A avvisi;
    Sessione s;
};

// Nobody at the keyboard: every question of the planner is answered No (go on).
class AvvisiSenzaUtente : public AvvisiRegistrati {
public:
    Risposta Mostra(std::string_view testo, std::string_view titolo, Icona icona, Pulsanti pulsanti) override;
    int Domande() const;
};

// A patient's record as the typical cases give it.
struct SchedaPaziente {
    const char* nome;
    const char* sesso;
    const char* eta;
    const char* peso;
    const char* altezza;
    const char* attivita;
    const char* dieta;
    std::vector<RigaPatologia> patologie{};
    double creatinina = 0;
};

// Fills the record (normal build) and computes the needs: 0 when computed.
int CompilaPaziente(Sessione& s, const SchedaPaziente& p);

struct Voce {
    const char* codice;
    double grammi;
};
using Pasto = std::vector<Voce>;

// The foods of one other meal on one weekday, then loaded as the editor does.
void InserisciPasto(Sessione& s, int giorno, int pasto, const Pasto& voci);

// The foods the patient will not eat.
void InserisciEsclusioni(Sessione& s, const std::vector<const char*>& codici);

// The patient's stored pathologies (patologiepaziente), as the planner reads them.
void PatologieMemorizzate(Sessione& s, const std::vector<int>& codici);

} // namespace alvora::prova
