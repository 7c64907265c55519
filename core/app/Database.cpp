#include "core/app/Database.h"

#include "core/app/Impostazioni.h"
#include "core/app/Sessione.h"
#include "core/store/Compattazione.h"
#include "core/store/Database.h"
#include "core/store/Diagnostica.h"
#include "core/ui/Avvisi.h"

#include <SQLiteCpp/Exception.h>

#include <string>

namespace alvora {

namespace {

int NumeroErrore(const std::exception& e)
{
    if (const auto* s = dynamic_cast<const SQLite::Exception*>(&e))
        return s->getErrorCode();
    return 0;
}

// A failing step of the database opening: the box of the original program,
// and one line on the diagnostic log.
template <typename F>
void PassoApertura(Sessione& sessione, const char* nome, F&& passo)
{
    try {
        passo();
    } catch (const std::exception& e) {
        Diagnostica(std::string(nome) + ": " + e.what());
        sessione.avvisi.Mostra(std::to_string(NumeroErrore(e)) + "  " + e.what(), "Errore durante salvataggio",
                               Icona::Errore, Pulsanti::OkAnnulla);
    }
}

} // namespace

void SetDbDef(Sessione& s)
{
    PassoApertura(s, "apertura archivio di lavoro", [&] {
        s.lavoro.reset();
        const fs::path file = s.FileLavoro();
        s.lavoro.emplace(ApriDatabase(file, fs::exists(file) ? ModoApertura::Scrittura : ModoApertura::Creazione));
        // The working store is rebuilt at every start and saved by copy: no sync on each commit.
        s.lavoro->exec("PRAGMA synchronous = OFF");
    });
    PassoApertura(s, "apertura archivio alimenti", [&] {
        s.riferimento.reset();
        // Never created empty: an empty reference database would pass for a real one.
        s.riferimento.emplace(ApriDatabase(s.FileRiferimento(), ModoApertura::Scrittura));
    });
    PassoApertura(s, "elenco alimenti", [&] {
        s.righeAlimenti = s.riferimento.value().execAndGet("SELECT count(*) FROM alimenti").getInt64();
    });
    PassoApertura(s, "elenco alimenti composti", [&] {
        s.righeComposti = s.riferimento.value().execAndGet("SELECT count(*) FROM alimentiComposti").getInt64();
    });
    PassoApertura(s, "impostazioni", [&] {
        s.riferimento.value().execAndGet("SELECT count(*) FROM IMPOSTAZIONI");
    });
    VerificaDirSalva(s);
}

void RicostruisciArchivioLavoro(Sessione& s, bool mostraErrori)
{
    auto passo = [&](const char* fonte, auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Diagnostica(std::string(fonte) + ": " + e.what());
            if (mostraErrori)
                s.avvisi.Mostra(std::string(fonte) + " - " + e.what() + " - " + std::to_string(NumeroErrore(e)),
                                "Alvora", Icona::Errore, Pulsanti::Ok);
        }
    };
    const fs::path file = s.FileLavoro();
    s.lavoro.reset();
    passo("Ricostruzione archivio di lavoro", [&] {
        try {
            CompattaDatabase(s.FileModello(), file);
        } catch (...) {
            // Without a template the store starts empty, never with the last run's rows.
            std::error_code ec;
            fs::remove(file, ec);
            throw;
        }
    });
    passo("Apertura archivio di lavoro", [&] {
        s.lavoro.emplace(ApriDatabase(file, fs::exists(file) ? ModoApertura::Scrittura : ModoApertura::Creazione));
        s.lavoro->exec("PRAGMA synchronous = OFF");
    });
}

} // namespace alvora
