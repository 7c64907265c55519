#pragma once

namespace alvora {

class Avvisi;

// The screen must be at least 600 pixels high (device-independent); below
// that the message is shown and the caller ends the program.
bool VerificaAltezzaSchermo(int altezzaPixel, Avvisi& avvisi);

// Logical pixels per inch, horizontal then vertical: above 100 the large-font
// message, below 80 the very-small-font message; the caller then ends.
bool VerificaCaratteriSchermo(double dpiOrizzontale, double dpiVerticale, Avvisi& avvisi);

} // namespace alvora
