/*
 * Loads the general settings into StatoDieta and reads or writes the switches kept in the
 * reference database. CaricaImpostazioni first copies the settings table into the working store
 * when it is missing. It then reads that table's first row through RigaImpostazioni, which finds
 * columns by case-insensitive name, so column order and letter case do not matter. A field is
 * overwritten only when its column exists and is not NULL. VerificaDirSalva and the switches act
 * on the reference table's row with the smallest rowid.
 */
#include "core/app/Impostazioni.h"

#include "core/app/Sessione.h"
#include "core/store/Allegato.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <optional>

namespace alvora {

namespace {

// The first row of the settings copy; a missing column or a NULL reads as
// "cannot be read", which leaves the value as it was.
class RigaImpostazioni {
public:
    // Holds a reference to the statement, so it must be used only while that statement exists and
    // sits on a row.
    explicit RigaImpostazioni(SQLite::Statement& q) : q_(q) {}

    std::optional<std::string> Testo(const char* campo) const
    {
        // Each lookup scans the column names with sqlite3_stricmp, so "limInfDim" matches
        // "LimInfDim".
        const int i = Indice(campo);
        if (i < 0 || q_.getColumn(i).isNull())
            return std::nullopt;
        return q_.getColumn(i).getString();
    }
    std::optional<double> Numero(const char* campo) const
    {
        const int i = Indice(campo);
        if (i < 0 || q_.getColumn(i).isNull())
            return std::nullopt;
        return q_.getColumn(i).getDouble();
    }

private:
    int Indice(const char* campo) const
    {
        for (int i = 0; i < q_.getColumnCount(); ++i)
            if (sqlite3_stricmp(q_.getColumnName(i), campo) == 0)
                return i;
        return -1;
    }
    SQLite::Statement& q_;
};

// The overload is picked by the field's type: a number for double members, text for string
// members.
void Leggi(const RigaImpostazioni& r, const char* campo, double& valore)
{
    if (auto v = r.Numero(campo))
        valore = *v;
}
void Leggi(const RigaImpostazioni& r, const char* campo, std::string& valore)
{
    if (auto v = r.Testo(campo))
        valore = *v;
}
// A yes/no text read as a switch: "S" gives 1, anything else 0.
void LeggiInterruttore(const RigaImpostazioni& r, const char* campo, int& valore)
{
    if (auto v = r.Testo(campo))
        valore = *v == "S" ? 1 : 0;
}
void LeggiSN(const RigaImpostazioni& r, const char* campo, char& valore)
{
    // Empty text gives a space, otherwise the first character: "Si" gives 'S'.
    if (auto v = r.Testo(campo))
        valore = v->empty() ? ' ' : (*v)[0];
}

void CopiaDaRiga(const RigaImpostazioni& r, StatoDieta& st)
{
    Leggi(r, "LimInfDim", st.LimInfDim);
    Leggi(r, "LimSupDim", st.LimSupDim);
    Leggi(r, "LimInfMan1", st.LimInfMan1);
    Leggi(r, "LimSupMan1", st.LimSupMan1);
    Leggi(r, "LimInfMan2", st.LimInfMan2);
    Leggi(r, "LimSupMan2", st.LimSupMan2);
    Leggi(r, "LimInfIng", st.LimInfIng);
    Leggi(r, "LimSupIng", st.LimSupIng);
    Leggi(r, "ActTvlDim", st.ActTvlDim);
    Leggi(r, "ActTvlMan1", st.ActTvlMan1);
    Leggi(r, "ActTvlMan2", st.ActTvlMan2);
    Leggi(r, "ActTvlIng", st.ActTvlIng);
    Leggi(r, "CodiceCondimento", st.CodiceCondimento);
    LeggiInterruttore(r, "Assegnasempre", st.Assegnasempre);
    Leggi(r, "CodiceAssegnaSempre", st.CodiceAssegnaSempre);
    Leggi(r, "GrammiCodAssSempre", st.GrammiCodAssSempre);
    LeggiInterruttore(r, "AssegnaiperGlu", st.AssegnaiperGlu);
    Leggi(r, "CodiceAlimentoIperGlu", st.CodiceAlimentoIperGlu);
    Leggi(r, "GrammiIperGlu", st.GrammiIperGlu);
    Leggi(r, "CodiceAlimentoPane", st.CodiceAlimentoPane);
    // Only exactly "N" turns automatic bread off. Any other text, empty included, gives 'S'.
    if (auto pane = r.Testo("PaneAutomatico"))
        st.PaneAutomatico = *pane == "N" ? 'N' : 'S';
    LeggiSN(r, "DietaSenzaPane", st.DietaSenzaPane);
    LeggiSN(r, "PaneDiviso", st.PaneDiviso);
}

} // namespace

void CaricaImpostazioni(Sessione& s)
{
    // With no working store nothing is read, and the state keeps its current values.
    if (!s.lavoro)
        return;
    SQLite::Database& lavoro = *s.lavoro;
    // The copy is made only when the table is missing and the reference database is open. It lands
    // in the working store's file as "Impostazioni".
    if (!EsisteTabella(lavoro, "impostazioni") && s.riferimento)
        Passo("copia delle impostazioni", [&] {
            CopiaTabellaInFile(*s.riferimento, "impostazioni", s.FileLavoro(), "Impostazioni");
        });
    Passo("lettura delle impostazioni", [&] {
        SQLite::Statement q(lavoro, "SELECT * FROM impostazioni LIMIT 1");
        // Only the first row is read. An empty table leaves the state unchanged.
        if (q.executeStep())
            CopiaDaRiga(RigaImpostazioni(q), s.stato);
    });
}

void VerificaDirSalva(Sessione& s)
{
    if (s.riferimento)
        Passo("cartella di salvataggio", [&] {
            // Targets the row with the smallest rowid. An empty table updates nothing and raises
            // no error.
            SQLite::Statement q(*s.riferimento, "UPDATE impostazioni SET directorycorrente = ? "
                                                "WHERE rowid = (SELECT min(rowid) FROM impostazioni)");
            q.bind(1, s.cartella.string());
            q.exec();
        });
    // The in-memory save folder is set even when the database update failed or was skipped.
    s.stato.DirectorySalvataggio = s.cartella.string();
}

namespace {

bool Interruttore(Sessione& s, const char* sql)
{
    // Defaults to on. A missing reference database, no row, a NULL or a failed query all keep it
    // true.
    bool acceso = true;
    if (s.riferimento)
        Passo("interruttore di Genio", [&] {
            SQLite::Statement q(*s.riferimento, sql);
            if (!q.executeStep() || q.getColumn(0).isNull())
                return;
            if (q.getColumn(0).isText()) {
                const std::string v = q.getColumn(0).getString();
                // Only "N", "n", "0" and "" count as off, so "no" counts as on. Numeric values are
                // on when non-zero.
                acceso = !(v == "N" || v == "n" || v == "0" || v.empty());
            } else {
                acceso = q.getColumn(0).getDouble() != 0;
            }
        });
    return acceso;
}

} // namespace

bool GenioAttivo(Sessione& s)
{
    return Interruttore(s, "SELECT GenioAttivo FROM Impostazioni ORDER BY rowid LIMIT 1");
}

bool GenioWarning(Sessione& s)
{
    return Interruttore(s, "SELECT GenioWarning FROM Impostazioni ORDER BY rowid LIMIT 1");
}

bool AffinamentoPorzioni(Sessione& s)
{
    return Interruttore(s, "SELECT AffinamentoPorzioni FROM Impostazioni ORDER BY rowid LIMIT 1");
}

void ImpostaAffinamentoPorzioni(Sessione& s, bool acceso)
{
    if (s.riferimento)
        Passo("affinamento delle porzioni", [&] {
            SQLite::Statement q(*s.riferimento, "UPDATE impostazioni SET AffinamentoPorzioni = ? "
                                                "WHERE rowid = (SELECT min(rowid) FROM impostazioni)");
            // Stored as integer 1 or 0, which Interruttore reads back through its numeric branch.
            q.bind(1, acceso ? 1 : 0);
            q.exec();
        });
}

} // namespace alvora
