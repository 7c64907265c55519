/*
 * Holds each named-set kind's fixed description as constant tables, and turns the dialog's caption
 * into a mode and a kind. Descrizione looks a kind up in kTipi. InterpretaTitolo matches the
 * caption's capitalised first four letters against kModi, then its last five against each kind's
 * finale. ChiaveInsieme takes the suffix of the kind's first table as the set's key, falling back
 * to the window's meal key for the other-meals kind.
 */
#include "core/archive/InsiemiNominati.h"

#include "core/ui/Testo.h"

#include <array>
#include <iterator>

namespace alvora {

namespace {

// Only the patient's data, needs and lists are rewritten in place: activities,
// activity levels and the first sheet keep what the set was first saved with.
constexpr TabellaInsieme kPianoDietetico[] = {
    {"_BIL", "datipaziente", true},  {"_PRE", "preferenze", true}, {"_ESC", "esclusioni", true},
    {"_PAT", "patologiepaziente", true}, {"_ATT", "attivitafisica", false}, {"_LAF", "LAFD", false},
    {"_FIR", "primofoglio", false},
};
constexpr TabellaInsieme kPianoAlimentare[] = {{"_PIA", "pianoalimentare", true}, {"_PLI", "pastolibero", true}};
// The one table with no fixed suffix, so its key is "_" followed by the window's meal key, as
// ChiaveInsieme builds it.
constexpr TabellaInsieme kAltriPasti[] = {{nullptr, "lunedcol", true}};
constexpr TabellaInsieme kCorrelazione[] = {{"_COR", "correlazione", true}};

// Takes the array by reference so its length stays in the type, and gives it as the int that
// numeroTabelle holds.
constexpr int Numero(const auto& tabelle) { return static_cast<int>(std::size(tabelle)); }

const std::array<DescrizioneTipo, 4> kTipi{{
    {TipoInsieme::PianoDietetico, "Piano dietetico", "etico", kPianoDietetico, Numero(kPianoDietetico),
     "Esiste già un piano dietetico con questo nome. Sovrascrivere? ", "Piano dietetico non trovato",
     "Apri piano dietetico", "Elimina piano dietetico"},
    {TipoInsieme::PianoAlimentare, "Piano alimentare", "ntare", kPianoAlimentare, Numero(kPianoAlimentare),
     "Esiste già un piano alimentare con questo nome. Sovrascrivere? ", "Piano alimentare non trovato",
     "Apri piano alimentare", "Elimina piano alimentare"},
    {TipoInsieme::AltriPasti, "Altri pasti", "pasti", kAltriPasti, Numero(kAltriPasti),
     "Esiste già un pasto con questo nome. Sovrascrivere? ", "Pasto non trovato", "Apri altri pasti",
     "Elimina altri pasti"},
    {TipoInsieme::Correlazione, "Correlazione", "menti", kCorrelazione, Numero(kCorrelazione),
     "Esiste già una correlazione alimenti con questo nome. Sovrascrivere? ", "Correlazione alimenti non trovata",
     "Apri correlazione alimenti", "Elimina correlazione alimenti"},
}};

struct Modo {
    const char* inizio;
    ModoInsieme modo;
};
// Compared with a capitalised caption, so "Salva …" and "SALVA …" both match "SALV".
constexpr Modo kModi[] = {{"SALV", ModoInsieme::Salva}, {"APRI", ModoInsieme::Apri}, {"ELIM", ModoInsieme::Elimina}};

} // namespace

const DescrizioneTipo& Descrizione(TipoInsieme tipo)
{
    for (const auto& d : kTipi)
        if (d.tipo == tipo)
            return d;
    // A kind with no entry falls back to the first one, the diet plan, instead of failing.
    return kTipi.front();
}

std::optional<ComandoInsieme> InterpretaTitolo(std::string_view titolo)
{
    // The first four letters in capitals give the mode, the last five the kind.
    if (titolo.size() < 5)
        return std::nullopt;
    // "Apri piano dietetico" gives "APRI", so the mode is Apri; captions under five bytes were
    // already refused.
    const std::string inizio = Maiuscolo(titolo.substr(0, 4));
    // Bytes, not letters: "etico" selects PianoDietetico, and "menti" from "…alimenti" selects
    // Correlazione.
    const std::string_view fine = titolo.substr(titolo.size() - 5);
    for (const Modo& m : kModi) {
        if (inizio != m.inizio)
            continue;
        for (const auto& d : kTipi)
            if (fine == d.finale)
                return ComandoInsieme{m.modo, d.tipo};
    }
    return std::nullopt;
}

std::string ChiaveInsieme(TipoInsieme tipo, const StatoInsieme& finestra)
{
    // The first table of each kind is its key table, and its suffix names the set.
    const TabellaInsieme& chiave = Descrizione(tipo).tabelle[0];
    return chiave.suffisso ? chiave.suffisso : "_" + Maiuscolo(Rifila(finestra.est));
}

} // namespace alvora
