/*
 * Backs the patient form with the reference database's tabelleAlvora lists and with the rules that
 * follow from the age field. VociTabella reads one list in its progressive order, and
 * VociAttivitaPerEta narrows the activity list by age. VoceCorrispondente maps typed text to the
 * stored spelling, ignoring case. UscitaEta removes states and pathologies the age rules out,
 * clears their clinical values and refreshes the activity combo.
 */
#include "core/patient/ModuloPaziente.h"

#include "core/patient/StatoDieta.h"
#include "core/store/Passo.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <charconv>

namespace alvora {

namespace {

// Parses the leading integer after any spaces and ignores trailing text, so "72 anni" gives 72.
// Empty, non-numeric or out-of-range text gives 0, because from_chars leaves valore untouched when
// it fails.
int NumeroIntero(const std::string& testo)
{
    int valore = 0;
    const char* inizio = testo.data();
    while (inizio != testo.data() + testo.size() && *inizio == ' ')
        ++inizio;
    std::from_chars(inizio, testo.data() + testo.size(), valore);
    return valore;
}

template <typename T, typename P>
void Togli(std::vector<T>& v, P predicato)
{
    // Erase-remove: the kept entries keep their relative order.
    v.erase(std::remove_if(v.begin(), v.end(), predicato), v.end());
}

} // namespace

std::vector<std::string> VociTabella(SQLite::Database& riferimento, const std::string& codiceTabella)
{
    std::vector<std::string> voci;
    SQLite::Statement q(riferimento, "SELECT descrizionetabella FROM tabelleAlvora WHERE codicetabella = ? "
                                     "ORDER BY progressivotabella");
    q.bind(1, codiceTabella);
    while (q.executeStep())
        voci.push_back(q.getColumn(0).getString());
    return voci;
}

std::vector<std::string> VociAttivitaPerEta(SQLite::Database& riferimento, int eta)
{
    std::vector<std::string> voci = VociTabella(riferimento, "TA");
    // The cut starts at 60: an age of 60 drops every entry beginning with P or M in either case,
    // while 59 keeps the whole list.
    if (eta > 59)
        Togli(voci, [](const std::string& v) {
            return !v.empty() && (v[0] == 'P' || v[0] == 'p' || v[0] == 'M' || v[0] == 'm');
        });
    return voci;
}

std::string VoceCorrispondente(SQLite::Database* riferimento, const std::string& codiceTabella,
                               const std::string& testo)
{
    // Starts as the typed text, so a missing database or no matching entry returns it unchanged.
    std::string trovata = testo;
    if (!riferimento)
        return trovata;
    Passo("voce di tabelleAlvora", [&] {
        SQLite::Statement q(*riferimento, "SELECT descrizionetabella FROM tabelleAlvora WHERE codicetabella = ? "
                                          "AND descrizionetabella = ? COLLATE NOCASE LIMIT 1");
        q.bind(1, codiceTabella);
        q.bind(2, testo);
        if (q.executeStep())
            trovata = q.getColumn(0).getString();
    });
    return trovata;
}

void UscitaEta(ModuloPaziente& modulo, StatoDieta& stato, SQLite::Database* riferimento)
{
    const int eta = NumeroIntero(modulo.Eta);
    // Pregnancy and lactation are kept only from 10 to 69. An unparsable age reads as 0 and also
    // clears them.
    if (eta < 10 || eta > 69) {
        Togli(modulo.Stati, [](const std::string& s) { return s == "GRAVIDANZA" || s == "ALLATTAMENTO"; });
        stato.MeseGravidanza = 0;
    }
    // From 10 to 18 the two kidney pathologies go, together with creatinine, lost protein and
    // potassium.
    if (eta >= 10 && eta <= 18) {
        Togli(modulo.Patologie, [](const RigaPatologia& r) {
            return r.nome == "INSUFFICIENZA RENALE" || r.nome == "NEFROSI GLOMERULOPATICA";
        });
        stato.Creatinemia = 0;
        stato.ProteinePerse = 0;
        stato.Potassiemia = 0;
    }
    // With an age of 0 the full activity list comes back.
    if (riferimento)
        Passo("elenco attività", [&] { modulo.VociAttivita = VociAttivitaPerEta(*riferimento, eta); });
}

} // namespace alvora
