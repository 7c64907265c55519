#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alvora {

namespace fs = std::filesystem;
struct Sessione;

// The saved diets: one file NAME.SLV in the save folder per diet, a compacted
// copy of the whole working store, and its row in archiviopazienti of
// DEF_ALVO.MDB. Files are always written beside their final name and renamed
// over it when complete, so a failure never costs the copy that was there.

// One row of archiviopazienti, blanks trimmed.
struct VoceArchivio {
    std::string nome, paziente, note;
};

// Every saved diet, by name.
std::vector<VoceArchivio> ElencoDiete(Sessione& sessione);

// The save folder (the application folder when none is set) and a diet's file in it.
fs::path CartellaSalvataggio(const Sessione& sessione);
fs::path FileDieta(const Sessione& sessione, std::string_view nome);

// What an archive command did, for the dialog to follow up.
enum class EsitoArchivio {
    Eseguito,      // done: "Salva" and "Apri" close the dialog
    NomeRifiutato, // a refused character or an empty name: select it
    NonTrovato,    // no such diet: focus to the name
    NonEseguito    // stopped by the user's answer or by a failure already shown
};
struct RispostaArchivio {
    EsitoArchivio esito;
    std::size_t posizione = 0, lunghezza = 0; // the refused part of the name, in bytes
};

// "OK" of the saved-diet dialog in each mode. Messages go through the
// session's Avvisi.
RispostaArchivio SalvaDieta(Sessione& sessione, std::string_view nome, std::string_view paziente,
                            std::string_view note);
RispostaArchivio ApriDieta(Sessione& sessione, std::string_view nome, std::string_view note);
RispostaArchivio EliminaDieta(Sessione& sessione, std::string_view nome);
// settimana: the index of the week chosen in the list (0-based, -1 for none).
RispostaArchivio ScegliFamiliare(Sessione& sessione, std::string_view nome, int settimana);

// "&Importa Dieta" of a chosen file: copied into the save folder and registered
// with the patient's name read from it. Only a saved diet is accepted.
RispostaArchivio ImportaDieta(Sessione& sessione, const fs::path& file);
// The same under a name the user chose, for a file whose own name cannot be
// a diet's name ("BIANCHI-2.SLV"): the name passes the dialogs' check.
RispostaArchivio ImportaDieta(Sessione& sessione, const fs::path& file, std::string_view nome);

// A file whose name cannot be a diet's name: why, and a name that could be.
struct NomeImportazione {
    std::string motivo, proposto;
};
std::optional<NomeImportazione> NomeDaAssegnare(const fs::path& file);

// The family diet: the weekly grid of the saved diet `nome` replaces the
// working store's pianoalimentare. False when nothing was replaced.
bool ImportaPianoAlimentare(Sessione& sessione, std::string_view nome);

// The working store written as a saved-diet file anywhere (the command
// line's --store); nothing is registered in the archive. A failure leaves
// nothing beside the file and comes back as a message naming it.
std::optional<std::string> EsportaDieta(Sessione& sessione, const fs::path& file);

// "OK" of "Personalizza": the save folder, created on request.
RispostaArchivio SalvaDirectory(Sessione& sessione, std::string_view percorso);

inline constexpr const char* kNomeNonTrovato = "Nome File non trovato!";
inline constexpr const char* kNomeNonValido = "Nome del file non valido";
inline constexpr const char* kSovrascrivere = "Nome File già esistente. Sovrascrivere ?";
inline constexpr const char* kEliminare = "Desidera eliminare la dieta selezionata?";
inline constexpr const char* kSettimanaErrata = "Giorno di riferimento inizio dieta errato... ";
inline constexpr const char* kTitoloCaricamento = "Errore nel caricamento della dieta";
inline constexpr const char* kNonDietaSalvata = "Il file scelto non è una dieta salvata di Alvora: "
                                                "non è stato importato.";
inline constexpr const char* kDirectoryInesistente = "La directory non esiste. Desidera Crearla?";
inline constexpr const char* kPercorsoNonValido = "Percorso non Valido";

// The message of a saved diet whose file is not there.
std::string MessaggioFileMancante(const fs::path& file);

} // namespace alvora
