#pragma once
#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>
#include <utility>

namespace alvora {

struct Sessione;

// The CADPatologie advice of foods for the current patient. CADPatologie
// lives in the reference database and the patient's pathologies in the
// working store: the codes are read once, then bound into one query.
class RicercaCAD {
public:
    explicit RicercaCAD(Sessione& sessione);

    // {CADPatologia, CADPatologiaVW} of the food's first row for one of the
    // patient's pathologies; none without such a row.
    std::optional<std::pair<int, int>> Trova(const std::string& codice);

private:
    std::optional<SQLite::Statement> q_; // none: no pathology, never a match
};

} // namespace alvora
