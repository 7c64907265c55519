/*
 * Reads the name of the elaborated diet's patient, trimmed, from the working database's print
 * table.
 */
#include "core/output/GestioneDiete.h"

#include "core/app/Sessione.h"
#include "core/store/Passo.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

namespace alvora {

std::string PazienteElaborato(Sessione& s)
{
    std::string nome;
    if (s.lavoro)
        Passo("dietastampa: paziente", [&] {
            // The row with the lowest Progre supplies the name; no database, no row or a NULL name
            // leaves it empty.
            SQLite::Statement q(*s.lavoro, "SELECT nomecognome FROM dietastampa ORDER BY Progre LIMIT 1");
            if (q.executeStep() && !q.getColumn(0).isNull())
                nome = Rifila(q.getColumn(0).getString());
        });
    return nome;
}

} // namespace alvora
