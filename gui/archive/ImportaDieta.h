#pragma once

namespace alvora {

class WinAlvora;

// "&Importa Dieta": a saved-diet file chosen on disk, copied into the save
// folder and registered in the archive.
void ImportaDieta(WinAlvora& finestra);

} // namespace alvora
