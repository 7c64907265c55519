#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace alvora {

struct Sessione;

// A file name from a person's or a diet's name: blanks to "_", the characters
// no file name may hold left out, `riserva` when nothing is left; ".pdf" added.
QString NomeFilePdf(const QString& nome, const QString& riserva);

// "Salva PDF…": asks where, in the save folder with `proposto` as the name,
// then writes through `scrivi` (false with the reason on failure), which is
// said to the user under `titolo`.
void SalvaPdf(QWidget* genitore, Sessione& sessione, const QString& proposto, const char* titolo,
              const std::function<bool(const QString& file, QString* errore)>& scrivi);

} // namespace alvora
