/*
 * Tests the storage layer. It covers CSV reading, file lookup that ignores case, the choice and
 * seeding of the application folder, and building an SQLite database from a schema.sql plus one
 * CSV per table. It also covers compacting one database file into another, copying tables between
 * files, an accent- and case-folding collation, and the quoting of identifiers. Tests that touch
 * the disk use the CartellaTemporanea fixture, which gives each test a fresh folder and removes it
 * afterwards.
 */
#include "core/store/Allegato.h"
#include "core/store/CollazioneItaliana.h"
#include "core/store/Compattazione.h"
#include "core/store/Csv.h"
#include "core/store/Database.h"
#include "core/store/Generatore.h"
#include "core/store/Percorsi.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace alvora {
namespace {

// Each test gets its own folder under the system temporary directory. The name carries a random
// number so that concurrent runs do not share it, and TearDown removes the folder with everything
// in it.
class CartellaTemporanea : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("alvora-store-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Missing parent folders are created first. The file is opened in binary so that the bytes
    // written are exactly the test text, with no newline translation.
    void Scrivi(const fs::path& file, const std::string& testo)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << testo;
    }
    fs::path dir;
};

TEST(Csv, LeggeCampiQuotatiEVuoti)
{
    // The input opens with the UTF-8 byte order mark, which must not reach the first field. It
    // mixes CRLF and LF line endings and has a blank line that yields no record, which is why four
    // lines give three records. It also has a quoted field spanning two lines, doubled quotes
    // inside a quoted field, a leading-zero field kept as text, and a trailing comma that still
    // makes a third, empty field.
    std::istringstream in("\xEF\xBB\xBF" "a,b,c\r\n\"x, y\",,\"di \"\"lui\"\"\"\n\n\"due\nrighe\",01001,\n");
    const auto righe = LeggiCsv(in);
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0][0].testo, "a");
    EXPECT_EQ(righe[1][0].testo, "x, y");
    EXPECT_TRUE(righe[1][0].quotato);
    EXPECT_EQ(righe[1][1].testo, "");
    EXPECT_FALSE(righe[1][1].quotato);
    EXPECT_EQ(righe[1][2].testo, "di \"lui\"");
    EXPECT_EQ(righe[2][0].testo, "due\nrighe");
    EXPECT_EQ(righe[2][1].testo, "01001");
    ASSERT_EQ(righe[2].size(), 3u);

    // A quote that is never closed throws, instead of returning a partial record.
    std::istringstream aperto("\"mai chiuso\n");
    EXPECT_THROW(LeggiCsv(aperto), std::runtime_error);
}

TEST_F(CartellaTemporanea, TrovaFileSenzaBadareAlleMaiuscole)
{
    Scrivi(dir / "paziente.mdb", "x");
    // The lookup ignores case and returns the name as it is on disk.
    EXPECT_EQ(TrovaFile(dir, "PAZIENTE.MDB"), dir / "paziente.mdb");
    EXPECT_EQ(TrovaFile(dir, "ALVORA.MDB"), dir / "ALVORA.MDB"); // absent: the name as asked
}

TEST_F(CartellaTemporanea, CartellaApplicazione)
{
    const fs::path exe = dir / "bin", utente = dir / "utente", dati = dir / "dati";
    Scrivi(dati / "ALVORA.MDB", "dati");
    Scrivi(dati / "help" / "indice.html", "aiuto");
    fs::create_directories(exe);
    // ALVORA_HOME wins; then the executable's folder only if it holds the database.
    EXPECT_EQ(RisolviCartellaApplicazione({dir / "casa", exe, utente, dati}), dir / "casa");
    // With no home given and no database beside the executable, the user folder is chosen and
    // filled from the data folder, subfolders such as help included.
    EXPECT_EQ(RisolviCartellaApplicazione({std::nullopt, exe, utente, dati}), utente);
    EXPECT_TRUE(fs::exists(utente / "help" / "indice.html"));
    Scrivi(utente / "ALVORA.MDB", "modificato");
    RisolviCartellaApplicazione({std::nullopt, exe, utente, dati}); // seeding never overwrites
    std::ifstream in(utente / "ALVORA.MDB");
    std::string contenuto;
    in >> contenuto;
    EXPECT_EQ(contenuto, "modificato");
    Scrivi(exe / "alvora.mdb", "x");
    // Once the executable's folder holds a database, even one named in lower case, it wins over
    // the user folder.
    EXPECT_EQ(RisolviCartellaApplicazione({std::nullopt, exe, utente, dati}), exe);
}

