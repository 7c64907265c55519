// Exact sizing of a balanced day's portions: a small integer program solved
// by CBC, with the balancing's portions as the starting point to beat.
#include "core/genio/Affinamento.h"

#include "core/genio/Scelta.h"
#include "core/store/Diagnostica.h"
#include "core/ui/Testo.h"

#include <coin/Cbc_C_Interface.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace alvora {

namespace {

// Per cent points of deviation cost the same for protein, carbohydrate and
// fat; energy follows from them and only breaks ties. Past the band a
// macronutrient's deviation costs ten times more, so none is sacrificed for
// the others; energy never outweighs them.
constexpr std::array<double, 4> kPesi{1, 1, 1, 0.5};
constexpr std::array<double, 4> kOltreBanda{10, 10, 10, 1};
constexpr double kBanda = 0.03;
// Fat short of its target brings the close-of-day condiment top-up: a
// shortfall costs as if past the band, and the increment of oil the top-up
// may add on top is priced as the excess it makes.
constexpr std::array<double, 4> kSotto{1, 1, 10, 1};
// One grid step away from the balancing's portion: a tenth of a per cent,
// enough to keep a day as it was when moving gains almost nothing.
constexpr double kStabilita = 0.1;
constexpr double kPaneMassimo = 180; // past this the balancing grows the Primo instead
constexpr double kSenzaLimite = 1e30; // the solver reads it as no bound

std::array<double, 4> Componenti(const TotaliMacro& t)
{
    return {t.protidi, t.glucidi, t.lipidi, Energia(t)};
}

double Scala(double obiettivo)
{
    return 100 / std::max(obiettivo, 1.0);
}

bool Finito(const TotaliMacro& t)
{
    return std::isfinite(t.protidi) && std::isfinite(t.glucidi) && std::isfinite(t.lipidi);
}

bool Valido(const ProblemaAffinamento& p)
{
    if (!Finito(p.obiettivo) || !Finito(p.costanti) || !std::isfinite(p.secondi))
        return false;
    for (const auto& porzione : p.porzioni) {
        if (porzione.contributi.empty() || porzione.corrente < 0 ||
            porzione.corrente >= static_cast<int>(porzione.contributi.size()))
            return false;
        for (const auto& c : porzione.contributi)
            if (!Finito(c))
                return false;
    }
    return true;
}

// Whether every step of the grid adds the same: a linear integer variable
// then suffices; otherwise one binary per grid point.
bool Lineare(const PorzioneAffinabile& p)
{
    if (!p.lineare)
        return false;
    if (p.contributi.size() < 3)
        return true;
    const auto primo = Componenti(p.contributi[0]), passo = Componenti(p.contributi[1]);
    for (size_t k = 2; k < p.contributi.size(); ++k) {
        const auto c = Componenti(p.contributi[k]);
        for (size_t n = 0; n < 4; ++n)
            if (std::abs(c[n] - primo[n] - static_cast<double>(k) * (passo[n] - primo[n])) > 1e-6)
                return false;
    }
    return true;
}

struct ModelloCbc {
    Cbc_Model* m = Cbc_newModel();
    ~ModelloCbc() { Cbc_deleteModel(m); }
    int Colonna(double lb, double ub, double costo, bool intera)
    {
        // The starting solution reaches the search by column name: every name differs.
        const int n = Cbc_getNumCols(m);
        const std::string nome = "x" + std::to_string(n);
        Cbc_addCol(m, nome.c_str(), lb, ub, costo, intera ? 1 : 0, 0, nullptr, nullptr);
        return n;
    }
};

// One row per nutrient: Σ contributions − over + under = target − constants.
struct Riga {
    std::vector<int> colonne;
    std::vector<double> coefficienti;
    double termine = 0;
};

TotaliMacro Totale(const ProblemaAffinamento& p, const std::vector<int>& punti)
{
    TotaliMacro totale = p.costanti;
    for (size_t i = 0; i < p.porzioni.size(); ++i)
        totale += p.porzioni[i].contributi[static_cast<size_t>(punti[i])];
    return totale;
}

std::array<double, 3> Macro(const TotaliMacro& t)
{
    return {t.protidi, t.glucidi, t.lipidi};
}

double CostoRabbocco(const ProblemaAffinamento& p)
{
    return kPesi[2] * kOltreBanda[2] * Scala(p.obiettivo.lipidi) * p.limiti.rabbocco;
}

// A day the balancing left within the band gains too little to be moved: it
// stays as it is and the solver is spared. Fat may be short when the top-up
// will only fill the shortfall (the condiment is past its second step).
bool GiaVicino(const ProblemaAffinamento& p)
{
    std::vector<int> correnti;
    bool rabboccoPieno = p.limiti.rabbocco > 0;
    for (const auto& porzione : p.porzioni) {
        correnti.push_back(porzione.corrente);
        if (porzione.slot == 10 && porzione.corrente >= 2)
            rabboccoPieno = false;
    }
    const auto t = Macro(Totale(p, correnti)), o = Macro(p.obiettivo);
    for (size_t n = 0; n < 3; ++n) {
        const double scarto = t[n] - o[n];
        if (std::abs(scarto) > kBanda * std::max(o[n], 0.0) || (n == 2 && rabboccoPieno && scarto < 0))
            return false;
    }
    return true;
}

} // namespace

