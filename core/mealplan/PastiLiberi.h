#pragma once
#include <array>

namespace alvora {

struct Sessione;

// The week's meals as the free-meal window edits them: [weekday][meal], meals
// in the order of the Pasto enum; true is a normal meal, false a free one.
using PastiSettimana = std::array<std::array<bool, 6>, 7>;
inline constexpr int kPastiGiorno = 6;

// The whole day is free only when all six of its meals are.
bool GiornoLibero(const PastiSettimana& pasti, int giorno);

// A click on a meal: it turns from normal to free or back. The day follows
// by itself, since GiornoLibero reads the meals.
void CambiaPasto(PastiSettimana& pasti, int giorno, int pasto);

// A click on a whole day: the day turns over and its six meals with it.
void CambiaGiorno(PastiSettimana& pasti, int giorno);

// "Ok": the week becomes the diet's and goes to pastolibero.
void ConfermaPastiLiberi(Sessione& sessione, const PastiSettimana& pasti);

} // namespace alvora
