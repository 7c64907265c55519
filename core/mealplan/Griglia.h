#pragma once
#include <array>
#include <string>

namespace alvora {

struct Sessione;

// One cell of the week: what the planner must put in that course.
struct CellaPiano {
    std::string testo;       // "SI", "NO", a category code, a food code, or empty (read as "SI")
    std::string precedente;  // the last accepted content, restored when an entry is refused
    double minimo = 0, massimo = 0, incremento = 0;
    bool invertita = false;    // red: any food but this one or this category
    bool sconsigliata = false; // dark blue: failed the food check and was kept
};

// Cells 0..55 are the grid (28 × meal + 7 × course + day); the planner also
// uses 56..62 (bread, one per day) and 63..69 (condiment).
inline constexpr int kCelleGriglia = 56;
inline constexpr int kCellePiano = 70;

struct GrigliaSettimanale {
    std::array<CellaPiano, kCellePiano> celle{};
    std::string bufferCopia; // source row digit 1..8 followed by the copied content; empty when nothing is copied
    bool incollando = false;
    bool LoStesso = false;
};

int IndiceCella(int pasto, int portata, int giorno);
int GiornoCella(int indice);
int PastoCella(int indice);   // 0 lunch, 1 dinner
int PortataCella(int indice); // 0 Primo … 3 Frutta
// The position code of a cell: lunch Primo 1, dinner Primo 2, … dinner Frutta 8.
int PosizioneCella(int indice);
// The column of pianoalimentare that stores a cell ("LunPraPrimo" … "DomCenFrutta").
std::string ColonnaCella(int indice);

// Validating what was typed (or pasted) into a cell.
enum class EsitoCella { Accettata, Vuota, NonInArchivio, PosizioneErrata, Rifiutata };

// Upper-cases the cell's text and validates it: "SI"/"NO", a known code at a
// position it may take, the food check (asking, or silent while pasting).
// A refused entry gets its previous content back. Single dishes empty the two
// courses below them.
EsitoCella ConfermaCella(Sessione& sessione, GrigliaSettimanale& griglia, int indice);

// A single dish (PP, PU, SK, PI) empties the two courses below it.
void ApplicaPiattoUnico(GrigliaSettimanale& griglia, int indice);

// The cell menu.
void Copia(GrigliaSettimanale& griglia, int indice);
bool PuoIncollare(const GrigliaSettimanale& griglia, int indice);
void Incolla(Sessione& sessione, GrigliaSettimanale& griglia, int indice);
void IncollaRiga(Sessione& sessione, GrigliaSettimanale& griglia, int indice);
void Inverti(GrigliaSettimanale& griglia, int indice);
bool ECodiceAlimento(const std::string& testo); // a food code (not "SI", "NO" or a category)

// One stored column of pianoalimentare (and of a named set's _PIA table):
// the cell's content followed by "X" when it is inverted. Only a code can be
// inverted: "SI", "NO" and an empty cell are stored bare.
std::string ValoreMemorizzato(const CellaPiano& cella);
struct ValoreCella {
    std::string testo;
    bool invertita = false;
};
// The content and the inverted mark read back from a stored column; the mark
// never stays glued to the content.
ValoreCella LeggiValoreMemorizzato(const std::string& valore);

// The grid in the working store (a trailing "X" marks an inverted cell).
void SalvaGriglia(Sessione& sessione, const GrigliaSettimanale& griglia);
void CaricaGriglia(Sessione& sessione, GrigliaSettimanale& griglia);

// The free-meal switches of the week in pastolibero.
void CaricaPastoLibero(Sessione& sessione);
void SalvaPastoLibero(Sessione& sessione);

// The "Alimento selezionato :" line for a cell's content.
std::string DescrizioneSelezionata(Sessione& sessione, const std::string& testo);

// A food's portion limits and increment as the food table gives them.
struct LimitiAlimento {
    double minimo = 0, massimo = 0, incremento = 0;
};
bool LeggiLimiti(Sessione& sessione, const std::string& codice, LimitiAlimento& limiti);

} // namespace alvora
