#pragma once

namespace alvora {

struct Sessione;

// Opens the working store and the reference database and counts the rows of
// the foods and composite-food snapshots; a failing step shows its error
// ("Errore durante salvataggio") and the next one runs. A missing working
// store is created empty. Then the save folder is reset to the application folder.
void SetDbDef(Sessione& sessione);

// Rebuilds the working store as an empty copy of the template default.mdb.
// At start-up failures are only logged; the new-diet command shows each one
// as "source - description - number" and goes on.
void RicostruisciArchivioLavoro(Sessione& sessione, bool mostraErrori);

} // namespace alvora
