#pragma once
#include <string>
#include <string_view>

struct sqlite3;

namespace alvora {

// Folds an UTF-8 text for Italian ordering: upper and lower case and the
// accented vowels (à è é ì ò ù …) sort together with their plain letters.
std::string PiegaItaliano(std::string_view testo);

// Registers the collation "ITALIANO" on a connection.
void RegistraCollazioneItaliana(sqlite3* db);

} // namespace alvora
