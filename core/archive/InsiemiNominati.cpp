/*
 * Lists, saves, updates and deletes named sets. A set is a group of tables named by the set's name
 * plus, for each table, either a fixed suffix or a key from ChiaveInsieme. A set counts as
 * existing when the table named with the key exists. Saving creates or empties each table and
 * fills it from the working store, going through an Ombra when a window's writer must produce the
 * rows without touching the stored ones. OkInsieme serves the dialog's three modes, and
 * SalvaInsiemeAperto rewrites the open set's updatable tables in both archives.
 */
#include "core/archive/InsiemiNominati.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioComune.h"
#include "core/archive/InsiemiArchivio.h"
#include "core/archive/NomeDieta.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Griglia.h"
#include "core/patient/Codici.h"
#include "core/patient/RecordPaziente.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

namespace alvora {

namespace {

std::string NomeTabella(const std::string& nome, const TabellaInsieme& t, const std::string& chiave)
{
    // A table's fixed suffix takes precedence; the key is used only when the suffix is null.
    return nome + (t.suffisso ? t.suffisso : chiave);
}

void MostraErrore(Sessione& s, Archivio archivio, const std::string& nome, const std::exception& e)
{
    // The reply to the OkAnnulla buttons is not used.
    s.avvisi.Mostra(MessaggioFallimento("Impossibile salvare l'insieme \"" + nome + "\" nel file",
                                        FileInsiemi(s, archivio), {}, e),
                    "Errore durante salvataggio", Icona::Errore, Pulsanti::OkAnnulla);
}

// The other meal as the editor holds it: code, grams and the grams of one unit.
void ScriviAltroPasto(Sessione& s, SQLite::Database& db, const std::string& tabella, const StatoInsieme& f)
{
    if (!f.editor)
        return;
    SQLite::Statement q(db, "INSERT INTO " + tabella + " (codicealimento, quantita, unmisval) VALUES (?, ?, ?)");
    for (const RigaAltroPasto& riga : f.editor->righe) {
        // Rows with an empty code are skipped. A row gets unit grams of 0 when there is no
        // reference store or the food is not found.
        if (riga.codice.empty())
            continue;
        double unita = 0;
        if (s.riferimento)
            Passo("grammi per unità", [&] {
                SQLite::Statement u(*s.riferimento, "SELECT GrammiXUm FROM alimenti WHERE CodiceAlimento = ? LIMIT 1");
                u.bind(1, riga.codice);
                if (u.executeStep())
                    unita = u.getColumn(0).getDouble();
            });
        q.reset();
        q.bind(1, riga.codice);
        q.bind(2, riga.quantita);
        q.bind(3, unita);
        q.exec();
    }
}

// The record as the patient window would store it now, taken from a
// temporary copy so that the stored record stays as it is.
void ScriviScheda(Sessione& s, CollegamentoInsiemi& c, const std::string& sorgente, const std::string& tabella)
{
    SQLite::Database& db = c.db();
    // Three empty shadows must exist before Inserisci_Dati, so that its writes land in temp
    // tables. For "patologiepaziente" the rows copied out are those written into that shadow.
    Ombra dati(db, "datipaziente", "main.datipaziente", false);
    Ombra copia(db, "datipaziente1", "main.datipaziente1", false);
    Ombra patologie(db, "patologiepaziente", "main.patologiepaziente", false);
    Inserisci_Dati(s);
    Passo("peso desiderabile", [&] {
        // There is no WHERE clause, so every row the writer put in the shadow gets the same weight
        // and FAT.
        SQLite::Statement q(db, "UPDATE temp.datipaziente SET pesodesiderabile = ?, FAT = ?");
        q.bind(1, ValoreCampo(s.modulo.PesoDesiderabile));
        q.bind(2, static_cast<double>(s.stato.FAT));
        q.exec();
    });
    CopiaRighe(db, "temp", sorgente, c.schema(), tabella);
}

template <typename Scrittore>
void ScriviDaOmbra(CollegamentoInsiemi& c, const std::string& sorgente, const std::string& tabella, Scrittore scrivi)
{
    // The shadow starts empty; the writer fills it and its rows are copied into the set's table.
    Ombra ombra(c.db(), sorgente, "main." + Identificatore(sorgente), false);
    scrivi();
    CopiaRighe(c.db(), "temp", sorgente, c.schema(), tabella);
}

void ScriviContenuto(Sessione& s, CollegamentoInsiemi& c, const std::string& sorgente, const std::string& tabella,
                     const StatoInsieme& f)
{
    if (sorgente == "datipaziente" || sorgente == "patologiepaziente")
        ScriviScheda(s, c, sorgente, tabella);
    else if (sorgente == "pianoalimentare")
        ScriviDaOmbra(c, sorgente, tabella, [&] { SalvaGriglia(s, s.griglia); });
    else if (sorgente == "pastolibero")
        ScriviDaOmbra(c, sorgente, tabella, [&] { SalvaPastoLibero(s); });
    else if (sorgente == "lunedcol")
        ScriviAltroPasto(s, c.db(), c.Tabella(tabella), f);
    else
        CopiaRighe(c.db(), "main", sorgente, c.schema(), tabella);
}

// One table of a set: created with the source's columns, or emptied; then
// filled. A table that fails is told and the next one is written.
bool ScriviInsieme(Sessione& s, CollegamentoInsiemi& c, Archivio archivio, const std::string& nome,
                   const std::string& tabella, const std::string& sorgente, bool esiste, const StatoInsieme& f)
{
    try {
        // An existing table is emptied and keeps its structure. A new one is cloned from the
        // definition in main, which is the working store even when the archive is attached.
        if (esiste)
            c.db().exec("DELETE FROM " + c.Tabella(tabella));
        else
            CreaComeSorgente(c.db(), c.Tabella(tabella), sorgente);
        ScriviContenuto(s, c, sorgente, tabella, f);
        return true;
    } catch (const std::exception& e) {
        // The failure is shown for this table only; returning false lets the caller go on to the
        // next table.
        MostraErrore(s, archivio, nome, e);
        return false;
    }
}

} // namespace

std::vector<std::string> ElencoInsiemi(Sessione& s, Archivio archivio, TipoInsieme tipo, const StatoInsieme& f)
{
    std::vector<std::string> nomi;
    const std::string chiave = ChiaveInsieme(tipo, f);
    Passo("elenco degli insiemi", [&] {
        CollegamentoInsiemi c(s, archivio);
        for (const std::string& tabella : c.Tabelle()) {
            const std::string maiuscolo = Maiuscolo(tabella);
            // A name must end with the key, compared in capitals, and be longer than it; tables
            // starting with MSYS are skipped. With key "_PD", "Mio_pd" gives the name "Mio",
            // original case kept.
            if (maiuscolo.starts_with("MSYS") || maiuscolo.size() <= chiave.size() || !maiuscolo.ends_with(chiave))
                continue;
            nomi.push_back(tabella.substr(0, tabella.size() - chiave.size()));
        }
    });
    return nomi;
}

bool EsisteInsieme(Sessione& s, Archivio archivio, TipoInsieme tipo, const std::string& nome, const StatoInsieme& f)
{
    bool esiste = false;
    Passo("ricerca dell'insieme", [&] {
        CollegamentoInsiemi c(s, archivio);
        // Only the table named with the key is checked; the set's suffix tables are not.
        esiste = c.Esiste(nome + ChiaveInsieme(tipo, f));
    });
    return esiste;
}

bool ScriviTipo(Sessione& s, Archivio archivio, TipoInsieme tipo, const std::string& nome, const StatoInsieme& f)
{
    bool scritto = true;
    try {
        CollegamentoInsiemi c(s, archivio);
        const DescrizioneTipo& d = Descrizione(tipo);
        const std::string chiave = ChiaveInsieme(tipo, f);
        for (int i = 0; i < d.numeroTabelle; ++i) {
            const std::string tabella = NomeTabella(nome, d.tabelle[i], chiave);
            // The call comes before "&& scritto", so every table is still written after one fails.
            // The result is true only if all tables succeeded.
            scritto = ScriviInsieme(s, c, archivio, nome, tabella, d.tabelle[i].sorgente, c.Esiste(tabella), f) &&
                      scritto;
        }
    } catch (const std::exception& e) {
        MostraErrore(s, archivio, nome, e);
        return false;
    }
    return scritto;
}

bool AggiornaInsieme(Sessione& s, Archivio archivio, TipoInsieme tipo, const StatoInsieme& f)
{
    // The name comes from the open set. Returns false with no message when the name is empty or
    // the set's key table is missing from this archive.
    const std::string nome = NormalizzaNome(f.namefile);
    if (nome.empty())
        return false;
    bool aggiornato = true;
    try {
        CollegamentoInsiemi c(s, archivio);
        const std::string chiave = ChiaveInsieme(tipo, f);
        if (!c.Esiste(nome + chiave))
            return false;
        const DescrizioneTipo& d = Descrizione(tipo);
        for (int i = 0; i < d.numeroTabelle; ++i) {
            // Tables not marked for updating keep what was stored when the set was saved.
            if (!d.tabelle[i].aggiornata)
                continue;
            const std::string tabella = NomeTabella(nome, d.tabelle[i], chiave);
            aggiornato = ScriviInsieme(s, c, archivio, nome, tabella, d.tabelle[i].sorgente, c.Esiste(tabella), f) &&
                         aggiornato;
        }
    } catch (const std::exception& e) {
        MostraErrore(s, archivio, nome, e);
        return false;
    }
    return aggiornato;
}

void EliminaInsieme(Sessione& s, Archivio archivio, TipoInsieme tipo, const std::string& nome, const StatoInsieme& f)
{
    Passo("eliminazione dell'insieme", [&] {
        CollegamentoInsiemi c(s, archivio);
        const DescrizioneTipo& d = Descrizione(tipo);
        const std::string chiave = ChiaveInsieme(tipo, f);
        for (int i = 0; i < d.numeroTabelle; ++i) {
            const std::string tabella = NomeTabella(nome, d.tabelle[i], chiave);
            // Missing tables are skipped, and each DROP runs in its own Passo.
            if (c.Esiste(tabella))
                Passo(tabella, [&] { c.db().exec("DROP TABLE " + c.Tabella(tabella)); });
        }
    });
}

RispostaInsieme OkInsieme(Sessione& s, ComandoInsieme comando, Archivio archivio, std::string_view digitato,
                          StatoInsieme& f)
{
    if (const auto estraneo = CercaCarattereEstraneo(digitato)) {
        s.avvisi.Mostra(kMessaggioCaratteriEstranei, "Immissione Errata", Icona::Errore, Pulsanti::Ok);
        // The refused character's position and length are returned, so the dialog can point to it.
        return {EsitoInsieme::NomeRifiutato, estraneo->posizione, estraneo->lunghezza};
    }
    const std::string nome = NormalizzaNome(digitato);
    if (nome.empty())
        return {EsitoInsieme::NomeRifiutato};
    const DescrizioneTipo& d = Descrizione(comando.tipo);
    // Existence is checked once, before the mode is chosen.
    const bool esiste = EsisteInsieme(s, archivio, comando.tipo, nome, f);
    switch (comando.modo) {
    case ModoInsieme::Salva:
        if (esiste && s.avvisi.Mostra(d.domandaSovrascrivi, "Conferma salvataggio", Icona::Domanda,
                                      Pulsanti::SiNoAnnulla) != Risposta::Si)
            return {EsitoInsieme::NonSalvato};
        // A set not wholly written is not the window's open set.
        if (!ScriviTipo(s, archivio, comando.tipo, nome, f))
            return {EsitoInsieme::NonSalvato};
        f.namefile = nome;
        f.file_open = true;
        return {EsitoInsieme::Salvato};
    case ModoInsieme::Apri:
        if (!esiste) {
            s.avvisi.Mostra(d.nonTrovato, d.titoloApri, Icona::Attenzione, Pulsanti::Ok);
            return {EsitoInsieme::NonTrovato};
        }
        CaricaInsieme(s, archivio, comando.tipo, nome, f);
        f.namefile = nome;
        f.file_open = true;
        return {EsitoInsieme::Aperto};
    case ModoInsieme::Elimina:
        if (!esiste) {
            s.avvisi.Mostra(d.nonTrovato, d.titoloElimina, Icona::Attenzione, Pulsanti::Ok);
            return {EsitoInsieme::NonTrovato};
        }
        EliminaInsieme(s, archivio, comando.tipo, nome, f);
        // The window's open set is closed only when it is the one just deleted.
        if (NormalizzaNome(f.namefile) == nome) {
            f.namefile.clear();
            f.file_open = false;
        }
        return {EsitoInsieme::Eliminato};
    }
    // Reached only when modo is none of the three handled modes.
    return {EsitoInsieme::NonTrovato};
}

bool SalvaInsiemeAperto(Sessione& s, TipoInsieme tipo, StatoInsieme& f)
{
    if (!f.file_open)
        return false;
    // Both results are ignored, so this returns true whenever a set is open, even if the set is
    // missing from one archive.
    AggiornaInsieme(s, Archivio::Principale, tipo, f);
    AggiornaInsieme(s, Archivio::ProgettoAttivo, tipo, f);
    return true;
}

} // namespace alvora
