/*
 * Checks the screen's height and pixel density at start-up; the first failed check shows its error
 * through Avvisi and returns false, leaving the caller to end the program.
 */
#include "core/app/Schermo.h"

#include "core/ui/Avvisi.h"

namespace alvora {

bool VerificaAltezzaSchermo(int altezzaPixel, Avvisi& avvisi)
{
    // 600 itself passes; 599 shows the message.
    if (altezzaPixel >= 600)
        return true;
    avvisi.Mostra("Risoluzione dello schermo insufficiente. Impostarla a 800X600 o superiore e riavviare il "
                  "software Alvora® 4.0",
                  "Risoluzione video insufficiente!", Icona::Errore, Pulsanti::Ok);
    return false;
}

bool VerificaCaratteriSchermo(double dpiOrizzontale, double dpiVerticale, Avvisi& avvisi)
{
    // Horizontal is checked before vertical and both limits pass inclusively: 80 and 100 are
    // accepted, while 96 across with 120 down fails on the vertical value with the large-font
    // message.
    for (double dpi : {dpiOrizzontale, dpiVerticale}) {
        if (dpi > 100) {
            avvisi.Mostra("Schermo impostato a caratteri grandi. Per poter fruire del Software Alvora® 4.0 è "
                          "necessario impostarlo a caratteri piccoli!",
                          "Schermo a caratteri grandi", Icona::Errore, Pulsanti::Ok);
            return false;
        }
        if (dpi < 80) {
            avvisi.Mostra("Schermo impostato a caratteri piccolissimi. Per poter fruire del Software Alvora® 4.0 "
                          "è necessario impostarlo a caratteri piccoli!",
                          "Schermo a caratteri piccolissimi", Icona::Errore, Pulsanti::Ok);
            return false;
        }
    }
    return true;
}

} // namespace alvora