double CostoAffinamento(const ProblemaAffinamento& p, const std::vector<int>& punti)
{
    double costo = 0;
    for (size_t i = 0; i < p.porzioni.size(); ++i)
        costo += kStabilita * std::abs(punti[i] - p.porzioni[i].corrente);
    const auto t = Componenti(Totale(p, punti)), o = Componenti(p.obiettivo);
    for (size_t n = 0; n < 4; ++n) {
        const double scarto = std::abs(t[n] - o[n]);
        const double banda = kBanda * std::max(o[n], 0.0);
        const double peso = t[n] < o[n] ? kSotto[n] : 1;
        costo += kPesi[n] * Scala(o[n]) *
                 (peso * std::min(scarto, banda) + kOltreBanda[n] * std::max(0.0, scarto - banda));
    }
    if (t[2] < o[2] - 1e-9)
        costo += CostoRabbocco(p);
    return costo;
}

std::vector<int> RisolviAffinamento(const ProblemaAffinamento& p)
{
    if (p.porzioni.empty())
        return {};
    if (!Valido(p)) {
        Diagnostica("affinamento delle porzioni: dati del giorno non validi, porzioni del bilanciamento mantenute");
        return {};
    }
    if (GiaVicino(p))
        return {};
    ModelloCbc modello;
    Cbc_Model* m = modello.m;
    std::array<Riga, 4> righe;
    const auto obiettivo = Componenti(p.obiettivo), costanti = Componenti(p.costanti);
    for (size_t n = 0; n < 4; ++n)
        righe[n].termine = obiettivo[n] - costanti[n];

    // Per portion: the integer column, or the first of its binaries.
    std::vector<int> prima(p.porzioni.size());
    std::vector<bool> lineare(p.porzioni.size());
    std::vector<int> avvioColonne;
    std::vector<double> avvioValori;
    std::vector<Riga> legami; // stability of linear portions, choice of one point for the others
    for (size_t i = 0; i < p.porzioni.size(); ++i) {
        const auto& porzione = p.porzioni[i];
        const int punti = static_cast<int>(porzione.contributi.size());
        lineare[i] = Lineare(porzione);
        const auto base = Componenti(porzione.contributi[0]);
        if (lineare[i]) {
            const int x = modello.Colonna(0, punti - 1, 0, true);
            prima[i] = x;
            const auto passo = punti > 1 ? Componenti(porzione.contributi[1]) : base;
            for (size_t n = 0; n < 4; ++n) {
                righe[n].termine -= base[n];
                righe[n].colonne.push_back(x);
                righe[n].coefficienti.push_back(passo[n] - base[n]);
            }
            // x − sopra + sotto = the balancing's point; both cost the stability.
            const int sopra = modello.Colonna(0, punti, kStabilita, false);
            const int sotto = modello.Colonna(0, punti, kStabilita, false);
            legami.push_back({{x, sopra, sotto}, {1, -1, 1}, static_cast<double>(porzione.corrente)});
            avvioColonne.push_back(x);
            avvioValori.push_back(porzione.corrente);
        } else {
            Riga una{{}, {}, 1};
            for (int k = 0; k < punti; ++k) {
                const int y = modello.Colonna(0, 1, kStabilita * std::abs(k - porzione.corrente), true);
                if (k == 0)
                    prima[i] = y;
                const auto c = Componenti(porzione.contributi[static_cast<size_t>(k)]);
                for (size_t n = 0; n < 4; ++n) {
                    righe[n].colonne.push_back(y);
                    righe[n].coefficienti.push_back(c[n]);
                }
                una.colonne.push_back(y);
                una.coefficienti.push_back(1);
                avvioColonne.push_back(y);
                avvioValori.push_back(k == porzione.corrente ? 1 : 0);
            }
            legami.push_back(std::move(una));
        }
    }
    for (size_t n = 0; n < 4; ++n) {
        const double scala = kPesi[n] * Scala(obiettivo[n]);
        const double banda = kBanda * std::max(obiettivo[n], 0.0);
        const int sopra = modello.Colonna(0, banda, scala, false);
        const int sotto = modello.Colonna(0, banda, kSotto[n] * scala, false);
        const int oltreSopra = modello.Colonna(0, kSenzaLimite, kOltreBanda[n] * scala, false);
        const int oltreSotto = modello.Colonna(0, kSenzaLimite, kOltreBanda[n] * scala, false);
        Riga& r = righe[n];
        r.colonne.insert(r.colonne.end(), {sopra, oltreSopra, sotto, oltreSotto});
        r.coefficienti.insert(r.coefficienti.end(), {-1, -1, 1, 1});
    }
    // The windows, on the portions' part of each macronutrient: the columns
    // of the nutrient's row before its deviations (the last four).
    std::vector<int> correnti(p.porzioni.size());
    for (size_t i = 0; i < p.porzioni.size(); ++i)
        correnti[i] = p.porzioni[i].corrente;
    const auto ora = Macro(Totale(p, correnti)), minimi = Macro(p.limiti.minimi), massimi = Macro(p.limiti.massimi);
    for (size_t n = 0; n < 3; ++n) {
        const Riga& r = righe[n];
        const int nz = static_cast<int>(r.colonne.size()) - 4;
        // What the portions' columns must add up to: the day's bound less what
        // does not move (the row's own term holds target − constants − bases).
        const double fisso = obiettivo[n] - r.termine;
        if (minimi[n] > -1e29)
            Cbc_addRow(m, "", nz, r.colonne.data(), r.coefficienti.data(), 'G', std::min(minimi[n], ora[n]) - fisso);
        if (massimi[n] < 1e29)
            Cbc_addRow(m, "", nz, r.colonne.data(), r.coefficienti.data(), 'L', std::max(massimi[n], ora[n]) - fisso);
    }
    // Fat short of its target (corto = 1) pays for the top-up's increment.
    if (p.limiti.rabbocco > 0) {
        const Riga& r = righe[2];
        const int nz = static_cast<int>(r.colonne.size()) - 4;
        const int corto = modello.Colonna(0, 1, CostoRabbocco(p), true);
        std::vector<int> colonne(r.colonne.begin(), r.colonne.begin() + nz);
        std::vector<double> coefficienti(r.coefficienti.begin(), r.coefficienti.begin() + nz);
        colonne.push_back(corto);
        coefficienti.push_back(std::max(obiettivo[2], 1.0));
        Cbc_addRow(m, "", static_cast<int>(colonne.size()), colonne.data(), coefficienti.data(), 'G', r.termine);
        avvioColonne.push_back(corto);
        avvioValori.push_back(ora[2] < obiettivo[2] - 1e-9 ? 1 : 0);
    }
    for (const Riga* r : {&righe[0], &righe[1], &righe[2], &righe[3]})
        Cbc_addRow(m, "", static_cast<int>(r->colonne.size()), r->colonne.data(), r->coefficienti.data(), 'E', r->termine);
    for (const Riga& r : legami)
        Cbc_addRow(m, "", static_cast<int>(r.colonne.size()), r.colonne.data(), r.coefficienti.data(), 'E', r.termine);

    Cbc_setLogLevel(m, 0);
    Cbc_setParameter(m, "log", "0");
    Cbc_setParameter(m, "slog", "0");
    Cbc_setParameter(m, "timeMode", "elapsed");
    // A few dozen columns: the search is cheaper than the cuts and the presolve.
    Cbc_setParameter(m, "preprocess", "off");
    Cbc_setParameter(m, "cuts", "off");
    // The root's heuristics, started from the balancing's portions, find what
    // there is to find; a search past the root costs more than it gains. No
    // node budget to run out of time: the result is the same on a slow or
    // busy machine, the time limit is only a safeguard.
    Cbc_setParameter(m, "maxNodes", "0");
    Cbc_setParameter(m, "strongBranching", "0");
    Cbc_setParameter(m, "trustPseudoCosts", "0");
    Cbc_setMaximumSeconds(m, std::max(p.secondi, 0.001));
    Cbc_setMIPStartI(m, static_cast<int>(avvioColonne.size()), avvioColonne.data(), avvioValori.data());
    Cbc_solve(m);
    const double* soluzione = Cbc_bestSolution(m);
    if (!soluzione || Cbc_isAbandoned(m)) {
        Diagnostica("affinamento delle porzioni: nessuna soluzione dal risolutore, porzioni del bilanciamento mantenute");
        return {};
    }

    std::vector<int> punti(p.porzioni.size());
    for (size_t i = 0; i < p.porzioni.size(); ++i) {
        const int n = static_cast<int>(p.porzioni[i].contributi.size());
        if (lineare[i]) {
            punti[i] = static_cast<int>(std::lround(soluzione[prima[i]]));
        } else {
            punti[i] = -1;
            for (int k = 0; k < n; ++k)
                if (soluzione[prima[i] + k] > 0.5)
                    punti[i] = k;
        }
        if (punti[i] < 0 || punti[i] >= n) {
            Diagnostica("affinamento delle porzioni: soluzione fuori dalla griglia, porzioni del bilanciamento mantenute");
            return {};
        }
    }
    // The solver's answer is checked against the balancing's, never trusted blindly.
    const auto dopo = Macro(Totale(p, punti));
    for (size_t n = 0; n < 3; ++n)
        if (dopo[n] < std::min(minimi[n], ora[n]) - 1e-6 || dopo[n] > std::max(massimi[n], ora[n]) + 1e-6)
            return {};
    if (punti == correnti || CostoAffinamento(p, punti) >= CostoAffinamento(p, correnti) - 1e-9)
        return {};
    return punti;
}

