#pragma once
#include "core/store/Diagnostica.h"

#include <exception>
#include <string>
#include <string_view>

namespace alvora {

// Runs one step of a command under the continue-on-error rule: a failure is
// written to the diagnostic log and the caller goes on with the next step.
// Returns whether the step completed.
template <typename F>
bool Passo(std::string_view nome, F&& passo)
{
    try {
        passo();
        return true;
    } catch (const std::exception& e) {
        Diagnostica(std::string(nome) + ": " + e.what());
        return false;
    }
}

} // namespace alvora
