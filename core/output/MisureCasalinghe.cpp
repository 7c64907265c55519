#include "core/output/MisureCasalinghe.h"

#include "core/store/Passo.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace alvora {

namespace {

constexpr std::string_view kQuantitaLibera = "Q.tà libera";
constexpr std::string_view kGrammi = "Gr.";
constexpr std::string_view kPezzi = "n°";
constexpr std::string_view kMezzo = "½";
constexpr std::string_view kEMezzo = " e ½";
constexpr std::string_view kCampoVuoto = "          ";  // a fixed-width text field never filled

constexpr std::array<std::string_view, 5> kCodiciSpeciali = {"BV30", "BV29", "SP02", "SP03", "BV13"};
constexpr std::array<std::string_view, 2> kCategorieSpeciali = {"LT", "SF"};

// A part of one unit, upper bound included, and the words that say it.
struct Quarto {
    double finoA;
    std::string_view davanti;  // below one unit: "1/4 di bicchiere"
    std::string_view dopo;     // after whole units: "2 bicchieri e 1/4"
};
constexpr std::array<Quarto, 3> kQuarti{{
    {0.25, "1/4 di", " e 1/4"},
    {0.5, "1/2", " e ½"},
    {0.75, "3/4 di", " e 3/4"},
}};

// The fractions of the other-meals label; each needs at least the step given
// (PassoUnita is ordered from the coarsest to the finest).
struct FrazioneEtichetta {
    double resto;
    PassoUnita passoMinimo;
    std::string_view davanti;  // below one unit
    std::string_view dopo;     // after whole units
};
constexpr std::array<FrazioneEtichetta, 3> kFrazioniEtichetta{{
    {0.25, PassoUnita::Quarti, "1/4 ", " e 1/4"},
    {0.5, PassoUnita::Mezzi, "1/2 ", " e 1/2"},
    {0.75, PassoUnita::Quarti, "3/4 di ", " e 3/4"},
}};

// Units in a gram amount. Unit weights are decimals (34.8 g) that a double holds
// only nearly, so a quotient a hair away from a quarter is taken as that quarter:
// 261 g of a 34.8 g unit are seven units and a half, not 7.500000000000001.
double InUnita(double grammi, double unita)
{
    const double v = grammi / unita;
    const double quarti = std::round(v * 4) / 4;
    return std::abs(v - quarti) < 1e-9 ? quarti : v;
}

// A whole number as text. Kept in a double: a typed quantity may be any size.
std::string Intero(double n)
{
    char testo[400];
    std::snprintf(testo, sizeof testo, "%.0f", n);
    return testo;
}

// Characters, not bytes: "½" counts one.
int Lunghezza(std::string_view testo)
{
    return static_cast<int>(std::count_if(testo.begin(), testo.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Two blanks for each character a number lacks to four, so that numbers line
// up in a proportional font; none from five characters on.
std::string Riempimento(int caratteri)
{
    return std::string(2 * std::max(0, 4 - caratteri), ' ');
}

std::string NumeroRiempito(const std::string& numero)
{
    return Riempimento(Lunghezza(numero)) + numero;
}

// The sign is not a digit: -50 fills like 50.
int Cifre(double n)
{
    return Lunghezza(Intero(std::abs(n)));
}

std::string TestoGrammi(int grammi)
{
    return std::string(kGrammi) + " " + Riempimento(Cifre(grammi)) + std::to_string(grammi);
}

std::string Pezzi(double n)
{
    return std::string(kPezzi) + " " + Riempimento(Cifre(n)) + Intero(n);
}

// The unit name "P" puts before the number, or the number "D" puts before it.
std::string Disponi(bool numeroPrima, const std::string& numero, const std::string& nome)
{
    return numeroPrima ? numero + " " + nome : nome + " " + NumeroRiempito(numero);
}

// At most one household unit.
std::string FinoAUnaUnita(const RigaVisualWeight& r, bool speciale, bool numeroPrima, double v)
{
    if (speciale) {
        const std::string numero(r.Mezzo && v <= 0.5 ? kMezzo : "1");
        return Disponi(numeroPrima, numero, r.UniMisSing);
    }
    // Quarters read "1/4 di bicchiere" whatever the data say about the name's place.
    std::string numero = "1";
    if (r.Mezzo) {
        const auto quarto = std::find_if(kQuarti.begin(), kQuarti.end(),
                                         [v](const Quarto& q) { return v <= q.finoA; });
        if (quarto != kQuarti.end())
            numero = quarto->davanti;
    }
    return numero + " " + r.UniMisSing;
}

// Special-measure foods: whole units and halves, a smaller remainder rounds up.
std::string PiuUnitaSpeciale(const RigaVisualWeight& r, bool numeroPrima, double v)
{
    double n = std::floor(v);
    if (r.Mezzo && v >= n + 0.5) {
        if (numeroPrima)
            return Intero(n) + " " + (n == 1 ? r.UniMisSing : r.UniMisPlur) + std::string(kEMezzo);
        return r.UniMisPlur + " " + NumeroRiempito(Intero(n)) + std::string(kEMezzo);
    }
    if (v != n)
        n += 1;
    return Disponi(numeroPrima, Intero(n), r.UniMisPlur);
}

// Other foods: whole units and quarters, halves allowed or not.
std::string PiuUnitaAQuarti(const RigaVisualWeight& r, double v)
{
    const double k = std::floor(v);
    if (v == k)
        return Intero(k) + " " + r.UniMisPlur;
    const double resto = v - k;
    for (const auto& q : kQuarti)
        if (resto <= q.finoA)
            return Intero(k) + " " + (k == 1 ? r.UniMisSing : r.UniMisPlur) + std::string(q.dopo);
    return Intero(k + 1) + " " + r.UniMisPlur;
}

} // namespace

bool MisuraSpeciale(std::string_view codiceAlimento)
{
    const std::string codice = Maiuscolo(codiceAlimento);
    return std::find(kCodiciSpeciali.begin(), kCodiciSpeciali.end(), codice) != kCodiciSpeciali.end()
        || std::any_of(kCategorieSpeciali.begin(), kCategorieSpeciali.end(),
                       [&](std::string_view prefisso) { return codice.starts_with(prefisso); });
}

bool HaUnitaStandard(const UnitaStandard& unita)
{
    return !unita.UniMisStdS.empty() && unita.UniMisStdS != kCampoVuoto && unita.GrammiXUm > 0;
}

std::string TestoUnitaStandard(const UnitaStandard& unita, int grammi)
{
    const double v = InUnita(grammi, unita.GrammiXUm);
    double n = std::floor(v);
    const bool mezzo = v >= n + 0.5;
    if (!mezzo && v != n)
        n += 1;
    std::string testo;
    if (n > 1)
        testo = unita.UniMisStdP == kPezzi ? Pezzi(n) : Intero(n) + " " + unita.UniMisStdP;
    else if (unita.UniMisStdS == kPezzi && n == 0)
        return std::string(kPezzi) + " " + NumeroRiempito(std::string(kMezzo));  // never "n° 0 e ½"
    else if (unita.UniMisStdS == kPezzi)
        testo = Pezzi(n);
    else if (n == 1)
        testo = "1 " + unita.UniMisStdS;
    else
        return std::string(kMezzo) + " " + unita.UniMisStdS;  // the half is already said
    if (mezzo)
        testo += kEMezzo;
    return testo;
}

std::string GetNormalWeight(const UnitaStandard& unita, int grammi)
{
    if (grammi == 0)
        return std::string(kQuantitaLibera);
    if (HaUnitaStandard(unita))
        return TestoUnitaStandard(unita, grammi);
    return TestoGrammi(grammi);
}

std::string GetVisualWeight(const MisureAlimento& alimento, int grammi)
{
    if (grammi == 0)
        return std::string(kQuantitaLibera);
    if (HaUnitaStandard(alimento.standard))
        return TestoUnitaStandard(alimento.standard, grammi);
    if (!alimento.visualWeight)
        return TestoGrammi(grammi);

    RigaVisualWeight r = *alimento.visualWeight;
    if (r.QtaUnitaria <= 0) {
        // No household unit: count grams, one by one, in the same sentences.
        r.UniMisSing = r.UniMisPlur = kGrammi;
        r.Mezzo = false;
        r.QtaUnitaria = 1;
    }
    const bool numeroPrima = r.PrimaDopo == "D";
    const double v = InUnita(grammi, r.QtaUnitaria);
    if (v <= 1)
        return FinoAUnaUnita(r, alimento.misuraSpeciale, numeroPrima, v);
    if (alimento.misuraSpeciale)
        return PiuUnitaSpeciale(r, numeroPrima, v);
    return PiuUnitaAQuarti(r, v);
}

EtichettaQuantita EtichettaUnita(double quantita, double unita, std::string_view singolare,
                                 std::string_view plurale, PassoUnita passo)
{
    if (quantita == 0)
        return {std::string(), std::nullopt};
    if (unita <= 0)
        return {};
    if (quantita < 0)
        return {std::string(), 0.0};

    EtichettaQuantita esito;
    const double v = InUnita(quantita, unita);
    const double n = std::floor(v);
    const double resto = v - n;
    const auto frazione = std::find_if(kFrazioniEtichetta.begin(), kFrazioniEtichetta.end(),
                                       [&](const FrazioneEtichetta& f) {
                                           return resto == f.resto && passo >= f.passoMinimo;
                                       });
    const bool ammessa = frazione != kFrazioniEtichetta.end();
    if (resto != 0 && !ammessa)
        esito.quantita = unita * n;
    const std::string coda(ammessa ? frazione->dopo : "");

    const std::string nomePlurale = Rifila(plurale);
    if (nomePlurale == kPezzi && n == 0)
        esito.etichetta = ammessa ? std::string(kPezzi) + " " + std::string(Rifila(frazione->davanti)) : std::string();
    else if (nomePlurale == kPezzi)
        esito.etichetta = std::string(kPezzi) + " " + Intero(n) + coda;
    else if (n >= 1)
        esito.etichetta = Intero(n) + " " + (n >= 2 ? nomePlurale : std::string(singolare)) + coda;
    else if (ammessa)
        esito.etichetta = std::string(frazione->davanti) + std::string(singolare);
    else
        esito.etichetta = std::string();  // snapped to 0, which shows no label
    return esito;
}

UnitaEtichetta UnitaAltroPasto(const MisureAlimento& alimento, bool visualWeight)
{
    const UnitaStandard& s = alimento.standard;
    if (s.GrammiXUm != 0)
        return {s.GrammiXUm, s.UniMisStdS, s.UniMisStdP, PassoUnita::Mezzi};
    const auto& r = alimento.visualWeight;
    if (!visualWeight || !r || r->QtaUnitaria == 0)
        return {};
    const PassoUnita passo = alimento.misuraSpeciale ? PassoUnita::Quarti
                             : r->Mezzo              ? PassoUnita::Mezzi
                                                     : PassoUnita::Interi;
    return {r->QtaUnitaria, r->UniMisSing, r->UniMisPlur, passo};
}

std::optional<UnitaStandard> LeggiUnitaStandard(SQLite::Database& db, std::string_view codiceAlimento)
{
    SQLite::Statement q(db, "SELECT GrammiXUm, UniMisStdS, UniMisStdP FROM Alimenti WHERE CodiceAlimento = ?");
    q.bind(1, std::string(codiceAlimento));
    if (!q.executeStep())
        return std::nullopt;
    return UnitaStandard{q.getColumn(0).getDouble(), q.getColumn(1).getString(), q.getColumn(2).getString()};
}

std::optional<RigaVisualWeight> LeggiVisualWeight(SQLite::Database& db, std::string_view codiceAlimento)
{
    std::optional<RigaVisualWeight> riga;
    Passo("lettura di VisualWeight", [&] {
        SQLite::Statement q(db, "SELECT QtaUnitaria, UniMisSing, UniMisPlur, Mezzo, PrimaDopo FROM VisualWeight "
                                "WHERE CodiceAlimento = ? ORDER BY rowid LIMIT 1");
        q.bind(1, std::string(codiceAlimento));
        if (q.executeStep())
            riga = RigaVisualWeight{q.getColumn(0).getDouble(), q.getColumn(1).getString(),
                                    q.getColumn(2).getString(), q.getColumn(3).getInt() != 0,
                                    q.getColumn(4).getString()};
    });
    return riga;
}

std::optional<MisureAlimento> LeggiMisureAlimento(SQLite::Database& db, std::string_view codiceAlimento)
{
    auto standard = LeggiUnitaStandard(db, codiceAlimento);
    if (!standard)
        return std::nullopt;
    return MisureAlimento{std::move(*standard), LeggiVisualWeight(db, codiceAlimento),
                          MisuraSpeciale(codiceAlimento)};
}

} // namespace alvora
