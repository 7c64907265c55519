/*
 * Loads the parts of the diet beyond the patient into the working store. Exclusions and
 * preferences come first, then the weekly grid, the other meals, the free meals and the
 * correlations. Each item passes through the same core routines as the windows: VerificaAlimento,
 * ConfermaCella, InserisciAlimento and SalvaCorrelazione. When one of them refuses, Motivo turns
 * the last message it recorded in `avvisi` into the reason. The first refusal throws and ends the
 * read.
 */
#include "JsonDieta.h"
#include "JsonCampi.h"
#include "SessioneCli.h"

#include "core/app/Sessione.h"
#include "core/mealplan/AltriPasti.h"
#include "core/mealplan/Correlazioni.h"
#include "core/mealplan/Griglia.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/store/Database.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Formati.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <map>

namespace alvora::cli {

using nlohmann::json;

namespace {

// No food of a small meal weighs more: a larger figure is a typing slip.
constexpr double kMassimoGrammi = 3000;

// What the last check said when it refused; its question went unanswered.
std::string Motivo(const AvvisiRegistrati& avvisi)
{
    // A refusal that recorded no message still gets a reason.
    if (avvisi.messaggi.empty())
        return "rifiutato dal controllo degli alimenti";
    const auto& m = avvisi.messaggi.back();
    // A yes/no question means the check only advised against the food; with nobody to answer, it
    // counts as a refusal and the question is quoted.
    if (m.pulsanti == Pulsanti::SiNo || m.pulsanti == Pulsanti::SiNoAnnulla)
        return "sconsigliato per questo paziente (\"" + m.testo + "\")";
    return m.testo;
}

// A food code given alone or as {"codicealimento": …}; `campo` becomes the place of the code.
const json& ValoreCodice(const json& v, std::string& campo)
{
    // A bare value is returned unchanged and `campo` stays as given.
    if (!v.is_object())
        return v;
    SoloChiavi(v, campo, {"codicealimento", "CodiceAlimento", "quantita"});
    // The lowercase key wins when both spellings are present. "quantita" is allowed in the object
    // but is not read on this path.
    for (const char* chiave : {"codicealimento", "CodiceAlimento"})
        if (v.contains(chiave)) {
            campo += std::string(".") + chiave;
            return v.at(chiave);
        }
    Rifiuta(campo, "manca la chiave codicealimento");
}

// Exclusions first: a preference the patient's exclusions forbid is then
// refused by the food check, as in the window.
void LeggiEsclusioniPreferenze(const json& dieta, Sessione& s, const AvvisiRegistrati& avvisi)
{
    // Exclusions are read before preferences, so the preference check already sees this input's
    // exclusions.
    for (const char* lista : {"esclusioni", "preferenze"}) {
        if (!dieta.contains(lista))
            continue;
        // `lista` is a const char*, so it is compared through string_view; a plain == would
        // compare pointers.
        const bool preferenza = lista == std::string_view("preferenze");
        const json& elenco = Elenco(dieta.at(lista), lista);
        std::vector<std::string> inseriti;
        for (std::size_t i = 0; i < elenco.size(); ++i) {
            std::string campo = Elemento(lista, i);
            const json& valore = ValoreCodice(elenco[i], campo);
            const std::string codice = Maiuscolo(Rifila(Testo(valore, campo)));
            const auto descrizione = DescrizioneAlimento(s, codice);
            if (!descrizione)
                Rifiuta(campo, valore, "alimento sconosciuto all'archivio degli alimenti");
            // A code ending in "00" is refused as a preference but accepted as an exclusion.
            if (preferenza && codice.ends_with("00"))
                Rifiuta(campo, valore, "una preferenza è un alimento, non una categoria");
            // The duplicate test comes after the archive lookup, so a repeated unknown code is
            // still refused. Duplicates are only detected within the same list.
            if (std::find(inseriti.begin(), inseriti.end(), codice) != inseriti.end())
                continue; // a code is listed once
            if (preferenza) {
                int answer = 0;
                bool LoStesso = false;
                VerificaAlimento(s, codice, answer, ModoPreferenza, LoStesso);
                // Only RispostaNo refuses; any other answer lets the preference be written.
                if (answer == RispostaNo)
                    Rifiuta(campo, valore, Motivo(avvisi));
            }
            // The table name is one of the two fixed literals of the loop.
            SQLite::Statement q(*s.lavoro, std::string("INSERT INTO ") + lista +
                                               " (CodiceAlimento, DescrAlimento) VALUES (?, ?)");
            q.bind(1, codice);
            q.bind(2, *descrizione);
            q.exec();
            inseriti.push_back(codice);
        }
    }
}

// Cell by cell in grid order, as typed: a single dish then empties the
// courses below it before they are read.
void LeggiGriglia(const json& j, Sessione& s, const AvvisiRegistrati& avvisi)
{
    // Called only for its refusal; the returned reference is not needed.
    Oggetto(j, "pianoalimentare");
    // Keys are mapped by their capitals, so "LunPraPrimo" and "lunpraprimo" collide and are
    // refused as the same cell given twice.
    std::map<std::string, std::pair<std::string, const json*>> celle; // in capitals → key as written, value
    for (const auto& [chiave, valore] : j.items())
        if (!celle.emplace(Maiuscolo(chiave), std::pair{chiave, &valore}).second)
            Rifiuta("pianoalimentare." + chiave, "cella indicata due volte");
    // Every key must name some grid column, ignoring case, before any cell is changed.
    for (const auto& [maiuscolo, voce] : celle) {
        bool nota = false;
        for (int i = 0; i < kCelleGriglia && !nota; ++i)
            nota = Maiuscolo(ColonnaCella(i)) == maiuscolo;
        if (!nota)
            Rifiuta("pianoalimentare." + voce.first, "cella sconosciuta (da LunPraPrimo a DomCenFrutta)");
    }
    // All cells are emptied first, so a cell missing from the input ends up empty, not at its
    // previous value.
    for (int i = 0; i < kCelleGriglia; ++i)
        s.griglia.celle[static_cast<size_t>(i)] = {};
    // Cells are confirmed in grid order, because confirming one cell can empty the cells after it.
    for (int i = 0; i < kCelleGriglia; ++i) {
        const auto cella = celle.find(Maiuscolo(ColonnaCella(i)));
        if (cella == celle.end())
            continue;
        const std::string campo = "pianoalimentare." + cella->second.first;
        const json& valore = *cella->second.second;
        std::string testo = Maiuscolo(Rifila(Testo(valore, campo)));
        // A five-character text ending in X is an inverted code: "ABCDX" becomes "ABCD" with
        // `invertita` set. "ABCX" stays a plain 4-character code.
        const bool invertita = testo.size() == 5 && testo.back() == 'X';
        if (invertita)
            testo.pop_back();
        if (!testo.empty() && testo != "SI" && testo != "NO" && testo.size() != 4)
            Rifiuta(campo, valore, "attesi \"SI\", \"NO\" o un codice di 4 caratteri (seguito da \"X\" per escluderlo)");
        CellaPiano& c = s.griglia.celle[static_cast<size_t>(i)];
        c.testo = testo;
        switch (ConfermaCella(s, s.griglia, i)) {
        case EsitoCella::Accettata:
        case EsitoCella::Vuota: break;
        case EsitoCella::NonInArchivio:
        case EsitoCella::PosizioneErrata:
        case EsitoCella::Rifiutata: Rifiuta(campo, valore, Motivo(avvisi));
        }
        // The inversion is recorded only after the cell has passed its check.
        c.invertita = invertita;
    }
    // Through the store, so the cells get their limits and checks as on reopening.
    SalvaGriglia(s, s.griglia);
    GrigliaSettimanale ricaricata;
    CaricaGriglia(s, ricaricata);
    s.griglia = ricaricata;
}

void LeggiAltriPasti(const json& j, Sessione& s, const AvvisiRegistrati& avvisi)
{
    Oggetto(j, "altripasti");
    std::vector<std::string> lette;
    // Every table in the object is read in the JSON object's key order.
    for (const auto& [tabella, righe] : j.items()) {
        const std::string campo = "altripasti." + tabella;
        if (std::find(lette.begin(), lette.end(), Maiuscolo(tabella)) != lette.end())
            Rifiuta(campo, "tabella indicata due volte");
        lette.push_back(Maiuscolo(tabella));
        int pasto = -1;
        // The table name is matched against every day and meal, ignoring case; only the meal index
        // is kept.
        for (int g = 0; g < 7; ++g)
            for (int p = 0; p < kAltriPasti; ++p)
                if (Maiuscolo(TabellaAltroPasto(g, p)) == Maiuscolo(tabella))
                    pasto = p;
        if (pasto < 0)
            Rifiuta(campo, "tabella sconosciuta (da lunedcol a domenint)");
        Elenco(righe, campo);
        if (righe.size() > static_cast<size_t>(kRigheAltroPasto))
            Rifiuta(campo, "al massimo " + std::to_string(kRigheAltroPasto) + " alimenti per pasto, indicati " +
                               std::to_string(righe.size()));
        // Each table gets a new editor, and row r of the input goes to row r of the editor.
        EditorAltroPasto editor;
        editor.pasto = pasto;
        for (std::size_t r = 0; r < righe.size(); ++r) {
            const std::string campoRiga = Elemento(campo, r);
            std::string campoCodice = campoRiga;
            const json& valore = ValoreCodice(righe[r], campoCodice);
            // The code is passed as written, without trimming or capitals; the row is inserted
            // with the code as the editor holds it.
            const std::string codice = Testo(valore, campoCodice);
            switch (InserisciAlimento(s, editor, static_cast<int>(r), codice)) {
            case EsitoRiga::Accettata: break;
            // Each refusing case throws through Rifiuta, so no case falls into the next one.
            case EsitoRiga::Vuota: Rifiuta(campoCodice, valore, "manca il codice dell'alimento");
            case EsitoRiga::NonTrovato:
                Rifiuta(campoCodice, valore,
                        Motivo(avvisi) + " (non è tra gli alimenti di " + TitoloAltroPasto(pasto) + ")");
            case EsitoRiga::Rifiutata:
            case EsitoRiga::GiaSelezionato: Rifiuta(campoCodice, valore, Motivo(avvisi));
            }
            // A missing quantity is stored as 0 grams; a given one must lie between 0 and
            // kMassimoGrammi.
            double grammi = 0;
            if (righe[r].is_object() && righe[r].contains("quantita"))
                grammi = Numero(righe[r].at("quantita"), campoRiga + ".quantita", 0, kMassimoGrammi);
            // The JSON key becomes the table name only through Identificatore.
            SQLite::Statement q(*s.lavoro, "INSERT INTO " + Identificatore(tabella) +
                                               " (codicealimento, quantita) VALUES (?, ?)");
            q.bind(1, editor.righe[r].codice);
            q.bind(2, grammi);
            q.exec();
        }
    }
}

void LeggiPastiLiberi(const json& j, Sessione& s)
{
    // The order of these keys is the column order of `PastiAbilitati`; the keys are matched with
    // exact case.
    static constexpr std::array<const char*, 6> kPasti{"PrimaColazione", "SecondaColazione", "pranzo",
                                                       "Merenda",        "cena",             "ArcoGiornata"};
    const json& elenco = Elenco(j, "pastolibero");
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const std::string campo = Elemento("pastolibero", i);
        const json& riga = Oggetto(elenco[i], campo);
        SoloChiavi(riga, campo, {"Giorno", kPasti[0], kPasti[1], kPasti[2], kPasti[3], kPasti[4], kPasti[5]});
        if (!riga.contains("Giorno"))
            Rifiuta(campo, "manca la chiave Giorno");
        // Giorno 1–7 maps to row 0–6. Two entries for the same day both apply, the later one
        // overriding the meals it names.
        const int giorno = Intero(riga.at("Giorno"), campo + ".Giorno", 1, 7);
        // Meals the entry does not name keep their earlier setting.
        for (size_t p = 0; p < kPasti.size(); ++p)
            if (riga.contains(kPasti[p]))
                s.stato.PastiAbilitati[static_cast<size_t>(giorno - 1)][p] =
                    SiNo(riga.at(kPasti[p]), campo + "." + kPasti[p]);
    }
    // Saved once, after every entry has been applied.
    SalvaPastoLibero(s);
}

bool TraLeVoci(const VociAlimenti& voci, const std::string& codice)
{
    return std::any_of(voci.begin(), voci.end(), [&](const auto& v) { return v.first == codice; });
}

// Both codes are normalised, then checked against the principal and associable lists, which are
// loaded once before the loop.
void LeggiCorrelazioni(const json& j, Sessione& s)
{
    const json& elenco = Elenco(j, "correlazione");
    const VociAlimenti principali = AlimentiPrincipali(s), associabili = AlimentiAssociabili(s);
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const std::string campo = Elemento("correlazione", i);
        const json& riga = Oggetto(elenco[i], campo);
        SoloChiavi(riga, campo, {"codiceprincipale", "codiceassociato", "quantita"});
        RigaCorrelazione regola;
        for (const char* chiave : {"codiceprincipale", "codiceassociato"}) {
            const std::string dove = campo + "." + chiave;
            if (!riga.contains(chiave))
                Rifiuta(campo, std::string("manca la chiave ") + chiave);
            const std::string codice = Maiuscolo(Rifila(Testo(riga.at(chiave), dove)));
            const bool principale = chiave == std::string_view("codiceprincipale");
            if (!TraLeVoci(principale ? principali : associabili, codice))
                Rifiuta(dove, riga.at(chiave),
                        principale ? "non è un alimento o una categoria di primi, secondi, contorni o frutta"
                                   : "non è tra gli alimenti che si possono associare");
            (principale ? regola.CodicePrincipale : regola.CodiceAssociato) = codice;
        }
        // An absent quantity is 0 and is passed to SalvaCorrelazione as text, as TestoNumero gives
        // it.
        const double grammi =
            riga.contains("quantita") ? Numero(riga.at("quantita"), campo + ".quantita", 0, kMassimoGrammi) : 0;
        regola.Quantita = TestoNumero(grammi);
        switch (SalvaCorrelazione(s, regola)) {
        case EsitoCorrelazione::Salvata: break;
        case EsitoCorrelazione::Duplicata: Rifiuta(campo, elenco[i], "coppia già indicata");
        case EsitoCorrelazione::Incompleta:
        case EsitoCorrelazione::QuantitaErrata: Rifiuta(campo, elenco[i], "correlazione non ammessa");
        case EsitoCorrelazione::NonSalvata: Rifiuta(campo, "non scritta nell'archivio di lavoro");
        }
    }
}

} // namespace

void LeggiDieta(const json& dieta, Sessione& s, const AvvisiRegistrati& avvisi)
{
    // "paziente" is allowed at the top level but is not read here.
    SoloChiavi(dieta, "",
               {"paziente", "pianoalimentare", "altripasti", "pastolibero", "preferenze", "esclusioni", "correlazione"});
    LeggiEsclusioniPreferenze(dieta, s, avvisi);
    if (dieta.contains("pianoalimentare"))
        LeggiGriglia(dieta.at("pianoalimentare"), s, avvisi);
    if (dieta.contains("altripasti"))
        LeggiAltriPasti(dieta.at("altripasti"), s, avvisi);
    if (dieta.contains("pastolibero"))
        LeggiPastiLiberi(dieta.at("pastolibero"), s);
    if (dieta.contains("correlazione"))
        LeggiCorrelazioni(dieta.at("correlazione"), s);
}

} // namespace alvora::cli
