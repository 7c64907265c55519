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

RispostaArchivio ImportaDieta(Sessione& s, const fs::path& sorgente)
{
    if (Maiuscolo(sorgente.extension().string()) != ".SLV")
        return {EsitoArchivio::NonEseguito};
    const std::string nome = sorgente.stem().string();
    if (const auto rifiuto = NomeRifiutato(s, nome))
        return *rifiuto;
    try {
        LeggiDietaSalvata(sorgente);
    } catch (const std::exception& e) {
        Diagnostica(std::string("importazione dieta: ") + DescrizioneErrore(e));
        s.avvisi.Mostra(kNonDietaSalvata, "Attenzione", Icona::Errore, Pulsanti::Ok);
        return {EsitoArchivio::NonEseguito};
    }
    const fs::path file = FileDieta(s, nome);
    if (SovrascritturaNegata(s, file))
        return {EsitoArchivio::NonEseguito};
    try {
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
        s.avvisi.Mostra(DescrizioneErrore(e) + " - " + std::to_string(CodiceErrore(e)), "Attenzione", Icona::Errore,
                        Pulsanti::Ok);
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
            SQLite::Statement indici(dieta, "SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                            "tbl_name = 'pianoalimentare' COLLATE NOCASE AND sql IS NOT NULL");
            while (indici.executeStep())
                creazione.push_back(indici.getColumn(0).getString());
        }
        // One transaction: the working store keeps its grid if anything fails.
        SQLite::Database& lavoro = *s.lavoro;
        Allegato dieta(lavoro, file, "dieta");
        SQLite::Transaction transazione(lavoro);
        lavoro.exec("DROP TABLE IF EXISTS main.pianoalimentare");
        for (const std::string& sql : creazione)
            lavoro.exec(sql);
        lavoro.exec("INSERT INTO main.pianoalimentare SELECT * FROM dieta.pianoalimentare");
        transazione.commit();
    } catch (const std::exception& e) {
        Diagnostica(std::string("piano alimentare della dieta familiare: ") + DescrizioneErrore(e));
        s.avvisi.Mostra("Impossibile leggere il piano alimentare della dieta scelta.\n" + DescrizioneErrore(e) + " - " +
                            std::to_string(CodiceErrore(e)),
                        "Attenzione", Icona::Errore, Pulsanti::Ok);
        return false;
    }
    return true;
}

} // namespace alvora
