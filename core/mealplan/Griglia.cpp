/*
 * Runs the weekly plan grid: 56 cells indexed by meal, course and day. Each cell maps to a
 * pianoalimentare column and to a position code that the food table uses. ConfermaCella is the
 * gate for every entry, typed or pasted. It normalises the text and checks that the code exists
 * and may sit at that position. It then runs VerificaAlimento, fills the cell's limits and applies
 * single dishes. Copy and paste go through bufferCopia, which keeps the source row so a food lands
 * only in the same course. SalvaGriglia and CaricaGriglia move the grid through one
 * pianoalimentare row; the free-meal switches go through pastolibero.
 */
#include "core/mealplan/Griglia.h"

#include "core/app/Sessione.h"
#include "core/mealplan/VerificaAlimento.h"
#include "core/store/Database.h"
#include "core/store/Passo.h"
#include "core/ui/Avvisi.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace alvora {

namespace {

// Name parts joined by ColonnaCella; their order follows the index layout of day, meal and course.
constexpr std::array<const char*, 7> kGiorni{"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"};
constexpr std::array<const char*, 2> kPasti{"Pra", "Cen"};
constexpr std::array<const char*, 4> kPortate{"Primo", "Secondo", "Contorno", "Frutta"};
// Two-letter prefixes that ApplicaPiattoUnico treats as a single dish.
constexpr std::array<const char*, 4> kPiattiUnici{"PP", "PU", "SK", "PI"};

bool SiNo(const std::string& t)
{
    return t == "SI" || t == "NO";
}

void Azzera(CellaPiano& c)
{
    c.minimo = c.massimo = c.incremento = 0;
}

// The caller must have an open reference store, since it is dereferenced without a check. Position
// 0 asks only whether the code exists; any other value also requires it in either position column.
bool EsisteAlimento(Sessione& s, const std::string& codice, int posizione)
{
    bool trovato = false;
    Passo("alimenti", [&] {
        SQLite::Statement q(*s.riferimento,
                            posizione == 0 ? "SELECT 1 FROM alimenti WHERE CodiceAlimento = ? LIMIT 1"
                                           : "SELECT 1 FROM alimenti WHERE CodiceAlimento = ? "
                                             "AND (posizioneuno = ? OR posizionedue = ?) LIMIT 1");
        q.bind(1, codice);
        if (posizione != 0) {
            q.bind(2, posizione);
            q.bind(3, posizione);
        }
        trovato = q.executeStep();
    });
    return trovato;
}

void Ripristina(CellaPiano& c)
{
    c.testo = c.precedente;
}

// An unknown code leaves the cell's limits untouched; otherwise minimum and maximum pass through
// ApplicaRiduzioni before being kept, while the increment is kept as read.
void LimitiDellaCella(Sessione& s, CellaPiano& c)
{
    LimitiAlimento l;
    if (!LeggiLimiti(s, c.testo, l))
        return;
    ApplicaRiduzioni(s, c.testo, l.minimo, l.massimo);
    c.minimo = l.minimo;
    c.massimo = l.massimo;
    c.incremento = l.incremento;
}

} // namespace

int IndiceCella(int pasto, int portata, int giorno)
{
    // E.g. dinner (1), Contorno (2), Thursday (3) gives 28 + 14 + 3 = 45; the three functions
    // below take 45 back to day 3, meal 1 and course 17 / 7 = 2.
    return 28 * pasto + 7 * portata + giorno;
}
int GiornoCella(int i)
{
    return i % 7;
}
int PastoCella(int i)
{
    return i / 28;
}
int PortataCella(int i)
{
    return (i % 28) / 7;
}

// Traced: i 0 (lunch Primo) gives 1 + 0 = 1, i 7 (lunch Secondo) 2 + 1 = 3, i 28 (dinner Primo) 5
// - 3 = 2, and i 55 (dinner Frutta) 8 - 0 = 8.
int PosizioneCella(int i)
{
    // Lunch courses take the odd positions, dinner the even ones.
    return i <= 27 ? (i + 7) / 7 + i / 7 : (i + 7) / 7 - (7 - i / 7);
}

std::string ColonnaCella(int i)
{
    // Cell 45 gives "Gio" + "Cen" + "Contorno".
    return std::string(kGiorni[GiornoCella(i)]) + kPasti[PastoCella(i)] + kPortate[PortataCella(i)];
}

bool ECodiceAlimento(const std::string& t)
{
    // Four characters not ending in "00": "0412" is a food and "0400" a category, while "SI"
    // already fails on length.
    return t.size() == 4 && !SiNo(t) && t.compare(2, 2, "00") != 0;
}

