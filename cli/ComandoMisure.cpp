/*
 * Prints the normal and Visual Weight forms of a number of grams of one food. They are read from
 * the reference database, opened read-only and without the folder lock.
 */
#include "Comandi.h"

#include "core/output/MisureCasalinghe.h"
#include "core/store/Database.h"
#include "core/store/Percorsi.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <ostream>

namespace alvora::cli {

using nlohmann::json;

namespace {

// Grams as the plan keeps them: a 16-bit amount, never negative.
int LeggiGrammi(const std::string& testo)
{
    // from_chars accepts no leading '+' or spaces. "-5" parses but fails the range check, and
    // "12g" fails because fine stops short of the end.
    int grammi = -1;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), grammi);
    if (errore != std::errc() || fine != testo.data() + testo.size() || grammi < 0 || grammi > 32767)
        throw ErroreUso{"grammi non validi: " + testo + " (un intero da 0 a 32767)"};
    return grammi;
}

} // namespace

int ComandoMisure(Contesto& c)
{
    const auto posizionali = c.Posizionali({});
    // Exactly two positional arguments are needed: the food code, then the grams.
    if (posizionali.size() != 2)
        throw ErroreUso{"misure vuole il codice dell'alimento e i grammi"};
    const std::string& codice = posizionali[0];
    const int grammi = LeggiGrammi(posizionali[1]);

    // Only reads: no instance lock, the application may be running.
    auto db = ApriDatabase(TrovaFile(c.cartella, "ALVORA.MDB"), ModoApertura::Lettura);
    const auto alimento = LeggiMisureAlimento(db, codice);
    // An unknown code goes to the error stream with exit code 1, not as a usage error.
    if (!alimento) {
        c.err << "alvora-cli: alimento sconosciuto: " << codice << '\n';
        return 1;
    }
    c.out << json{{"GetNormalWeight", GetNormalWeight(alimento->standard, grammi)},
                  {"GetVisualWeight", GetVisualWeight(*alimento, grammi)}}
                 .dump(2)
          << '\n';
    return 0;
}

} // namespace alvora::cli
