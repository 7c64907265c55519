#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alvora {

struct Sessione;
struct EditorAltroPasto;

// Named sets: partial saves made from a window, kept as tables NAME_KEY in
// the working store (the active project) or in DEF_ALVO.MDB (the main archive).
enum class TipoInsieme { PianoDietetico, PianoAlimentare, AltriPasti, Correlazione };
enum class Archivio { ProgettoAttivo, Principale };

// One table of a kind: its suffix and the working-store table whose columns it takes.
struct TabellaInsieme {
    const char* suffisso; // nullptr: "_" + the other-meals window's meal key
    const char* sorgente;
    bool aggiornata;      // rewritten when the open set is saved again in place
};

// What a kind is, as data: its text, the tables, the dialog's texts.
struct DescrizioneTipo {
    TipoInsieme tipo;
    const char* testo;   // as ModoArchivio carries it: "Piano dietetico"
    const char* finale;  // last five letters of the dialog's caption
    const TabellaInsieme* tabelle;
    int numeroTabelle;
    const char* domandaSovrascrivi;
    const char* nonTrovato;
    const char* titoloApri;
    const char* titoloElimina;
};
const DescrizioneTipo& Descrizione(TipoInsieme tipo);

// What a window remembers of its named sets.
struct StatoInsieme {
    std::string namefile;  // the set last saved or opened
    bool file_open = false;
    std::string est;       // the other-meals window's meal key ("COL" …)
    EditorAltroPasto* editor = nullptr; // the other-meals rows a set reads and fills
};

// The dialog's mode and kind, read from the caption the calling command gives.
enum class ModoInsieme { Salva, Apri, Elimina };
struct ComandoInsieme {
    ModoInsieme modo;
    TipoInsieme tipo;
};
std::optional<ComandoInsieme> InterpretaTitolo(std::string_view titolo);

// The key suffix of a kind ("_BIL", "_PIA", "_COR" or "_" + meal key).
std::string ChiaveInsieme(TipoInsieme tipo, const StatoInsieme& finestra);

// The sets of a kind in a database, by name.
std::vector<std::string> ElencoInsiemi(Sessione& sessione, Archivio archivio, TipoInsieme tipo,
                                       const StatoInsieme& finestra);
bool EsisteInsieme(Sessione& sessione, Archivio archivio, TipoInsieme tipo, const std::string& nome,
                   const StatoInsieme& finestra);

// Every table of the kind written from the current diet (created with the
// source's columns when missing, emptied otherwise). A failure is shown
// (naming the database file) and false comes back.
bool ScriviTipo(Sessione& sessione, Archivio archivio, TipoInsieme tipo, const std::string& nome,
                const StatoInsieme& finestra);
// The open set rewritten in a database, only when its key table is there;
// false when it is not there or a table failed.
bool AggiornaInsieme(Sessione& sessione, Archivio archivio, TipoInsieme tipo, const StatoInsieme& finestra);
// Every table of the set put back into the current diet.
void CaricaInsieme(Sessione& sessione, Archivio archivio, TipoInsieme tipo, const std::string& nome,
                   const StatoInsieme& finestra);
// Every table of the set dropped.
void EliminaInsieme(Sessione& sessione, Archivio archivio, TipoInsieme tipo, const std::string& nome,
                    const StatoInsieme& finestra);

// "OK" of the named-set dialog on the current database.
enum class EsitoInsieme {
    NomeRifiutato, // a refused character: select it
    Salvato,       // reload the list
    NonSalvato,    // the overwrite question was not answered Yes, or the writing failed
    Aperto,        // close the dialog
    Eliminato,     // reload the list, clear the name
    NonTrovato     // select the name
};
struct RispostaInsieme {
    EsitoInsieme esito;
    std::size_t posizione = 0, lunghezza = 0; // the refused character, in bytes
};
RispostaInsieme OkInsieme(Sessione& sessione, ComandoInsieme comando, Archivio archivio, std::string_view nome,
                          StatoInsieme& finestra);

// "&Salva" of a window: with a set open it is rewritten in the main archive
// and in the working store and true comes back; false means "save as".
bool SalvaInsiemeAperto(Sessione& sessione, TipoInsieme tipo, StatoInsieme& finestra);

} // namespace alvora
