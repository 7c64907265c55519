#pragma once
#include <string>
#include <utility>

namespace SQLite { class Database; }

namespace alvora {

struct Sessione;
struct GiornoPiano;
class Avanzamento;

// Flattens the last elaboration (sessione.piano, days 1..N) into the working
// store's dietastampa, primofoglio and statistica, which every later reader
// uses, and drops the planner's wrkprefer. All in one transaction; a failing
// statement is logged and skipped. The plan is left as printed: bread and
// condiment halved on days with one free main meal, their computed totals
// lowered, the two addition lists of every day consumed, and every day's
// motivo set from the day as printed (MotivoGiorno), also written to its rows.
void CreaDietaStampa(Sessione& sessione, Avanzamento* avanzamento = nullptr);

// Whether dietastampa has the column of the day's reason ("motivo"): a diet
// saved before it was printed has not, and is read without it.
bool HaColonnaMotivo(SQLite::Database& db);
// Adds that column where it is missing, so that a new elaboration of an
// older diet can write it.
void AggiungiColonnaMotivo(SQLite::Database& db);

// The CADPatologie advice of a food under one of the patient's pathologies
// (working store's patologiepaziente): the Visual Weight column when vw.
// trovata tells whether such a row exists; the result is 0 when it does not.
int NotaCAD(Sessione& sessione, const std::string& codice, bool vw, bool& trovata);

// Bread and condiment (slots 9 and 10) of a day with exactly one free main
// meal: each halved but not below its minimum, the bread then up to the next
// ten when not a multiple of ten (+5), the condiment to an even number (+1);
// the computed totals lose what the new amounts provide.
void DimezzaPane(GiornoPiano& giorno);

// The day's bread split between lunch and dinner: {lunch, dinner} grams.
// Half each when both or neither main meal has a second course, two thirds
// to the meal that has it otherwise; the lunch share to the nearest ten.
std::pair<double, double> DividiPane(double grammi, bool secondoPranzo, bool secondoCena);

} // namespace alvora
