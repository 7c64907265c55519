#pragma once
#include <string>
#include <utility>
#include <vector>

namespace alvora {

struct Sessione;
struct GrigliaSettimanale;

using VociAlimenti = std::vector<std::pair<std::string, std::string>>; // {code, description}

// "PRIMO A PRANZO LUNEDI" … "FRUTTA A CENA DOMENICA" for a grid cell.
std::string CaptionRicerca(int indice);

// The categories that may stand at a position, by description.
VociAlimenti CategorieRicerca(Sessione& sessione, int posizione);
// The foods of a category (its two-letter prefix) allowed at a position.
VociAlimenti AlimentiRicerca(Sessione& sessione, const std::string& prefisso, int posizione);

// A pick in the search window: the food check (asking); on No the window
// stays open and nothing changes (returns false). Otherwise the cell takes
// the code ("-SI-"/"-NO-" become "SI"/"NO"), its limits and its colour.
bool ScegliInRicerca(Sessione& sessione, GrigliaSettimanale& griglia, int indice, const std::string& scelta);

} // namespace alvora
