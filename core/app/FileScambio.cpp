/*
 * Reads the hand-off record another program leaves and loads it into the diet-plan form.
 * ImportaFileScambio locates the file through the configuration and tries LeggiFileScambio, which
 * parses the first CSV row into DatiScambio. On success it calls ApplicaFileScambio, which fills
 * ModuloPaziente, matches structure and activity against the reference catalogue and looks up
 * pathologies by key. The file is deleted whether or not its record was usable.
 */
#include "core/app/FileScambio.h"

#include "core/app/Sessione.h"
#include "core/ui/Avvisi.h"
#include "core/store/Csv.h"
#include "core/store/Diagnostica.h"
#include "core/store/Passo.h"
#include "core/ui/Testo.h"
#include "core/ui/Formati.h"

#include <SQLiteCpp/Statement.h>

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace alvora {

namespace {


// Blank text gives 0. Any text that from_chars cannot consume completely throws: "70kg" and "+5"
// both fail.
template <typename T>
T Numero(const std::string& testo)
{
    const std::string t = Rifila(testo);
    T valore{};
    if (t.empty())
        return valore;
    const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), valore);
    if (errore != std::errc() || fine != t.data() + t.size())
        throw std::runtime_error("valore numerico illeggibile");
    return valore;
}

} // namespace

std::optional<DatiScambio> LeggiFileScambio(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    try {
        const auto righe = LeggiCsv(in);
        // Only the first row is used. Fewer than nine fields, or no row at all, is rejected, and
        // extra fields are ignored.
        if (righe.empty() || righe.front().size() < 9)
            throw std::runtime_error("record incompleto");
        const RigaCsv& r = righe.front();
        DatiScambio d;
        d.nome = r[0].testo;
        d.eta = Numero<int>(r[1].testo);
        d.altezza = Numero<float>(r[2].testo);
        d.sesso = Rifila(r[3].testo);
        d.peso = Numero<double>(r[4].testo);
        d.struttura = Rifila(r[5].testo);
        d.attivita = Numero<int>(r[6].testo);
        d.auspicabili = Numero<int>(r[7].testo);
        d.patologie = r[8].testo;
        return d;
    } catch (const std::exception& e) {
        Diagnostica(std::string("file di scambio ignorato: ") + e.what());
        return std::nullopt;
    }
}

std::string TestoStruttura(const std::string& lettera)
{
    // Matching is exact on the trimmed text, so "e" or an unknown letter gives "Normale".
    if (lettera == "E")
        return "Esile";
    if (lettera == "R")
        return "Robusta";
    return "Normale";
}

std::string TestoAttivita(int attivita)
{
    // 1, 2 and any other unlisted number give "Leggera".
    switch (attivita) {
    case 5: return "Nulla non deambulante";
    case 6: return "Nulla deambulante";
    case 3: return "Moderata";
    case 4: return "Pesante";
    default: return "Leggera";
    }
}

std::vector<std::string> ChiaviPatologie(const std::string& testo)
{
    std::vector<std::string> chiavi;
    size_t p = 0;
    // Text after the last ';' is dropped. "7; 9;" gives "7" and "9" after trimming, and ";;" gives
    // empty keys that the caller skips.
    for (size_t punto = testo.find(';', p); punto != std::string::npos; punto = testo.find(';', p)) {
        chiavi.push_back(Rifila(testo.substr(p, punto - p)));
        p = punto + 1;
    }
    return chiavi;
}

void ApplicaFileScambio(Sessione& s, const DatiScambio& d)
{
    // With no reference database the catalogue matches get a null handle, and the function returns
    // before any pathology lookup.
    SQLite::Database* rif = s.riferimento ? &*s.riferimento : nullptr;
    ModuloPaziente& m = s.modulo;
    m.Nome = d.nome;
    m.Sesso = d.sesso;
    m.Eta = std::to_string(d.eta);
    m.Altezza = TestoNumero(DaSingola(d.altezza));
    m.Peso = TestoNumero(d.peso);
    m.Struttura = VoceCorrispondente(rif, "SF", TestoStruttura(d.struttura));
    m.Attivita = VoceCorrispondente(rif, "TA", TestoAttivita(d.attivita));
    // Only the value 1 turns desirable activities on. The same flag is copied into the shared
    // state.
    m.Auspicabili = d.auspicabili == 1;
    s.stato.Auspicabili = m.Auspicabili;
    UscitaEta(m, s.stato, rif);

    if (!rif)
        return;
    std::string sconosciute;
    for (const std::string& chiave : ChiaviPatologie(d.patologie)) {
        if (chiave.empty())
            continue;
        Passo("patologia del file di scambio", [&] {
            SQLite::Statement q(*rif, "SELECT codpatologia, Patologia FROM Patologie WHERE progre = ? LIMIT 1");
            q.bind(1, chiave);
            if (!q.executeStep()) {
                sconosciute += (sconosciute.empty() ? "" : ", ") + chiave;
                return;
            }
            const int codice = q.getColumn(0).getInt();
            const std::string nome = q.getColumn(1).getString();
            // Codes 257 to 260 go to the physiological states, and every other code becomes a grid
            // row with an empty grade.
            if (codice >= 257 && codice <= 260)
                m.Stati.push_back(nome);
            else
                m.Patologie.push_back({nome, ""});
        });
    }
    // A pathology the catalogue does not know cannot be honoured: the
    // dietitian must hear of it before any need is computed.
    if (!sconosciute.empty())
        s.avvisi.Mostra("Il file di scambio indica patologie che non sono nel catalogo (n° " + sconosciute +
                            "): non sono state inserite. Inserirle a mano nel piano dietetico prima di calcolare "
                            "la dieta.",
                        "Attenzione", Icona::Attenzione, Pulsanti::Ok);
}

// Returns true whenever the file existed, even when its record was unreadable, and deletion is
// attempted in both cases.
bool ImportaFileScambio(Sessione& s)
{
    const fs::path file = s.config.FileScambio(s.cartella);
    std::error_code ec;
    if (!fs::exists(file, ec))
        return false;
    if (auto dati = LeggiFileScambio(file))
        ApplicaFileScambio(s, *dati);
    // remove returns false with no error code when the file is already gone, so only a real
    // failure is logged.
    if (!fs::remove(file, ec) && ec)
        Diagnostica("file di scambio non cancellato: " + ec.message());
    return true;
}

} // namespace alvora
