/*
 * Turns a double into its 15-significant-digit decimal form (Decimale) with Scomponi, rounds that
 * digit by digit with Arrotonda, and rebuilds a double through strtod in DaCifre. Format patterns
 * are split into sections by Sezioni, parsed into placeholder elements by Analizza, and filled by
 * Disponi after Prepara has scaled and rounded the value. The readers LeggiNumero and Val collect
 * digits and a count of decimals by hand and hand them to DaCifre, so no step goes through a
 * decimal point in the C locale.
 */
#include "core/ui/Formati.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace alvora {
namespace {

// Past this magnitude the 15 shown digits hold no decimals: round the binary.
constexpr double kSoloInteri = 1e15;

// A non-negative decimal: value = cifre × 10^(interi − cifre.size()).
// cifre has no leading or trailing zeros; empty means zero.
struct Decimale {
    std::string cifre;
    int interi = 0;  // digits before the decimal point (may be < 0 or > size)
};

// Restores the Decimale invariant after digits are cut: trailing zeros go, and when nothing is
// left the value becomes the canonical zero (no digits, interi 0), which later code detects with
// cifre.empty().
void TogliZeriFinali(Decimale& d)
{
    while (!d.cifre.empty() && d.cifre.back() == '0') d.cifre.pop_back();
    if (d.cifre.empty()) d.interi = 0;
}

// std::to_chars and strtod on digits without a point do not depend on the C
// locale, which Qt sets from the system (a "%e" would print "7,245e+01" there).
Decimale Scomponi(double valore)
{
    // Scientific form with 14 decimals gives exactly 15 significant digits of the magnitude; the
    // sign is left to the caller. Example: 72.45 prints as 7.24500000000000e+01, which leaves
    // digits 7245 after the trim and interi 2.
    char buf[64];
    const auto fine = std::to_chars(buf, buf + sizeof buf, std::fabs(valore),
                                    std::chars_format::scientific, 14).ptr;
    const std::string_view testo(buf, static_cast<std::size_t>(fine - buf));
    const auto e = testo.find('e');
    Decimale d;
    for (char c : testo.substr(0, e))
        if (c != '.') d.cifre += c;
    // A mantissa d.ddd times 10^e has e+1 digits before the point, hence the +1.
    d.interi = std::atoi(std::string(testo.substr(e + 1)).c_str()) + 1;
    TogliZeriFinali(d);
    return d;
}

// Keeps `decimali` digits after the point; a half goes up, or to the even digit.
void Arrotonda(Decimale& d, int decimali, bool pari)
{
    // tenute counts the digits kept from the left: 72.45 to one decimal keeps 2 + 1 = 3 of its 4
    // digits, and the '5' decides.
    const int tenute = d.interi + decimali;
    const int quante = static_cast<int>(d.cifre.size());
    if (tenute >= quante) return;
    if (tenute < 0) {  // less than half of the last kept place
        // Example: 0.004 to one decimal has interi -2, so tenute is -1 and the result is zero.
        d = Decimale{};
        return;
    }
    const char prima = d.cifre[static_cast<std::size_t>(tenute)];
    const bool oltreMeta = tenute + 1 < quante;  // no trailing zeros: anything after is > 0
    bool su = prima > '5' || (prima == '5' && oltreMeta);
    // An exact half: with pari it goes up only after an odd kept digit, and when no digit is kept
    // the kept part is 0, which is even. So 72.45 to one decimal gives 72.4 half to even and 72.5
    // away from zero.
    if (prima == '5' && !oltreMeta) {
        const int ultima = tenute > 0 ? d.cifre[static_cast<std::size_t>(tenute - 1)] - '0' : 0;
        su = !pari || ultima % 2 == 1;
    }
    d.cifre.resize(static_cast<std::size_t>(tenute));
    if (su) {
        int i = tenute - 1;
        while (i >= 0 && d.cifre[static_cast<std::size_t>(i)] == '9')
            d.cifre[static_cast<std::size_t>(i--)] = '0';
        // Every digit carried: 9.96 to one decimal is cut to 99, both become 0, a leading 1 goes
        // in and interi grows to 2, giving 10 after the trim. 0.5 away from zero reaches this with
        // no kept digits and becomes 1.
        if (i < 0) {
            d.cifre.insert(d.cifre.begin(), '1');
            ++d.interi;
        } else {
            ++d.cifre[static_cast<std::size_t>(i)];
        }
    }
    TogliZeriFinali(d);
}

// Digits and a power of ten to a double; out of range gives ±HUGE_VAL or 0.
double DaCifre(bool negativo, const std::string& cifre, long esponente)
{
    if (cifre.empty()) return 0.0;
    const std::string testo = (negativo ? "-" : "") + cifre + "e" + std::to_string(esponente);
    return std::strtod(testo.c_str(), nullptr);
}

double ValoreDi(bool negativo, const Decimale& d)
{
    return DaCifre(negativo, d.cifre, d.interi - static_cast<long>(d.cifre.size()));
}

double Arrotondato(double valore, int decimali, bool pari)
{
    if (decimali < 0) throw std::invalid_argument("Numero di decimali negativo");
    if (!std::isfinite(valore)) return valore;
    // Beyond 1e15 the 15 shown digits reach no decimal place, so the binary value is rounded
    // directly: nearbyint ties to even under the default rounding mode, round ties away from zero.
    if (std::fabs(valore) >= kSoloInteri)
        return pari ? std::nearbyint(valore) : std::round(valore);
    Decimale d = Scomponi(valore);
    Arrotonda(d, decimali, pari);
    // Scomponi worked on the magnitude, so the sign is taken from the original value.
    return ValoreDi(valore < 0, d);
}

// ---- Format patterns -------------------------------------------------------

struct Elemento {
    // One piece of a section in pattern order: an integer placeholder, the decimal point, a
    // decimal placeholder, or literal text, with consecutive literals merged by AggiungiTesto.
    enum class Tipo { Intera, Punto, Decimale, Testo } tipo;
    char segno = 0;    // '0' or '#' for digit placeholders
    std::string testo; // for literal text
};

struct Sezione {
    std::vector<Elemento> elementi;
    int interi = 0, minInteri = 0, decimali = 0, minDecimali = 0;
    int spostamento = 0;  // power of ten applied to the value: +2 per '%', −3 per scaling ','
    bool migliaia = false;
};

// Splits at ';' outside double quotes; a backslash outside quotes skips the next character, so an
// escaped ';' stays in its section. There is always at least one part: an empty pattern gives one
// empty part, and a;;b gives three with an empty middle.
std::vector<std::string_view> Sezioni(std::string_view formato)
{
    std::vector<std::string_view> parti;
    std::size_t inizio = 0;
    bool virgolette = false;
    for (std::size_t i = 0; i < formato.size(); ++i) {
        const char c = formato[i];
        if (c == '"') virgolette = !virgolette;
        else if (c == '\\' && !virgolette) ++i;
        else if (c == ';' && !virgolette) {
            parti.push_back(formato.substr(inizio, i - inizio));
            inizio = i + 1;
        }
    }
    parti.push_back(formato.substr(inizio));
    return parti;
}

void AggiungiTesto(Sezione& s, std::string_view testo)
{
    if (!s.elementi.empty() && s.elementi.back().tipo == Elemento::Tipo::Testo)
        s.elementi.back().testo += testo;
    else
        s.elementi.push_back({Elemento::Tipo::Testo, 0, std::string(testo)});
}

// Parses one section in a single pass. Example #,##0.00: the comma pending after the first '#' is
// followed by a digit, so migliaia is set; interi 4 with the first '0' at place 4 gives minInteri
// 1; decimali and minDecimali are both 2.
Sezione Analizza(std::string_view formato)
{
    Sezione s;
    bool inDecimali = false;
    int virgoleInAttesa = 0;  // ',' after an integer placeholder, not yet resolved
    int primoZero = 0;        // 1-based place of the first forced integer digit
    for (std::size_t i = 0; i < formato.size(); ++i) {
        const char c = formato[i];
        if (c == '0' || c == '#') {
            if (inDecimali) {
                s.elementi.push_back({Elemento::Tipo::Decimale, c, {}});
                ++s.decimali;
                // Forced decimals reach the last '0': .0# gives decimali 2 and minDecimali 1.
                if (c == '0') s.minDecimali = s.decimali;
            } else {
                if (virgoleInAttesa > 0) s.migliaia = true;
                virgoleInAttesa = 0;
                s.elementi.push_back({Elemento::Tipo::Intera, c, {}});
                ++s.interi;
                if (c == '0' && primoZero == 0) primoZero = s.interi;
            }
        } else if (c == '.' && !inDecimali) {
            inDecimali = true;
            // Commas still pending at the point were followed by no digit, so each scales down by
            // 1000: with 0,. the value 1234567 shows as 1235.
            s.spostamento -= 3 * virgoleInAttesa;
            virgoleInAttesa = 0;
            s.elementi.push_back({Elemento::Tipo::Punto, 0, {}});
        } else if (c == ',' && !inDecimali) {
            // A comma before any integer placeholder is dropped: it neither groups nor scales.
            if (s.interi > 0) ++virgoleInAttesa;
        } else if (c == ',') {
            // a comma among the decimals means nothing
        } else if (c == '"') {
            const auto chiusa = formato.find('"', i + 1);
            // A quote that is never closed takes the rest of the pattern as text.
            const auto fine = chiusa == std::string_view::npos ? formato.size() : chiusa;
            AggiungiTesto(s, formato.substr(i + 1, fine - i - 1));
            i = fine;
        } else if (c == '\\') {
            if (i + 1 < formato.size()) AggiungiTesto(s, formato.substr(++i, 1));
        } else {
            // A percent sign both scales by 100 and is printed as text.
            if (c == '%') s.spostamento += 2;
            AggiungiTesto(s, formato.substr(i, 1));
        }
    }
    // Trailing commas after the last integer placeholder scale as well: #,##0, groups thousands
    // and divides by 1000.
    s.spostamento -= 3 * virgoleInAttesa;
    // forced digits run from the first '0' to the point: "#0" forces one
    if (primoZero > 0) s.minInteri = s.interi - primoZero + 1;
    return s;
}

Decimale Prepara(const Sezione& s, double assoluto)
{
    // Shifting interi by spostamento moves the point within the digits, so scaling is exact rather
    // than a binary product: 0.125 with 0.0% has interi 0 raised to 2, reads 12.5 and shows 12,5%.
    // Zero keeps no digits and gets no shift.
    Decimale d = Scomponi(assoluto);
    if (!d.cifre.empty()) d.interi += s.spostamento;
    Arrotonda(d, s.decimali, false);
    return d;
}

std::string ParteIntera(const Decimale& d, int minimo)
{
    // Integer digits are padded with zeros when interi exceeds the stored digits (digits 12 with
    // interi 4 give 1200); a value below 1 gives none, then the forced minimum pads on the left.
    std::string cifre;
    if (d.interi > 0) {
        const auto n = static_cast<std::size_t>(d.interi);
        cifre = d.cifre.substr(0, std::min(n, d.cifre.size()));
        cifre.append(n - cifre.size(), '0');
    }
    if (static_cast<int>(cifre.size()) < minimo)
        cifre.insert(0, static_cast<std::size_t>(minimo) - cifre.size(), '0');
    return cifre;
}

std::string ParteDecimale(const Decimale& d, int massimo, int minimo)
{
    std::string cifre;
    // Decimal place j is digit interi + j, or a zero where none is stored: 0.05 has interi -1, so
    // place 0 is 0 and place 1 is 5. Trailing zeros are then trimmed down to the forced count.
    for (int j = 0; j < massimo; ++j) {
        const int pos = d.interi + j;
        const bool presente = pos >= 0 && pos < static_cast<int>(d.cifre.size());
        cifre += presente ? d.cifre[static_cast<std::size_t>(pos)] : '0';
    }
    while (static_cast<int>(cifre.size()) > minimo && cifre.back() == '0') cifre.pop_back();
    return cifre;
}

std::string Disponi(const Sezione& s, const Decimale& d, bool meno)
{
    const std::string interi = ParteIntera(d, s.minInteri);
    const std::string decimali = ParteDecimale(d, s.decimali, s.minDecimali);
    const int n = static_cast<int>(interi.size());
    std::string out = meno ? "-" : "";
    // digit q counted from the right; the thousands point follows every third
    auto cifra = [&](int q) {
        out += interi[static_cast<std::size_t>(n - 1 - q)];
        if (s.migliaia && q > 0 && q % 3 == 0) out += '.';
    };
    int posto = 0;     // integer placeholder being filled, from the left
    int decimale = 0;  // decimal placeholder being filled
    for (const Elemento& e : s.elementi) {
        switch (e.tipo) {
        case Elemento::Tipo::Intera: {
            // Placeholder posto from the left shows digit q from the right. With #,##0 and 12345
            // the first placeholder has q 3 and also writes digit 4, producing 12. and then 345,
            // so 12.345.
            const int q = s.interi - 1 - posto;
            if (posto++ == 0)  // the first placeholder also takes the digits that do not fit
                for (int k = n - 1; k > q; --k) cifra(k);
            // A position past the number's digits shows nothing; it can only be a '#', since
            // ParteIntera already padded the digits to minInteri.
            if (q < n) cifra(q);
            break;
        }
        case Elemento::Tipo::Punto:
            // With no integer placeholder, all integer digits are written where the point stands.
            if (s.interi == 0)
                for (int k = n - 1; k >= 0; --k) cifra(k);
            if (!decimali.empty()) out += ',';
            break;
        case Elemento::Tipo::Decimale:
            // Placeholders past the trimmed decimals show nothing, which is how a '#' hides a
            // trailing zero.
            if (decimale < static_cast<int>(decimali.size()))
                out += decimali[static_cast<std::size_t>(decimale)];
            ++decimale;
            break;
        case Elemento::Tipo::Testo:
            out += e.testo;
            break;
        }
    }
    return out;
}

// VB's text of a number: %.15G, with the exponent as "E+16".
std::string Generale(double valore, int significative)
{
    char buf[64];
    // General format with 15 significant digits drops trailing zeros and switches to exponent form
    // for very large or small magnitudes: 1e16 prints as 1e+16 and becomes 1E+16.
    const auto fine = std::to_chars(buf, buf + sizeof buf, valore,
                                    std::chars_format::general, significative).ptr;
    std::string testo(buf, fine);
    std::replace(testo.begin(), testo.end(), 'e', 'E');
    if (testo == "-0") testo = "0";
    return testo;
}

// VB rounds the operands of integer division and Mod as CLng does; too large overflows there too.
long long Intero(double valore)
{
    const double arrotondato = ArrotondaPari(valore);
    // The bound stays below the long long limit so the cast cannot overflow; NaN fails the
    // comparison and throws as well.
    if (!(std::fabs(arrotondato) < 9.2e18)) throw std::overflow_error("Valore fuori intervallo");
    return static_cast<long long>(arrotondato);
}

// ---- Reading ---------------------------------------------------------------

bool Cifra(char c) { return c >= '0' && c <= '9'; }

std::string_view SenzaSpazi(std::string_view testo)
{
    const auto inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    const auto fine = testo.find_last_not_of(" \t");
    return testo.substr(inizio, fine - inizio + 1);
}

// Reads an exponent's digits at testo[i…], clamped so that a long one cannot overflow.
long LeggiEsponente(std::string_view testo, std::size_t& i)
{
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) negativo = testo[i++] == '-';
    long esponente = 0;
    for (; i < testo.size() && Cifra(testo[i]); ++i)
        esponente = std::min(esponente * 10 + (testo[i] - '0'), 100000L);
    return negativo ? -esponente : esponente;
}

}  // namespace

