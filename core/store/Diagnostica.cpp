/*
 * Routes diagnostic lines to a replaceable sink, falling back to stderr when none is set.
 */
#include "core/store/Diagnostica.h"

#include <iostream>
#include <string>

namespace alvora {

namespace {
std::function<void(std::string_view)>& Uscita()
{
    // Created on first use, which sidesteps static initialisation order.
    static std::function<void(std::string_view)> uscita;
    return uscita;
}
} // namespace

void Diagnostica(std::string_view riga)
{
    if (Uscita()) {
        Uscita()(riga);
        return;
    }
    std::cerr << "alvora: " << riga << '\n';
}

void ImpostaUscitaDiagnostica(std::function<void(std::string_view)> uscita)
{
    Uscita() = std::move(uscita);
}

} // namespace alvora
