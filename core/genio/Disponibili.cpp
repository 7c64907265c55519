/*
 * Rebuilds the table of foods the planner may use, inside the working store, with the food
 * reference database attached under an alias. CostruisciDisponibili runs the build as a fixed
 * sequence: copy in-season foods, remove exclusions, add prescriptions and preferences, tighten
 * portion limits, then add the usage counter, all in one transaction when one can be opened.
 * Costruzione holds the connection, the shared column list and two statements prepared on first
 * use, so it must be destroyed before the attachment goes. EscludiPatologia and PrescriviAlimento
 * each run one such operation with their own attachment and transaction. CostruisciUsoCategorie
 * derives the per-category usage table from the result.
 */
#include "core/genio/Disponibili.h"

#include "core/app/Sessione.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/store/Allegato.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <optional>

namespace alvora {

namespace {

// The alias under which the working store's connection sees the food
// reference database while the table is built (the statements name it).
constexpr const char* kRif = "riferimento";

// A step whose failure the user is told about, with the database's own text.
template <typename F>
bool PassoMostrato(Sessione& s, std::string_view nome, F&& passo)
{
    // Any exception is caught, logged with the step name and shown to the user; the caller only
    // sees false.
    try {
        passo();
        return true;
    } catch (const std::exception& e) {
        Diagnostica(std::string(nome) + ": " + e.what());
        s.avvisi.Mostra(e.what(), "Alvora", Icona::Nessuna, Pulsanti::Ok);
        return false;
    }
}

std::vector<int> PatologieMemorizzate(SQLite::Database& lavoro)
{
    // Codes in rowid order; if reading fails part way, the codes read so far are returned.
    std::vector<int> codici;
    Passo("patologiepaziente", [&] {
        SQLite::Statement q(lavoro, "SELECT CodicePatologia FROM patologiepaziente ORDER BY rowid");
        while (q.executeStep())
            codici.push_back(q.getColumn(0).getInt());
    });
    return codici;
}


// Works on the working store with the reference database attached; the
// statements it prepares live no longer than the attachment.
class Costruzione {
public:
    explicit Costruzione(Sessione& s) : s_(s), db_(*s.lavoro)
    {
        Passo("colonne di Alimenti", [&] {
            // The column list comes from the reference copy of Alimenti, so each INSERT ... SELECT
            // in this class matches columns by name on both sides.
            for (const auto& colonna : ColonneTabella(db_, "Alimenti", kRif)) {
                if (!colonne_.empty())
                    colonne_ += ", ";
                colonne_ += Identificatore(colonna);
            }
        });
    }

    // Removes every food a query names: a code XX00 takes its whole range
    // XX00..XX99 with it. `codici` yields the codes as column c.
    void Togli(const std::string& codici, std::optional<int> codice = std::nullopt)
    {
        // Codes compare as text: "CF00" deletes CF00 through CF99, while "CF12" deletes only CF12.
        // A code query with a ? gets `codice` bound to it.
        SQLite::Statement q(db_, "DELETE FROM alimentidisponibili WHERE rowid IN (SELECT d.rowid FROM (" + codici +
                                     ") AS e CROSS JOIN alimentidisponibili AS d ON d.CodiceAlimento BETWEEN e.c AND "
                                     "CASE WHEN substr(e.c, 3, 2) = '00' THEN substr(e.c, 1, 2) || '99' ELSE e.c END)");
        if (codice)
            q.bind(1, *codice);
        q.exec();
    }

