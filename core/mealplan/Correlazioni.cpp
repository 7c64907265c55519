/*
 * Keeps the correlazione rules in the working store and checks them against the food table in the
 * reference store. The two choosers and the check on a typed code share one filter per side, so a
 * code can be saved only if its chooser would offer it. SalvaCorrelazione checks the codes and the
 * grams. It then rejects a pair already stored under another row, and inserts or updates.
 * SalvaCorrelazione, EliminaCorrelazione and SvuotaCorrelazioni call SegnaApportiCambiati after a
 * write that succeeded. Every query runs inside a Passo step and is skipped when its store is not
 * open.
 */
#include "core/mealplan/Correlazioni.h"

#include "core/app/Sessione.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <optional>

namespace alvora {

namespace {

// The foods each chooser offers; the same filters check a code typed by hand.
// Main foods are lunch and dinner courses. What goes with them is what no
// course offers: drinks, bread, fats, supplements (positions 12, 17, 98, 99;
// position 9 alone would leave the food table with nothing to associate).
constexpr const char* kFiltroPrincipali =
    "posizioneuno < 9 AND posizionedue < 9 AND posizioneuno <> 0 AND posizionedue <> 0";
// Both filters are fixed text spliced into the SQL by Scelte and Alimento; nothing typed reaches
// them, since the typed code is bound as a parameter.
constexpr const char* kFiltroAssociabili = "posizioneuno > 8";

// Returns the (code, description) pairs the filter admits, sorted by description with the ITALIANO
// collation; with no reference store the list is empty.
VociAlimenti Scelte(Sessione& s, const char* filtro)
{
    VociAlimenti voci;
    if (s.riferimento)
        Passo("alimenti da correlare", [&] {
            const std::string sql = std::string("SELECT CodiceAlimento, DescrAlimento FROM alimenti WHERE ") + filtro +
                                    " ORDER BY DescrAlimento COLLATE ITALIANO";
            SQLite::Statement q(*s.riferimento, sql);
            while (q.executeStep())
                voci.emplace_back(q.getColumn(0).getString(), q.getColumn(1).getString());
        });
    return voci;
}

// A code the chooser offers, as the food table writes it, and its description;
// false when the chooser offers no such code.
bool Alimento(Sessione& s, const char* filtro, std::string& codice, std::string& descrizione)
{
    bool trovato = false;
    if (s.riferimento)
        Passo("alimento da correlare", [&] {
            const std::string sql =
                std::string("SELECT CodiceAlimento, DescrAlimento FROM alimenti WHERE CodiceAlimento = ? AND ") + filtro +
                " LIMIT 1";
            SQLite::Statement q(*s.riferimento, sql);
            // The typed code is trimmed before the lookup, and on a match codice takes the
            // spelling the table stores, so a rule saves the table's form rather than the input.
            q.bind(1, Rifila(codice));
            if ((trovato = q.executeStep())) {
                codice = q.getColumn(0).getString();
                descrizione = q.getColumn(1).getString();
            }
        });
    return trovato;
}

// Changed rules change the day's intakes: the plan window reminds of the
// planner when it comes back. A family diet takes its foods from elsewhere.
void SegnaApportiCambiati(Sessione& s)
{
    // A family diet leaves the flag alone, so editing rules there never brings up the reminder.
    if (s.stato.DietaFamiliare == 0)
        s.stato.ApportiCambiati = true;
}

double Grammi(std::string_view quantita)
{
    // Text that does not read as a number counts as 0 grams, which the rules treat as a free
    // quantity; e.g. "abc" gives 0.
    return LeggiNumero(quantita).value_or(0);
}

} // namespace

std::vector<RigaCorrelazione> ElencoCorrelazioni(Sessione& s)
{
    std::vector<RigaCorrelazione> righe;
    if (s.lavoro)
        Passo("correlazione", [&] {
            // Sorted by main code, then by rowid, so the rules of one main food keep their rowid
            // order.
            SQLite::Statement q(*s.lavoro, "SELECT rowid, CodicePrincipale, DescrPrincipale, CodiceAssociato, "
                                           "DescrAssociato, Quantita FROM correlazione ORDER BY CodicePrincipale, rowid");
            while (q.executeStep())
                righe.push_back({q.getColumn(0).getInt64(), q.getColumn(1).getString(), q.getColumn(2).getString(),
                                 q.getColumn(3).getString(), q.getColumn(4).getString(), q.getColumn(5).getString()});
        });
    return righe;
}

std::string TestoQuantitaCorrelazione(std::string_view quantita)
{
    const double grammi = Grammi(quantita);
    // "150" gives TestoNumero(150) followed by " Gr."; "", "0" and unreadable text all give the
    // free label.
    return grammi == 0 ? "Q.tà libera" : TestoNumero(grammi) + " Gr.";
}

VociAlimenti AlimentiPrincipali(Sessione& s)
{
    return Scelte(s, kFiltroPrincipali);
}

VociAlimenti AlimentiAssociabili(Sessione& s)
{
    return Scelte(s, kFiltroAssociabili);
}

std::string UnitaAssociato(const UnitaStandard& unita)
{
    // The name is trimmed first, so a stored blank unit counts as empty.
    const std::string nome = Rifila(unita.UniMisStdS);
    if (HaUnitaStandard(unita))
        return nome + (nome == "n°" ? " = " : " 1 = ") + TestoNumero(unita.GrammiXUm) + " gr.";
    // A unit without weight can still be named; counted pieces say nothing without one.
    if (nome.empty() || nome == "n°")
        return {};
    return "1 " + nome;
}

std::string UnitaAssociato(Sessione& s, const std::string& codice)
{
    std::string testo;
    if (s.riferimento)
        Passo("unità dell'alimento associato", [&] {
            // Empty when the reference store is closed or LeggiUnitaStandard finds no unit for the
            // code.
            if (const auto unita = LeggiUnitaStandard(*s.riferimento, codice))
                testo = UnitaAssociato(*unita);
        });
    return testo;
}

EsitoCorrelazione SalvaCorrelazione(Sessione& s, RigaCorrelazione& regola)
{
    // Works on a copy, so a refused or failed save leaves the caller's rule exactly as typed.
    RigaCorrelazione r = regola;
    // Each code must pass its own chooser's filter; Alimento also overwrites both descriptions
    // with the food table's, so descriptions the caller supplied are ignored.
    if (!Alimento(s, kFiltroPrincipali, r.CodicePrincipale, r.DescrPrincipale) ||
        !Alimento(s, kFiltroAssociabili, r.CodiceAssociato, r.DescrAssociato))
        return EsitoCorrelazione::Incompleta;
    const std::string quantita = Rifila(r.Quantita);
    // Empty input means a free quantity (0); otherwise the text must read as a number, and "-5" or
    // "abc" give QuantitaErrata.
    const auto grammi = quantita.empty() ? std::optional<double>(0) : LeggiNumero(quantita);
    if (!grammi || *grammi < 0)
        return EsitoCorrelazione::QuantitaErrata;
    // The grams are stored in TestoNumero's form, so two spellings of the same value are stored
    // alike.
    r.Quantita = TestoNumero(*grammi);
    if (!s.lavoro)
        return EsitoCorrelazione::NonSalvata;

    SQLite::Database& db = *s.lavoro;
    bool doppia = false;
    const bool fatto = Passo("correlazione", [&] {
        // The rule being edited may keep its own pair.
        SQLite::Statement q(db, "SELECT 1 FROM correlazione WHERE CodicePrincipale = ? AND CodiceAssociato = ? "
                                "AND rowid <> ? LIMIT 1");
        q.bind(1, r.CodicePrincipale);
        q.bind(2, r.CodiceAssociato);
        // Binding the rule's own rowid excludes it, so saving an edited rule with an unchanged
        // pair is not a duplicate; a new rule binds 0.
        q.bind(3, static_cast<int64_t>(r.id));
        doppia = q.executeStep();
        if (doppia)
            return;
        // An id of 0 means not stored yet, so the rule is inserted; any other id updates that row
        // in place.
        SQLite::Statement scrivi(db, r.id != 0 ? "UPDATE correlazione SET CodicePrincipale = ?, DescrPrincipale = ?, "
                                                 "CodiceAssociato = ?, DescrAssociato = ?, Quantita = ? WHERE rowid = ?"
                                               : "INSERT INTO correlazione (CodicePrincipale, DescrPrincipale, "
                                                 "CodiceAssociato, DescrAssociato, Quantita) VALUES (?, ?, ?, ?, ?)");
        scrivi.bind(1, r.CodicePrincipale);
        scrivi.bind(2, r.DescrPrincipale);
        scrivi.bind(3, r.CodiceAssociato);
        scrivi.bind(4, r.DescrAssociato);
        scrivi.bind(5, r.Quantita);
        if (r.id != 0)
            scrivi.bind(6, static_cast<int64_t>(r.id));
        // An update that touches no row means the row is gone; throwing ends the step as failed,
        // so the caller gets NonSalvata instead of a silent no-op.
        if (scrivi.exec() == 0)
            throw SQLite::Exception("la correlazione da modificare non c'è più");
        if (r.id == 0)
            r.id = db.getLastInsertRowid();
    });
    // Checked before fatto, because on a duplicate the step returns early without writing.
    if (doppia) {
        s.avvisi.Mostra("Correlazione alimenti già inserita!", "Inserimento correlazioni alimenti", Icona::Attenzione,
                        Pulsanti::Ok);
        return EsitoCorrelazione::Duplicata;
    }
    if (!fatto)
        return EsitoCorrelazione::NonSalvata;
    regola = r;
    SegnaApportiCambiati(s);
    return EsitoCorrelazione::Salvata;
}

bool EliminaCorrelazione(Sessione& s, const RigaCorrelazione& regola)
{
    // Nothing is touched unless the answer is Sì; a refusal returns false, just as a closed store
    // does.
    if (s.avvisi.Mostra("Desidera eliminare la correlazione selezionata?", "Elimina Correlazione", Icona::Domanda,
                        Pulsanti::SiNo) != Risposta::Si)
        return false;
    if (!s.lavoro)
        return false;
    const bool fatto = Passo("correlazione", [&] {
        // Deletes by pair rather than by rowid; SalvaCorrelazione keeps pairs unique, so this
        // removes the selected rule.
        SQLite::Statement q(*s.lavoro, "DELETE FROM correlazione WHERE CodicePrincipale = ? AND CodiceAssociato = ?");
        q.bind(1, regola.CodicePrincipale);
        q.bind(2, regola.CodiceAssociato);
        q.exec();
    });
    if (fatto)
        SegnaApportiCambiati(s);
    return fatto;
}

void SvuotaCorrelazioni(Sessione& s)
{
    // Intakes are flagged only when the store is open and the delete step succeeded.
    if (s.lavoro && Passo("correlazione", [&] { s.lavoro->exec("DELETE FROM correlazione"); }))
        SegnaApportiCambiati(s);
}

} // namespace alvora