ProblemaAffinamento ProblemaDelGiorno(const GiornoPiano& giorno, const ArchivioNutrienti& archivio,
                                      const TotaliMacro& obiettivo, const TotaliMacro& altriPasti)
{
    ProblemaAffinamento p;
    p.obiettivo = obiettivo;
    p.costanti = altriPasti;
    auto primoAmido = [&](int s) {
        const std::string& c = giorno.Slot(s).codice;
        return Inizia(c, "PA") || Inizia(c, "RI");
    };
    const bool pastaORiso = primoAmido(1) || primoAmido(5);
    for (int s = 1; s <= kSlotGiorno; ++s) {
        const SlotPiano& sp = giorno.Slot(s);
        if (sp.Vuoto())
            continue;
        const std::string codice = Rifila(sp.codice);
        auto contributo = [&](double grammi) { return archivio.Contributo(codice, grammi, sp.protidi, sp.glucidi, sp.lipidi); };
        double massimo = sp.massimo;
        if (s == 9 && pastaORiso)
            massimo = std::min(massimo, std::max(kPaneMassimo, sp.assegnati));
        const double passo = sp.incremento > 0 ? (sp.assegnati - sp.minimo) / sp.incremento : -1;
        const int punti = sp.incremento > 0 ? static_cast<int>(std::floor((massimo - sp.minimo) / sp.incremento + 1e-9)) : 0;
        const bool sullaGriglia = passo >= -1e-9 && std::abs(passo - std::round(passo)) < 1e-6 &&
                                  std::lround(passo) <= punti;
        if (punti < 1 || !sullaGriglia) {
            p.costanti += contributo(sp.assegnati);
            continue;
        }
        PorzioneAffinabile porzione{s, sp.minimo, sp.incremento, static_cast<int>(std::lround(passo)), {},
                                    archivio.Composto(codice) == nullptr};
        for (int k = 0; k <= punti; ++k)
            porzione.contributi.push_back(contributo(sp.minimo + k * sp.incremento));
        p.porzioni.push_back(std::move(porzione));
    }
    return p;
}

bool AffinaGiorno(GiornoPiano& giorno, const ArchivioNutrienti& archivio, const TotaliMacro& obiettivo,
                  const TotaliMacro& altriPasti, double secondi, const LimitiGiorno& limiti)
{
    ProblemaAffinamento p = ProblemaDelGiorno(giorno, archivio, obiettivo, altriPasti);
    p.secondi = secondi;
    p.limiti = limiti;
    const std::vector<int> punti = RisolviAffinamento(p);
    if (punti.empty())
        return false;
    for (size_t i = 0; i < punti.size(); ++i) {
        const PorzioneAffinabile& porzione = p.porzioni[i];
        giorno.Slot(porzione.slot).assegnati = porzione.minimo + punti[i] * porzione.incremento;
    }
    return true;
}

} // namespace alvora
