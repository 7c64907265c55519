/*
 * Maps each sub-command name to its handler and its help text through one fixed table, kComandi.
 * TrovaComando scans the table for an exact name match. StampaUso prints the global options, then
 * every row's usage in table order. The table is the only place where a command's name, function
 * and help text are tied together, so adding a command means adding one row here and declaring its
 * function in the header.
 */
#include "Comandi.h"

#include <array>
#include <ostream>
#include <utility>

namespace alvora::cli {

namespace {

// One row of the table: the name typed on the command line, the function that runs it, and its
// help text, already wrapped and indented for StampaUso.
struct VoceComando {
    std::string_view nome;
    Comando comando;
    std::string_view uso;
};

// The array size must equal the number of rows, and help is printed in this order. Each usage
// string carries its own line breaks and six-space indentation, so StampaUso adds only the leading
// two spaces and the final newline.
constexpr std::array<VoceComando, 7> kComandi{{
    {"avvio", &ComandoAvvio,
     "avvio [--scambio FILE]\n"
     "      Avvia una sessione: ricostruisce l'archivio di lavoro, carica le impostazioni e,\n"
     "      se c'è, legge il file di scambio (quello indicato, o alvora.dat nella cartella).\n"
     "      Stampa in JSON i dati del paziente, le impostazioni e i messaggi."},
    {"fabbisogni", &ComandoFabbisogni,
     "fabbisogni < paziente.json\n"
     "      Calcola metabolismo, fabbisogni e ripartizione come \"Calcolo Apporti Energetici\"\n"
     "      e stampa in JSON la scheda calcolata."},
    {"misure", &ComandoMisure,
     "misure CODICE GRAMMI\n"
     "      Stampa in JSON il peso e il Visual Weight di GRAMMI grammi (da 0 a 32767)\n"
     "      dell'alimento CODICE, come li mostra la visualizzazione della dieta."},
    {"verifica", &ComandoVerifica,
     "verifica CODICE [--modo N] < paziente.json\n"
     "      Calcola i fabbisogni del paziente e controlla l'alimento CODICE come quando lo si\n"
     "      inserisce nel piano (modo 2, predefinito; 0 preferenze, 1 esclusioni, 3 silenzioso),\n"
     "      rispondendo Sì a ogni domanda. Stampa in JSON answer, LoStesso, messaggio e titolo."},
    {"elabora", &ComandoElabora,
     "elabora [--giorni N] [--seme S] [--mese M] [--genio] [--senza-affinamento] [--store FILE.SLV]\n"
     "        [--testo [--visual]] < dieta.json\n"
     "      Elabora la dieta (paziente, piano alimentare, altri pasti, pasti liberi, preferenze,\n"
     "      esclusioni, correlazioni) per N giorni (14 se non indicato) con lo stesso motore di\n"
     "      \"&ELABORA\". --genio propone prima lo schema della settimana; --store salva la dieta\n"
     "      elaborata come file .SLV; --testo la stampa giorno per giorno in misure casalinghe.\n"
     "      Senza --testo stampa in JSON per ogni giorno slot, tentativi, gli obiettivi\n"
     "      (ProtidiBilanciati, GlucidiBilanciati, LipidiBilanciati, CalorieBilanciate), quanto\n"
     "      dà la giornata (protidicalcolati, glucidicalcolati, lipidicalcolati, caloriecalcolate),\n"
     "      affinato (l'affinamento delle porzioni ha cambiato il giorno) e motivo (perché il\n"
     "      giorno resta a più del 5 % da un obiettivo; vuoto se non lo è).\n"
     "      --senza-affinamento lascia le porzioni come le ha bilanciate il piano, senza\n"
     "      l'affinamento esatto sulle griglie (\"Affinamento delle porzioni\" delle impostazioni).\n"
     "      Codici, nomi, chiavi e quantità che il programma non può rispettare (anche un alimento\n"
     "      sconsigliato dai controlli) sono rifiutati con un messaggio e l'uscita 1."},
    {"stampa", &ComandoStampa,
     "stampa --store FILE.SLV --pdf USCITA.pdf [--visual]\n"
     "      Stampa in PDF la dieta elaborata salvata in FILE.SLV, come \"Stampa Dieta\":\n"
     "      frontespizio con il paziente e i fabbisogni, poi un giorno per pagina; --visual\n"
     "      mostra le quantità in Visual Weight invece che in grammi."},
    {"focus", &ComandoFocus,
     "focus --store FILE.SLV [--riepilogo]\n"
     "      Stampa in JSON le medie giornaliere dei nutrienti della dieta salvata in FILE.SLV,\n"
     "      come la finestra FOCUS (chiavi RisCalcio, RisFerro, …); --riepilogo stampa invece il\n"
     "      riepilogo: per ogni nutriente media, riferimenti L.A.R.N. e RDA-USA, percentuale ed esito."},
}};

} // namespace

// The comparison is exact and case-sensitive, so "Avvio" or "avvio " finds nothing. An unknown
// name gives nullptr, and calling through a null function pointer is undefined, so the result must
// be tested first.
Comando TrovaComando(std::string_view nome)
{
    for (const auto& voce : kComandi)
        if (voce.nome == nome)
            return voce.comando;
    return nullptr;
}

void StampaUso(std::ostream& out)
{
    // The global options come first, then one indented usage block per command.
    out << "Uso: alvora-cli [--home CARTELLA] COMANDO [opzioni]\n\n"
           "  --home CARTELLA   cartella dell'applicazione (altrimenti ALVORA_HOME,\n"
           "                    la cartella dell'eseguibile o quella dell'utente)\n"
           "  --help            questo aiuto\n\n"
           "Comandi:\n";
    // No usage text ends with a newline, so one is added after each entry.
    for (const auto& voce : kComandi)
        out << "  " << voce.uso << "\n";
}

} // namespace alvora::cli
