#pragma once
#include "core/genio/Pianificatore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace alvora {

// The position code of a plan slot (1 lunch Primo … 8 dinner Frutta, 12 bread, 17 condiment).
int PosizioneSlot(int slot);
// The grid cell of a slot on a weekday (1–7); bread and condiment use cells 56–69.
int CellaSlot(int slot, int giornoSettimana);
// Whether a food code (blanks around it ignored) begins with a category prefix.
bool Inizia(const std::string& codice, const char* prefisso);
// The foods of the weekly quotas: rice dishes (with the rice soup) and soups.
bool Riso(const std::string& codice);
bool Minestra(const std::string& codice);

// A statement prepared once per run and reset for reuse.
SQLite::Statement& Interrogazione(Pianificatore::Stato& stato, SQLite::Database& db, const std::string& sql);

} // namespace alvora
