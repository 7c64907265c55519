/*
 * Builds the session's configuration from the application folder and resolves files inside it.
 */
#include "core/app/Sessione.h"

#include "core/store/Percorsi.h"

namespace alvora {

// config reads the member cartella, already moved in because it is declared before config.
Sessione::Sessione(fs::path cartellaApplicazione, Avvisi& a)
    : cartella(std::move(cartellaApplicazione)), config(Configurazione::Carica(cartella)), avvisi(a)
{
}

fs::path Sessione::File(const fs::path& nome) const
{
    return TrovaFile(cartella, nome);
}

} // namespace alvora
