// Diets that come from elsewhere: a saved-diet file imported into the
// archive, and the weekly grid a family diet takes from another member's.
#include "core/archive/ArchivioDiete.h"

#include "core/app/Sessione.h"
#include "core/archive/ArchivioComune.h"
#include "core/archive/NomeDieta.h"
#include "core/store/Allegato.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace alvora {

namespace {

// The name the file would have to take: the refused characters left out,
// at most the characters a name may have.
std::string NomeProposto(std::string_view nome)
{
    // Walks the name byte by byte. Where a refused character starts at the current position, its
    // whole length is skipped; otherwise one byte is copied.
    std::string proposto;
    for (std::size_t i = 0; i < nome.size();) {
        if (const auto c = CercaCarattereEstraneo(nome.substr(i)); c && c->posizione == 0) {
            i += c->lunghezza;
            continue;
        }
        proposto += nome[i++];
    }
    proposto = NormalizzaNome(proposto);
    // Counts UTF-8 characters by skipping continuation bytes (top bits 10). With a limit of N, the
    // loop stops on the first byte of character N+1, so the cut never splits a multibyte character
    // and keeps exactly N characters.
    std::size_t caratteri = 0, fine = 0;
    for (; fine < proposto.size(); ++fine)
        if ((static_cast<unsigned char>(proposto[fine]) & 0xC0) != 0x80 && ++caratteri > kLunghezzaNome)
            break;
    return Rifila(proposto.substr(0, fine));
}

// Why a name cannot be a diet's name.
std::string Motivo(const std::string& nome, const ControlloNome& controllo)
{
    std::string testo;
    // DifettoNome::Nessuno yields an empty reason.
    switch (controllo.difetto) {
    case DifettoNome::CarattereEstraneo:
        testo += "il nome di una dieta non può contenere \"" +
                 nome.substr(controllo.carattere.posizione, controllo.carattere.lunghezza) + "\".\nI caratteri non "
                 "ammessi sono:";
        for (const char* c : kCaratteriEstranei)
            testo += std::string(" ") + c;
        testo += " \\ :";
        break;
    case DifettoNome::Vuoto: testo += "manca il nome della dieta prima di \".SLV\"."; break;
    case DifettoNome::TroppoLungo:
        testo += "il nome di una dieta ha al massimo " + std::to_string(kLunghezzaNome) + " caratteri, \"" + Rifila(nome) +
                 "\" ne ha " + std::to_string(controllo.caratteri) + ".";
        break;
    case DifettoNome::Nessuno: break;
    }
    return testo;
}

// A file whose name cannot be a diet's name: why, and what to do.
std::string NomeFileRifiutato(const fs::path& sorgente, const std::string& nome, const ControlloNome& controllo)
{
    std::string testo =
        "Il file \"" + sorgente.filename().string() + "\" non può essere importato: " + Motivo(nome, controllo);
    testo += "\nRinominare il file";
    // The example name is offered only when something is left after the refused characters are
    // removed and the result is trimmed.
    if (const std::string proposto = NomeProposto(nome); !proposto.empty())
        testo += " (per esempio \"" + proposto + ".SLV\")";
    return testo + " e ripetere l'importazione.";
}

} // namespace

// Returns nullopt when the stem is already acceptable. Otherwise it returns the reason and a
// proposed name, which the caller can offer before calling the overload that takes a chosen name.
std::optional<NomeImportazione> NomeDaAssegnare(const fs::path& file)
{
    const std::string stem = file.stem().string();
    const ControlloNome controllo = ControllaNome(stem);
    if (controllo.difetto == DifettoNome::Nessuno)
        return std::nullopt;
    return NomeImportazione{Motivo(stem, controllo), NomeProposto(stem)};
}

RispostaArchivio ImportaDieta(Sessione& s, const fs::path& sorgente)
{
    // The extension is compared in capitals, so ".slv" is accepted. Any other extension returns
    // NonEseguito with no message.
    if (Maiuscolo(sorgente.extension().string()) != ".SLV")
        return {EsitoArchivio::NonEseguito};
    // The file's name is the diet's name: the rule of the save dialog, and
    // the capitals the dialog would have typed.
    const std::string stem = sorgente.stem().string();
    if (const ControlloNome controllo = ControllaNome(stem); controllo.difetto != DifettoNome::Nessuno) {
        s.avvisi.Mostra(NomeFileRifiutato(sorgente, stem, controllo), "Attenzione", Icona::Errore, Pulsanti::Ok);
        // NomeRifiutato is a separate outcome from NonEseguito, so the caller can tell a bad file
        // name from a failed import.
        return {EsitoArchivio::NomeRifiutato};
    }
    return ImportaDieta(s, sorgente, stem);
}

