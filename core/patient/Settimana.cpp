#include "core/patient/Settimana.h"

#include "core/app/Sessione.h"
#include "core/store/Passo.h"
#include "core/ui/Formati.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <cstdio>

namespace alvora {

namespace {

// primofoglio's per-day columns, Monday first.
constexpr std::array<std::array<const char*, 4>, 7> kColonneGiorni{{
    {"protidilun", "glucidilun", "lipidilun", "calorielun"},
    {"protidimar", "glucidimar", "lipidimar", "caloriemar"},
    {"ProtidiMer", "GlucidiMer", "LipidiMer", "calorieMer"},
    {"protidigio", "glucidigio", "lipidigio", "caloriegio"},
    {"protidiven", "glucidiven", "lipidiven", "calorieven"},
    {"protidisab", "glucidisab", "lipidisab", "caloriesab"},
    {"protididom", "glucididom", "lipididom", "caloriedom"},
}};

// The stored value wins when it is not 0; the computed one takes it too.
double Mostrato(double salvato, double& calcolato)
{
    if (salvato != 0)
        calcolato = salvato;
    return calcolato;
}

std::string Data(const std::chrono::year_month_day& d)
{
    char testo[16];
    std::snprintf(testo, sizeof testo, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return testo;
}

void ScriviPrimoFoglio(Sessione& s)
{
    const StatoDieta& st = s.stato;
    const ModuloPaziente& m = s.modulo;
    SQLite::Database& db = *s.lavoro;
    std::string colonne, segnaposto;
    auto aggiungi = [&](const char* nome) {
        colonne += (colonne.empty() ? "\"" : ", \"") + std::string(nome) + "\"";
        segnaposto += segnaposto.empty() ? "?" : ", ?";
    };
    for (const auto& giorno : kColonneGiorni)
        for (const char* c : giorno)
            aggiungi(c);
    for (const char* c : {"nomecognome", "sesso", "Eta", "Altezza", "Peso", "MetabolismoBasale", "bmi", "bee",
                          "pesodesiderabile", "Aumento", "dataelaborazione", "protiditot", "gluciditot", "lipiditot",
                          "Calorietot"})
        aggiungi(c);
    SQLite::Transaction t(db);
    db.exec("DELETE FROM primofoglio");
    SQLite::Statement q(db, "INSERT INTO primofoglio (" + colonne + ") VALUES (" + segnaposto + ")");
    int i = 1;
    for (size_t g = 0; g < 7; ++g) {
        const ApportoGiorno& a = st.ApportiGiornalieri[g];
        for (double v : {a.Protidi, a.Glucidi, a.Lipidi, a.Calorie})
            q.bind(i++, g == 6 ? ArrotondaLontanoDaZero(v) : v);
    }
    const ApportoGiorno& lunedi = st.ApportiGiornalieri[0];
    const double protiditot = 4 * lunedi.Protidi, gluciditot = 3.9 * lunedi.Glucidi, lipiditot = 9 * lunedi.Lipidi;
    q.bind(i++, st.Nome);
    q.bind(i++, st.Sesso);
    q.bind(i++, st.Eta);
    q.bind(i++, DaSingola(static_cast<float>(st.Altezza)));
    q.bind(i++, DaSingola(static_cast<float>(st.Peso)));
    q.bind(i++, st.MetabolismoBasale);
    q.bind(i++, st.Bmi);
    q.bind(i++, st.Bee);
    q.bind(i++, LeggiNumero(m.PesoDesiderabile).value_or(0));
    q.bind(i++, "");
    q.bind(i++, Data(s.oggi()));
    q.bind(i++, protiditot);
    q.bind(i++, gluciditot);
    q.bind(i++, lipiditot);
    q.bind(i++, static_cast<int64_t>(ArrotondaLontanoDaZero(protiditot + gluciditot + lipiditot)));
    q.exec();
    t.commit();
}

} // namespace

void VisualizzaDati(Sessione& s)
{
    StatoDieta& st = s.stato;
    NecessitaSalvate& salvate = st.ApportiSalvati;
    RisultatiMostrati& r = s.modulo.Risultati;
    // Grams and kcal "##0", percentages "##0.0", the total "#0".
    r.GrammiProtidi = ArrotondaLontanoDaZero(Mostrato(salvate.GrammiProtidi, st.GrammiProtidi));
    r.GrammiGlucidi = ArrotondaLontanoDaZero(Mostrato(salvate.GrammiGlucidi, st.GrammiGlucidi));
    r.GrammiLipidi = ArrotondaLontanoDaZero(Mostrato(salvate.GrammiLipidi, st.GrammiLipidi));
    r.CalorieProtidi = ArrotondaLontanoDaZero(Mostrato(salvate.CalorieProtidi, st.CalorieProtidi));
    r.CalorieGlucidi = ArrotondaLontanoDaZero(Mostrato(salvate.CalorieGlucidi, st.CalorieGlucidi));
    r.CalorieLipidi = ArrotondaLontanoDaZero(Mostrato(salvate.CalorieLipidi, st.CalorieLipidi));
    r.PercProtidi = ArrotondaLontanoDaZero(Mostrato(salvate.PercProtidi, st.PercProtidi), 1);
    r.PercGlucidi = ArrotondaLontanoDaZero(Mostrato(salvate.PercGlucidi, st.PercGlucidi), 1);
    r.PercLipidi = ArrotondaLontanoDaZero(Mostrato(salvate.PercLipidi, st.PercLipidi), 1);
    r.CalorieTotali = ArrotondaLontanoDaZero(Mostrato(salvate.CalorieTotali, st.CalorieTotali));
    r.PercTotale = ArrotondaLontanoDaZero(st.PercTotale);
    salvate = {};
    if (!st.GiornalieriDaArchivio)
        DistribuisciSettimana(s);
}

void DistribuisciSettimana(Sessione& s)
{
    StatoDieta& st = s.stato;
    for (size_t g = 0; g < 7; ++g) {
        ApportoGiorno& a = st.ApportiGiornalieri[g];
        a = {st.GrammiProtidi, st.GrammiGlucidi, st.GrammiLipidi, st.CalorieTotali};
        if (g == 6)
            a = {ArrotondaLontanoDaZero(a.Protidi), ArrotondaLontanoDaZero(a.Glucidi),
                 ArrotondaLontanoDaZero(a.Lipidi), ArrotondaLontanoDaZero(a.Calorie)};
    }
    if (st.SalvaApportiGiornalieri && s.lavoro)
        Passo("primofoglio", [&] { ScriviPrimoFoglio(s); });
}

void Assegna_Apporti(Sessione& s)
{
    StatoDieta& st = s.stato;
    if (!s.lavoro)
        return;
    bool presente = false;
    Passo("primofoglio", [&] {
        SQLite::Statement q(*s.lavoro, "SELECT * FROM primofoglio LIMIT 1");
        if (!q.executeStep())
            return;
        presente = true;
        if (st.TipoLafd.empty())
            return;
        for (size_t g = 0; g < 7; ++g) {
            ApportoGiorno& a = st.ApportiGiornalieri[g];
            a.Protidi = q.getColumn(kColonneGiorni[g][0]).getDouble();
            a.Glucidi = q.getColumn(kColonneGiorni[g][1]).getDouble();
            a.Lipidi = q.getColumn(kColonneGiorni[g][2]).getDouble();
            a.Calorie = q.getColumn(kColonneGiorni[g][3]).getDouble();
        }
    });
    if (!presente) {
        const bool riaperti = st.DatiRiaperti;
        st.DatiRiaperti = false;
        DistribuisciSettimana(s);
        st.DatiRiaperti = riaperti;
    }
    bool protidi = false, glucidi = false, lipidi = false;
    const ApportoGiorno& lunedi = st.ApportiGiornalieri[0];
    for (const ApportoGiorno& a : st.ApportiGiornalieri) {
        protidi = protidi || a.Protidi != lunedi.Protidi;
        glucidi = glucidi || a.Glucidi != lunedi.Glucidi;
        lipidi = lipidi || a.Lipidi != lunedi.Lipidi;
    }
    if (protidi && glucidi && lipidi)
        st.UsaApportiGiornalieri = true;
}

} // namespace alvora
