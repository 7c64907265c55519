/*
 * Writes the single row of the working table primofoglio: protein, carbohydrate, fat and kcal for
 * each of seven days, then patient data and totals. Columns and placeholders are built side by
 * side, and values are bound in that column order. The function dereferences s.lavoro, so it must
 * be non-null.
 */
#include "core/patient/PrimoFoglio.h"

#include "core/app/Sessione.h"
#include "core/ui/Formati.h"

#include <SQLiteCpp/Statement.h>

#include <cstdio>

namespace alvora {

std::string DataElaborazione(const Sessione& s)
{
    // s.oggi() is formatted as yyyy-mm-dd. The 16-byte buffer holds those 10 characters plus the
    // terminator.
    const std::chrono::year_month_day d = s.oggi();
    char testo[16];
    std::snprintf(testo, sizeof testo, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return testo;
}

void ScriviPrimoFoglio(Sessione& s, const std::array<ApportoGiorno, 7>& giorni)
{
    const StatoDieta& st = s.stato;
    const ModuloPaziente& m = s.modulo;
    SQLite::Database& db = *s.lavoro;
    std::string colonne, segnaposto;
    // Names are quoted, and each column adds exactly one placeholder, so the two lists always have
    // the same count.
    auto aggiungi = [&](const char* nome) {
        colonne += (colonne.empty() ? "\"" : ", \"") + std::string(nome) + "\"";
        segnaposto += segnaposto.empty() ? "?" : ", ?";
    };
    for (const auto& giorno : kColonnePrimoFoglio)
        for (const char* c : giorno)
            aggiungi(c);
    for (const char* c : {"nomecognome", "sesso", "Eta", "Altezza", "Peso", "MetabolismoBasale", "bmi", "bee",
                          "pesodesiderabile", "Aumento", "dataelaborazione", "protiditot", "gluciditot", "lipiditot",
                          "Calorietot"})
        aggiungi(c);
    // The delete runs before the insert, so the table holds only this row.
    db.exec("DELETE FROM primofoglio");
    SQLite::Statement q(db, "INSERT INTO primofoglio (" + colonne + ") VALUES (" + segnaposto + ")");
    int i = 1;
    // Four values are bound per day in the order Protidi, Glucidi, Lipidi, Calorie, and only the
    // seventh day's values are rounded.
    for (size_t g = 0; g < 7; ++g) {
        const ApportoGiorno& a = giorni[g];
        for (double v : {a.Protidi, a.Glucidi, a.Lipidi, a.Calorie})
            q.bind(i++, g == 6 ? ArrotondaLontanoDaZero(v) : v);
    }
    const ApportoGiorno& lunedi = giorni[0];
    // The totals are kcal from the first day only. For example, 80 g protein gives 320, 250 g
    // carbohydrate at 3.9 gives 975 and 70 g fat gives 630, so Calorietot is 1925.
    const double protiditot = 4 * lunedi.Protidi, gluciditot = 3.9 * lunedi.Glucidi, lipiditot = 9 * lunedi.Lipidi;
    q.bind(i++, st.Nome);
    q.bind(i++, st.Sesso);
    q.bind(i++, st.Eta);
    q.bind(i++, DaSingola(static_cast<float>(st.Altezza)));
    q.bind(i++, DaSingola(static_cast<float>(st.Peso)));
    q.bind(i++, st.MetabolismoBasale);
    q.bind(i++, st.Bmi);
    q.bind(i++, st.Bee);
    // An unparsable target weight is stored as 0.
    q.bind(i++, LeggiNumero(m.PesoDesiderabile).value_or(0));
    // Aumento is always written as empty text.
    q.bind(i++, "");
    q.bind(i++, DataElaborazione(s));
    q.bind(i++, protiditot);
    q.bind(i++, gluciditot);
    q.bind(i++, lipiditot);
    q.bind(i++, static_cast<int64_t>(ArrotondaLontanoDaZero(protiditot + gluciditot + lipiditot)));
    q.exec();
}

} // namespace alvora
