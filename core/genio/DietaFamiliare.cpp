/*
 * Finds another family member's saved diet and reads from it the foods it fixes for lunch, dinner,
 * bread and condiment in a chosen week. FileDietaFamiliare turns the session's family-diet
 * settings into a file path, and an empty path means no family diet. LeggiDietaFamiliare then
 * fills a day-by-slot table from that file's print table.
 */
#include "core/genio/DietaFamiliare.h"

#include "core/app/Sessione.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"
#include "core/store/Passo.h"
#include "core/store/Percorsi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

namespace alvora {

bool LeggiDietaFamiliare(const std::filesystem::path& file, int settimana, FissiFamiglia& fissi)
{
    // Cleared before any check, so every early return leaves the whole table at "NO  ".
    for (auto& giorno : fissi)
        giorno.fill("NO  ");
    if (!std::filesystem::exists(file)) {
        Diagnostica("dieta familiare: file della dieta di riferimento assente");
        return false;
    }
    // First stored day of the week: for settimana 2, 7*2-6 = 8.
    const int primo = 7 * settimana - 6;
    bool letta = false;
    Passo("dieta familiare", [&] {
        SQLite::Database db = ApriDatabase(file, ModoApertura::Lettura);
        SQLite::Statement q(db, "SELECT progre, giorno, tipopasto, codicealimento, PosizioneAlimento FROM dietastampa "
                                "WHERE (tipopasto = 3 OR tipopasto = 5 OR posizionealimento = 9 OR "
                                "posizionealimento = 10) AND giorno >= ? ORDER BY giorno, tipopasto, progre");
        q.bind(1, primo);
        while (q.executeStep()) {
            // Rebased to the elaboration day: with settimana 2, stored day 8 becomes 1 and day 14
            // becomes 7; later days fall above kGiorniMassimi and are skipped.
            const int giorno = q.getColumn(1).getInt() - 7 * (settimana - 1);
            const int slot = q.getColumn(4).getInt();
            if (giorno < 1 || giorno > kGiorniMassimi || slot < 1 || slot > kSlotGiorno)
                continue;
            const std::string codice = Rifila(q.getColumn(3).getString());
            // Only a four-character code after trimming is taken; any other value leaves "NO  " in
            // that slot.
            if (codice.size() == 4)
                fissi[static_cast<size_t>(giorno - 1)][static_cast<size_t>(slot - 1)] = codice;
        }
        // Set last, so it stays false when the step stops before every row was read.
        letta = true;
    });
    return letta;
}

std::filesystem::path FileDietaFamiliare(const Sessione& s)
{
    const StatoDieta& st = s.stato;
    const std::string nome = Rifila(st.NomeFamiliare);
    if (st.DietaFamiliare == 0 || nome.empty() || st.SettimanaFamiliare < 1 || st.SettimanaFamiliare > 4)
        return {};
    // A diet name is a file name of the save folder, never a path.
    if (nome == "." || nome == ".." || nome.find_first_of("/\\:") != std::string::npos) {
        Diagnostica("dieta familiare: nome della dieta di riferimento non valido");
        return {};
    }
    // With no save folder set, the session's own folder is searched.
    const std::filesystem::path cartella = st.DirectorySalvataggio.empty() ? s.cartella : std::filesystem::path(st.DirectorySalvataggio);
    return TrovaFile(cartella, nome + ".slv");
}

} // namespace alvora
