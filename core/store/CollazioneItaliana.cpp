/*
 * Provides the ITALIANO collation. PiegaItaliano folds a UTF-8 string to lower case and replaces
 * the mapped two-byte letters with their base letter. Confronta, which RegistraCollazioneItaliana
 * registers with SQLite, orders two values by their folded forms.
 */
#include "core/store/CollazioneItaliana.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cstring>
#include <utility>

namespace alvora {

namespace {

// Latin-1 supplement letters (second byte after 0xC3) and their base letter.
constexpr std::array<std::pair<unsigned char, char>, 58> kAccentate{{
    {0x80, 'a'}, {0x81, 'a'}, {0x82, 'a'}, {0x83, 'a'}, {0x84, 'a'}, {0x85, 'a'},
    {0x87, 'c'}, {0x88, 'e'}, {0x89, 'e'}, {0x8A, 'e'}, {0x8B, 'e'}, {0x8C, 'i'},
    {0x8D, 'i'}, {0x8E, 'i'}, {0x8F, 'i'}, {0x91, 'n'}, {0x92, 'o'}, {0x93, 'o'},
    {0x94, 'o'}, {0x95, 'o'}, {0x96, 'o'}, {0x98, 'o'}, {0x99, 'u'}, {0x9A, 'u'},
    {0x9B, 'u'}, {0x9C, 'u'}, {0x9D, 'y'}, {0xA0, 'a'}, {0xA1, 'a'}, {0xA2, 'a'},
    {0xA3, 'a'}, {0xA4, 'a'}, {0xA5, 'a'}, {0xA7, 'c'}, {0xA8, 'e'}, {0xA9, 'e'},
    {0xAA, 'e'}, {0xAB, 'e'}, {0xAC, 'i'}, {0xAD, 'i'}, {0xAE, 'i'}, {0xAF, 'i'},
    {0xB1, 'n'}, {0xB2, 'o'}, {0xB3, 'o'}, {0xB4, 'o'}, {0xB5, 'o'}, {0xB6, 'o'},
    {0xB8, 'o'}, {0xB9, 'u'}, {0xBA, 'u'}, {0xBB, 'u'}, {0xBC, 'u'}, {0xBD, 'y'},
    {0xBF, 'y'}, {0x86, 'a'}, {0xA6, 'a'}, {0x9F, 's'},
}};

// Linear search of the table; 0 means the byte is not mapped, which PiegaItaliano tests as false.
char BaseAccentata(unsigned char secondo)
{
    for (const auto& [codice, base] : kAccentate)
        if (codice == secondo)
            return base;
    return 0;
}

// SQLite passes raw bytes with their lengths rather than NUL-terminated strings, hence the
// explicit sizes.
int Confronta(void*, int n1, const void* p1, int n2, const void* p2)
{
    const std::string a = PiegaItaliano({static_cast<const char*>(p1), static_cast<size_t>(n1)});
    const std::string b = PiegaItaliano({static_cast<const char*>(p2), static_cast<size_t>(n2)});
    const int c = a.compare(b);
    if (c != 0)
        return c < 0 ? -1 : 1;
    // Equal once folded: keep a stable, total order on the raw bytes.
    const int m = std::memcmp(p1, p2, static_cast<size_t>(std::min(n1, n2)));
    // Example: "Rossi" and "rossi" fold alike, and the raw bytes then put 'R' (0x52) before 'r'
    // (0x72), returning -1. Two texts therefore compare equal only when their bytes are identical.
    if (m != 0)
        return m < 0 ? -1 : 1;
    return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
}

} // namespace

std::string PiegaItaliano(std::string_view testo)
{
    std::string piegato;
    piegato.reserve(testo.size());
    for (size_t i = 0; i < testo.size(); ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        // Only a lead byte 0xC3 that has a following byte is checked; any other multibyte sequence
        // passes through byte by byte.
        if (c == 0xC3 && i + 1 < testo.size()) {
            if (char base = BaseAccentata(static_cast<unsigned char>(testo[i + 1]))) {
                piegato += base;
                ++i;
                continue;
            }
        }
        // std::tolower changes only the letters the current C locale knows, which in the default
        // locale means ASCII.
        piegato += static_cast<char>(std::tolower(c));
    }
    return piegato;
}

void RegistraCollazioneItaliana(sqlite3* db)
{
    // SQLITE_UTF8 makes SQLite hand the callback UTF-8 text; no user data is passed.
    sqlite3_create_collation(db, "ITALIANO", SQLITE_UTF8, nullptr, &Confronta);
}

} // namespace alvora