bool LeggiLimiti(Sessione& s, const std::string& codice, LimitiAlimento& l)
{
    bool trovato = false;
    if (s.riferimento)
        Passo("limiti dell'alimento", [&] {
            SQLite::Statement q(*s.riferimento, "SELECT QTAMINIMA, QTAMASSIMA, INCREMENTO FROM alimenti "
                                                "WHERE CodiceAlimento = ? LIMIT 1");
            q.bind(1, codice);
            if (!q.executeStep())
                return;
            // The three columns are read as doubles, in the order minimum, maximum, increment.
            l = {q.getColumn(0).getDouble(), q.getColumn(1).getDouble(), q.getColumn(2).getDouble()};
            trovato = true;
        });
    return trovato;
}

EsitoCella ConfermaCella(Sessione& s, GrigliaSettimanale& g, int i)
{
    CellaPiano& c = g.celle[static_cast<size_t>(i)];
    // Trimmed and upper-cased before every test, so " si" is accepted as "SI".
    c.testo = Maiuscolo(Rifila(c.testo));
    if (c.testo.empty()) {
        // Clearing a cell does not empty it: the previous content comes back.
        Ripristina(c);
        return EsitoCella::Vuota;
    }
    if (SiNo(c.testo)) {
        // SI and NO carry no portion limits or marks, so those are cleared.
        c.precedente = c.testo;
        Azzera(c);
        c.sconsigliata = false;
        c.invertita = false;
        return EsitoCella::Accettata;
    }
    // Without a reference store no code can be found, so every code is refused with the archive
    // message.
    if (!s.riferimento || !EsisteAlimento(s, c.testo, 0)) {
        s.avvisi.Mostra("Alimento non presente nell'archivio", "Inserimento errato", Icona::Attenzione, Pulsanti::Ok);
        Ripristina(c);
        return EsitoCella::NonInArchivio;
    }
    // A food whose position columns both differ from PosizioneCella(i) is refused here; e.g. cell
    // 0 needs 1 in one of them.
    if (!EsisteAlimento(s, c.testo, PosizioneCella(i))) {
        s.avvisi.Mostra("Alimento in posizione errata", "Inserimento errato", Icona::Attenzione, Pulsanti::Ok);
        Ripristina(c);
        return EsitoCella::PosizioneErrata;
    }
    // LoStesso is reset so that it reflects only this check; VerificaAlimento sets it and the cell
    // copies it into sconsigliata.
    g.LoStesso = false;
    int answer = 0;
    const bool cambiato = c.testo != c.precedente;
    // A cell already marked, left as it was, is not asked about again, and
    // keeps the mark that check gave it.
    const bool verifica = cambiato || (!c.sconsigliata && !c.invertita);
    if (verifica)
        VerificaAlimento(s, c.testo, answer, g.incollando ? ModoSilenzioso : ModoChiedi, g.LoStesso);
    // answer stays 0 when no check ran, so only an explicit refusal restores the cell.
    if (answer == RispostaNo) {
        Ripristina(c);
        return EsitoCella::Rifiutata;
    }
    if (verifica)
        c.sconsigliata = g.LoStesso;
    // Limits are recomputed only for new content, so limits set by hand survive confirming the
    // same food again.
    if (cambiato) {
        c.precedente = c.testo;
        LimitiDellaCella(s, c);
    }
    // Runs on every accepted code, even an unchanged one, so confirming a single dish again
    // empties the courses below it again.
    ApplicaPiattoUnico(g, i);
    return EsitoCella::Accettata;
}

void ApplicaPiattoUnico(GrigliaSettimanale& g, int i)
{
    // Only the first two characters decide, so any content beginning with one of the four prefixes
    // counts as a single dish.
    const std::string prefisso = g.celle[static_cast<size_t>(i)].testo.substr(0, 2);
    if (std::find(kPiattiUnici.begin(), kPiattiUnici.end(), prefisso) == kPiattiUnici.end())
        return;
    // A single dish is the whole meal: the courses below it stay empty.
    for (int sotto : {i + 7, i + 14}) {
        // i + 7 and i + 14 are the next two courses of the same day; e.g. from lunch Contorno
        // (14), 21 is lunch Frutta, but 28 is dinner Primo and is skipped.
        if (sotto >= kCelleGriglia || PastoCella(sotto) != PastoCella(i))
            continue;
        CellaPiano& v = g.celle[static_cast<size_t>(sotto)];
        // Both text and previous become NO, so a later refusal restores NO rather than the old
        // course.
        v.testo = v.precedente = "NO";
        Azzera(v);
        v.sconsigliata = v.invertita = false;
    }
}

