/*
 * Keeps the diet-plan form and the shared diet state in step as fields are left and boxes are
 * ticked: most handlers write the form value and the matching state flag together, as 'S'/'N' or
 * 1/0, while the Visual Weight box changes only the form. The sex and diet-type exits drop
 * pregnancy and lactation through one helper.
 */
#include "core/patient/CampiPianoDietetico.h"

#include "core/patient/Codici.h"
#include "core/patient/ModuloPaziente.h"
#include "core/patient/StatoDieta.h"

#include <algorithm>
#include <cctype>

namespace alvora {

namespace {

void TogliGravidanzaAllattamento(ModuloPaziente& m, StatoDieta& s)
{
    // Erase-remove drops every occurrence, duplicates included; the month goes to 0 so
    // ChiedereAuspicabili no longer sees a pregnancy.
    m.Stati.erase(std::remove_if(m.Stati.begin(), m.Stati.end(),
                                 [](const std::string& v) { return v == "GRAVIDANZA" || v == "ALLATTAMENTO"; }),
                  m.Stati.end());
    s.MeseGravidanza = 0;
}

} // namespace

void UscitaNome(ModuloPaziente& m)
{
    // Also catches an empty name, since find_first_not_of then returns npos.
    if (m.Nome.find_first_not_of(' ') == std::string::npos)
        m.Nome = "PROVA";
}

void UscitaSesso(ModuloPaziente& m, StatoDieta& s)
{
    if (m.Sesso == "M")
        TogliGravidanzaAllattamento(m, s);
}

void CambioTipoDieta(ModuloPaziente& m, StatoDieta& s)
{
    if (m.TipoDieta != "MANTENIMENTO SENZA DIMAGRANTE")
        TogliGravidanzaAllattamento(m, s);
}

bool ChiedereAuspicabili(const ModuloPaziente& m, const StatoDieta& s)
{
    // An empty activity gives '\0', neither 'S' nor 'N', so it can still ask; an unreadable age
    // counts as 0 and never asks.
    const char iniziale = m.Attivita.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(m.Attivita[0])));
    return iniziale != 'S' && iniziale != 'N' && ValoreCampo(m.Eta) >= 18 && s.MeseGravidanza == 0;
}

const char* DomandaAuspicabili(const ModuloPaziente& m)
{
    return m.Sesso == "M" ? "Il paziente effettua attività fisiche auspicabili ?"
                          : "La paziente effettua attività fisiche auspicabili ?";
}

void ScegliFast(ModuloPaziente& m, StatoDieta& s, bool hard, bool selezionata)
{
    bool& questa = hard ? m.Opzioni.DietaFastHard : m.Opzioni.DietaFastSoft;
    bool& altra = hard ? m.Opzioni.DietaFastSoft : m.Opzioni.DietaFastHard;
    questa = selezionata;
    (hard ? s.DietaFastHard : s.DietaFastSoft) = selezionata ? 'S' : 'N';
    // Unchecking one box leaves the other as it was.
    if (selezionata) {
        altra = false;
        (hard ? s.DietaFastSoft : s.DietaFastHard) = 'N';
    }
}

void ScegliRegimiSpeciali(ModuloPaziente& m, StatoDieta& s, bool selezionata)
{
    m.Opzioni.RegimiSpeciali = selezionata;
    s.RegimiSpecDiet = selezionata ? 'S' : 'N';
    // Checking the box sets no regime; only unchecking touches the regime flags.
    if (!selezionata)
        s.Cancro = s.Omeop = s.OssOz = 'N';
}

void ScegliOpzione(ModuloPaziente& m, StatoDieta& s, Opzione opzione, bool selezionata)
{
    switch (opzione) {
    case Opzione::VisualWeight: m.Opzioni.VisualWeight = selezionata; break;
    case Opzione::DietaFamiliare:
        m.Opzioni.DietaFamiliare = selezionata;
        s.DietaFamiliare = selezionata ? 1 : 0;
        break;
    case Opzione::DietaEconomica:
        m.Opzioni.DietaEconomica = selezionata;
        s.DietaEconomica = selezionata ? 'S' : 'N';
        break;
    }
}

void ScegliAuspicabili(ModuloPaziente& m, StatoDieta& s, bool si)
{
    m.Auspicabili = si;
    s.Auspicabili = si;
}

bool CalcoloAttivitaPossibile(const ModuloPaziente& m)
{
    const double altezza = ValoreCampo(m.Altezza), peso = ValoreCampo(m.Peso), eta = ValoreCampo(m.Eta);
    // The weight limit here (350) is wider than the record check's (250).
    return altezza > 50 && altezza <= 230 && peso >= 15 && peso <= 350 && eta >= 3 && eta <= 130;
}

} // namespace alvora
