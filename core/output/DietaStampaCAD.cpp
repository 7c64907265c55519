/*
 * Looks up a food's CADPatologie advice under the patient's pathologies. The constructor reads the
 * pathology codes from the working store and prepares one statement on the reference database with
 * those codes bound; Trova then binds only the food code for each lookup. With no working store or
 * no pathology the statement is never prepared, and every lookup finds nothing.
 */
#include "core/output/DietaStampaCAD.h"

#include "core/app/Sessione.h"
#include "core/output/DietaStampa.h"
#include "core/store/Passo.h"

#include <vector>

namespace alvora {

RicercaCAD::RicercaCAD(Sessione& s)
{
    std::vector<int> codici;
    if (s.lavoro)
        Passo("CAD: patologie del paziente", [&] {
            SQLite::Statement q(*s.lavoro, "SELECT CodicePatologia FROM patologiepaziente "
                                           "WHERE CodicePatologia IS NOT NULL");
            while (q.executeStep())
                codici.push_back(q.getColumn(0).getInt());
        });
    if (codici.empty())
        return;
    Passo("CAD: CADPatologie", [&] {
        std::string elenco;
        // One placeholder per code: three codes give "?, ?, ?", bound at parameters 2 to 4,
        // because parameter 1 is the food code.
        for (size_t i = 0; i < codici.size(); ++i)
            elenco += i == 0 ? "?" : ", ?";
        q_.emplace(s.riferimento.value(), "SELECT CADPatologia, CADPatologiaVW FROM CADPatologie "
                                          "WHERE CodiceAlimento = ? AND CodicePatologia IN (" +
                                              elenco + ") ORDER BY rowid LIMIT 1");
        for (size_t i = 0; i < codici.size(); ++i)
            q_->bind(static_cast<int>(i) + 2, codici[i]);
    });
}

std::optional<std::pair<int, int>> RicercaCAD::Trova(const std::string& codice)
{
    std::optional<std::pair<int, int>> cad;
    if (q_)
        Passo("CAD: CADPatologie", [&] {
            q_->reset();
            q_->bind(1, codice); // the patient's codes stay bound across resets
            if (q_->executeStep())
                cad.emplace(q_->getColumn(0).getInt(), q_->getColumn(1).getInt());
        });
    return cad;
}

// Builds a new search, so the patient's pathologies are read again on every call.
int NotaCAD(Sessione& s, const std::string& codice, bool vw, bool& trovata)
{
    const auto cad = RicercaCAD(s).Trova(codice);
    trovata = cad.has_value();
    return cad ? (vw ? cad->second : cad->first) : 0;
}

} // namespace alvora
