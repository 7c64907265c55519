#pragma once
#include "core/app/Configurazione.h"
#include "core/genio/PianoGiorni.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Griglia.h"
#include "core/patient/ModuloPaziente.h"
#include "core/patient/StatoDieta.h"
#include "core/ui/Orologio.h"
#include "core/ui/RegolaTitolo.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <optional>

namespace alvora {

namespace fs = std::filesystem;
class Avvisi;

// The open databases and the shared state of one run of the program. The
// windows and the headless front end both work through it.
struct Sessione {
    Sessione(fs::path cartellaApplicazione, Avvisi& avvisi);

    fs::path cartella;
    Configurazione config;
    Avvisi& avvisi;

    std::optional<SQLite::Database> riferimento; // ALVORA.MDB
    std::optional<SQLite::Database> lavoro;      // PAZIENTE.MDB, the working store
    long long righeAlimenti = 0;                  // rows of the foods snapshot
    long long righeComposti = 0;                  // rows of the composite-food snapshot

    StatoDieta stato;
    ModuloPaziente modulo;
    GrigliaSettimanale griglia;
    StatoAltriPasti altriPasti;
    PianoGiorni piano;
    RegolaTitolo titoli;
    Orologio oggi = OggiDiSistema;

    fs::path File(const fs::path& nome) const; // a file of the application folder
    fs::path FileLavoro() const { return File("PAZIENTE.MDB"); }
    fs::path FileRiferimento() const { return File("ALVORA.MDB"); }
    fs::path FileModello() const { return File("default.mdb"); }
};

} // namespace alvora
