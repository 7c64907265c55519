#include "core/archive/ArchivioComune.h"

#include "core/app/Sessione.h"
#include "core/archive/NomeDieta.h"
#include "core/store/Compattazione.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <stdexcept>

namespace alvora {

SQLite::Database ApriArchivioPrincipale(Sessione& s, bool scrittura)
{
    return ApriDatabase(s.File("DEF_ALVO.MDB"), scrittura ? ModoApertura::Scrittura : ModoApertura::Lettura);
}

bool DietaRegistrata(SQLite::Database& archivio, const std::string& nome)
{
    SQLite::Statement q(archivio, "SELECT 1 FROM archiviopazienti WHERE nomedatabase = ?");
    q.bind(1, nome);
    return q.executeStep();
}

namespace {
std::string AlmenoUnBlank(std::string_view testo)
{
    std::string t = Rifila(testo);
    return t.empty() ? " " : t;
}
} // namespace

void RegistraDieta(SQLite::Database& archivio, const std::string& nome, std::string_view paziente,
                   std::string_view note)
{
    // One row per name: a row left behind by a file removed by hand is reused.
    SQLite::Statement aggiorna(archivio, "UPDATE archiviopazienti SET nomedatabase = ?, Nominativo = ?, "
                                         "TipoDieta = ? WHERE nomedatabase = ?");
    aggiorna.bind(1, nome);
    aggiorna.bind(2, AlmenoUnBlank(paziente));
    aggiorna.bind(3, AlmenoUnBlank(note));
    aggiorna.bind(4, nome);
    if (aggiorna.exec() > 0)
        return;
    SQLite::Statement aggiungi(archivio,
                               "INSERT INTO archiviopazienti (nomedatabase, Nominativo, TipoDieta) VALUES (?, ?, ?)");
    aggiungi.bind(1, nome);
    aggiungi.bind(2, AlmenoUnBlank(paziente));
    aggiungi.bind(3, AlmenoUnBlank(note));
    aggiungi.exec();
}

std::string LeggiDietaSalvata(const fs::path& file)
{
    SQLite::Database db = ApriDatabase(file, ModoApertura::Lettura);
    for (const char* tabella : {"datipaziente", "dietastampa", "pianoalimentare"})
        if (!EsisteTabella(db, tabella))
            throw std::runtime_error(std::string("tabella mancante: ") + tabella);
    SQLite::Statement q(db, "SELECT NomePazi FROM datipaziente LIMIT 1");
    return q.executeStep() && !q.getColumn(0).isNull() ? Rifila(q.getColumn(0).getString()) : std::string();
}

std::optional<RispostaArchivio> NomeRifiutato(Sessione& s, std::string_view nome)
{
    const ControlloNome controllo = ControllaNome(nome);
    switch (controllo.difetto) {
    case DifettoNome::Nessuno: return std::nullopt;
    case DifettoNome::CarattereEstraneo:
        s.avvisi.Mostra(kMessaggioCaratteriEstranei, "Attenzione", Icona::Errore, Pulsanti::Ok);
        return RispostaArchivio{EsitoArchivio::NomeRifiutato, controllo.carattere.posizione,
                                controllo.carattere.lunghezza};
    case DifettoNome::Vuoto:
    case DifettoNome::TroppoLungo: break;
    }
    s.avvisi.Mostra(kNomeNonValido, "Attenzione", Icona::Errore, Pulsanti::Ok);
    return RispostaArchivio{EsitoArchivio::NomeRifiutato, 0, nome.size()};
}

std::string DescrizioneErrore(const std::exception& e)
{
    if (const auto* q = dynamic_cast<const SQLite::Exception*>(&e))
        return q->getErrorStr();
    if (const auto* f = dynamic_cast<const fs::filesystem_error*>(&e))
        return f->code().message();
    return e.what();
}

int CodiceErrore(const std::exception& e)
{
    if (const auto* q = dynamic_cast<const SQLite::Exception*>(&e))
        return q->getErrorCode();
    if (const auto* f = dynamic_cast<const fs::filesystem_error*>(&e))
        return f->code().value();
    return 0;
}

FileProvvisorio::FileProvvisorio(const fs::path& finale) : finale_(finale), percorso_(FileTemporaneoAccanto(finale)) {}

FileProvvisorio::~FileProvvisorio()
{
    if (!consegnato_) {
        std::error_code ec;
        fs::remove(percorso_, ec);
    }
}

void FileProvvisorio::Consegna()
{
    fs::rename(percorso_, finale_);
    consegnato_ = true;
}

bool SovrascritturaNegata(Sessione& s, const fs::path& file)
{
    std::error_code ec;
    return fs::exists(file, ec) &&
           s.avvisi.Mostra(kSovrascrivere, "Attenzione", Icona::Domanda, Pulsanti::SiNo) != Risposta::Si;
}

} // namespace alvora
