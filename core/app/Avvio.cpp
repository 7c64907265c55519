#include "core/app/Avvio.h"

#include "core/app/Database.h"
#include "core/app/Sessione.h"

namespace alvora {

void PreparaSessione(Sessione& s)
{
    const std::string cartellaSalvataggio = s.stato.DirectorySalvataggio;
    s.stato.Reimposta();
    // The save folder was set by the database opening just before.
    s.stato.DirectorySalvataggio = cartellaSalvataggio;
    s.modulo.Reimposta();
    RicostruisciArchivioLavoro(s, false);
}

} // namespace alvora
