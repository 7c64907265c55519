// Loading a named set back into the current diet: each table replaces what
// it describes, one table at a time, and a table that fails is skipped.
#include "core/archive/InsiemiNominati.h"

#include "core/app/Sessione.h"
#include "core/archive/InsiemiArchivio.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Griglia.h"
#include "core/patient/PatologiePaziente.h"
#include "core/patient/PianoDietetico.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/ui/Formati.h"

#include <SQLiteCpp/Statement.h>

namespace alvora {

namespace {

// A temp datipaziente holding the set's rows hides the working table while CaricaDatiPaziente
// reads, so the patient form is filled from the set. The two extra fields come from the first
// shadow row, before the shadow is dropped on return.
void CaricaScheda(Sessione& s, CollegamentoInsiemi& c, const std::string& tabella)
{
    SQLite::Database& db = c.db();
    Ombra ombra(db, "datipaziente", c.Tabella(tabella), true);
    CaricaDatiPaziente(s);
    SQLite::Statement q(db, "SELECT * FROM temp.datipaziente LIMIT 1");
    if (!q.executeStep())
        return;
    Passo("pesodesiderabile", [&] { s.modulo.PesoDesiderabile = TestoNumero(q.getColumn("pesodesiderabile").getDouble()); });
    Passo("FAT", [&] { s.stato.FAT = static_cast<float>(q.getColumn("FAT").getDouble()); });
}

void CaricaPatologie(Sessione& s, CollegamentoInsiemi& c, const std::string& tabella)
{
    // Under the same shadowing, ApriPat and Ver_NumPatologie read the set's illnesses instead of
    // the stored ones.
    Ombra ombra(c.db(), "patologiepaziente", c.Tabella(tabella), true);
    ApriPat(s);
    Ver_NumPatologie(s);
}

// Preferred and excluded foods take their description from the food table.
void CaricaAlimenti(Sessione& s, CollegamentoInsiemi& c, const std::string& tabella, const std::string& sorgente)
{
    SQLite::Database& db = c.db();
    // The working table is emptied and refilled from the set. A code found in the reference food
    // table takes that description; otherwise the set's own description is kept.
    db.exec("DELETE FROM main." + Identificatore(sorgente));
    SQLite::Statement righe(db, "SELECT CodiceAlimento, DescrAlimento FROM " + c.Tabella(tabella));
    SQLite::Statement inserisci(db, "INSERT INTO main." + Identificatore(sorgente) +
                                        " (CodiceAlimento, DescrAlimento) VALUES (?, ?)");
    while (righe.executeStep()) {
        const std::string codice = righe.getColumn(0).getString();
        std::string descrizione = righe.getColumn(1).getString();
        if (s.riferimento)
            Passo("descrizione", [&] {
                SQLite::Statement q(*s.riferimento, "SELECT DescrAlimento FROM alimenti WHERE CodiceAlimento = ? LIMIT 1");
                q.bind(1, codice);
                if (q.executeStep())
                    descrizione = q.getColumn(0).getString();
            });
        // Reset before binding so the one prepared statement serves every row.
        inserisci.reset();
        inserisci.bind(1, codice);
        inserisci.bind(2, descrizione);
        inserisci.exec();
    }
}

void Sostituisci(CollegamentoInsiemi& c, const std::string& tabella, const std::string& sorgente)
{
    // Replacement copies only the columns both tables share.
    c.db().exec("DELETE FROM main." + Identificatore(sorgente));
    CopiaRighe(c.db(), c.schema(), tabella, "main", sorgente);
}

void CaricaLivelli(Sessione& s, CollegamentoInsiemi& c, const std::string& tabella)
{
    // After the replacement, the first row's tipo is recorded and levels are marked as coming from
    // the archive. An empty set table leaves both flags as they were.
    Sostituisci(c, tabella, "lafd");
    SQLite::Statement q(c.db(), "SELECT tipo FROM main.lafd ORDER BY rowid LIMIT 1");
    if (!q.executeStep())
        return;
    s.stato.GiornalieriDaArchivio = true;
    s.stato.TipoLafd = q.getColumn(0).getString();
}

void CaricaGrigliaInsieme(Sessione& s, CollegamentoInsiemi& c, const std::string& tabella)
{
    {
        // The grid is read while the shadow hides pianoalimentare. The block then closes and drops
        // the shadow, so SalvaGriglia writes into the working store's real table.
        Ombra ombra(c.db(), "pianoalimentare", c.Tabella(tabella), true);
        CaricaGriglia(s, s.griglia);
    }
    SalvaGriglia(s, s.griglia);
}

void CaricaAltroPasto(Sessione& s, CollegamentoInsiemi& c, const std::string& tabella, const StatoInsieme& f)
{
    if (!f.editor)
        return;
    EditorAltroPasto& e = *f.editor;
    e.righe = {};
    const auto alimenti = AlimentiDelPasto(s, e.pasto);
    // At most eight rows are read in insertion order; LIMIT 8 keeps r within the first eight
    // editor rows. A code not in the meal's food list keeps an empty description.
    SQLite::Statement q(c.db(), "SELECT codicealimento, quantita FROM " + c.Tabella(tabella) + " ORDER BY rowid LIMIT 8");
    for (size_t r = 0; q.executeStep(); ++r) {
        RigaAltroPasto& riga = e.righe[r];
        riga.codice = riga.precedente = q.getColumn(0).getString();
        riga.quantita = q.getColumn(1).getDouble();
        for (const auto& [codice, descrizione] : alimenti)
            if (codice == riga.codice)
                riga.descrizione = descrizione;
    }
}

void CaricaTabella(Sessione& s, CollegamentoInsiemi& c, const std::string& tabella, const std::string& sorgente,
                   const StatoInsieme& f)
{
    // The source names are compared exactly, so the capitals in "LAFD" must match the type
    // description.
    if (sorgente == "datipaziente")
        CaricaScheda(s, c, tabella);
    else if (sorgente == "patologiepaziente")
        CaricaPatologie(s, c, tabella);
    else if (sorgente == "preferenze" || sorgente == "esclusioni")
        CaricaAlimenti(s, c, tabella, sorgente);
    else if (sorgente == "LAFD")
        CaricaLivelli(s, c, tabella);
    else if (sorgente == "pianoalimentare")
        CaricaGrigliaInsieme(s, c, tabella);
    else if (sorgente == "pastolibero") {
        Sostituisci(c, tabella, sorgente);
        CaricaPastoLibero(s);
    } else if (sorgente == "lunedcol")
        CaricaAltroPasto(s, c, tabella, f);
    else {
        Sostituisci(c, tabella, sorgente);
        // New correlations move the planner's budgets: Genio reminds of itself.
        if (sorgente == "correlazione" && s.stato.DietaFamiliare == 0)
            s.stato.ApportiCambiati = true;
    }
}

} // namespace

void CaricaInsieme(Sessione& s, Archivio archivio, TipoInsieme tipo, const std::string& nome, const StatoInsieme& f)
{
    // A diet plan brings its own activity levels, or none.
    if (tipo == TipoInsieme::PianoDietetico)
        s.stato.GiornalieriDaArchivio = false;
    Passo("apertura dell'insieme", [&] {
        CollegamentoInsiemi c(s, archivio);
        const DescrizioneTipo& d = Descrizione(tipo);
        const std::string chiave = ChiaveInsieme(tipo, f);
        for (int i = 0; i < d.numeroTabelle; ++i) {
            const TabellaInsieme& t = d.tabelle[i];
            const std::string tabella = nome + (t.suffisso ? t.suffisso : chiave);
            // A table missing from the set is skipped, and each table that is found loads in its
            // own Passo.
            if (c.Esiste(tabella))
                Passo(tabella, [&] { CaricaTabella(s, c, tabella, t.sorgente, f); });
        }
    });
}

} // namespace alvora
