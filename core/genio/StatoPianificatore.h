#pragma once
#include "core/genio/Disponibili.h"
#include "core/genio/Pianificatore.h"
#include "core/mealplan/Griglia.h"

namespace alvora {

// One correlation rule: with this food (or category), also that food.
struct Correlazione {
    std::string principale, associato;
    double quantita = 0;
};

// Everything a run of the planner keeps between its steps.
struct Pianificatore::Stato {
    ArchivioNutrienti archivio;
    std::mt19937 caso;
    std::vector<UsoCategoria> uso;
    std::vector<Correlazione> correlazioni;
    std::map<std::string, std::unique_ptr<SQLite::Statement>> query; // prepared once per run
    // What a candidate query returned (and whether from the fallback), by query
    // and parameters: the same until the usage counters change after a day.
    std::map<std::string, std::pair<std::vector<Candidato>, bool>> candidati;

    // The week's pattern: content, inverted mark and the cell's own limits (70 cells).
    std::array<std::string, kCellePiano> cella{};
    std::array<bool, kCellePiano> invertita{}, sconsigliata{};
    std::array<CellaPiano, kCellePiano> limiti{};
    bool famiglia = false; // the foods come from a family member's saved diet
    std::array<std::array<std::string, kSlotGiorno>, kGiorniMassimi> fissiFamiglia{};

    int N = 0, d = 0, w = 1;
    int mese = 1;
    int quotaRiso = 3, quotaMinestre = 3, risoSettimana = 0, minestreSettimana = 0;

    ApportoGiorno obiettivoGiorno;  // P, G, L of the weekday
    TotaliMacro altri;              // other meals of the weekday (with the correlated foods)
    TotaliMacro riporto;            // carried over from the day before
    TotaliMacro obiettivo;          // P′, G′, L′
    TotaliMacro assegnato;          // Pa, Ga, La
    int pastiLiberi = 0;

    double Tm = 0, Tp = 0;          // tolerance window, percent
    double pL = 0, pH = 0, cL = 0, cH = 0;
    double limInf = 0, limSup = 0, actTvl = 0;
    std::array<int, 6> contatori{}; // 1..5
    int puntatore = 0;              // rotation pointer: 0 before entry 1
    std::array<bool, kSlotGiorno + 1> saturo{};
    int turnoSecondo = 0, scambiUova = 0;
    std::array<int, kSlotGiorno + 1> scambiFormaggio{};
    bool iperGluOggi = false;
    int incrementiCondimento = 0;
    bool riduzioneApplicata = false;
    int tentativiGiorno = 0;
    bool fermato = false;
    EsitoElaborazione esito = EsitoElaborazione::Completata;

    GiornoPiano& Oggi(PianoGiorni& piano) { return piano.Giorno(d); }
};

// The increment rotation of the portions.
inline constexpr std::array<int, 43> kRotazione{3, 7, 4, 8, 1, 5, 9, 9, 4, 8, 4, 8, 1, 5, 9, 9, 1, 5, 9, 4, 8, 1,
                                                5, 1, 5, 9, 1, 5, 9, 4, 8, 1, 1, 5, 4, 8, 9, 9, 1, 5, 4, 8, 9};

} // namespace alvora
