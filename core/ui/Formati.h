#pragma once

// Numbers as the program has always shown and read them: the Visual Basic
// roundings, the Format patterns with Italian separators, and the readers of
// what the user types. No Qt here: the core and the CLI print the same texts.
//
// A double is looked at the way VB looks at it before rounding or printing:
// as its decimal text with 15 significant digits. So 72.45 (72.4500000000000028
// in binary) is the half 72.45, and 1.005 (1.00499999999999989) is the half 1.005.

#include <optional>
#include <string>
#include <string_view>

namespace alvora {

// Round(x, decimali) and CInt: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
// decimali < 0 throws std::invalid_argument. Beyond 15 significant digits there is
// no decimal to look at: the binary value is rounded as it is.
double ArrotondaPari(double valore, int decimali = 0);

// The rounding of Format: halves away from zero (2.5 -> 3, -2.5 -> -3).
double ArrotondaLontanoDaZero(double valore, int decimali = 0);

// VB Int: toward minus infinity (Int(-2.5) = -3). Works on the binary value, as VB does.
double Int(double valore);

// VB Fix: toward zero (Fix(-2.5) = -2).
double Fix(double valore);

// VB "\" and Mod: both operands first rounded half to even to whole numbers, then
// quotient truncated toward zero and remainder with the dividend's sign
// (Div(-7, 2) = -3, Mod(-7, 2) = -1). A divisor that rounds to 0 throws std::domain_error.
long long Div(double dividendo, double divisore);
long long Mod(double dividendo, double divisore);

// A single-precision value as VB shows it (7 significant digits), widened to the
// double of that decimal: 72.45f (72.4499969...) becomes 72.45. Pass singles through
// it before rounding or formatting them.
double DaSingola(float valore);

// VB Format with a numeric pattern, decimal comma and thousands point in the output.
// '0' forced digit, '#' optional digit, '.' decimal point, ',' between digit
// placeholders groups thousands (right of the last one it divides by 1000), '%'
// multiplies by 100; "text" and \c are copied, any other character too. Halves go
// away from zero on the shown decimals. Up to three sections "positive;negative;zero":
// a value that rounds to zero takes the zero section; with one section a negative
// value gets a leading '-', never on a value that shows as zero. A decimal separator
// with no decimals after it is left out (Formatta(12, "##0.##") is "12").
// An empty pattern gives TestoNumero. A value that is not finite gives "".
std::string Formatta(double valore, std::string_view formato);

// The number as a text box shows it with no format (VB CStr, Italian): up to 15
// significant digits, decimal comma, no grouping, "1E+16" beyond: 0.5 -> "0,5".
std::string TestoNumero(double valore);

// VB Str: decimal point, a leading blank for a non-negative number, no zero before
// the point: 0.5 -> " .5", 61.2345 -> " 61.2345", -0.5 -> "-.5".
std::string Str(double valore);

// What a '.' means in typed text.
enum class Punto {
    Decimale,  // the field turns a typed '.' into ',': either is the decimal separator
    Migliaia   // the Italian reading of VB: '.' groups thousands ("1.234,5" is 1234.5)
};

// A number typed by the user, blanks around it ignored: optional sign, digits, one
// decimal separator, optional exponent ("1E3"). Anything else gives nullopt.
// With Punto::Decimale "72,5" and "72.5" are 72.5 and "1.234,5" is not a number.
std::optional<double> LeggiNumero(std::string_view testo, Punto punto = Punto::Decimale);

// VB IsNumeric on what the user typed: LeggiNumero gives a value.
bool ENumerico(std::string_view testo, Punto punto = Punto::Decimale);

// VB Val: blanks, tabs and line feeds are skipped anywhere, then the leading number
// is read ('.' only, exponent E or D) up to the first other character; none gives 0.
// Val("12abc") = 12, Val("1,5") = 1, Val(" 1 2") = 12.
double Val(std::string_view testo);

}  // namespace alvora
