#pragma once
#include "gui/ui/FinestraAvanzamento.h"

namespace alvora {

// "Salvataggio dieta": the progress of the print table at the end of an
// elaboration (and of the archive copies).
class WriDie : public FinestraAvanzamento {
    Q_OBJECT

public:
    explicit WriDie(QWidget* genitore);
};

} // namespace alvora
