/*
 * Decides whether a food is advised against for the current patient by checking, in order: special
 * physiologies, pathologies, operating options, energy band, and the patient's exclusion list. The
 * first hit ends the check. Each reference check looks in alimentipatologia for an exclusion ('E')
 * row on the food code and then on its category code. A category exclusion is lifted by a
 * prescription ('P') row for the food itself, but only in the physiology and pathology checks,
 * which pass the prescribers. Segnala turns a hit into a warning, a yes/no question or a silent
 * answer according to modo, writing answer and LoStesso.
 */
#include "core/mealplan/VerificaAlimento.h"

#include "core/app/Sessione.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"

#include <SQLiteCpp/Statement.h>

#include <array>
#include <vector>

namespace alvora {

namespace {

constexpr const char* kTitolo = "Tavolario";

// Daily energy bands: from this energy upwards, the pseudo-pathology code.
struct FasciaEnergetica {
    double da;
    int codice;
};
// Ordered from the highest threshold down, so the first band whose da is reached wins: 1650 skips
// 2000 and 1700 and matches 1600, giving 506.
constexpr std::array<FasciaEnergetica, 7> kFasce{{
    {2000, 505}, {1700, 500}, {1600, 506}, {1400, 501}, {1300, 502}, {1200, 503}, {0, 504},
}};

// The category code of a food: "" for a code that is itself a category.
std::string Categoria(const std::string& alimento)
{
    // "PA12" gives "PA00"; "PA00" and codes shorter than four characters give "", so no category
    // lookup follows. Longer codes keep only their first two characters.
    if (alimento.size() < 4 || alimento.compare(2, 2, "00") == 0)
        return {};
    return alimento.substr(0, 2) + "00";
}

// Whether (pathology, code) is advised against. Only exclusion rows count: a
// prescription row ('P') names a food the patient should have, not avoid.
bool Esclusa(SQLite::Database& rif, int codice, const std::string& alimento)
{
    bool trovata = false;
    Passo("alimentipatologia", [&] {
        SQLite::Statement q(rif, "SELECT 1 FROM alimentipatologia WHERE codpatologia = ? AND codicealimento = ? "
                                 "AND tipotrattamento = 'E' LIMIT 1");
        q.bind(1, codice);
        q.bind(2, alimento);
        trovata = q.executeStep();
    });
    return trovata;
}

// Whether one of the pathologies prescribes the food ('P' row on the food itself).
bool Prescritta(SQLite::Database& rif, const std::vector<int>& codici, const std::string& alimento)
{
    bool trovata = false;
    // An empty list gives false. Once one code has matched, the || skips executeStep for the
    // remaining codes.
    for (int codice : codici) {
        Passo("alimentipatologia, prescrizione", [&] {
            SQLite::Statement q(rif, "SELECT 1 FROM alimentipatologia WHERE codpatologia = ? AND codicealimento = ? "
                                     "AND tipotrattamento = 'P' LIMIT 1");
            q.bind(1, codice);
            q.bind(2, alimento);
            trovata = trovata || q.executeStep();
        });
    }
    return trovata;
}

// The food itself first, then its category. A food the patient's pathologies
// prescribe stays allowed by a whole-category exclusion (the protein-free
// bread of renal failure among the excluded breads), as the planner keeps it;
// a rule on the food itself still holds.
bool EsclusaConCategoria(SQLite::Database& rif, int codice, const std::string& alimento, const std::string& categoria,
                         const std::vector<int>& prescriventi = {})
{
    // A rule on the food itself is checked first and cannot be lifted by a prescription.
    if (Esclusa(rif, codice, alimento))
        return true;
    // Example: if the category "PA00" is excluded for a code but one of the prescribers has a 'P'
    // row for "PA12", then "PA12" passes.
    return !categoria.empty() && Esclusa(rif, codice, categoria) && !Prescritta(rif, prescriventi, alimento);
}

bool InLista(SQLite::Database& lavoro, const char* tabella, const std::string& codice)
{
    bool trovata = false;
    Passo(tabella, [&] {
        // The table name is joined into the SQL text; the callers here pass only the literals
        // "esclusioni" and "preferenze".
        SQLite::Statement q(lavoro, std::string("SELECT 1 FROM ") + tabella + " WHERE codicealimento = ? LIMIT 1");
        q.bind(1, codice);
        trovata = q.executeStep();
    });
    return trovata;
}

// Reports a hit as the mode asks and sets the answer.
void Segnala(Sessione& s, int modo, const std::string& domanda, const std::string& avviso, int& answer,
             bool& LoStesso)
{
    // ModoEsclusione warns and leaves LoStesso alone. ModoSilenzioso shows nothing. Every other
    // mode asks a question, and only ModoChiedi also sets LoStesso.
    switch (modo) {
    case ModoEsclusione:
        s.avvisi.Mostra(avviso, kTitolo, Icona::Attenzione, Pulsanti::Ok);
        answer = RispostaOk;
        return;
    case ModoSilenzioso:
        answer = RispostaOk;
        LoStesso = true;
        return;
    default:
        answer = s.avvisi.Mostra(domanda, kTitolo, Icona::Domanda, Pulsanti::SiNo) == Risposta::Si ? RispostaSi
                                                                                                    : RispostaNo;
        if (modo == ModoChiedi)
            LoStesso = true;
    }
}

std::vector<int> Codici(const ListaVoci& lista)
{
    std::vector<int> codici;
    for (const auto& voce : lista) {
        // A zero code ends the list, so any entries after the first zero are ignored.
        if (voce.codice == 0)
            break;
        codici.push_back(voce.codice);
    }
    return codici;
}

} // namespace

int CodiceFasciaEnergetica(double calorie)
{
    // This guard is needed because 0 would otherwise match the last band {0, 504}.
    if (calorie <= 0)
        return 0;
    for (const auto& f : kFasce)
        if (calorie >= f.da)
            return f.codice;
    return 0;
}

void VerificaAlimento(Sessione& s, const std::string& alimento, int& answer, int modo, bool& LoStesso)
{
    if (!s.riferimento)
        return;
    SQLite::Database& rif = *s.riferimento;
    const StatoDieta& st = s.stato;
    const std::string categoria = Categoria(alimento);
    // Physiologies and pathologies are pooled, so a prescription from any of them lifts a category
    // exclusion raised by any physiology or pathology.
    std::vector<int> prescriventi = Codici(st.ListaFisiologie);
    for (int codice : Codici(st.ListaPatologie))
        prescriventi.push_back(codice);

    for (int codice : Codici(st.ListaFisiologie)) {
        if (EsclusaConCategoria(rif, codice, alimento, categoria, prescriventi)) {
            Segnala(s, modo, "Alimento escluso da fisiologia speciale. Inserire ugualmente?",
                    "Alimento escluso da fisiologia speciale.", answer, LoStesso);
            return;
        }
    }
    for (int codice : Codici(st.ListaPatologie)) {
        if (!EsclusaConCategoria(rif, codice, alimento, categoria, prescriventi))
            continue;
        // Pathology 84 with a food code starting "PA" gets a longer question that names the
        // category to use instead; the warning text does not change.
        const bool pastaRenale = codice == 84 && alimento.rfind("PA", 0) == 0;
        Segnala(s, modo,
                pastaRenale ? "Alimento sconsigliato per la patologia inserita.\r"
                              "Le consiglio di sostituirlo con un alimento della categoria 'PASTA APROTEICA  PR00'.\r"
                              " Inserire ugualmente l'alimento selezionato?"
                            : "Alimento escluso da patologia. Inserire ugualmente?",
                "Alimento escluso da patologia.", answer, LoStesso);
        return;
    }

    // DietaFastHard takes precedence, so at most one of 361 and 360 is checked.
    std::vector<int> opzioni;
    if (st.DietaFastHard == 'S')
        opzioni.push_back(361);
    else if (st.DietaFastSoft == 'S')
        opzioni.push_back(360);
    if (st.DietaEconomica == 'S')
        opzioni.push_back(359);
    if (st.Cancro == 'S')
        opzioni.push_back(362);
    if (st.Omeop == 'S')
        opzioni.push_back(363);
    if (st.OssOz == 'S')
        opzioni.push_back(11);
    for (int codice : opzioni) {
        // No prescribers are passed, so a category exclusion from an operating option or energy
        // band always applies.
        if (EsclusaConCategoria(rif, codice, alimento, categoria)) {
            Segnala(s, modo, "Alimento escluso da opzione operativa. Inserire ugualmente?",
                    "Alimento escluso da opzione operativa.", answer, LoStesso);
            return;
        }
    }

    if (const int fascia = CodiceFasciaEnergetica(st.CalorieTotali);
        fascia != 0 && EsclusaConCategoria(rif, fascia, alimento, categoria)) {
        Segnala(s, modo, "Alimento sconsigliato in base agli apporti energetici. Inserire ugualmente?",
                "Alimento sconsigliato in base agli apporti energetici.", answer, LoStesso);
        return;
    }

    // The user's lists live in the working store; without it the check stops after the reference
    // rules.
    if (!s.lavoro)
        return;
    if (InLista(*s.lavoro, "esclusioni", alimento) ||
        (!categoria.empty() && InLista(*s.lavoro, "esclusioni", categoria))) {
        Segnala(s, modo, "Alimento escluso dall'utente. Inserire ugualmente?", "Alimento escluso dall'utente.", answer,
                LoStesso);
        return;
    }
    // Only when adding an exclusion does a food already among the preferences produce a warning;
    // the other modes ignore that list.
    if (modo == ModoEsclusione && InLista(*s.lavoro, "preferenze", alimento)) {
        s.avvisi.Mostra("Alimento inserito nella lista delle preferenze", kTitolo, Icona::Attenzione, Pulsanti::Ok);
        answer = RispostaOk;
    }
}

} // namespace alvora
