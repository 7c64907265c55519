#pragma once

namespace alvora {

struct ModuloPaziente;
struct StatoDieta;

// Field exits of the diet-plan window that touch the data (the age exit is
// UscitaEta in ModuloPaziente.h).

// An empty name becomes "PROVA".
void UscitaNome(ModuloPaziente& modulo);

// A man cannot be pregnant or nursing: those states go, the month is cleared.
void UscitaSesso(ModuloPaziente& modulo, StatoDieta& stato);

// Any diet type but "MANTENIMENTO SENZA DIMAGRANTE" rules out pregnancy and lactation.
void CambioTipoDieta(ModuloPaziente& modulo, StatoDieta& stato);

// Whether a new activity value asks the desirable-activity question: its first
// letter is neither "S" nor "N", the patient is 18 or more, no pregnancy month.
bool ChiedereAuspicabili(const ModuloPaziente& modulo, const StatoDieta& stato);

// The question of that dialog, by sex.
const char* DomandaAuspicabili(const ModuloPaziente& modulo);

// "Fast Soft" and "Fast Hard" exclude each other: checking one unchecks the other.
void ScegliFast(ModuloPaziente& modulo, StatoDieta& stato, bool hard, bool selezionata);

// The regimes box: unchecked, every regime flag goes back to "N".
void ScegliRegimiSpeciali(ModuloPaziente& modulo, StatoDieta& stato, bool selezionata);

// The other option boxes. "Visual Weight" reaches the shared state only
// through the gate of the tool buttons; the other two at once.
enum class Opzione { VisualWeight, DietaFamiliare, DietaEconomica };
void ScegliOpzione(ModuloPaziente& modulo, StatoDieta& stato, Opzione opzione, bool selezionata);

// The answer of the desirable-activity question.
void ScegliAuspicabili(ModuloPaziente& modulo, StatoDieta& stato, bool si);

// Whether the "Calcola" button beside the activity may work out the activity
// type: height above 50 and at most 230, weight 15 to 350, age 3 to 130.
bool CalcoloAttivitaPossibile(const ModuloPaziente& modulo);

} // namespace alvora