double ArrotondaPari(double valore, int decimali) { return Arrotondato(valore, decimali, true); }

double ArrotondaLontanoDaZero(double valore, int decimali)
{
    return Arrotondato(valore, decimali, false);
}

double Int(double valore) { return std::floor(valore); }

double Fix(double valore) { return std::trunc(valore); }

long long Div(double dividendo, double divisore)
{
    // The divisor is rounded before the zero test, so Div(7, 0.4) throws because 0.4 rounds to 0.
    const long long b = Intero(divisore);
    if (b == 0) throw std::domain_error("Divisione per zero");
    return Intero(dividendo) / b;
}

long long Mod(double dividendo, double divisore)
{
    const long long b = Intero(divisore);
    if (b == 0) throw std::domain_error("Divisione per zero");
    return Intero(dividendo) % b;
}

double DaSingola(float valore)
{
    if (!std::isfinite(valore)) return valore;
    char buf[32];
    const auto fine =
        std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::scientific, 6).ptr;
    double risultato = 0.0;
    std::from_chars(buf, fine, risultato);
    return risultato;
}

std::string Formatta(double valore, std::string_view formato)
{
    if (!std::isfinite(valore)) return {};
    if (formato.empty()) return TestoNumero(valore);
    const auto parti = Sezioni(formato);
    const Sezione positiva = Analizza(parti[0]);
    const bool negativo = valore < 0;
    // A missing or empty second section lets the positive section serve negative values too.
    const Sezione sezione = negativo && parti.size() > 1 && !parti[1].empty()
                                ? Analizza(parti[1])
                                : positiva;
    const Decimale d = Prepara(sezione, std::fabs(valore));
    // Rounding comes before the choice: 0.04 with the pattern 0.0;;"zero" keeps no digit at one
    // decimal, so the third section is printed, here only its text.
    if (d.cifre.empty() && parti.size() > 2 && !parti[2].empty()) {
        const Sezione zero = Analizza(parti[2]);
        return Disponi(zero, Prepara(zero, 0.0), false);
    }
    // the negative section writes its own sign; a value shown as zero has none
    const bool meno = negativo && !d.cifre.empty() && (parti.size() == 1 || parti[1].empty());
    // Example: Formatta(-0.04, "0.0") rounds to zero and gives 0,0 with no sign.
    return Disponi(sezione, d, meno);
}

