#pragma once
#include "core/genio/Nutrienti.h"

#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>

namespace alvora {

struct Sessione;
struct GiornoPiano;

// Replaces the working store's statistica with an empty copy of the
// reference database's template. The copy writes the working store through
// the reference database's connection: call it while the working store holds
// no open transaction.
void RicreaStatistica(Sessione& sessione);

// The statistica rows of one elaboration, day after day: the running sums
// start at 0 with the object.
class ScrittoreStatistica {
public:
    explicit ScrittoreStatistica(Sessione& sessione);

    // Appends the row of day d, unless its weekday has a free meal.
    void ScriviStatistica(int d, const GiornoPiano& giorno);

private:
    bool HaPastoLibero(int d);

    std::string nome_;
    std::optional<SQLite::Statement> pastoLibero_, inserisci_;
    TotaliMacro bilanciati_, calcolati_; // running sums
};

} // namespace alvora
