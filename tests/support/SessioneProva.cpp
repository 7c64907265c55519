/*
 * These helpers open a session the way start-up does and seed it for tests. They add rows to the
 * reference store's pathology tables, fill a patient record and compute its needs, and add
 * other-meal foods, excluded foods and stored pathologies to the working store. The seeding
 * helpers write through s.lavoro and s.riferimento, so they expect a session that is already open,
 * as the SessioneProva constructor provides. AvvisiSenzaUtente answers every yes/no prompt with No
 * and counts those prompts.
 */
#include "support/SessioneProva.h"

#include "core/app/Avvio.h"
#include "core/app/Database.h"
#include "core/mealplan/AltriPasti.h"
#include "core/patient/CalcoloApporti.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

namespace alvora::prova {

void ApriSessione(Sessione& s)
{
    SetDbDef(s);
    PreparaSessione(s);
}

Risposta AvvisiSenzaUtente::Mostra(std::string_view testo, std::string_view titolo, Icona icona, Pulsanti pulsanti)
{
    // Only yes/no prompts get an answer here, and it is set before delegating to the base Mostra.
    if (pulsanti == Pulsanti::SiNo)
        Rispondi(Risposta::No);
    return AvvisiRegistrati::Mostra(testo, titolo, icona, pulsanti);
}

int AvvisiSenzaUtente::Domande() const
{
    // This counts only recorded yes/no prompts, so two SiNo messages among five recorded give 2.
    return static_cast<int>(std::count_if(messaggi.begin(), messaggi.end(),
                                          [](const Messaggio& m) { return m.pulsanti == Pulsanti::SiNo; }));
}

void AlimentoPatologia(SQLite::Database& riferimento, int codice, const char* alimento, const char* tipo)
{
    SQLite::Statement q(riferimento, "INSERT INTO alimentipatologia (codpatologia, CodiceAlimento, "
                                     "tipotrattamento) VALUES (?, ?, ?)");
    q.bind(1, codice);
    q.bind(2, alimento);
    q.bind(3, tipo);
    q.exec();
}

void RiduzionePatologia(SQLite::Database& riferimento, int codice, const char* alimento, double minimo,
                        double massimo)
{
    SQLite::Statement q(riferimento, "INSERT INTO riduzionixpatologie (codicepatologia, CodiceAlimento, "
                                     "grammimin, grammimax) VALUES (?, ?, ?, ?)");
    q.bind(1, codice);
    q.bind(2, alimento);
    q.bind(3, minimo);
    q.bind(4, massimo);
    q.exec();
}

int CompilaPaziente(Sessione& s, const SchedaPaziente& p)
{
    ModuloPaziente& m = s.modulo;
    m.Nome = p.nome;
    m.Sesso = p.sesso;
    m.Eta = p.eta;
    m.Peso = p.peso;
    m.Altezza = p.altezza;
    m.Struttura = "NORMALE";
    m.Attivita = p.attivita;
    m.TipoDieta = p.dieta;
    m.Patologie = p.patologie;
    s.stato.Creatinemia = p.creatinina;
    // Struttura is always NORMALE, and the result of CalcoloApporti is returned unchanged.
    return CalcoloApporti(s);
}

void InserisciPasto(Sessione& s, int giorno, int pasto, const Pasto& voci)
{
    for (const Voce& v : voci) {
        // The table name varies with weekday and meal, and SQL cannot bind identifiers, so the
        // name is concatenated into each statement.
        SQLite::Statement q(*s.lavoro, "INSERT INTO " + TabellaAltroPasto(giorno, pasto) +
                                           " (codicealimento, quantita) VALUES (?, ?)");
        q.bind(1, v.codice);
        q.bind(2, v.grammi);
        q.exec();
    }
    // The meal is loaded after all its rows are inserted, as the editor does.
    CaricaPastoGiorno(s, giorno, pasto);
}

void InserisciEsclusioni(Sessione& s, const std::vector<const char*>& codici)
{
    for (const char* codice : codici) {
        SQLite::Statement q(*s.lavoro, "INSERT INTO esclusioni (CodiceAlimento) VALUES (?)");
        q.bind(1, codice);
        q.exec();
    }
}

void PatologieMemorizzate(Sessione& s, const std::vector<int>& codici)
{
    // Clearing first leaves exactly the given codes stored, or none for an empty vector.
    s.lavoro->exec("DELETE FROM patologiepaziente");
    for (int codice : codici) {
        SQLite::Statement q(*s.lavoro, "INSERT INTO patologiepaziente (CodicePatologia, TipoPatologia) VALUES (?, 1)");
        q.bind(1, codice);
        q.exec();
    }
}

} // namespace alvora::prova
