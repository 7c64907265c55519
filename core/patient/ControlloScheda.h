#pragma once
#include <string_view>

namespace alvora {

struct ModuloPaziente;

// The record check: 0 when the record is valid, otherwise the code of the
// first failing field in the order sex (2), age (3), height (4), weight (5).
// The caller puts the focus on that field.
enum CampoScheda { SchedaValida = 0, CampoNome = 1, CampoSesso = 2, CampoEta = 3, CampoAltezza = 4, CampoPeso = 5 };
int ControllaScheda(const ModuloPaziente& modulo);

// The message of a failure code ("" for 0).
std::string_view MessaggioScheda(int codice);

} // namespace alvora
