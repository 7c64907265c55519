#pragma once
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace alvora::prova {

// One food of one day in the print table, with the patient and the day's
// balanced totals that the planner writes on every row.
struct RigaStampa {
    int giorno = 1;
    std::string codice;
    double grammi = 0;
    int pasto = 3;
    std::string sesso = "M";
    int eta = 45;
    std::string allGrav = " ";
    double protidi = 70, glucidi = 250, lipidi = 60;
    std::string nome = "VERDI LUCIA";
};

inline void InserisciRigaStampa(SQLite::Database& lavoro, const RigaStampa& r)
{
    SQLite::Statement q(lavoro, "INSERT INTO dietastampa (Giorno, TipoPasto, CodiceAlimento, grammiassegnati, sesso, "
                                "Eta, AllattamentoGravidanza, ProtidiBilanciati, GlucidiBilanciati, "
                                "LipidiBilanciati, nomecognome) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, r.giorno);
    q.bind(2, r.pasto);
    q.bind(3, r.codice);
    q.bind(4, r.grammi);
    q.bind(5, r.sesso);
    q.bind(6, r.eta);
    q.bind(7, r.allGrav);
    q.bind(8, r.protidi);
    q.bind(9, r.glucidi);
    q.bind(10, r.lipidi);
    q.bind(11, r.nome);
    q.exec();
}

} // namespace alvora::prova
