/*
 * Decides a slot is empty unless its trimmed code has four characters.
 */
#include "core/genio/PianoGiorni.h"

#include "core/ui/Testo.h"

namespace alvora {

bool SlotPiano::Vuoto() const
{
    return Rifila(codice).size() != 4;
}

} // namespace alvora
