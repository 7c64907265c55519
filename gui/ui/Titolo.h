#pragma once
#include <string_view>

class QWidget;

namespace alvora {

class RegolaTitolo;
struct Sessione;

// Puts the diet's suffix on a window's caption (" - " and the diet name, or
// " - Nuova"); a suffix left by an earlier application goes first. Every
// window calls it as it loads.
void ApplicaTitolo(QWidget& finestra, RegolaTitolo& regola, std::string_view nomeDieta);
void ApplicaTitolo(QWidget& finestra, Sessione& sessione);

} // namespace alvora