    void EscludiPatologia(int codice)
    {
        Passo("esclusioni della patologia", [&] {
            // Exclusions run before the prescriptions of the same code, so a food both excluded
            // and prescribed ends up present.
            Togli("SELECT CodiceAlimento AS c FROM riferimento.alimentipatologia "
                  "WHERE codpatologia = ? AND tipotrattamento = 'E' COLLATE NOCASE",
                  codice);
        });
        std::vector<std::string> prescritti;
        // Read in full before any insert, so this SELECT is finished when Prescrivi writes to the
        // table.
        Passo("prescrizioni della patologia", [&] {
            SQLite::Statement q(db_, "SELECT CodiceAlimento FROM riferimento.alimentipatologia "
                                     "WHERE codpatologia = ? AND tipotrattamento = 'P' COLLATE NOCASE ORDER BY rowid");
            q.bind(1, codice);
            while (q.executeStep())
                prescritti.push_back(q.getColumn(0).getString());
        });
        for (const auto& alimento : prescritti)
            Prescrivi(alimento);
    }

    void Prescrivi(const std::string& alimento)
    {
        Passo("prescrizione", [&] {
            // Prepared once for this Costruzione and reused for every prescription; reset clears
            // the last run before the new bind.
            if (!aggiungi_)
                aggiungi_.emplace(db_, "INSERT INTO alimentidisponibili (" + colonne_ + ") SELECT " + colonne_ +
                                           " FROM riferimento.Alimenti WHERE CodiceAlimento = ?");
            aggiungi_->reset();
            aggiungi_->bind(1, alimento);
            aggiungi_->exec();
        });
        // Only the first row of that code by rowid gets 'N'; when the food was already available,
        // the earlier copy is the one marked.
        Passo("prescrizione, su richiesta", [&] {
            if (!suRichiesta_)
                suRichiesta_.emplace(db_, "UPDATE alimentidisponibili SET surichiesta = 'N' WHERE rowid = "
                                          "(SELECT rowid FROM alimentidisponibili WHERE CodiceAlimento = ? "
                                          "ORDER BY rowid LIMIT 1)");
            suRichiesta_->reset();
            suRichiesta_->bind(1, alimento);
            suRichiesta_->exec();
        });
    }

    void Crea(int mese)
    {
        PassoMostrato(s_, "creazione di alimentidisponibili", [&] {
            // The table takes the reference Alimenti schema, so colonne_ fits it.
            db_.exec(CreazioneCopiata(*s_.riferimento, "Alimenti", "alimentidisponibili"));
            // A season across the year end is stored with its end above 12.
            SQLite::Statement q(db_, "INSERT INTO alimentidisponibili (" + colonne_ + ") SELECT " + colonne_ +
                                         " FROM riferimento.Alimenti WHERE surichiesta <> 'S' COLLATE NOCASE AND "
                                         "((InizioStagione <= ?2 AND FineStagione >= ?2) OR "
                                         "(InizioStagione <= ?1 AND FineStagione >= ?1)) ORDER BY rowid");
            // For mese 1, ?1 = 1 and ?2 = 13, so a season stored as 11–14 matches through ?2, and
            // a season stored as 1–3 matches through ?1.
            q.bind(1, mese);
            q.bind(2, mese + 12);
            q.exec();
        });
        // The deletions by range and the planner's lookups by code use it.
        Passo("indice di alimentidisponibili", [&] {
            db_.exec("CREATE INDEX alimentidisponibili_codice ON alimentidisponibili (CodiceAlimento)");
        });
    }

