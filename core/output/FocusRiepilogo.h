#pragma once
// The FOCUS summary: every nutrient of the window at once, its daily average
// beside the patient's L.A.R.N. and RDA-USA figures, the share of the
// reference it reaches and how it stands. The averages are MedieFocus's, the
// same sums the single buttons show; the window, the PDF and the command
// line only lay these rows out.
#include "core/output/Focus.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alvora {

// Thresholds, in percent of the reference.
inline constexpr double SogliaSotto = 70;  // below it: clearly below
inline constexpr double SogliaSopra = 200; // above it: clearly above a single figure

enum class ClasseRiepilogo {
    Nessuna,  // no reference to compare with
    Sotto,    // under SogliaSotto % of the reference (of its minimum for a range)
    Adeguato, // in between
    Sopra,    // over SogliaSopra %, over a range's maximum or over a limit
    Incerta   // foods without the figure: the average is only a lower bound
};

// A reference cell read as figures, in the nutrient's own unit.
struct RiferimentoNumerico {
    enum Tipo { Nessuno, Valore, Intervallo, Limite } tipo = Nessuno;
    double minimo = 0; // Valore: the figure; Intervallo: its lower end
    double massimo = 0; // Valore: the figure; Intervallo: its upper end; Limite: the limit
};

// "800 mg", "0,05-0,2 mg", "12/18(*) mg" (either figure: a range), "< 300 mg",
// "100mg/1000Kcal" (on the day's balanced energy), "0,5 gr/Kg di peso corporeo"
// (on the patient's weight); Nessuno when there is nothing to compute.
RiferimentoNumerico LeggiRiferimento(std::string_view cella, const DatiFocus& dati);

// The reached percentage and the class of an average against a reference;
// `completa` false when some foods lack the figure.
struct Valutazione {
    std::optional<double> percentuale;
    ClasseRiepilogo classe = ClasseRiepilogo::Nessuna;
};
Valutazione Valuta(std::optional<double> media, bool completa, const RiferimentoNumerico& rif);

struct VoceRiepilogo {
    const Nutriente* nutriente = nullptr;
    std::string unita;            // "mg", "µg RE"; empty for the ratio
    MediaFocus media;             // as MedieFocus gives it
    // The patient's cells, "800 mg"; a per-kcal or per-kg cell with the figure
    // it comes to, "100mg/1000Kcal (215 mg)"; empty where the table has none.
    std::string larn, rda;
    std::string nota;             // the table's footnote for a cell marked (*)
    Valutazione valutazione;

    // Completa: every food eaten has the figure, else the average is only a
    // lower bound. Disponibile: there is an average at all (some food has the
    // figure and there is something to divide by).
    bool Completa() const { return media.senzaDato == 0; }
    bool Disponibile() const { return media.valore && (media.alimenti == 0 || media.senzaDato < media.alimenti); }
};

struct RiepilogoFocus {
    DatiFocus dati;
    std::vector<VoceRiepilogo> voci; // every nutrient, in button order
};

RiepilogoFocus CalcolaRiepilogo(SQLite::Database& lavoro, SQLite::Database& riferimento, const DatiFocus& dati);

// The texts every presentation shares, Italian with decimal comma.
std::string TestoMedia(const VoceRiepilogo& v);       // "800,00", "≥ 12,30", "≈ 1,85" (ratio), "dato non disponibile"
std::string TestoPercentuale(const VoceRiepilogo& v); // "100 %", "≥ 45 %"; empty without one
std::string TestoSenzaDato(const VoceRiepilogo& v);   // "3 su 24"; empty when every food has it
std::string_view NomeClasse(ClasseRiepilogo c);       // "sotto", "adeguato", …; "" for Nessuna
std::string_view LegendaClasse(ClasseRiepilogo c);    // what the class means, for the legends
ColoreRgb SfondoClasse(ClasseRiepilogo c);            // light background of the class
ColoreRgb TestoClasse(ClasseRiepilogo c);             // dark text colour on it
std::string TestoPaziente(const DatiFocus& d);        // "45 anni, maschio", "30 anni, femmina, in gravidanza"
std::string TestoGiorni(const DatiFocus& d);          // "media giornaliera su 7 giorni elaborati, …"
// The notes under the table: what "Senza dato" and "dato non disponibile" mean, then the
// tables' footnotes of this patient's cells, each once.
std::vector<std::string> NoteRiepilogo(const RiepilogoFocus& r);

} // namespace alvora
