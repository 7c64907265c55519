#pragma once
#include "core/ui/Avvisi.h"

namespace alvora {

// The messages of the core shown as modal message boxes, with Italian
// buttons, over the window that is active when they come.
class QtAvvisi : public Avvisi {
public:
    Risposta Mostra(std::string_view testo, std::string_view titolo, Icona icona, Pulsanti pulsanti) override;
    void Segnale() override;
};

} // namespace alvora