void Copia(GrigliaSettimanale& g, int i)
{
    // The row digit is i / 7 + 1, which is 1..8 on the grid; cell 45 gives "7" followed by its
    // text.
    g.bufferCopia = std::to_string(i / 7 + 1) + g.celle[static_cast<size_t>(i)].testo;
}

bool PuoIncollare(const GrigliaSettimanale& g, int i)
{
    if (g.bufferCopia.size() < 2)
        return false;
    // Up to four characters after the row digit are the content; SI and NO paste anywhere.
    const std::string contenuto = Rifila(g.bufferCopia.substr(1, 4));
    if (SiNo(contenuto))
        return true;
    // A food goes only into the same course of either meal.
    const int sorgente = g.bufferCopia[0] - '0';
    const int riga = i / 7 + 1;
    // Rows 1..4 are lunch courses and rows 5..8 dinner ones, so ±4 is the same course of the other
    // meal; a food copied from row 2 pastes into row 2 or row 6.
    return sorgente == riga || sorgente == riga + 4 || sorgente == riga - 4;
}

void Incolla(Sessione& s, GrigliaSettimanale& g, int i)
{
    if (!PuoIncollare(g, i))
        return;
    CellaPiano& c = g.celle[static_cast<size_t>(i)];
    c.testo = Rifila(g.bufferCopia.substr(1, 4));
    // The buffer holds a content, never a mark: what is pasted is meant as it
    // reads, so the cell turns white whatever it was.
    c.sconsigliata = false;
    c.invertita = false;
    // incollando makes ConfermaCella check silently, and it is cleared afterwards so typed entries
    // ask again.
    g.incollando = true;
    ConfermaCella(s, g, i);
    g.incollando = false;
}

void IncollaRiga(Sessione& s, GrigliaSettimanale& g, int i)
{
    const int inizio = i - GiornoCella(i);
    // Pastes the same buffer into all seven days of i's row, each through Incolla, so each cell is
    // checked on its own.
    for (int j = inizio; j < inizio + 7; ++j)
        Incolla(s, g, j);
}

void Inverti(GrigliaSettimanale& g, int i)
{
    CellaPiano& c = g.celle[static_cast<size_t>(i)];
    // Empty is not NO, so an empty cell becomes NO; precedente follows, so a later refused entry
    // restores the swapped value.
    if (SiNo(c.testo) || c.testo.empty()) {
        // An inverted "any food" is "no food", and the other way round.
        c.testo = c.precedente = c.testo == "NO" ? "SI" : "NO";
        return;
    }
    // For a code only the mark flips; the text stays.
    c.invertita = !c.invertita;
}

std::string ValoreMemorizzato(const CellaPiano& c)
{
    const bool codice = !c.testo.empty() && !SiNo(c.testo);
    // E.g. "0412" inverted is stored as "0412X"; an inverted mark on SI or NO is dropped.
    return c.testo + (codice && c.invertita ? "X" : "");
}

ValoreCella LeggiValoreMemorizzato(const std::string& valore)
{
    // No code ends in "X": a trailing one is always the mark, whatever the
    // length of what stands before it.
    std::string v = Maiuscolo(Rifila(valore));
    ValoreCella letto;
    if (!v.empty() && v.back() == 'X') {
        letto.invertita = true;
        v.pop_back();
    }
    // After the mark is removed only four characters are kept, then trimmed; " 0412x " gives
    // "0412" inverted, and "NOX" gives NO without the mark.
    letto.testo = Rifila(v.substr(0, 4));
    letto.invertita = letto.invertita && !letto.testo.empty() && !SiNo(letto.testo);
    return letto;
}

void SalvaGriglia(Sessione& s, const GrigliaSettimanale& g)
{
    if (!s.lavoro)
        return;
    SQLite::Database& db = *s.lavoro;
    Passo("pianoalimentare", [&] {
        // The table always ends with one row: inside one transaction all rows are deleted, a
        // default row is inserted, and each grid column is then updated on it.
        SQLite::Transaction t(db);
        db.exec("DELETE FROM pianoalimentare");
        db.exec("INSERT INTO pianoalimentare DEFAULT VALUES");
        const long long riga = db.getLastInsertRowid();
        for (int i = 0; i < kCelleGriglia; ++i) {
            const CellaPiano& c = g.celle[static_cast<size_t>(i)];
            try {
                // A column that fails is reported and skipped; the loop goes on and the
                // transaction is still committed, so the other cells are saved.
                SQLite::Statement q(db, "UPDATE pianoalimentare SET " + Identificatore(ColonnaCella(i)) +
                                            " = ? WHERE rowid = ?");
                q.bind(1, ValoreMemorizzato(c));
                q.bind(2, static_cast<int64_t>(riga));
                q.exec();
            } catch (const SQLite::Exception& e) {
                s.avvisi.Mostra(std::string(e.what()) + " - " + std::to_string(e.getErrorCode()), "Alvora",
                                Icona::Errore, Pulsanti::Ok);
            }
        }
        t.commit();
    });
}

