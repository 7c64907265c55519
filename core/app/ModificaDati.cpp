#include "core/app/ModificaDati.h"

#include "core/app/NuovaDieta.h"
#include "core/app/Sessione.h"
#include "core/patient/CalcoloApporti.h"
#include "core/patient/PatologiePaziente.h"
#include "core/patient/PianoDietetico.h"
#include "core/patient/Settimana.h"
#include "core/store/Passo.h"

#include <SQLiteCpp/Statement.h>

namespace alvora {

void ModificaDati(Sessione& s)
{
    StatoDieta& st = s.stato;
    PreparaModificaDati(s);
    SetDefVal(s, false);
    CaricaDatiPaziente(s);
    st.PercTotale = 100;
    st.TipoLafd.clear();
    ApriPat(s);

    // The target weight stays as the record keeps it (0 when it has none);
    // one equal to the weight was the maintenance default, and goes on
    // following the weight.
    if (s.modulo.PesoDesiderabile == s.modulo.Peso)
        s.modulo.PesoDesiderabileProposto = s.modulo.Peso;
    st.SalvaApportiGiornalieri = false;
    CalcoloApporti(s);
    st.SalvaApportiGiornalieri = true;

    if (s.lavoro)
        Passo("livelli di attività", [&] {
            SQLite::Statement q(*s.lavoro, "SELECT tipo FROM lafd LIMIT 1");
            if (q.executeStep() && !q.getColumn(0).isNull())
                st.TipoLafd = q.getColumn(0).getString();
        });
    Assegna_Apporti(s);
    st.AvvisaPiano = false;
    st.FAT = 0;
    st.FFM = 0;
}

} // namespace alvora
