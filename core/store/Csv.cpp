/*
 * Parses comma-separated text in one pass over the whole stream. A state machine tracks whether it
 * is inside quotes and whether the current line has begun.
 */
#include "core/store/Csv.h"

#include <iterator>
#include <stdexcept>

namespace alvora {

std::vector<RigaCsv> LeggiCsv(std::istream& in)
{
    std::string testo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (testo.rfind("\xEF\xBB\xBF", 0) == 0)
        testo.erase(0, 3);

    std::vector<RigaCsv> righe;
    RigaCsv riga;
    CampoCsv campo;
    bool inVirgolette = false;
    // Stays false on a line with no characters, so chiudiRiga drops blank lines; a lone "" or ','
    // counts as content.
    bool rigaIniziata = false;

    auto chiudiCampo = [&] {
        riga.push_back(std::move(campo));
        campo = {};
    };
    auto chiudiRiga = [&] {
        if (rigaIniziata) {
            chiudiCampo();
            righe.push_back(std::move(riga));
        }
        riga.clear();
        rigaIniziata = false;
    };

    for (size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (inVirgolette) {
            if (c == '"') {
                // A doubled quote is a literal quote, and newlines inside quotes stay in the
                // field.
                if (i + 1 < testo.size() && testo[i + 1] == '"') {
                    campo.testo += '"';
                    ++i;
                } else {
                    inVirgolette = false;
                }
            } else {
                campo.testo += c;
            }
            continue;
        }
        switch (c) {
        case '"':
            // Text after a closing quote joins the same field: "ab"cd reads as abcd, marked
            // quoted.
            inVirgolette = true;
            campo.quotato = true;
            rigaIniziata = true;
            break;
        case ',':
            chiudiCampo();
            rigaIniziata = true;
            break;
        // Dropped outside quotes, so CRLF line ends parse as LF.
        case '\r':
            break;
        case '\n':
            chiudiRiga();
            break;
        default:
            campo.testo += c;
            rigaIniziata = true;
        }
    }
    if (inVirgolette)
        throw std::runtime_error("virgolette non chiuse");
    // Flushes a last record that has no final newline.
    chiudiRiga();
    return righe;
}

} // namespace alvora