    void Preferenze()
    {
        // Dropped first, so a table left by an earlier run does not make the CREATE fail.
        Passo("drop wrkprefer", [&] { db_.exec("DROP TABLE IF EXISTS wrkprefer"); });
        Passo("wrkprefer", [&] {
            db_.exec("CREATE TABLE wrkprefer (codicealimento TEXT COLLATE NOCASE)");
            db_.exec("INSERT INTO wrkprefer SELECT CodiceAlimento FROM preferenze");
        });
        Passo("wrkprefer, categorie", [&] {
            // A category code XX00 brings in every reference food strictly above it up to XX99;
            // the XX00 rows themselves are then removed.
            db_.exec("INSERT INTO wrkprefer SELECT a.CodiceAlimento FROM wrkprefer AS w CROSS JOIN "
                     "riferimento.Alimenti AS a ON a.CodiceAlimento > w.codicealimento AND "
                     "a.CodiceAlimento <= substr(w.codicealimento, 1, 2) || '99' "
                     "WHERE substr(w.codicealimento, 3, 2) = '00'");
            db_.exec("DELETE FROM wrkprefer WHERE substr(codicealimento, 3, 2) = '00'");
        });
        Passo("preferenze, doppioni", [&] {
            // Existing copies go first, so each preferred food is present once after the insert
            // below.
            db_.exec("DELETE FROM alimentidisponibili WHERE CodiceAlimento IN (SELECT codicealimento FROM wrkprefer)");
        });
        // Whatever their season, on-request mark or exclusion.
        Passo("preferenze", [&] {
            db_.exec("INSERT INTO alimentidisponibili (" + colonne_ + ") SELECT " + colonne_ +
                     " FROM riferimento.Alimenti WHERE CodiceAlimento IN (SELECT codicealimento FROM wrkprefer) "
                     "ORDER BY rowid");
        });
        Passo("drop wrkprefer", [&] { db_.exec("DROP TABLE wrkprefer"); });
    }

    void Frequenza()
    {
        // Added after all inserts, so every row, prescribed and preferred foods included, gets a
        // value: 1, then 0 for the foods in preferenze.
        Passo("Frequenza", [&] { db_.exec("ALTER TABLE alimentidisponibili ADD COLUMN Frequenza INTEGER"); });
        Passo("Frequenza 1", [&] { db_.exec("UPDATE alimentidisponibili SET Frequenza = 1"); });
        Passo("Frequenza 0", [&] {
            db_.exec("UPDATE alimentidisponibili SET Frequenza = 0 "
                     "WHERE CodiceAlimento IN (SELECT CodiceAlimento FROM preferenze)");
        });
    }

    bool Riduzioni(const std::vector<int>& patologie);

private:
    bool HaRiduzioni(int codice);
    int ApplicaRiduzioni(int codice);
    bool AltaEnergia(const std::vector<int>& patologie) const;
    int RegolaRenale(int codice);