// The source is a folder with the database's name, holding schema.sql and one CSV per table. The
// CSV header lists the columns in a different order from the schema, so columns are matched by
// name. The CSV under the fonti subfolder is not read.
TEST_F(CartellaTemporanea, GeneraDatabaseDaTesto)
{
    const fs::path src = dir / "X.MDB";
    Scrivi(src / "schema.sql", "CREATE TABLE Alimenti (CodiceAlimento TEXT COLLATE NOCASE, Protidi REAL, "
                               "Fonte TEXT, Note TEXT);\n");
    Scrivi(src / "Alimenti.csv", "Fonte,CodiceAlimento,Protidi,Note\n01001,PA01,\"12.5\",\nx,pa02,9999,\"a, b\"\n");
    Scrivi(src / "fonti" / "Alimenti.csv", "ignorato\n");
    GeneraDatabase(src, dir / "X.MDB.db");
    SQLite::Database db = ApriDatabase(dir / "X.MDB.db", ModoApertura::Lettura);
    // The row is stored as 'PA01' and found with 'pa01' because of COLLATE NOCASE on the column.
    SQLite::Statement q(db, "SELECT Fonte, Protidi, typeof(Protidi), Note IS NULL FROM Alimenti "
                            "WHERE CodiceAlimento = 'pa01'");
    ASSERT_TRUE(q.executeStep());
    EXPECT_EQ(q.getColumn(0).getString(), "01001"); // leading zeros of a text column survive
    // The quoted "12.5" in a REAL column is stored as a real number, not as text.
    EXPECT_DOUBLE_EQ(q.getColumn(1).getDouble(), 12.5);
    EXPECT_EQ(q.getColumn(2).getString(), "real");
    EXPECT_EQ(q.getColumn(3).getInt(), 1); // empty field is NULL
    EXPECT_EQ(db.execAndGet("SELECT Note FROM Alimenti WHERE CodiceAlimento='PA02'").getString(), "a, b");
}

// The record numbers count the header as record 1, so the short line "3" is record 3.
TEST_F(CartellaTemporanea, GeneraDatabaseRifiutaRigheStorteSenzaLasciareFile)
{
    const fs::path src = dir / "Y";
    Scrivi(src / "schema.sql", "CREATE TABLE t (a TEXT, b TEXT);");
    Scrivi(src / "t.csv", "a,b\n1,2\n3\n");
    try {
        GeneraDatabase(src, dir / "y.db");
        FAIL() << "a short record must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("record 3"), std::string::npos) << e.what();
    }
    Scrivi(src / "t.csv", "a,b\n1,2\n");
    Scrivi(src / "sconosciuta.csv", "a\n1\n");
    // A CSV that names a table absent from the schema also makes the build fail.
    EXPECT_THROW(GeneraDatabase(src, dir / "y.db"), std::runtime_error);
    // No file containing "y.db" is left behind after either failure, so partial outputs are
    // removed as well.
    for (const auto& voce : fs::directory_iterator(dir))
        EXPECT_EQ(voce.path().filename().string().find("y.db"), std::string::npos) << voce.path();
}

// CompattaDatabase puts the source's content in place of the destination's, which is why the old
// table of b.db disappears.
TEST_F(CartellaTemporanea, CompattazioneSostituisceSoloAOperaFinita)
{
    {
        SQLite::Database a = ApriDatabase(dir / "a.db", ModoApertura::Creazione);
        a.exec("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1), (2);");
        SQLite::Database b = ApriDatabase(dir / "b.db", ModoApertura::Creazione);
        b.exec("CREATE TABLE vecchia (y); INSERT INTO vecchia VALUES (9);");
    }
    CompattaDatabase(dir / "a.db", dir / "b.db");
    {
        SQLite::Database b = ApriDatabase(dir / "b.db", ModoApertura::Lettura);
        EXPECT_EQ(ContaRighe(b, "t"), 2);
        EXPECT_FALSE(EsisteTabella(b, "vecchia"));
    }
    // A missing or broken source leaves the destination as it was.
    Scrivi(dir / "rotto.db", "questo non è un database, solo testo abbastanza lungo da sembrare un file");
    // A missing source and a file of plain text both throw. The destination still holds t with its
    // 2 rows afterwards.
    EXPECT_THROW(CompattaDatabase(dir / "manca.db", dir / "b.db"), std::exception);
    EXPECT_THROW(CompattaDatabase(dir / "rotto.db", dir / "b.db"), std::exception);
    SQLite::Database b = ApriDatabase(dir / "b.db", ModoApertura::Lettura);
    EXPECT_EQ(ContaRighe(b, "t"), 2);
    size_t file = 0;
    for ([[maybe_unused]] const auto& voce : fs::directory_iterator(dir))
        ++file;
    // The three files are a.db, b.db and rotto.db.
    EXPECT_EQ(file, 3u); // no temporary left behind
}