void CaricaGriglia(Sessione& s, GrigliaSettimanale& g)
{
    if (!s.lavoro)
        return;
    // Marks read from the store are held aside while each cell is rebuilt, then put back last.
    std::array<bool, kCelleGriglia> invertite{};
    bool presente = false;
    Passo("pianoalimentare", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT * FROM pianoalimentare LIMIT 1");
        // With no stored row the grid stays as it was.
        if (!q.executeStep())
            return;
        presente = true;
        for (int i = 0; i < kCelleGriglia; ++i) {
            // Each column has its own step, so one unreadable column leaves just that cell's text
            // as it was.
            Passo(ColonnaCella(i), [&] {
                const ValoreCella v = LeggiValoreMemorizzato(q.getColumn(ColonnaCella(i).c_str()).getString());
                g.celle[static_cast<size_t>(i)].testo = v.testo;
                invertite[static_cast<size_t>(i)] = v.invertita;
            });
        }
    });
    if (!presente)
        return;
    for (int i = 0; i < kCelleGriglia; ++i) {
        CellaPiano& c = g.celle[static_cast<size_t>(i)];
        c.invertita = false;
        c.sconsigliata = false;
        // Limits are reset and read again only for changed content; unchanged cells keep their
        // limits, including ones set by hand.
        if (c.testo != c.precedente) {
            c.precedente = c.testo;
            Azzera(c);
            if (!SiNo(c.testo) && !c.testo.empty())
                LimitiDellaCella(s, c);
        }
        if (!SiNo(c.testo) && !c.testo.empty()) {
            g.LoStesso = false;
            int answer = 0;
            // The food check runs silently for every stored code, so the dark-blue mark follows
            // the current food table.
            VerificaAlimento(s, c.testo, answer, ModoSilenzioso, g.LoStesso);
            c.sconsigliata = g.LoStesso;
        }
        c.invertita = invertite[static_cast<size_t>(i)];
    }
}

void CaricaPastoLibero(Sessione& s)
{
    if (!s.lavoro)
        return;
    Passo("pastolibero", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT Giorno, PrimaColazione, SecondaColazione, pranzo, Merenda, cena, "
                                       "ArcoGiornata FROM pastolibero");
        while (q.executeStep()) {
            const int giorno = q.getColumn(0).getInt();
            // Rows with a day outside 1..7 are ignored; columns 1..6 are the six meals, and
            // nonzero means enabled.
            if (giorno < 1 || giorno > 7)
                continue;
            for (int pasto = 0; pasto < 6; ++pasto)
                s.stato.PastiAbilitati[static_cast<size_t>(giorno - 1)][static_cast<size_t>(pasto)] =
                    q.getColumn(pasto + 1).getInt() != 0;
        }
    });
}

void SalvaPastoLibero(Sessione& s)
{
    if (!s.lavoro)
        return;
    SQLite::Database& db = *s.lavoro;
    Passo("pastolibero", [&] {
        SQLite::Transaction t(db);
        // Replaces the table with exactly seven rows, days 1..7, inside one transaction.
        db.exec("DELETE FROM pastolibero");
        SQLite::Statement q(db, "INSERT INTO pastolibero (Giorno, PrimaColazione, SecondaColazione, pranzo, Merenda, "
                                "cena, ArcoGiornata) VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int giorno = 0; giorno < 7; ++giorno) {
            // The single statement is reset before it is bound again for each day.
            q.reset();
            q.bind(1, giorno + 1);
            for (int pasto = 0; pasto < 6; ++pasto)
                q.bind(pasto + 2, s.stato.PastiAbilitati[static_cast<size_t>(giorno)][static_cast<size_t>(pasto)] ? 1 : 0);
            q.exec();
        }
        t.commit();
    });
}

std::string DescrizioneSelezionata(Sessione& s, const std::string& testo)
{
    if (SiNo(testo))
        return testo;
    std::string descrizione;
    if (s.riferimento)
        Passo("descrizione", [&] {
            SQLite::Statement q(*s.riferimento, "SELECT DescrAlimento, CodiceAlimento FROM alimenti "
                                                "WHERE CodiceAlimento = ? LIMIT 1");
            q.bind(1, testo);
            if (q.executeStep())
                descrizione = q.getColumn(0).getString() + "  " + q.getColumn(1).getString();
        });
    return descrizione;
}

} // namespace alvora