RispostaArchivio ImportaDieta(Sessione& s, const fs::path& sorgente, std::string_view nomeScelto)
{
    if (Maiuscolo(sorgente.extension().string()) != ".SLV")
        return {EsitoArchivio::NonEseguito};
    // The chosen name is checked first. The file is then read once to prove it is a saved diet,
    // before the user is asked anything or anything is copied.
    if (const auto rifiuto = NomeRifiutato(s, nomeScelto))
        return *rifiuto;
    const std::string nome = NormalizzaNome(nomeScelto);
    try {
        LeggiDietaSalvata(sorgente);
    } catch (const std::exception& e) {
        Diagnostica(std::string("importazione dieta: ") + DescrizioneErrore(e));
        s.avvisi.Mostra(kNonDietaSalvata, "Attenzione", Icona::Errore, Pulsanti::Ok);
        return {EsitoArchivio::NonEseguito};
    }
    const fs::path file = FileDieta(s, nome);
    // The overwrite question comes only after the source has proved readable.
    if (SovrascritturaNegata(s, file))
        return {EsitoArchivio::NonEseguito};
    try {
        // The copy goes to a provisional path. Copying, reading the copy, opening the archive and
        // registering can all fail, and they all happen before Consegna and the commit.
        FileProvvisorio copia(file);
        fs::copy_file(sorgente, copia.percorso());
        // The patient is read from the copy: what is registered is what was copied.
        const std::string paziente = LeggiDietaSalvata(copia.percorso());
        SQLite::Database archivio = ApriArchivioPrincipale(s, true);
        SQLite::Transaction transazione(archivio);
        RegistraDieta(archivio, nome, paziente, "");
        copia.Consegna();
        transazione.commit();
    } catch (const std::exception& e) {
        Diagnostica(std::string("importazione dieta: ") + DescrizioneErrore(e));
        s.avvisi.Mostra(MessaggioFallimento("Impossibile importare la dieta nel file", file,
                                            "nessun file e nessuna voce dell'archivio sono stati modificati", e),
                        "Attenzione", Icona::Errore, Pulsanti::Ok);
        return {EsitoArchivio::NonEseguito};
    }
    return {EsitoArchivio::Eseguito};
}

RispostaArchivio ScegliFamiliare(Sessione& s, std::string_view nomeDigitato, int settimana)
{
    const std::string nome = Rifila(nomeDigitato);
    if (nome.empty())
        return {EsitoArchivio::NonEseguito};
    if (const auto rifiuto = NomeRifiutato(s, nomeDigitato))
        return *rifiuto;
    // settimana is zero-based: 0 gives week 1 and 3 gives week 4. Values of -1 or 4 are refused
    // with a warning.
    const int numero = settimana + 1;
    if (numero < 1 || numero > 4) {
        s.avvisi.Mostra(kSettimanaErrata, "Attenzione", Icona::Attenzione, Pulsanti::Ok);
        return {EsitoArchivio::NonEseguito};
    }
    s.stato.SettimanaFamiliare = numero;
    s.stato.NomeFamiliare = nome;
    return {EsitoArchivio::Eseguito};
}

bool ImportaPianoAlimentare(Sessione& s, std::string_view nome)
{
    // Returns false with no message when there is no working store, the name has a refused
    // character, or the name is blank.
    if (!s.lavoro || CercaCarattereEstraneo(nome) || Rifila(nome).empty())
        return false;
    const fs::path file = FileDieta(s, nome);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        s.avvisi.Mostra(MessaggioFileMancante(file), kTitoloCaricamento, Icona::Errore, Pulsanti::Ok);
        return false;
    }
    try {
        std::vector<std::string> creazione;
        {
            SQLite::Database dieta = ApriDatabase(file, ModoApertura::Lettura);
            creazione.push_back(CreazioneCopiata(dieta, "pianoalimentare", "pianoalimentare", "main"));
            // Indexes are copied so the rebuilt table keeps them. "sql IS NOT NULL" leaves out the
            // indexes SQLite creates by itself for keys, which have no SQL text.
            SQLite::Statement indici(dieta, "SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                            "tbl_name = 'pianoalimentare' COLLATE NOCASE AND sql IS NOT NULL");
            while (indici.executeStep())
                creazione.push_back(indici.getColumn(0).getString());
        }
        // One transaction: the working store keeps its grid if anything fails.
        SQLite::Database& lavoro = *s.lavoro;
        Allegato dieta(lavoro, file, "dieta");
        SQLite::Transaction transazione(lavoro);
        // The table is dropped and rebuilt from the diet file's own definition, so the SELECT *
        // copy lines up column by column. creazione[0] is the table and must run before its
        // indexes.
        lavoro.exec("DROP TABLE IF EXISTS main.pianoalimentare");
        for (const std::string& sql : creazione)
            lavoro.exec(sql);
        lavoro.exec("INSERT INTO main.pianoalimentare SELECT * FROM dieta.pianoalimentare");
        transazione.commit();
    } catch (const std::exception& e) {
        Diagnostica(std::string("piano alimentare della dieta familiare: ") + DescrizioneErrore(e));
        s.avvisi.Mostra(MessaggioFallimento("Impossibile leggere il piano alimentare della dieta", file,
                                            "il piano alimentare corrente non è stato modificato", e),
                        "Attenzione", Icona::Errore, Pulsanti::Ok);
        return false;
    }
    return true;
}

} // namespace alvora
