#include "core/patient/ControlloScheda.h"

#include "core/patient/Codici.h"
#include "core/patient/ModuloPaziente.h"

namespace alvora {

int ControllaScheda(const ModuloPaziente& m)
{
    // Tested from the last field back, each failure replacing the one before:
    // the code left is the first failing field in the window's order.
    int codice = SchedaValida;
    const double peso = ValoreCampo(m.Peso), altezza = ValoreCampo(m.Altezza), eta = ValoreCampo(m.Eta);
    if (peso < 15 || peso > 250)
        codice = CampoPeso;
    if (altezza < 60 || altezza > 230)
        codice = CampoAltezza;
    if (eta < 3 || eta > 130)
        codice = CampoEta;
    if (m.Sesso != "M" && m.Sesso != "F")
        codice = CampoSesso;
    return codice;
}

std::string_view MessaggioScheda(int codice)
{
    switch (codice) {
    case CampoSesso: return "Immettere un valore di sesso corretto...";
    case CampoEta: return "Età non valida... Immettere un valore corretto!";
    case CampoAltezza: return "Altezza non valida... Immettere un valore corretto!";
    case CampoPeso: return "Peso non valido... Immettere un valore corretto!";
    default: return "";
    }
}

} // namespace alvora
