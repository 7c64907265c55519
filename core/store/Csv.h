#pragma once
#include <istream>
#include <string>
#include <vector>

namespace alvora {

// One field of a comma-separated record, and whether it was in quotes
// (the hand-off file tells texts from numbers that way).
struct CampoCsv {
    std::string testo;
    bool quotato = false;
};
using RigaCsv = std::vector<CampoCsv>;

// Reads comma-separated records with standard quoting ("" inside quotes is a
// quote; quoted fields may span lines). Blank lines are skipped. A leading
// UTF-8 byte-order mark is dropped. Throws std::runtime_error on an unclosed quote.
std::vector<RigaCsv> LeggiCsv(std::istream& in);

} // namespace alvora
