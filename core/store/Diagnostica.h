#pragma once
#include <functional>
#include <string_view>

namespace alvora {

// The diagnostic log: one line per skipped failure, on stderr.
// Never write patient data into it: only what failed and why.
void Diagnostica(std::string_view riga);

// Tests capture the log; an empty function restores stderr.
void ImpostaUscitaDiagnostica(std::function<void(std::string_view)> uscita);

} // namespace alvora
