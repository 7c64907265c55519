#pragma once
// What the printed diet says, gathered once: the patient's sheet from the
// print tables, the needs of the week, the diet's name and notes, and every
// elaborated day as the viewer lists it, with the advice texts its foods
// point to. The layout is the printing library's business.
#include "core/output/Visualizzazione.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace alvora {

struct Sessione;

// The first row of dietastampa (dataelaborazione falls back to primofoglio's).
struct PazienteStampa {
    std::string nomeCognome, sesso, dataElaborazione;
    int eta = 0;
    double altezza = 0, peso = 0, pesoDesiderabile = 0;
    double metabolismoBasale = 0, bmi = 0, bee = 0, calorieBilanciate = 0;
};

// The needs of one weekday as primofoglio holds them.
struct FabbisognoStampa {
    double protidi = 0, glucidi = 0, lipidi = 0, calorie = 0;
};

// An advice text (table CAD) and the foods of the day that refer to it.
struct ConsiglioStampa {
    int cad = 0;
    std::string testo; // lines separated by '\n'
};

struct GiornoStampa {
    GiornoVisualizzato giorno;
    std::vector<ConsiglioStampa> consigli; // in the order the foods refer to them

    // 1-based number of the advice with that CAD code; 0 when it has no text.
    int NumeroConsiglio(int cad) const;
};

struct DietaDaStampare {
    PazienteStampa paziente;
    std::optional<std::array<FabbisognoStampa, 7>> fabbisogni; // Monday first; none without primofoglio
    std::string nomeDieta, note;
    bool visualWeight = false;
    std::vector<GiornoStampa> giorni;

    // The quantity of a food or component row under the chosen weight.
    const std::string& Quantita(const RigaVisualizzazione& riga) const
    {
        return visualWeight ? riga.visualWeight : riga.peso;
    }
};

// Reads the working store and the reference database of the session; a
// failing read leaves its part empty. No day when dietastampa has no row.
DietaDaStampare RaccogliDietaDaStampare(Sessione& sessione, bool visualWeight);

} // namespace alvora
