/*
 * Locates the application's files. TrovaFile finds a name in a folder regardless of ASCII case,
 * and RisolviCartellaApplicazione uses it to pick the application folder. SeminaCartella fills a
 * per-user folder with the installed data whenever that folder is chosen.
 */
#include "core/store/Percorsi.h"

#include "core/store/Diagnostica.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace alvora {

namespace {
std::string Maiuscolo(std::string s)
{
    // Each char is cast to unsigned char before toupper, and in the default locale only ASCII
    // letters are folded.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}
} // namespace

fs::path TrovaFile(const fs::path& cartella, const fs::path& nome)
{
    std::error_code ec;
    const fs::path esatto = cartella / nome;
    if (fs::exists(esatto, ec))
        return esatto;
    const std::string cercato = Maiuscolo(nome.string());
    // The error_code overloads make a missing or unreadable folder end the scan instead of
    // throwing. Example: ALVORA.MDB matches Alvora.mdb.
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (Maiuscolo(it->path().filename().string()) == cercato)
            return it->path();
    }
    return esatto;
}

fs::path RisolviCartellaApplicazione(const OrigineCartella& origine)
{
    // An empty ALVORA_HOME counts as unset.
    if (origine.alvoraHome && !origine.alvoraHome->empty())
        return *origine.alvoraHome;
    std::error_code ec;
    if (fs::exists(TrovaFile(origine.cartellaEseguibile, "ALVORA.MDB"), ec))
        return origine.cartellaEseguibile;
    // Seeding runs on every resolution that reaches this point, but it copies only what is
    // missing.
    SeminaCartella(origine.datiInstallati, origine.cartellaUtente);
    return origine.cartellaUtente;
}

void SeminaCartella(const fs::path& da, const fs::path& a)
{
    std::error_code ec;
    fs::create_directories(a, ec);
    if (ec) {
        Diagnostica("cartella applicazione non creata: " + ec.message());
        return;
    }
    for (fs::recursive_directory_iterator it(da, ec), fine; !ec && it != fine; it.increment(ec)) {
        const fs::path relativo = fs::relative(it->path(), da, ec);
        const fs::path destinazione = a / relativo;
        if (it->is_directory()) {
            fs::create_directories(destinazione, ec);
        } else if (!fs::exists(destinazione)) {
            fs::copy_file(it->path(), destinazione, ec);
        }
        if (ec) {
            Diagnostica("copia dei dati installati non riuscita: " + ec.message());
            // Clearing the error lets iteration continue past a failed entry.
            ec.clear();
        }
    }
}

} // namespace alvora
