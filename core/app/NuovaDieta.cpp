/*
 * Resets the session for a new diet, prepares the reload of stored patient data, and answers
 * whether the current diet holds unsaved or elaborated work. NuovaDieta and PreparaModificaDati
 * write StatoDieta directly and run each working-store query inside a Passo step, only when
 * s.lavoro is open. DietaDaSalvare builds on DietaElaborata, which counts the rows of the print
 * table.
 */
#include "core/app/NuovaDieta.h"

#include "core/app/Database.h"
#include "core/app/Sessione.h"
#include "core/store/Passo.h"
#include "core/ui/Testo.h"

namespace alvora {

void NuovaDieta(Sessione& s)
{
    StatoDieta& st = s.stato;
    st.TipoLafd.clear();
    // With no working store open, the lafd rows stay as they are and only the in-memory type is
    // cleared.
    if (s.lavoro)
        Passo("attività differenziate", [&] { s.lavoro->exec("DELETE FROM lafd"); });
    st.GiorniPiano = 40;
    st.GrammiProtidi = st.GrammiGlucidi = st.GrammiLipidi = 0;
    st.DatiRiaperti = false;
    // Activity levels of a named set belong to the diet that loaded them.
    st.GiornalieriDaArchivio = false;

    RicostruisciArchivioLavoro(s, true);

    st.NomeDieta.clear();
    st.NoteDieta.clear();
    s.altriPasti.Reimposta();
    st.PastiAbilitati = StatoDieta::TuttiIPastiAbilitati();
    st.DietaNuova = true;
    st.DietaModificata = false;
    st.ModoAutomatico = true;
    st.FAT = 0;
    st.FFM = 0;
    s.modulo.Reimposta();
}

void PreparaModificaDati(Sessione& s)
{
    s.stato.DatiRiaperti = true;
    s.stato.GiorniPiano = 40;
    s.altriPasti.Reimposta();
    if (s.lavoro)
        Passo("giorni elaborati", [&] {
            // max(Giorno) is NULL on an empty print table, so GiorniPiano keeps 40; with days 1 to
            // 28 printed it becomes 28.
            const SQLite::Column giorni = s.lavoro->execAndGet("SELECT max(Giorno) FROM dietastampa");
            if (!giorni.isNull())
                s.stato.GiorniPiano = giorni.getInt();
        });
}

bool DietaDaSalvare(Sessione& s)
{
    // An unchanged diet still needs saving when the print table has rows but the name trims to
    // empty, e.g. "  ".
    return s.stato.DietaModificata || (DietaElaborata(s) && Rifila(s.stato.NomeDieta).empty());
}

bool DietaElaborata(Sessione& s)
{
    // Starts false, so a closed working store answers "not elaborated".
    bool elaborata = false;
    if (s.lavoro)
        Passo("tabella di stampa", [&] {
            elaborata = s.lavoro->execAndGet("SELECT count(*) FROM dietastampa").getInt64() > 0;
        });
    return elaborata;
}

} // namespace alvora
