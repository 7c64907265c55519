/*
 * Tests the number helpers of the interface: two rounding rules, Int and Fix, integer division and
 * remainder, widening of single values, format strings with Italian separators, plain number text,
 * and two parsers for typed text. The two rounding rules are half to even and halves away from
 * zero, and both act on the decimal a value shows. Each table-driven test loops over its cases
 * under SCOPED_TRACE, so a failure names the value and format that caused it. The exact EXPECT_EQ
 * on doubles depends on the helpers returning the nearest double to the decimal result.
 */
#include "core/ui/Formati.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace alvora {
namespace {

// One row of the rounding table: the value, the number of decimals kept, and the expected result
// under each rule.
struct Arrotondamento {
    double valore;
    int decimali;
    double pari;     // Round / CInt
    double lontano;  // halves away from zero
};

// Expected values are the doubles nearest the decimal written: results must come
// back clean, not as 72.40000000000001.
TEST(FormatiTest, ArrotondamentiSulDecimaleMostrato)
{
    // The two rules differ only on exact halves of the shown decimal. 2.5 to 0 decimals gives 2
    // under the even rule and 3 away from zero. 12.3445 to 3 decimals gives 12.344 and 12.345. 3.9
    // * 15 shows as 58.5, so it gives 58 and 59.
    const std::vector<Arrotondamento> casi = {
        {0.5, 0, 0, 1},
        {1.5, 0, 2, 2},
        {2.5, 0, 2, 3},
        {3.5, 0, 4, 4},
        {-0.5, 0, 0, -1},
        {-1.5, 0, -2, -2},
        {-2.5, 0, -2, -3},
        {2.4999, 0, 2, 2},
        {2.5001, 0, 3, 3},
        {-2.5001, 0, -3, -3},
        {0.4, 0, 0, 0},
        {0, 0, 0, 0},
        {1234.5, 0, 1234, 1235},
        {9.5, 0, 10, 10},
        {99.5, 0, 100, 100},
        // halves that binary cannot hold: the 15-digit decimal decides
        {72.45, 1, 72.4, 72.5},      // 72.4500000000000028
        {72.55, 1, 72.6, 72.6},
        {2.675, 2, 2.68, 2.68},      // 2.67499999999999982
        {1.005, 2, 1.0, 1.01},       // 1.00499999999999989
        {-1.005, 2, -1.0, -1.01},
        {0.125, 2, 0.12, 0.13},
        {0.375, 2, 0.38, 0.38},
        {0.285, 2, 0.28, 0.29},
        {24.4897959183673, 1, 24.5, 24.5},
        {0.1 + 0.2, 1, 0.3, 0.3},
        {3.9 * 15, 0, 58, 59},        // carbohydrate kcal of 15 g
        {0.49999999999999994, 0, 0, 1},  // shown as 0.5, so it is a half
        {0.04, 1, 0.0, 0.0},
        {0.05, 1, 0.0, 0.1},
        {0.06, 1, 0.1, 0.1},
        {0.0005, 2, 0, 0},
        {9.995, 2, 10, 10},
        {99.95, 1, 100, 100},
        {12.3456, 3, 12.346, 12.346},
        {12.3455, 3, 12.346, 12.346},
        {12.3445, 3, 12.344, 12.345},
        {70.8125, 2, 70.81, 70.81},
        {1.25, 5, 1.25, 1.25},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.valore << " a " << c.decimali << " decimali");
        // ArrotondaPari is the half-to-even rule, and ArrotondaLontanoDaZero sends halves away
        // from zero.
        EXPECT_EQ(ArrotondaPari(c.valore, c.decimali), c.pari);
        EXPECT_EQ(ArrotondaLontanoDaZero(c.valore, c.decimali), c.lontano);
    }
}

