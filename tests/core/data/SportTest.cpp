// Invariants of the shipped activity database (Sport.mdb as the build generates it from data/).
#include "core/store/Csv.h"
#include "core/store/Database.h"
#include "support/Interroga.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace alvora {
namespace {

// The weight grid runs from 45 to 110 kg inclusive, 66 cost columns SP_45 to SP_110; every loop
// below maps kg to column offset kg - PesoMinimo, so changing either bound moves all column
// indices.
constexpr int PesoMinimo = 45;
constexpr int PesoMassimo = 110;

class Sport : public ::testing::Test {
protected:
    // Each test opens its own read-only connection to the database the build writes into the app
    // directory.
    Sport() : db(ApriDatabase(fs::path(ALVORA_APP_DIR) / "Sport.mdb", ModoApertura::Lettura)) {}

    long long Conta(const std::string& sql)
    {
        // Reads the first column of the first row without checking that a row came back, so it
        // suits only queries that always yield a row, such as count(*).
        SQLite::Statement q(db, sql);
        q.executeStep();
        return q.getColumn(0).getInt64();
    }

    // MET of every row of the source list, by name.
    static std::map<std::string, double> MetDellaFonte()
    {
        // Binary mode keeps line endings as stored; row 0 is the header and is skipped, column 1
        // holds the name and column 3 the MET, and a repeated name keeps the last row's value. A
        // short row or a non-numeric MET throws and fails the test.
        std::ifstream in(fs::path(ALVORA_SOURCE_DIR) / "data" / "Sport.mdb" / "fonti" / "met.csv", std::ios::binary);
        const auto righe = LeggiCsv(in);
        std::map<std::string, double> met;
        for (size_t r = 1; r < righe.size(); ++r)
            met[righe[r].at(1).testo] = std::stod(righe[r].at(3).testo);
        return met;
    }

    // Costs per kilogram of one row, checked against MET x 3.5 x kg / 200 rounded to three decimals.
    static void VerificaCosti(SQLite::Statement& q, int primaColonna, const std::string& nome, double met)
    {
        for (int kg = PesoMinimo; kg <= PesoMassimo; ++kg) {
            const auto& campo = q.getColumn(primaColonna + kg - PesoMinimo);
            ASSERT_FALSE(campo.isNull()) << nome << " SP_" << kg;
            const double costo = campo.getDouble();
            EXPECT_GT(costo, 0) << nome << " SP_" << kg;
            // Example: MET 8 at 70 kg gives 8 x 3.5 x 70 / 200 = 9.8; the tolerance is half a unit
            // of the third decimal, plus 1e-9 so a value rounded exactly at the half still passes.
            EXPECT_NEAR(costo, met * 3.5 * kg / 200.0, 0.0005 + 1e-9) << nome << " SP_" << kg;
        }
    }

    // Produces ", SP_45, SP_46, ..., SP_110" with a leading comma, so the SELECT must name a
    // column before it.
    static std::string ColonneCosto()
    {
        std::string s;
        for (int kg = PesoMinimo; kg <= PesoMassimo; ++kg)
            s += ", SP_" + std::to_string(kg);
        return s;
    }

    SQLite::Database db;
};

TEST_F(Sport, NomiCheLaFinestraCerca)
{
    // The levels window hides one of the two by the patient's sex.
    for (const char* nome : {"SCI (NEVE MORBIDA) MODERATO F.", "SCI (NEVE MORBIDA) MODERATO M."}) {
        SQLite::Statement q(db, "SELECT count(*) FROM sport WHERE SportNome = ? AND AttivitaSport = 'S'");
        q.bind(1, nome);
        q.executeStep();
        EXPECT_EQ(q.getColumn(0).getInt(), 1) << nome;
    }
}

TEST_F(Sport, ElencoSport)
{
    EXPECT_GE(Conta("SELECT count(*) FROM sport WHERE AttivitaSport = 'S'"), 60);
    // IS NOT, unlike <>, also counts rows whose flag is NULL.
    EXPECT_EQ(Conta("SELECT count(*) FROM sport WHERE AttivitaSport IS NOT 'S'"), 0);
    // count(DISTINCT) skips NULLs, so this difference is zero only when IDs are non-null and
    // unique; the same holds for names on the next line.
    EXPECT_EQ(Conta("SELECT count(*) - count(DISTINCT ID) FROM sport"), 0);
    EXPECT_EQ(Conta("SELECT count(*) - count(DISTINCT SportNome) FROM sport"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM sport WHERE SP_CAT IS NULL OR SP_CAT NOT IN ('AX', 'A', 'B', 'C')"), 0);
}

TEST_F(Sport, CostiDalMet)
{
    const auto met = MetDellaFonte();
    SQLite::Statement q(db, "SELECT SportNome" + ColonneCosto() + " FROM sport");
    int righe = 0;
    while (q.executeStep()) {
        ++righe;
        const std::string nome = q.getColumn(0).getString();
        ASSERT_TRUE(met.count(nome)) << nome;
        EXPECT_GE(met.at(nome), 2.0) << nome;
        EXPECT_LE(met.at(nome), 20.0) << nome;
        VerificaCosti(q, 1, nome, met.at(nome));
    }
    EXPECT_GT(righe, 0);
}

TEST_F(Sport, AttivitaQuotidianeESport)
{
    const auto met = MetDellaFonte();
    SQLite::Statement q(db, "SELECT SportNome, AttivitaSport, Fattoremb" + ColonneCosto() + " FROM attivita");
    std::set<std::string> nomi;
    int quotidiane = 0;
    while (q.executeStep()) {
        const std::string nome = q.getColumn(0).getString();
        const std::string tipo = q.getColumn(1).getString();
        EXPECT_TRUE(nomi.insert(nome).second) << "nome ripetuto " << nome;
        ASSERT_TRUE(met.count(nome)) << nome;
        if (tipo == "A") {
            ++quotidiane;
            // Daily activities store the MET itself in Fattoremb and leave every cost column NULL;
            // sports, in the else branch, do the opposite.
            EXPECT_DOUBLE_EQ(q.getColumn(2).getDouble(), met.at(nome)) << nome;
            EXPECT_GE(q.getColumn(2).getDouble(), 0.9) << nome;
            EXPECT_LE(q.getColumn(2).getDouble(), 8.0) << nome;
            for (int kg = PesoMinimo; kg <= PesoMassimo; ++kg)
                EXPECT_TRUE(q.getColumn(3 + kg - PesoMinimo).isNull()) << nome << " SP_" << kg;
        } else {
            EXPECT_EQ(tipo, "S") << nome;
            EXPECT_TRUE(q.getColumn(2).isNull()) << nome;
            VerificaCosti(q, 3, nome, met.at(nome));
        }
    }
    EXPECT_GE(quotidiane, 10);
    // Every sport of the levels window can also describe a day.
    EXPECT_EQ(Conta("SELECT count(*) FROM sport s WHERE NOT EXISTS (SELECT 1 FROM attivita a"
                    " WHERE a.SportNome = s.SportNome AND a.AttivitaSport = 'S')"),
              0);
    // A day can be described from sleep up to heavy work: all three classes are reachable.
    EXPECT_GT(Conta("SELECT count(*) FROM attivita WHERE AttivitaSport = 'A' AND Fattoremb < 1.0"), 0);
    // Only the two ends are probed; no middle band is checked here.
    EXPECT_GT(Conta("SELECT count(*) FROM attivita WHERE AttivitaSport = 'A' AND Fattoremb >= 2.01"), 0);
}

} // namespace
} // namespace alvora
