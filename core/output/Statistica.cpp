/*
 * Writes one statistica row per elaborated day into the working store. RicreaStatistica leaves an
 * empty table shaped like the reference template. A ScrittoreStatistica then prepares two
 * statements once: one checks for free meals, the other inserts a row. It is called day after day,
 * keeping running sums of balanced and calculated protein, carbohydrate and fat. Days whose
 * weekday has a meal switched off write no row and add nothing to those sums.
 */
#include "core/output/Statistica.h"

#include "core/app/Sessione.h"
#include "core/genio/PianoGiorni.h"
#include "core/store/Allegato.h"
#include "core/store/Passo.h"

#include <array>

namespace alvora {

namespace {

// Column order of the insert; two spellings are the historical ones.
constexpr std::array<const char*, 34> kColonne{
    "nomecognome", "Giorno",
    "ProtidiBilanciati", "GluciiBilanciati", "LipidiBilanciati", "CalorieBilanciate",
    "protidicalcolati", "glucidicalcolati", "lipidicalcolati", "caloriecalcolate",
    "PercScoPro", "PercScoGlu", "PercScoLip", "PercScoCal",
    "ProgressivoProtidiBil", "ProgressivoGlucidiBil", "ProgressivoLipidiBil", "ProgressivoCalorieBil",
    "ProgressivoProtidiCal", "ProgressivoGlucidiCal", "ProgressivoLipidiCal", "ProgressivoCalorieCal",
    "ProgressivoProtidiBilMed", "ProgressivoGlucidiBilMed", "ProgressivoLipidiBilMed", "ProgressivoCalorieBilMed",
    "ProgressivoProtidiCalMed", "ProgressivoGlucidiCalMed", "ProgressivoLipidiCalMed", "ProgressivoCalorieCalMed",
    "PercScoProMedPro", "PercScoGluMedPro", "PercScolipMedPro", "PercScoCalMedPro",
};

// Column list and placeholders grow together, so there are always 34 "?" for 34 columns: two
// columns give ("nomecognome", "Giorno") VALUES (?, ?). ScriviStatistica binds 2 + 8 groups of 4 =
// 34 values, in this order.
std::string Inserimento()
{
    std::string colonne, segnaposto;
    for (const char* c : kColonne) {
        colonne += (colonne.empty() ? "\"" : ", \"") + std::string(c) + "\"";
        segnaposto += segnaposto.empty() ? "?" : ", ?";
    }
    return "INSERT INTO statistica (" + colonne + ") VALUES (" + segnaposto + ")";
}

// Per cent deviation of a value from its reference; none when the
// reference is 0 (the field stays empty rather than infinite).
std::optional<double> Scarto(double valore, double riferimento)
{
    // Example: value 90 against reference 100 gives 100 * (90 - 100) / 100 = -10.
    if (riferimento == 0)
        return std::nullopt;
    return 100 * (valore - riferimento) / riferimento;
}

// Only the three macros are divided; the energy column is derived again from them with Energia
// when bound.
TotaliMacro Diviso(const TotaliMacro& t, double divisore)
{
    return {t.protidi / divisore, t.glucidi / divisore, t.lipidi / divisore};
}

} // namespace

void RicreaStatistica(Sessione& s)
{
    if (!s.lavoro)
        return;
    // The DELETE after the copy clears any rows the template carried, so the table always starts
    // empty.
    Passo("statistica: eliminazione", [&] { s.lavoro->exec("DROP TABLE IF EXISTS statistica"); });
    Passo("statistica: copia del modello", [&] {
        CopiaTabellaInFile(s.riferimento.value(), "statistica", s.FileLavoro(), "Statistica");
    });
    Passo("statistica: svuotamento", [&] { s.lavoro->exec("DELETE FROM statistica"); });
}

// If there is no working store, both statements stay empty and every later ScriviStatistica call
// writes nothing.
ScrittoreStatistica::ScrittoreStatistica(Sessione& s) : nome_(s.stato.Nome)
{
    if (!s.lavoro)
        return;
    SQLite::Database& db = *s.lavoro;
    Passo("statistica: pasti liberi", [&] {
        // A row comes back when any of the weekday's six meal switches is 0, so one free meal is
        // enough to skip the day.
        pastoLibero_.emplace(db, "SELECT 1 FROM pastolibero WHERE Giorno = ? AND (PrimaColazione = 0 "
                                 "OR SecondaColazione = 0 OR pranzo = 0 OR Merenda = 0 OR cena = 0 "
                                 "OR ArcoGiornata = 0) LIMIT 1");
    });
    Passo("statistica: inserimento", [&] { inserisci_.emplace(db, Inserimento()); });
}

bool ScrittoreStatistica::HaPastoLibero(int d)
{
    bool libero = false;
    if (pastoLibero_)
        Passo("statistica: pasti liberi", [&] {
            pastoLibero_->reset();
            // The statement is bound to the weekday of d, not to d itself. It is false when the
            // statement was never prepared or no row matches.
            pastoLibero_->bind(1, GiornoSettimana(d));
            libero = pastoLibero_->executeStep();
        });
    return libero;
}

void ScrittoreStatistica::ScriviStatistica(int d, const GiornoPiano& giorno)
{
    if (HaPastoLibero(d) || !inserisci_)
        return;
    const TotaliMacro bil{giorno.protidiBilanciati, giorno.glucidiBilanciati, giorno.lipidiBilanciati};
    const TotaliMacro cal{giorno.protidiCalcolati, giorno.glucidiCalcolati, giorno.lipidiCalcolati};
    // The sums are updated before binding, so the progressive columns already include today.
    bilanciati_ += bil;
    calcolati_ += cal;
    // Averages over the day number, days without a row included.
    const TotaliMacro bilMed = Diviso(bilanciati_, d), calMed = Diviso(calcolati_, d);

    Passo("statistica", [&] {
        SQLite::Statement& q = *inserisci_;
        q.reset();
        int i = 1;
        // A missing value binds NULL but still moves i on, keeping every later value in its own
        // column.
        auto lega = [&](std::optional<double> v) {
            if (v)
                q.bind(i++, *v);
            else
                q.bind(i++);
        };
        auto quattro = [&](const TotaliMacro& t) {
            for (double v : {t.protidi, t.glucidi, t.lipidi, Energia(t)})
                lega(v);
        };
        auto scarti = [&](const TotaliMacro& valore, const TotaliMacro& rif) {
            lega(Scarto(valore.protidi, rif.protidi));
            lega(Scarto(valore.glucidi, rif.glucidi));
            lega(Scarto(valore.lipidi, rif.lipidi));
            lega(Scarto(Energia(valore), Energia(rif)));
        };
        q.bind(i++, nome_);
        q.bind(i++, d);
        quattro(bil);
        quattro(cal);
        // Calculated against balanced: balanced protein 80 and calculated 88 give +10 in
        // PercScoPro.
        scarti(cal, bil);
        quattro(bilanciati_);
        quattro(calcolati_);
        quattro(bilMed);
        quattro(calMed);
        scarti(calMed, bilMed);
        q.exec();
    });
}

} // namespace alvora
