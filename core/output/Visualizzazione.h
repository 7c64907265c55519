#pragma once
// The elaborated diet one day at a time, as the viewer lists it and the
// printed diet lays it out: meal headers, free-meal and free-day banners, the
// bread of "Nell'arco della giornata" first, composite dishes opened into
// their components, each quantity in grams and in household measures; the
// day's totals; and the edits the viewer makes to the print table.
#include <string>
#include <vector>

namespace alvora {

struct Sessione;

// One row of a day's list.
struct RigaVisualizzazione {
    enum class Tipo { Intestazione, PastoLibero, GiornoLibero, Alimento, Componente };
    Tipo tipo = Tipo::Alimento;
    int numero = 0;          // running number of the day (column 0)
    int tipoPasto = 0;       // 1–6
    std::string descrizione; // the food; a component starts with "- "
    std::string testo;       // header text (GetDescPasto) or banner text
    std::string peso;        // GetNormalWeight text
    std::string visualWeight;// GetVisualWeight text ("Q.tà bastante" where it applies)
    std::string codice;      // food code (component code on component rows)
    double grammi = 0;       // the quantity the texts stand for
    int cad = 0;             // the print table's CAD code (food rows), 0 when none
};

// Totals of the shown day (free meals left out).
struct TotaliVisualizzazione {
    double protidi = 0, glucidi = 0, lipidi = 0;
    double Kcalorie() const { return 4 * protidi + 3.9 * glucidi + 9 * lipidi; }
};

struct GiornoVisualizzato {
    int giorno = 0;
    std::string etichetta; // "LUNEDÌ 1° Settimana"
    std::string paziente;  // NomeCognome of the day's first row, in capitals
    bool giornoLibero = false;
    std::vector<RigaVisualizzazione> righe;
    TotaliVisualizzazione totali;
    std::string motivo; // why the day misses a target by more than 5 %; empty when it does not
};

// "LUNEDÌ 1° Settimana" … for elaboration day d.
std::string EtichettaGiorno(int giorno);

// The days present in the print table, in order ("VAI A" and UltimoGiorno).
std::vector<int> GiorniElaborati(Sessione& sessione);

// Whether the first print-table row asks for Visual Weight ("S").
bool VisualWeightPreferito(Sessione& sessione);

// TrovaElementi and Calcola_Apporti for day d.
GiornoVisualizzato TrovaElementi(Sessione& sessione, int giorno);
TotaliVisualizzazione CalcolaApporti(Sessione& sessione, int giorno);

// "Modifica quantità" once the dialog returned a different quantity: writes it
// to the row of that food, meal and day, then the day's new totals to every
// row of the day. False when there is no such row.
bool ModificaQuantita(Sessione& sessione, int giorno, int tipoPasto, const std::string& codice, int grammi);

// "Cancella" after the question: every row of that code in that meal of that day.
void CancellaAlimento(Sessione& sessione, int giorno, int tipoPasto, const std::string& codice);

// The question "Cancella" asks first: true when the user answers Yes.
bool ChiediCancellazione(Sessione& sessione);

} // namespace alvora