std::string TestoNumero(double valore)
{
    if (!std::isfinite(valore)) return {};
    std::string testo = Generale(valore, 15);
    std::replace(testo.begin(), testo.end(), '.', ',');
    return testo;
}

std::string Str(double valore)
{
    if (!std::isfinite(valore)) return {};
    std::string testo = Generale(valore, 15);
    const bool negativo = testo.front() == '-';
    const std::size_t cifre = negativo ? 1 : 0;
    // Removes the 0 of a leading 0. after the sign, so 0.5 becomes .5; 10.5 is untouched because
    // its first two characters are 10.
    if (testo.compare(cifre, 2, "0.") == 0) testo.erase(cifre, 1);
    return negativo ? testo : " " + testo;
}

std::optional<double> LeggiNumero(std::string_view testo, Punto punto)
{
    const std::string_view t = SenzaSpazi(testo);
    std::size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    std::string cifre;
    long decimali = 0;
    bool separatore = false;
    // Under Migliaia a '.' is skipped only after a digit and before the separator, so .5 and 1,2.3
    // stop the loop and then fail. The value is digits times 10^(exponent − decimali): 1.234,5
    // gives digits 12345 with one decimal, 1234.5.
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (Cifra(c)) {
            cifre += c;
            if (separatore) ++decimali;
        } else if (c == '.' && punto == Punto::Migliaia && !separatore && !cifre.empty()) {
            // a thousands point: nothing to keep
        } else if ((c == ',' || (c == '.' && punto == Punto::Decimale)) && !separatore) {
            separatore = true;
        } else {
            break;
        }
    }
    // No digit at all, as in an empty text, a lone sign or a lone comma, is not a number.
    if (cifre.empty()) return std::nullopt;
    long esponente = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        const std::size_t inizio = ++i;
        // The sign is counted too, so 1E+ with no digits after it also fails.
        const std::size_t segno = i < t.size() && (t[i] == '+' || t[i] == '-') ? 1 : 0;
        esponente = LeggiEsponente(t, i);
        if (i == inizio + segno) return std::nullopt;  // "1E" alone is not a number
    }
    if (i != t.size()) return std::nullopt;
    errno = 0;
    const double valore = DaCifre(negativo, cifre, esponente - decimali);
    // Overflow to infinity rejects the text; an underflow to zero is accepted.
    if (errno == ERANGE && std::isinf(valore)) return std::nullopt;
    return valore + 0.0;  // "-0" reads as 0
}

bool ENumerico(std::string_view testo, Punto punto)
{
    return LeggiNumero(testo, punto).has_value();
}

double Val(std::string_view testo)
{
    std::string t;
    // Carriage returns are not removed and stop the reading like any other character.
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\n') t += c;
    std::size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    std::string cifre;
    long decimali = 0;
    bool punto = false;
    for (; i < t.size(); ++i) {
        if (Cifra(t[i])) {
            cifre += t[i];
            if (punto) ++decimali;
        } else if (t[i] == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    long esponente = 0;
    if (!cifre.empty() && i < t.size() && std::string_view("EeDd").find(t[i]) != std::string_view::npos) {
        // The exponent is scanned with j, so a bare E or D leaves the number as already read.
        std::size_t j = i + 1;
        const std::size_t segno = j < t.size() && (t[j] == '+' || t[j] == '-') ? 1 : 0;
        const long letto = LeggiEsponente(t, j);
        if (j > i + 1 + segno) esponente = letto;  // "1E" alone keeps the 1
    }
    // No range check here: Val always returns a number, and + 0.0 turns -0 into 0.
    return DaCifre(negativo, cifre, esponente - decimali) + 0.0;
}

}  // namespace alvora