TEST(FormatiTest, ArrotondamentiAiMargini)
{
    // A negative value that rounds to zero comes back as +0, not -0, under both rules.
    EXPECT_FALSE(std::signbit(ArrotondaPari(-0.4)));
    EXPECT_FALSE(std::signbit(ArrotondaLontanoDaZero(-0.004, 2)));
    // past 15 digits nothing is decimal any more: integers stay as they are
    EXPECT_EQ(ArrotondaPari(1234567890123456.0), 1234567890123456.0);
    EXPECT_EQ(ArrotondaLontanoDaZero(-9007199254740993.0), -9007199254740993.0);
    // 1e15 + 0.5 is still a half at the units: the even rule keeps 1e15 and the other rule goes to
    // 1e15 + 1.
    EXPECT_EQ(ArrotondaPari(1e15 + 0.5), 1e15);
    EXPECT_EQ(ArrotondaLontanoDaZero(1e15 + 0.5), 1e15 + 1);
    // NaN and infinity pass through unchanged.
    EXPECT_TRUE(std::isnan(ArrotondaPari(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(ArrotondaPari(std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
    // A negative number of decimals throws invalid_argument under both rules.
    EXPECT_THROW(ArrotondaPari(1.5, -1), std::invalid_argument);
    EXPECT_THROW(ArrotondaLontanoDaZero(1.5, -1), std::invalid_argument);
}

// Int goes to the integer at or below the value (-2.5 gives -3, -0.1 gives -1), while Fix drops
// the fraction toward zero (-2.5 gives -2, -0.1 gives 0).
TEST(FormatiTest, ParteInteraETroncamento)
{
    struct Caso {
        double valore, intero, fisso;
    };
    const std::vector<Caso> casi = {
        {2.7, 2, 2},     {-2.5, -3, -2}, {-2.0, -2, -2}, {-0.1, -1, 0},
        {0.99, 0, 0},    {7.0, 7, 7},    {100.0 / 3, 33, 33},
        {-100.0 / 3, -34, -33},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        EXPECT_EQ(Int(c.valore), c.intero);
        EXPECT_EQ(Fix(c.valore), c.fisso);
    }
}

// Both operands are first rounded half to even (7.5 to 8, 6.5 to 6, a divisor of 2.5 to 2), and
// the quotient is then truncated toward zero. The remainder takes the dividend's sign: -7 and 2
// give -3 and -1, while 7 and -2 give -3 and 1.
TEST(FormatiTest, DivisioneInteraEResto)
{
    struct Caso {
        double a, b;
        long long quoziente, resto;
    };
    const std::vector<Caso> casi = {
        {7, 2, 3, 1},       {-7, 2, -3, -1},  {7, -2, -3, 1},  {-7, -2, 3, -1},
        {90, 60, 1, 30},    {1439, 60, 23, 59}, {1440, 60, 24, 0}, {14, 7, 2, 0},
        {7.5, 2, 4, 0},     // 7.5 rounds to 8
        {6.5, 2, 3, 0},     // 6.5 rounds to 6
        {5, 2.5, 2, 1},     // the divisor 2.5 rounds to 2
        {4.5, 3, 1, 1},
        {0, 7, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.a << " e " << c.b);
        EXPECT_EQ(Div(c.a, c.b), c.quoziente);
        EXPECT_EQ(Mod(c.a, c.b), c.resto);
    }
    // A divisor that rounds to 0, such as 0.4, throws domain_error just as 0 does.
    EXPECT_THROW(Div(5, 0), std::domain_error);
    EXPECT_THROW(Mod(5, 0.4), std::domain_error);
    // 1e19 lies beyond the range of a 64-bit integer, so the division throws overflow_error.
    EXPECT_THROW(Div(1e19, 3), std::overflow_error);
}

TEST(FormatiTest, SingolaComeLaMostraVB)
{
    EXPECT_EQ(DaSingola(72.45f), 72.45);
    EXPECT_EQ(DaSingola(0.1f), 0.1);
    EXPECT_EQ(DaSingola(12.5f), 12.5);
    EXPECT_EQ(DaSingola(1.0f / 3.0f), 0.3333333);
    EXPECT_EQ(DaSingola(-61.2345f), -61.2345);
    // the raw widened single would round down
    EXPECT_EQ(ArrotondaLontanoDaZero(static_cast<double>(72.45f), 1), 72.4);
    // The float 72.45f lies just below 72.45, so widening it directly rounds down to 72.4. Going
    // through DaSingola gives 72.45, which rounds to 72.5.
    EXPECT_EQ(ArrotondaLontanoDaZero(DaSingola(72.45f), 1), 72.5);
}

struct Formato {
    const char* formato;
    double valore;
    const char* atteso;
};

// The dot groups thousands and the comma marks decimals, and halves go away from zero: "#,##0"
// turns 1499.5 into "1.500" and -1234.5 into "-1.235". A value that shows as zero loses its minus
// sign (-0.4 gives "0"). An empty "#" with 0 prints nothing. "##0.##" drops trailing zeros and
// then the comma itself, so 12.001 gives "12". The last case shows 15 significant digits padded
// with zeros.
TEST(FormatiTest, FormatiDelProgramma)
{
    const std::vector<Formato> casi = {
        {"#,##0", 0, "0"},
        {"#,##0", 999, "999"},
        {"#,##0", 1000, "1.000"},
        {"#,##0", 1499.5, "1.500"},
        {"#,##0", 1234567, "1.234.567"},
        {"#,##0", 2.5, "3"},
        {"#,##0", 0.4, "0"},
        {"#,##0", -1234.5, "-1.235"},
        {"#,##0", -0.4, "0"},
        {"#,##0", 999999.5, "1.000.000"},
        {"#,##0.00", 1234.567, "1.234,57"},
        {"#,##0.00", 1.005, "1,01"},
        {"#,##0.00", 2.675, "2,68"},
        {"#,##0.00", -1234567.891, "-1.234.567,89"},
        {"#,##0.00", 999999.995, "1.000.000,00"},
        {"#,##0.0", 1234.56, "1.234,6"},
        {"#,##0.0", 123.45, "123,5"},
        {"#0.00", 0, "0,00"},
        {"#0.00", 24.4897959183673, "24,49"},
        {"#0.00", 5.5, "5,50"},
        {"#0.00", 0.125, "0,13"},
        {"#0.00", 800, "800,00"},
        {"#0.00", -0.004, "0,00"},
        {"#0.00", -3.14159, "-3,14"},
        {"#0.00", 123.455, "123,46"},
        {"#0.0", 70.8125, "70,8"},
        {"#0.0", 72.45, "72,5"},
        {"#0.0", 0.05, "0,1"},
        {"#0.0", 0.04, "0,0"},
        {"##0.0", 16, "16,0"},
        {"##0.0", 9.96, "10,0"},
        {"##0.0", 1234.56, "1234,6"},
        {"##0.0", 0.2, "0,2"},
        {"##0.##", 74.06, "74,06"},
        {"##0.##", 104.81, "104,81"},
        {"##0.##", 12.5, "12,5"},
        {"##0.##", 12.499, "12,5"},
        {"##0.##", 12, "12"},
        {"##0.##", 12.001, "12"},
        {"##0.##", 0.004, "0"},
        {"##0.##", 0.5, "0,5"},
        {"##0.##", 1234.5, "1234,5"},
        {"##0.##", -2.345, "-2,35"},
        {"##0.00", 70.8125, "70,81"},
        {"##0.00", 56.66, "56,66"},
        {"##0.00", 80, "80,00"},
        {"###0.00", 12345.678, "12345,68"},
        {"###0.00", 0.999, "1,00"},
        {"0.00", 24.2187, "24,22"},
        {"0.00", 0.5, "0,50"},
        {"0.00", 1.005, "1,01"},
        {"0.0", 72.45, "72,5"},
        {"0.0", 72.44, "72,4"},
        {"0", 2.5, "3"},
        {"0", 3.5, "4"},
        {"0", -2.5, "-3"},
        {"0", 0.49, "0"},
        {"0", 1234567, "1234567"},
        {"##0", 123.5, "124"},
        {"##0", 1234, "1234"},
        {"##0", 0, "0"},
        {"#0", 99.95, "100"},
        {"#0", 100, "100"},
        {"#", 0, ""},
        {"#.##", 0.5, ",5"},
        {"000", 7, "007"},
        {"0.0#", 1.5, "1,5"},
        {"0.0#", 1.25, "1,25"},
        {"0.0#", 1, "1,0"},
        {".00", 12.5, "12,50"},
        {"#,##0", 1234567890123456789.0, "1.234.567.890.123.460.000"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.valore << " con \"" << c.formato << "\"");
        EXPECT_EQ(Formatta(c.valore, c.formato), c.atteso);
    }
}

// Quoted or backslash-escaped text is copied as it stands. "%" multiplies by 100, unless it is
// quoted. A trailing comma divides by 1000, so 1234567 gives "1.235". Sections split by ";" serve
// positive, negative and zero values, and 0.001 takes the zero section because it shows as 0,00.
// An empty negative section falls back to the first one with a minus sign. An empty format prints
// like TestoNumero.
TEST(FormatiTest, TestoSezioniEScale)
{
    const std::vector<Formato> casi = {
        {"0.0 kg", 72.45, "72,5 kg"},
        {"\"Peso: \"0", 72.4, "Peso: 72"},
        {"\\(0\\)", 5, "(5)"},
        {"$0", -5, "-$5"},
        {"0%", 0.125, "13%"},
        {"0.0%", 0.125, "12,5%"},
        {"0\"%\"", 0.125, "0%"},
        {"#,##0,", 1234567, "1.235"},
        {"0,", 1500, "2"},
        {"0.00;(0.00);\"zero\"", 5, "5,00"},
        {"0.00;(0.00);\"zero\"", -5, "(5,00)"},
        {"0.00;(0.00);\"zero\"", 0, "zero"},
        {"0.00;(0.00);\"zero\"", 0.001, "zero"},
        {"0.00;(0.00);\"zero\"", -0.001, "zero"},
        {"0;(0)", -0.2, "(0)"},
        {"0;;\"-\"", -5, "-5"},
        {"0;;\"-\"", 0, "-"},
        {"0;-0;", 0, "0"},
        {"\"a;b\" 0", 3, "a;b 3"},
        {"", 1234.5, "1234,5"},
        {"", -0.25, "-0,25"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.valore << " con \"" << c.formato << "\"");
        EXPECT_EQ(Formatta(c.valore, c.formato), c.atteso);
    }
    // Infinity and NaN give empty text rather than a number.
    EXPECT_EQ(Formatta(std::numeric_limits<double>::infinity(), "#0.00"), "");
    EXPECT_EQ(Formatta(std::numeric_limits<double>::quiet_NaN(), "#0.00"), "");
}

// Both functions show at most 15 significant digits and switch to exponent form from 1e15 upward
// and below 0.0001. TestoNumero uses the Italian comma and a leading zero ("0,5"). Str uses a dot,
// drops the leading zero, and puts a space before non-negative values (" .5"). Negative zero
// prints as plain zero in both.
TEST(FormatiTest, NumeroSenzaFormato)
{
    struct Caso {
        double valore;
        const char* italiano;  // TestoNumero
        const char* str;       // Str
    };
    const std::vector<Caso> casi = {
        {0, "0", " 0"},
        {-0.0, "0", " 0"},
        {0.5, "0,5", " .5"},
        {-0.5, "-0,5", "-.5"},
        {100, "100", " 100"},
        {1234.5, "1234,5", " 1234.5"},
        {0.1 + 0.2, "0,3", " .3"},
        {4 * 20 + 3.9 * 15 + 9 * 7.5, "206", " 206"},
        {61.2345, "61,2345", " 61.2345"},
        {-104.57, "-104,57", "-104.57"},
        {1.0 / 3, "0,333333333333333", " .333333333333333"},
        {123456789012345, "123456789012345", " 123456789012345"},
        {1e15, "1E+15", " 1E+15"},
        {-1.5e16, "-1,5E+16", "-1.5E+16"},
        {0.0001, "0,0001", " .0001"},
        {0.00001, "1E-05", " 1E-05"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        EXPECT_EQ(TestoNumero(c.valore), c.italiano);
        EXPECT_EQ(Str(c.valore), c.str);
    }
    // A widened single shows only its seven digits.
    EXPECT_EQ(TestoNumero(DaSingola(1.0f / 3.0f)), "0,3333333");
}

// With Punto::Decimale the dot is a second decimal mark ("72.5" gives 72.5), so grouped thousands
// such as "1.234,5" are refused. With Punto::Migliaia the dot groups thousands ("72.5" gives 725),
// so ".5" is refused. Outer blanks are allowed. Inner blanks, a trailing or doubled sign, a bare
// sign or comma, an incomplete exponent and an overflowing exponent (1e999) are refused. ENumerico
// must agree with LeggiNumero in every case.
TEST(FormatiTest, LetturaDiNumeriDigitati)
{
    struct Caso {
        const char* testo;
        std::optional<double> decimale;  // Punto::Decimale
        std::optional<double> migliaia;  // Punto::Migliaia
    };
    const std::nullopt_t no = std::nullopt;
    const std::vector<Caso> casi = {
        {"72,5", 72.5, 72.5},
        {"72.5", 72.5, 725},
        {" 72,5 ", 72.5, 72.5},
        {"\t12\t", 12, 12},
        {"0", 0, 0},
        {"-0", 0, 0},
        {"-3,25", -3.25, -3.25},
        {"+3", 3, 3},
        {",5", 0.5, 0.5},
        {"5,", 5, 5},
        {"1.234,5", no, 1234.5},
        {"1.234.567", no, 1234567},
        {"1,234", 1.234, 1.234},
        {"1,2,3", no, no},
        {".5", 0.5, no},
        {"1e3", 1000, 1000},
        {"2,5E-1", 0.25, 0.25},
        {"1E", no, no},
        {"1E+", no, no},
        {"1e999", no, no},
        {"", no, no},
        {"   ", no, no},
        {"abc", no, no},
        {"12a", no, no},
        {"1 2", no, no},
        {",", no, no},
        {"-", no, no},
        {"--1", no, no},
        {"12-", no, no},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "\"" << c.testo << "\"");
        EXPECT_EQ(LeggiNumero(c.testo), c.decimale);
        EXPECT_EQ(LeggiNumero(c.testo, Punto::Migliaia), c.migliaia);
        EXPECT_EQ(ENumerico(c.testo), c.decimale.has_value());
        EXPECT_EQ(ENumerico(c.testo, Punto::Migliaia), c.migliaia.has_value());
    }
    // "-0,0" parses to +0, not -0.
    EXPECT_FALSE(std::signbit(*LeggiNumero("-0,0")));
}

// Val reads the longest leading number and skips blanks anywhere, so " 1 2 3" gives 123. Only the
// dot is a decimal mark ("1,5" gives 1). D also marks an exponent ("1D2" gives 100). An incomplete
// exponent is dropped ("1e+x" gives 1). Text that starts with no number, such as "--1" or "e5",
// gives 0.
TEST(FormatiTest, ValComeVB)
{
    struct Caso {
        const char* testo;
        double atteso;
    };
    const std::vector<Caso> casi = {
        {"12abc", 12},   {" 1 2 3", 123}, {"1,5", 1},     {"-.5", -0.5}, {"", 0},
        {"abc", 0},      {"1e3", 1000},   {"1D2", 100},   {"1.2.3", 1.2}, {"+7", 7},
        {"\t42\n", 42},  {"1e", 1},       {"1e+x", 1},    {"2.5E-1", 0.25}, {"- 3", -3},
        {"--1", 0},      {"e5", 0},       {" 104.", 104}, {" 61.2", 61.2}, {"-0", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "\"" << c.testo << "\"");
        EXPECT_EQ(Val(c.testo), c.atteso);
    }
    // the five-character text of a mass keeps the precision it shows
    EXPECT_EQ(Val(Str(61.2345).substr(0, 5)), 61.2);
    // Str(61.2345) is " 61.2345", and its first five characters " 61.2" read back as 61.2.
    // Str(104.57) is " 104.57", and its first five characters " 104." read back as 104.
    EXPECT_EQ(Val(Str(104.57).substr(0, 5)), 104);
    // "-0" reads as +0.
    EXPECT_FALSE(std::signbit(Val("-0")));
}

}  // namespace
}  // namespace alvora
