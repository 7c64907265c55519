#pragma once
#include "Contesto.h"

#include <iosfwd>
#include <string_view>

namespace alvora::cli {

// The sub-commands, each in its own file.
int ComandoAvvio(Contesto& c);
int ComandoFabbisogni(Contesto& c);
int ComandoElabora(Contesto& c);
int ComandoMisure(Contesto& c);
int ComandoVerifica(Contesto& c);
int ComandoStampa(Contesto& c);
int ComandoFocus(Contesto& c);

Comando TrovaComando(std::string_view nome);
void StampaUso(std::ostream& out);

} // namespace alvora::cli
