/*
 * Translates between the form's names and the codes of the Patologie catalogue. Ver_NumPatologie
 * fills the fixed-size state arrays by looking form names up. ApriPat goes the other way: it reads
 * patologiepaziente from the working database and resolves its codes back to names and grades.
 * Both functions need the reference database, and ApriPat also needs the working one.
 */
#include "core/patient/PatologiePaziente.h"

#include "core/app/Sessione.h"
#include "core/store/Diagnostica.h"
#include "core/store/Passo.h"

#include <SQLiteCpp/Statement.h>

#include <optional>

namespace alvora {

namespace {

struct VoceCatalogo {
    int codice;
    std::string nome, grado;
};

std::optional<VoceCatalogo> CercaPerNome(SQLite::Database& rif, const std::string& nome, const std::string& grado)
{
    // The grade filters only when it is H or S. Any other grade, including empty, matches on the
    // name alone and takes the first row found.
    const bool conGrado = grado == "H" || grado == "S";
    SQLite::Statement q(rif, conGrado ? "SELECT codpatologia, Patologia, HARDSOFT FROM Patologie "
                                        "WHERE Patologia = ? AND HARDSOFT = ? LIMIT 1"
                                      : "SELECT codpatologia, Patologia, HARDSOFT FROM Patologie "
                                        "WHERE Patologia = ? LIMIT 1");
    q.bind(1, nome);
    if (conGrado)
        q.bind(2, grado);
    if (!q.executeStep())
        return std::nullopt;
    return VoceCatalogo{q.getColumn(0).getInt(), q.getColumn(1).getString(), q.getColumn(2).getString()};
}

std::optional<VoceCatalogo> CercaPerCodice(SQLite::Database& rif, int codice)
{
    SQLite::Statement q(rif, "SELECT codpatologia, Patologia, HARDSOFT FROM Patologie WHERE codpatologia = ? LIMIT 1");
    q.bind(1, codice);
    if (!q.executeStep())
        return std::nullopt;
    return VoceCatalogo{q.getColumn(0).getInt(), q.getColumn(1).getString(), q.getColumn(2).getString()};
}

// Maps the month to a trimester code, so month 5 gives 259. Month 0 or any month above 9 gives 0.
int CodiceGravidanza(int mese)
{
    if (mese >= 1 && mese <= 3)
        return 258;
    if (mese >= 4 && mese <= 6)
        return 259;
    if (mese >= 7 && mese <= 9)
        return 260;
    return 0;
}

// A clinical value of the first row; NULL leaves the member as it is.
template <typename T>
void Leggi(SQLite::Statement& q, const char* campo, T& valore)
{
    // getColumn by name throws when the row has no such column.
    const SQLite::Column c = q.getColumn(campo);
    if (c.isNull())
        return;
    // A bool is true for any nonzero integer, other integral types use getInt, and the rest read
    // as double.
    if constexpr (std::is_same_v<T, bool>)
        valore = c.getInt() != 0;
    else if constexpr (std::is_integral_v<T>)
        valore = c.getInt();
    else
        valore = c.getDouble();
}

void LeggiValoriClinici(SQLite::Statement& q, StatoDieta& s)
{
    // Each field on its own: an older table may lack some of them.
    auto campo = [&](const char* nome, auto& valore) { Passo(nome, [&] { Leggi(q, nome, valore); }); };
    campo("PressioneMinima", s.PressioneMinima);
    campo("PressioneMassima", s.PressioneMassima);
    campo("Colesterolo", s.Colesterolo);
    campo("Trigliceridi", s.Trigliceridi);
    campo("Glicemia", s.Glicemia);
    campo("Creatinemia", s.Creatinemia);
    campo("ProteinePerse", s.ProteinePerse);
    campo("AcidiUrici", s.AcidiUrici);
    campo("Potassiemia", s.Potassiemia);
    campo("Sideremia", s.Sideremia);
    campo("MeseGravidanza", s.MeseGravidanza);
    campo("DiminuzioneAttivita", s.DiminuzioneAttivita);
    campo("TratFarmac", s.TratFarmac);
    campo("AsciteEdemi", s.AsciteEdemi);
    campo("EncefaCronica", s.EncefaCronica);
    campo("VariciEsofagee", s.VariciEsofagee);
    campo("PresenzaMeteorismo", s.PresenzaMeteorismo);
    campo("StatoIpert", s.StatoIpert);
    campo("GlicemiaBasale", s.GlicemiaBasale);
    campo("MeseAllattamento", s.MeseAllattamento);
    campo("TipoAllattamento", s.TipoAllattamento);
}

} // namespace

void Ver_NumPatologie(Sessione& s)
{
    StatoDieta& st = s.stato;
    // Both arrays are cleared first, so without a reference database they stay empty.
    st.ListaFisiologie.fill({});
    st.ListaPatologie.fill({});
    if (!s.riferimento)
        return;
    SQLite::Database& rif = *s.riferimento;
    // n advances only when a lookup succeeds, so an unknown name leaves no gap in the array.
    size_t n = 0;
    for (const std::string& nome : s.modulo.Stati) {
        // Once the array is full, the remaining states are dropped.
        if (n == st.ListaFisiologie.size())
            break;
        Passo("stato fisiologico", [&] {
            const auto voce = CercaPerNome(rif, nome, "");
            if (!voce) {
                Diagnostica("stato fisiologico sconosciuto al catalogo delle patologie");
                return;
            }
            // A pregnancy takes its code from the month, so MeseGravidanza 7 gives 260. A month of
            // 0 stores code 0.
            const int codice = voce->nome == "GRAVIDANZA" ? CodiceGravidanza(st.MeseGravidanza) : voce->codice;
            st.ListaFisiologie[n++] = {codice, voce->nome};
        });
    }
    n = 0;
    for (const RigaPatologia& riga : s.modulo.Patologie) {
        // The first row with an empty name ends the scan, so rows after it are never read.
        if (riga.nome.empty() || n == st.ListaPatologie.size())
            break;
        Passo("patologia", [&] {
            const auto voce = CercaPerNome(rif, riga.nome, riga.grado);
            if (!voce) {
                Diagnostica("patologia sconosciuta al catalogo delle patologie");
                return;
            }
            st.ListaPatologie[n++] = {voce->codice, voce->nome};
        });
    }
}

void ApriPat(Sessione& s)
{
    ModuloPaziente& m = s.modulo;
    // The lists are cleared before the database checks, so a missing database leaves them empty.
    m.Stati.clear();
    m.Patologie.clear();
    if (!s.lavoro || !s.riferimento)
        return;
    Passo("valori clinici", [&] {
        // The clinical values come only from the first row. Where a column is NULL, the value
        // already in the state is kept.
        SQLite::Statement q(*s.lavoro, "SELECT * FROM patologiepaziente LIMIT 1");
        if (q.executeStep())
            LeggiValoriClinici(q, s.stato);
    });
    Passo("patologie del paziente", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT CodicePatologia, TipoPatologia, MeseGravidanza FROM patologiepaziente");
        while (q.executeStep()) {
            const int codice = q.getColumn(0).getInt();
            const auto voce = CercaPerCodice(*s.riferimento, codice);
            if (!voce)
                continue;
            // TipoPatologia 1 marks a pathology row; any other value marks a physiological state.
            // Pathology codes above 100 are skipped.
            if (q.getColumn(1).getInt() == 1) {
                if (codice <= 100)
                    m.Patologie.push_back({voce->nome, voce->grado == "H" || voce->grado == "S" ? voce->grado : ""});
            } else {
                m.Stati.push_back(voce->nome);
                // The month is taken only from a pregnancy row where it is not NULL, and a later
                // such row overwrites an earlier one.
                if (voce->nome == "GRAVIDANZA" && !q.getColumn(2).isNull())
                    s.stato.MeseGravidanza = q.getColumn(2).getInt();
            }
        }
    });
}

} // namespace alvora
