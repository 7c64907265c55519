#include "Comandi.h"

#include "core/output/Focus.h"
#include "core/output/FocusRiepilogo.h"
#include "core/store/Database.h"
#include "core/store/Percorsi.h"

#include <SQLiteCpp/Database.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>

namespace alvora::cli {

using nlohmann::json;

namespace {

// The saved diet, read only; nullopt with the reason on the error stream.
// The file's name is the patient's: it stays out of the messages.
std::optional<SQLite::Database> ApriDieta(const fs::path& file, std::ostream& err)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        err << "alvora-cli: file della dieta non trovato\n";
        return std::nullopt;
    }
    try {
        std::optional<SQLite::Database> db(ApriDatabase(file, ModoApertura::Lettura));
        if (EsisteTabella(*db, "dietastampa"))
            return db;
    } catch (const SQLite::Exception&) {
    }
    err << "alvora-cli: il file non è una dieta salvata\n";
    return std::nullopt;
}

json Testo(const std::string& testo)
{
    return testo.empty() ? json(nullptr) : json(testo);
}

json Opzionale(const std::optional<double>& valore)
{
    return valore ? json(*valore) : json(nullptr);
}

// The summary's rows: the average is null where no food of the diet has the
// figure, and "completa" false where some lack it (the average is a minimum).
json Riepilogo(const RiepilogoFocus& r)
{
    json voci = json::array();
    for (const VoceRiepilogo& v : r.voci)
        voci.push_back({{"nome", std::string(v.nutriente->nome)},
                        {"nutriente", std::string(v.nutriente->didascalia)},
                        {"unita", v.unita},
                        {"media", v.Disponibile() ? Opzionale(v.media.valore) : json(nullptr)},
                        {"completa", v.Completa()},
                        {"alimenti", v.media.alimenti},
                        {"alimentiSenzaDato", v.media.senzaDato},
                        {"larn", Testo(v.larn)},
                        {"rda", Testo(v.rda)},
                        {"percentuale", Opzionale(v.valutazione.percentuale)},
                        {"classe", Testo(std::string(NomeClasse(v.valutazione.classe)))},
                        {"nota", Testo(v.nota)}});
    return voci;
}

} // namespace

int ComandoFocus(Contesto& c)
{
    if (!c.Posizionali({"--store"}).empty())
        throw ErroreUso{"focus vuole solo --store FILE.SLV [--riepilogo]"};
    const auto store = c.Opzione("--store");
    if (!store)
        throw ErroreUso{"focus vuole --store FILE.SLV"};

    auto dieta = ApriDieta(*store, c.err);
    if (!dieta)
        return 1;
    const auto dati = LeggiDatiFocus(*dieta);
    if (!dati) {
        c.err << "alvora-cli: la dieta salvata non ha un piano elaborato\n";
        return 1;
    }
    // Only reads: no instance lock, the application may be running.
    auto riferimento = ApriDatabase(TrovaFile(c.cartella, "ALVORA.MDB"), ModoApertura::Lettura);

    if (c.Interruttore("--riepilogo")) {
        c.out << Riepilogo(CalcolaRiepilogo(*dieta, riferimento, *dati)).dump(2) << '\n';
        return 0;
    }
    json uscita{{"Day_Focus", dati->Day_Focus},
                {"Eta_Focus", dati->Eta_Focus},
                {"Sesso_Focus", dati->Sesso_Focus},
                {"AllGrav", dati->AllGrav},
                {"Calorie_Focus", dati->Calorie_Focus}};
    // A ratio over no saturated fat has no value: null.
    for (const auto& [chiave, valore] : CalcolaFocus(*dieta, riferimento, *dati))
        uscita[chiave] = valore ? json(*valore) : json(nullptr);
    c.out << uscita.dump(2) << '\n';
    return 0;
}

} // namespace alvora::cli
