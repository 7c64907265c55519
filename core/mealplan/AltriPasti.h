#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alvora {

struct Sessione;

// The five smaller meals of each weekday.
enum AltroPasto { Colazione = 0, SecondaColazioneAP = 1, MerendaAP = 2, Bevande = 3, Integratori = 4 };
inline constexpr int kAltriPasti = 5, kRigheAltroPasto = 8;

// "COL", "2CL", "MER", "BEV", "INT" and the titles of the editor.
const char* CodiceAltroPasto(int pasto);
const char* TitoloAltroPasto(int pasto);
// The table of a weekday (0 = Monday) and meal: "lunedcol" … "domenint".
std::string TabellaAltroPasto(int giorno, int pasto);
extern const std::array<const char*, 7> kNomiGiorni; // "Lunedì" … "Domenica"

// One entry of a per-weekday list the planner reads.
struct VoceAltroPasto {
    std::string codice;
    double grammi = 0, protidi = 0, glucidi = 0, lipidi = 0; // nutrients per 100 g
    bool delPianificatore = false; // added by the planner, removed when a run stops
};
using ListaAltroPasto = std::array<VoceAltroPasto, kRigheAltroPasto>;

// What the editor remembers across openings: which days hold a meal and
// the name of the version each day holds, and the planner's lists.
struct StatoAltriPasti {
    std::array<std::array<bool, 7>, kAltriPasti> definito{};
    std::array<std::array<std::string, 7>, kAltriPasti> versione{};
    std::array<std::array<ListaAltroPasto, 7>, kAltriPasti> liste{};
    bool ritornoDalPiano = false; // the weekly plan was left with its return button
    void Reimposta() { *this = StatoAltriPasti(); }
};

// Whether the table of a weekday's meal holds any food.
bool TabellaAltroPastoConRighe(Sessione& sessione, int giorno, int pasto);

// Reads a day's meal table (first 8 rows) into its list.
void CaricaPastoGiorno(Sessione& sessione, int giorno, int pasto);
// Stores one row into a list and clears the entries after it; an empty code clears the list.
void AggiornaListaPasto(Sessione& sessione, const std::string& codice, double grammi, int riga, int giorno, int pasto);

// The foods a meal offers, in description order: {code, description}.
std::vector<std::pair<std::string, std::string>> AlimentiDelPasto(Sessione& sessione, int pasto);

// One row of the editor.
struct RigaAltroPasto {
    std::string codice, precedente, descrizione;
    double quantita = 0;
};
using RigheAltroPasto = std::array<RigaAltroPasto, kRigheAltroPasto>;

// The editor of one meal kind.
struct EditorAltroPasto {
    int pasto = Colazione;
    RigheAltroPasto righe{};
    bool primaVolta = false;        // none of the seven tables of the meal had rows
    std::string nomeVersione;       // the version being edited
    std::array<bool, 7> giorniVersione{}; // the days that hold it
};

// Opens a meal kind: first-time mode when none of its tables has a row
// (after a return from the weekly plan that also forgets every version).
EditorAltroPasto ApriAltroPasto(Sessione& sessione, int pasto);
// Loads the rows a day holds, to edit that day's version.
void CaricaGiornoNellEditor(Sessione& sessione, EditorAltroPasto& editor, int giorno);

enum class EsitoRiga { Accettata, Vuota, NonTrovato, Rifiutata, GiaSelezionato };
// Enters a food into a row: it must be offered by the meal, pass the food
// check and not be in another row; otherwise the previous code comes back.
EsitoRiga InserisciAlimento(Sessione& sessione, EditorAltroPasto& editor, int riga, const std::string& codice);
// Removes a row after asking; the rows below move up. Returns whether it did.
bool EliminaAlimento(Sessione& sessione, EditorAltroPasto& editor, int riga);

// The grams typed in a row, kept as typed: nothing is 0. Text that is no
// amount the plan can keep (not a number, below 0, above 32767) gives nullopt;
// LeggiQuantita also tells the user, so that no meal silently loses a food's grams.
std::optional<double> QuantitaDigitata(std::string_view testo);
std::optional<double> LeggiQuantita(Sessione& sessione, std::string_view testo);

struct TotaliAltroPasto {
    double protidi = 0, glucidi = 0, lipidi = 0, energia = 0, quota = 0;
    bool vuoto = true; // the three sums are 0: the totals are shown blank
};
TotaliAltroPasto CalcolaTotali(Sessione& sessione, const RigheAltroPasto& righe);

// "Conferma", first step: false when the user does not want to go on
// (breakfast in first-time mode below 10 % or above 27 % of the day).
bool ControllaQuota(Sessione& sessione, const EditorAltroPasto& editor);

// The day panel: each weekday ticked (the version's days), greyed (another
// version of this meal) or clear.
enum class CasellaGiorno { Libera, Spuntata, Grigia };
std::array<CasellaGiorno, 7> CaselleGiorni(Sessione& sessione, const EditorAltroPasto& editor);
// "Tutti": with greyed days asks whether they are wanted too; the days to tick
// (nothing changes on Cancel).
std::array<bool, 7> Tutti(Sessione& sessione, const std::array<CasellaGiorno, 7>& caselle, bool& annullato);
// "OK" on the day panel: writes the meal on the ticked days, empties the
// days the version leaves. Returns true when every day of the meal is now
// defined (the editor then closes). No day ticked: a beep, nothing else.
bool AssegnaGiorni(Sessione& sessione, EditorAltroPasto& editor, const std::array<bool, 7>& giorni);

// Leaving the editor: a breakfast must be defined on all seven days.
bool PuoChiudere(Sessione& sessione, const EditorAltroPasto& editor);
bool PastoCompleto(const Sessione& sessione, int pasto);

} // namespace alvora
