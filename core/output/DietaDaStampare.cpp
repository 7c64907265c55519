/*
 * Gathers everything the printed diet shows into one DietaDaStampare. The patient sheet comes from
 * the first dietastampa row, the week's needs from primofoglio, and the name and notes from the
 * session state. Each elaborated day is listed as TrovaElementi builds it, together with the
 * advice texts its rows refer to. Every read runs inside Passo, and a part whose read finds no row
 * keeps its defaults. TestiCAD keeps one prepared statement on the reference database and a
 * per-code cache, so each advice text is fetched at most once for the whole diet.
 */
#include "core/output/DietaDaStampare.h"

#include "core/app/Sessione.h"
#include "core/patient/PrimoFoglio.h"
#include "core/store/Passo.h"
#include "core/ui/Testo.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <map>

namespace alvora {

namespace {

double Numero(const SQLite::Column& c)
{
    // NULL columns read as 0.
    return c.isNull() ? 0 : c.getDouble();
}

PazienteStampa LeggiPaziente(SQLite::Database& lavoro)
{
    PazienteStampa p;
    Passo("stampa: paziente", [&] {
        SQLite::Statement q(lavoro, "SELECT nomecognome, sesso, Eta, Altezza, Peso, pesodesiderabile, "
                                    "MetabolismoBasale, bmi, bee, CalorieBilanciate, dataelaborazione "
                                    "FROM dietastampa ORDER BY Giorno, Progre LIMIT 1");
        if (!q.executeStep())
            return;
        p.nomeCognome = Rifila(q.getColumn(0).getString());
        p.sesso = Rifila(q.getColumn(1).getString());
        p.eta = q.getColumn(2).getInt();
        p.altezza = Numero(q.getColumn(3));
        p.peso = Numero(q.getColumn(4));
        p.pesoDesiderabile = Numero(q.getColumn(5));
        p.metabolismoBasale = Numero(q.getColumn(6));
        p.bmi = Numero(q.getColumn(7));
        p.bee = Numero(q.getColumn(8));
        p.calorieBilanciate = Numero(q.getColumn(9));
        p.dataElaborazione = Rifila(q.getColumn(10).getString());
    });
    return p;
}

// The week's needs and the elaboration date of primofoglio.
std::optional<std::array<FabbisognoStampa, 7>> LeggiPrimoFoglio(SQLite::Database& lavoro, std::string& data)
{
    std::optional<std::array<FabbisognoStampa, 7>> settimana;
    Passo("stampa: primofoglio", [&] {
        std::string colonne;
        // The SELECT list is every quoted primofoglio column of the week, in kColonnePrimoFoglio
        // order, followed by dataelaborazione.
        for (const auto& giorno : kColonnePrimoFoglio)
            for (const char* c : giorno)
                colonne += "\"" + std::string(c) + "\", ";
        SQLite::Statement q(lavoro, "SELECT " + colonne + "dataelaborazione FROM primofoglio LIMIT 1");
        if (!q.executeStep())
            return;
        auto& s = settimana.emplace();
        int i = 0;
        // Reads columns in the same order they were listed: for each day protidi, glucidi, lipidi
        // and calorie, so i ends on dataelaborazione.
        for (FabbisognoStampa& f : s)
            for (double* v : {&f.protidi, &f.glucidi, &f.lipidi, &f.calorie})
                *v = Numero(q.getColumn(i++));
        // The patient row's date wins; primofoglio's is used only when that one is empty, which is
        // why RaccogliDietaDaStampare reads the patient first.
        if (data.empty())
            data = Rifila(q.getColumn(i).getString());
    });
    return settimana;
}

// The advice texts, read once per code for the whole diet.
class TestiCAD {
public:
    explicit TestiCAD(SQLite::Database* riferimento)
    {
        if (riferimento)
            Passo("stampa: CAD", [&] { q_.emplace(*riferimento, "SELECT Descrizione FROM CAD WHERE Codice = ?"); });
    }

    const std::string& Testo(int cad)
    {
        const auto trovato = testi_.find(cad);
        if (trovato != testi_.end())
            return trovato->second;
        // The entry is created before the query, so a code without text caches an empty string and
        // is not looked up again; std::map keeps the returned reference valid.
        std::string& testo = testi_[cad];
        if (q_)
            Passo("stampa: CAD", [&] {
                // The statement is reused for every code and must be reset before binding again.
                q_->reset();
                q_->bind(1, cad);
                if (q_->executeStep())
                    testo = Righe(q_->getColumn(0).getString());
            });
        return testo;
    }

private:
    // CR LF between lines; blanks around the whole text dropped.
    static std::string Righe(const std::string& testo)
    {
        std::string righe;
        // Drops CR and keeps LF, so CR LF line breaks become '\n'.
        for (char c : testo)
            if (c != '\r')
                righe += c;
        return Rifila(righe);
    }

    std::optional<SQLite::Statement> q_;
    std::map<int, std::string> testi_;
};

} // namespace

int GiornoStampa::NumeroConsiglio(int cad) const
{
    const auto i = std::find_if(consigli.begin(), consigli.end(), [&](const auto& c) { return c.cad == cad; });
    // Linear search; position 0 becomes number 1.
    return i == consigli.end() ? 0 : static_cast<int>(i - consigli.begin()) + 1;
}

DietaDaStampare RaccogliDietaDaStampare(Sessione& s, bool visualWeight)
{
    DietaDaStampare dieta;
    dieta.visualWeight = visualWeight;
    dieta.nomeDieta = Rifila(s.stato.NomeDieta);
    dieta.note = Rifila(s.stato.NoteDieta);
    if (!s.lavoro)
        return dieta;
    dieta.paziente = LeggiPaziente(*s.lavoro);
    dieta.fabbisogni = LeggiPrimoFoglio(*s.lavoro, dieta.paziente.dataElaborazione);

    TestiCAD cad(s.riferimento ? &*s.riferimento : nullptr);
    for (int d : GiorniElaborati(s)) {
        GiornoStampa& g = dieta.giorni.emplace_back();
        g.giorno = TrovaElementi(s, d);
        for (const RigaVisualizzazione& r : g.giorno.righe) {
            // Rows without a CAD code and codes already listed for this day are skipped, so
            // numbering follows the first row that refers to each code and restarts each day.
            if (r.cad == 0 || g.NumeroConsiglio(r.cad) != 0)
                continue;
            const std::string& testo = cad.Testo(r.cad);
            // Codes without text are not listed, so NumeroConsiglio returns 0 for them.
            if (!testo.empty())
                g.consigli.push_back({r.cad, testo});
        }
    }
    return dieta;
}

} // namespace alvora
