#pragma once
// What the saved-diet commands share: the main archive, the rows, the
// temporary files and the failure messages.
#include "core/archive/ArchivioDiete.h"

#include <SQLiteCpp/Database.h>

#include <exception>
#include <optional>
#include <system_error>

namespace alvora {

// DEF_ALVO.MDB, where archiviopazienti lives.
SQLite::Database ApriArchivioPrincipale(Sessione& sessione, bool scrittura);

// Whether archiviopazienti has a row of this name.
bool DietaRegistrata(SQLite::Database& archivio, const std::string& nome);

// Adds the row of a diet, or rewrites the one already there; an empty
// patient or note is stored as a single blank.
void RegistraDieta(SQLite::Database& archivio, const std::string& nome, std::string_view paziente,
                   std::string_view note);

// A saved diet is a database with the working store's tables: throws
// otherwise. Returns the patient's name of its record.
std::string LeggiDietaSalvata(const fs::path& file);

// The refusal of a name that cannot be a diet's file name (a character of
// the list, a separator, empty, longer than 8), already shown.
std::optional<RispostaArchivio> NomeRifiutato(Sessione& sessione, std::string_view nome);

// A diet file of that name is already in the save folder and the user does
// not want it overwritten.
bool SovrascritturaNegata(Sessione& sessione, const fs::path& file);

// The description and the number of a failure, in Italian and without file
// names (they may carry a patient's name and end up on the diagnostic log;
// the messages name the file themselves).
std::string DescrizioneErrore(const std::exception& e);
std::string DescrizioneSistema(const std::error_code& codice);
int CodiceErrore(const std::exception& e);

// The message of a failed step: what could not be done, the file, why and
// the error's number.
std::string MessaggioFallimento(std::string_view cosa, const fs::path& file, std::string_view seguito,
                                const std::exception& e);

// A file written beside its final name: removed when it goes out of scope
// unless it has been renamed over the final name.
class FileProvvisorio {
public:
    explicit FileProvvisorio(const fs::path& finale);
    ~FileProvvisorio();
    FileProvvisorio(const FileProvvisorio&) = delete;
    FileProvvisorio& operator=(const FileProvvisorio&) = delete;

    const fs::path& percorso() const { return percorso_; }
    // Throws fs::filesystem_error; the file is then still removed.
    void Consegna();

private:
    fs::path finale_, percorso_;
    bool consegnato_ = false;
};

} // namespace alvora