    Sessione& s_;
    SQLite::Database& db_;
    std::string colonne_;
    std::optional<SQLite::Statement> aggiungi_, suRichiesta_;
};

bool Costruzione::HaRiduzioni(int codice)
{
    SQLite::Statement q(db_, "SELECT 1 FROM riferimento.riduzionixpatologie WHERE codicepatologia = ? LIMIT 1");
    q.bind(1, codice);
    // True when the pathology has at least one reduction row.
    return q.executeStep();
}

// The rows of one code, in code order: a non-zero grammimin or grammimax
// becomes the limit of that food when it is available. Returns the rows of
// the table it changed.
int Costruzione::ApplicaRiduzioni(int codice)
{
    struct Riga {
        std::string alimento;
        bool senzaMinimo, senzaMassimo; // NULL: no limit
        double minimo, massimo;
    };
    std::vector<Riga> righe;
    {
        SQLite::Statement q(db_, "SELECT CodiceAlimento, grammimin, grammimax FROM riferimento.riduzionixpatologie "
                                 "WHERE codicepatologia = ? ORDER BY CodiceAlimento, rowid");
        q.bind(1, codice);
        while (q.executeStep())
            righe.push_back({q.getColumn(0).getString(), q.getColumn(1).isNull(), q.getColumn(2).isNull(),
                             q.getColumn(1).getDouble(), q.getColumn(2).getDouble()});
    }
    // clearBindings leaves an unbound parameter NULL; NULL <> 0 is not true, so the CASE keeps the
    // current limit. For example, grammimin NULL with grammimax 80 sets only QTAMASSIMA to 80, and
    // a row with both 0 or NULL changes nothing.
    SQLite::Statement u(db_, "UPDATE alimentidisponibili SET "
                             "QTAMINIMA = CASE WHEN ?1 <> 0 THEN ?1 ELSE QTAMINIMA END, "
                             "QTAMASSIMA = CASE WHEN ?2 <> 0 THEN ?2 ELSE QTAMASSIMA END "
                             "WHERE CodiceAlimento = ?3 AND (?1 <> 0 OR ?2 <> 0)");
    int cambiate = 0;
    for (const Riga& r : righe) {
        u.reset();
        u.clearBindings();
        if (!r.senzaMinimo)
            u.bind(1, r.minimo);
        if (!r.senzaMassimo)
            u.bind(2, r.massimo);
        u.bind(3, r.alimento);
        // exec gives the number of rows changed, so the total counts every food row changed, once
        // per reduction row that hit it.
        cambiate += u.exec();
    }
    return cambiate;
}

// The high-calorie portions (code 261) suit children and very high daily
// targets; outside childhood not a slimming or cancer-prevention diet, nor
// obesity, metabolic syndrome, pregnancy or lactation.
bool Costruzione::AltaEnergia(const std::vector<int>& patologie) const
{
    const StatoDieta& st = s_.stato;
    // Ages 3 to 12 inclusive count as childhood.
    const bool bambino = st.Eta >= 3 && st.Eta <= 12;
    bool esclusa = st.CodiceTipoDieta == 1 || st.Cancro == 'S';
    for (int codice : patologie)
        esclusa = esclusa || codice == 49 || codice == 50 || codice == 51 || (codice >= 257 && codice <= 260);
    // A child keeps the high-calorie portions even when an exclusion applies.
    if (!bambino && esclusa)
        return false;
    const bool oltre2200 = std::any_of(st.ApportiGiornalieri.begin(), st.ApportiGiornalieri.end(),
                                       [](const ApportoGiorno& g) { return g.Calorie > 2200; });
    // An adult with no exclusion and one day at 2300 kcal gets true; an adult with CodiceTipoDieta
    // 1 gets false even at 3000 kcal.
    return bambino || oltre2200;
}

// Minimum portion of meat and fish under renal failure (83, 84), nephrosis
// (79) and hyperuricaemia (74); the renal and coeliac (41) rules also give up
// the automatic bread for a special one. Returns the rows whose limit it set.
int Costruzione::RegolaRenale(int codice)
{
    StatoDieta& st = s_.stato;
    const std::optional<double> minimo = MinimoCarnePesce(codice, st);
    // Only codes 83, 84 and 41 choose a bread; for any other code the bread is left alone.
    const char* pane = codice == 83 || codice == 84 ? "PN35" : (codice == 41 ? "PN30" : nullptr);
    // A bread already chosen by hand (PaneAutomatico not 'S') is kept.
    if (pane && st.PaneAutomatico == 'S') {
        st.PaneAutomatico = 'N';
        st.CodiceAlimentoPane = pane;
    }
    // The bread switch above happens even when there is no meat and fish minimum.
    if (!minimo)
        return 0;
    // Every CF and PF food gets the same minimum, whatever the case of its prefix.
    SQLite::Statement q(db_, "UPDATE alimentidisponibili SET QTAMINIMA = ? "
                             "WHERE upper(substr(CodiceAlimento, 1, 2)) IN ('CF', 'PF')");
    q.bind(1, *minimo);
    return q.exec();
}

bool Costruzione::Riduzioni(const std::vector<int>& patologie)
{
    bool ridotto = false;
    PassoMostrato(s_, "riduzioni per patologia", [&] {
        for (int codice : patologie)
            if (HaRiduzioni(codice)) {
                // Only the first pathology with reduction rows is applied, and ridotto is true
                // only if it changed a row.
                ridotto = ApplicaRiduzioni(codice) > 0;
                break;
            }
    });
    // The weight-gain and high-energy reductions never count toward the returned flag.
    if (s_.stato.CodiceTipoDieta == 4)
        PassoMostrato(s_, "riduzioni per aumento di peso", [&] { ApplicaRiduzioni(5); });
    if (AltaEnergia(patologie))
        PassoMostrato(s_, "riduzioni per alto apporto energetico", [&] { ApplicaRiduzioni(261); });

    // After a reduction of the first kind only the first pathology counts.
    const size_t esaminate = ridotto ? std::min<size_t>(1, patologie.size()) : patologie.size();
    bool regola = false;
    // Stops at the first pathology whose rule set a row, so the bread switch of later pathologies
    // is not reached.
    for (size_t i = 0; i < esaminate && !regola; ++i)
        PassoMostrato(s_, "riduzioni renali", [&] { regola = RegolaRenale(patologie[i]) > 0; });
    return ridotto || regola;
}

} // namespace

EsitoDisponibili CostruisciDisponibili(Sessione& s, int mese)
{
    EsitoDisponibili esito;
    // Without both stores, the default result is returned: no reduction and an empty category
    // table.
    if (!s.lavoro || !s.riferimento)
        return esito;
    SQLite::Database& db = *s.lavoro;

    std::optional<Allegato> rif;
    // If the reference database cannot be attached, nothing is built.
    if (!PassoMostrato(s, "creazione di alimentidisponibili", [&] { rif.emplace(db, s.FileRiferimento(), kRif); }))
        return esito;
    {
        std::optional<SQLite::Transaction> transazione;
        // If no transaction can be opened, the steps still run, each writing on its own, and
        // nothing is committed at the end.
        Passo("alimenti disponibili, transazione", [&] { transazione.emplace(db); });
        Costruzione c(s);
        // A failure here is shown but the build goes on.
        PassoMostrato(s, "drop alimentidisponibili", [&] { db.exec("DROP TABLE ALIMENTIDISPONIBILI"); });
        c.Crea(mese);
        Passo("esclusioni", [&] { c.Togli("SELECT CodiceAlimento AS c FROM esclusioni"); });
        Passo("esclusioni per patologia", [&] {
            c.Togli("SELECT CodiceAlimento AS c FROM riferimento.alimentipatologia WHERE tipotrattamento = 'E' "
                    "COLLATE NOCASE AND codpatologia IN (SELECT CodicePatologia FROM patologiepaziente)");
        });

        // The operating options, Fast Hard and Fast Soft each on its own here.
        const StatoDieta& st = s.stato;
        // Each option flag is paired with the pseudo-pathology code whose rules it applies.
        const std::array<std::pair<char, int>, 6> opzioni{{{st.DietaFastHard, 361},
                                                           {st.DietaFastSoft, 360},
                                                           {st.DietaEconomica, 359},
                                                           {st.Cancro, 362},
                                                           {st.Omeop, 363},
                                                           {st.OssOz, 11}}};
        for (const auto& [attiva, codice] : opzioni)
            if (attiva == 'S')
                c.EscludiPatologia(codice);

        std::optional<int> tipoDieta;
        // Only the first DietaPatologie row of the diet type is used.
        Passo("DietaPatologie", [&] {
            SQLite::Statement q(db, "SELECT codicepatologia FROM riferimento.DietaPatologie "
                                    "WHERE CodiceTipoDieta = ? ORDER BY rowid LIMIT 1");
            q.bind(1, st.CodiceTipoDieta);
            if (q.executeStep())
                tipoDieta = q.getColumn(0).getInt();
        });
        if (tipoDieta)
            c.EscludiPatologia(*tipoDieta);

        // Any energy below 1200 kcal, 0 included, takes the lowest band.
        const int fascia = CodiceFasciaEnergetica(st.CalorieTotali);
        // CodiceFasciaEnergetica returns 0 below 1200 kcal, which maps to code 504.
        c.EscludiPatologia(fascia == 0 ? 504 : fascia);

        // Prescriptions come after every exclusion, so they win over them;
        // not over a rule of the patient's on that very food (an allergy).
        std::vector<std::string> prescritti;
        Passo("prescrizioni per patologia", [&] {
            // The second column flags whether any of the patient's pathologies has an 'E' row on
            // that exact food. Such a prescription is logged and skipped; a category-range
            // exclusion does not block it.
            SQLite::Statement q(db, "SELECT a.CodiceAlimento, EXISTS (SELECT 1 FROM patologiepaziente AS p2 "
                                    "CROSS JOIN riferimento.alimentipatologia AS e ON e.codpatologia = p2.CodicePatologia "
                                    "WHERE e.CodiceAlimento = a.CodiceAlimento AND e.tipotrattamento = 'E' COLLATE NOCASE) "
                                    "FROM patologiepaziente AS p CROSS JOIN "
                                    "riferimento.alimentipatologia AS a ON a.codpatologia = p.CodicePatologia "
                                    "WHERE a.tipotrattamento = 'P' COLLATE NOCASE ORDER BY p.rowid, a.rowid");
            while (q.executeStep()) {
                if (q.getColumn(1).getInt() != 0)
                    Diagnostica("prescrizione non applicata: " + q.getColumn(0).getString() +
                                " escluso da una regola sull'alimento stesso");
                else
                    prescritti.push_back(q.getColumn(0).getString());
            }
        });
        for (const auto& alimento : prescritti)
            c.Prescrivi(alimento);

        c.Preferenze();
        // Runs after the preferences, so re-added preferred foods get the reduced limits too.
        esito.riduzioneApplicata = c.Riduzioni(PatologieMemorizzate(db));
        // Last, so the counter covers every row that the steps above added.
        c.Frequenza();
        if (transazione)
            Passo("alimenti disponibili, conferma", [&] { transazione->commit(); });
    }
    // Detached only after the transaction and Costruzione have left scope above, as the statements
    // need the alias.
    rif.reset();
    // Read after the detach, from the working store alone.
    esito.categorie = CostruisciUsoCategorie(s);
    return esito;
}

void EscludiPatologia(Sessione& s, int codice)
{
    if (!s.lavoro || !s.riferimento)
        return;
    Passo("esclusione per patologia", [&] {
        Allegato rif(*s.lavoro, s.FileRiferimento(), kRif);
        SQLite::Transaction transazione(*s.lavoro);
        {
            // Inner scope: the Costruzione statements are finalized before the commit and before
            // the attachment is released.
            Costruzione c(s);
            c.EscludiPatologia(codice);
        }
        transazione.commit();
    });
}

void PrescriviAlimento(Sessione& s, const std::string& codice)
{
    if (!s.lavoro || !s.riferimento)
        return;
    Passo("prescrizione", [&] {
        Allegato rif(*s.lavoro, s.FileRiferimento(), kRif);
        SQLite::Transaction transazione(*s.lavoro);
        {
            Costruzione c(s);
            c.Prescrivi(codice);
        }
        transazione.commit();
    });
}

std::vector<UsoCategoria> CostruisciUsoCategorie(Sessione& s)
{
    std::vector<UsoCategoria> categorie;
    if (!s.riferimento)
        return categorie;
    Passo("categorie", [&] {
        // One entry per XX00 row of the reference table, keeping its two-letter prefix.
        SQLite::Statement q(*s.riferimento, "SELECT CodiceAlimento FROM Alimenti "
                                            "WHERE substr(CodiceAlimento, 3, 2) = '00' ORDER BY rowid");
        while (q.executeStep())
            categorie.push_back({q.getColumn(0).getString().substr(0, 2)});
    });
    if (!s.lavoro)
        return categorie;
    Passo("categorie, minimi", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT min(Frequenza) FROM alimentidisponibili "
                                       "WHERE CodiceAlimento > ? AND CodiceAlimento <= ?");
        for (UsoCategoria& u : categorie) {
            q.reset();
            // The range is strictly above XX00 up to XX99. For prefix CF with CF01 at Frequenza 1
            // and CF02 at 0, the minimum is 0. With no rows, min gives NULL and 999 stays.
            q.bind(1, u.prefisso + "00");
            q.bind(2, u.prefisso + "99");
            if (q.executeStep() && !q.getColumn(0).isNull())
                u.minimoDisponibile = q.getColumn(0).getInt();
        }
    });
    return categorie;
}

} // namespace alvora