TEST_F(CartellaTemporanea, CopieTraFileConservanoTipiERighe)
{
    SQLite::Database src = ApriDatabase(dir / "src.db", ModoApertura::Creazione);
    src.exec("CREATE TABLE \"impostazioni\" (Codice TEXT COLLATE NOCASE, Valore REAL, Extra TEXT);"
             "INSERT INTO impostazioni VALUES ('ab', 1.5, 'x');");
    { ApriDatabase(dir / "dst.db", ModoApertura::Creazione).exec("CREATE TABLE altro (Valore REAL, Codice TEXT)"); }

    // The source table is found without regard to case ("IMPOSTAZIONI" for "impostazioni"), and
    // the destination takes the name given.
    CopiaTabellaInFile(src, "IMPOSTAZIONI", dir / "dst.db", "Impostazioni");
    // Copying into a table that already exists in the destination throws SQLite::Exception.
    EXPECT_THROW(CopiaTabellaInFile(src, "impostazioni", dir / "dst.db", "Impostazioni"), SQLite::Exception);
    // AggiungiInFile appends into an existing table, matching columns by name. Here altro lists
    // Valore before Codice and has no Extra column.
    AggiungiInFile(src, "impostazioni", dir / "dst.db", "altro");

    SQLite::Database dst = ApriDatabase(dir / "dst.db", ModoApertura::Lettura);
    EXPECT_EQ(ContaRighe(dst, "Impostazioni"), 1);
    // The collation came along: the code matches without regard to case.
    EXPECT_EQ(dst.execAndGet("SELECT count(*) FROM Impostazioni WHERE Codice = 'AB'").getInt(), 1);
    EXPECT_EQ(dst.execAndGet("SELECT Codice || '/' || Valore FROM altro").getString(), "ab/1.5");
    EXPECT_EQ(ElencoTabelle(src), std::vector<std::string>{"impostazioni"}); // detached again
}

TEST(CollazioneItaliana, AccentiEMaiuscoleInsieme)
{
    // PiegaItaliano lowers case and strips accents from both accented vowels, so "Caffè ÀÉ"
    // becomes "caffe ae".
    EXPECT_EQ(PiegaItaliano("Caffè ÀÉ"), "caffe ae");
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    RegistraCollazioneItaliana(db.getHandle());
    db.exec("CREATE TABLE t (d TEXT); INSERT INTO t VALUES ('zucca'), ('Èrba'), ('arancia'), ('erba'), ('Banana');");
    SQLite::Statement q(db, "SELECT group_concat(d, ',') FROM (SELECT d FROM t ORDER BY d COLLATE ITALIANO)");
    ASSERT_TRUE(q.executeStep());
    // Under ITALIANO, Banana sorts between arancia and erba despite its capital, and Èrba sorts
    // next to erba rather than after zucca.
    EXPECT_EQ(q.getColumn(0).getString(), "arancia,Banana,erba,Èrba,zucca");
}

TEST(Identificatori, NomiDaUtenteSempreQuotati)
{
    EXPECT_EQ(Identificatore("ROSSI_BIL"), "\"ROSSI_BIL\"");
    // The name is wrapped in double quotes and each inner quote is doubled, so the whole text
    // stays a single identifier inside SQL.
    EXPECT_EQ(Identificatore("a\"; DROP TABLE x; --"), "\"a\"\"; DROP TABLE x; --\"");
}

} // namespace
} // namespace alvora
