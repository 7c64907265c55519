// The choices of the two selection windows of the diet-plan window.
#include "core/patient/PatologiePaziente.h"
#include "core/patient/SceltaClinica.h"
#include "core/patient/StatoDieta.h"
#include "core/store/Database.h"
#include "support/CartellaProva.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace alvora {
namespace {

// Builds the form of a woman of the given age text and diet type; every other field keeps its
// default, so each case starts with no states and no pathologies.
ModuloPaziente Donna(const char* eta, const char* dieta = "")
{
    ModuloPaziente m;
    m.Sesso = "F";
    m.Eta = eta;
    m.TipoDieta = dieta;
    return m;
}

// The pregnancy and lactation choices are allowed exactly when FisiologieNonAmmesse returns an
// empty list. The cases bracket the age at 9/10 and 69/70, include age 0 and a man, and show that
// "MANTENIMENTO SENZA DIMAGRANTE" is allowed while "DIMAGRANTE" and "MANTENIMENTO DOPO DIMAGRANTE"
// are refused.
TEST(SceltaFisiologia, RegoleDiAmmissione)
{
    struct Caso {
        const char *sesso, *eta, *dieta;
        bool ammesse;
    };
    for (const Caso& c : {Caso{"F", "35", "", true}, Caso{"F", "35", "MANTENIMENTO SENZA DIMAGRANTE", true},
                          Caso{"F", "35", "DIMAGRANTE", false}, Caso{"F", "35", "MANTENIMENTO DOPO DIMAGRANTE", false},
                          Caso{"M", "35", "", false}, Caso{"F", "9", "", false}, Caso{"F", "10", "", true},
                          Caso{"F", "69", "", true}, Caso{"F", "70", "", false}, Caso{"F", "0", "", false}}) {
        ModuloPaziente m = Donna(c.eta, c.dieta);
        // Sex is set after Donna so that the male case can reuse the same builder.
        m.Sesso = c.sesso;
        // The streamed values name the failing case in the test output.
        EXPECT_EQ(FisiologieNonAmmesse(m).empty(), c.ammesse) << c.sesso << ' ' << c.eta << ' ' << c.dieta;
    }
}

// ApplicaFisiologia writes the state name into m.Stati and the months into StatoDieta. It returns
// whether anything changed and raises PatologieCambiate only in that case.
TEST(SceltaFisiologia, GravidanzaNelModuloENelloStato)
{
    ModuloPaziente m = Donna("30");
    StatoDieta st;
    SceltaFisiologia g;
    g.fisiologia = Fisiologia::Gravidanza;
    g.MeseGravidanza = 5;
    g.DiminuzioneAttivita = 1;
    g.MeseAllattamento = 3; // not a lactation: dropped
    EXPECT_TRUE(ApplicaFisiologia(m, st, g));
    EXPECT_EQ(m.Stati, std::vector<std::string>{"GRAVIDANZA"});
    EXPECT_EQ(st.MeseGravidanza, 5);
    EXPECT_EQ(st.DiminuzioneAttivita, 1);
    EXPECT_EQ(st.MeseAllattamento, 0);
    EXPECT_TRUE(st.PatologieCambiate);
    // FisiologiaDelModulo rebuilds the choice from the form and the state, so the round trip must
    // give back the pregnancy.
    EXPECT_EQ(FisiologiaDelModulo(m, st).fisiologia, Fisiologia::Gravidanza);

    // The same choice again is no change.
    st.PatologieCambiate = false;
    // The flag is cleared beforehand so that this assertion shows the repeated call left it down.
    EXPECT_FALSE(ApplicaFisiologia(m, st, g));
    EXPECT_FALSE(st.PatologieCambiate);

    // Lactation replaces it and clears the pregnancy's details.
    SceltaFisiologia a;
    a.fisiologia = Fisiologia::Allattamento;
    a.MeseAllattamento = 8;
    a.TipoAllattamento = 1;
    EXPECT_TRUE(ApplicaFisiologia(m, st, a));
    EXPECT_EQ(m.Stati, std::vector<std::string>{"ALLATTAMENTO"});
    EXPECT_EQ(st.MeseGravidanza, 0);
    EXPECT_EQ(st.DiminuzioneAttivita, 0);
    EXPECT_EQ(st.MeseAllattamento, 8);
    EXPECT_EQ(st.TipoAllattamento, 1);

    // Only the month changes: still a change.
    st.PatologieCambiate = false;
    a.MeseAllattamento = 9;
    EXPECT_TRUE(ApplicaFisiologia(m, st, a));
    EXPECT_TRUE(st.PatologieCambiate);

    // A default-built choice clears the state list and zeroes the lactation month, and it counts
    // as a change.
    EXPECT_TRUE(ApplicaFisiologia(m, st, {}));
    EXPECT_TRUE(m.Stati.empty());
    EXPECT_EQ(st.MeseAllattamento, 0);
}

// A refused choice, here a woman on a DIMAGRANTE diet, returns false and leaves the form, the
// months and the flag as they were.
TEST(SceltaFisiologia, NonAmmessaNonEntra)
{
    ModuloPaziente m = Donna("35", "DIMAGRANTE");
    StatoDieta st;
    SceltaFisiologia g;
    g.fisiologia = Fisiologia::Gravidanza;
    g.MeseGravidanza = 2;
    EXPECT_FALSE(ApplicaFisiologia(m, st, g));
    EXPECT_TRUE(m.Stati.empty());
    EXPECT_EQ(st.MeseGravidanza, 0);
    EXPECT_FALSE(st.PatologieCambiate);
}

// cartella is declared before rif, so the test folder is built before the reference database
// inside it is opened read-only.
class SceltaPatologie : public ::testing::Test {
protected:
    prova::CartellaProva cartella;
    SQLite::Database rif = ApriDatabase(cartella / "ALVORA.MDB", ModoApertura::Lettura);
};

TEST_F(SceltaPatologie, CatalogoConIGradi)
{
    // CatalogoPatologie lists each pathology with the grades it allows. DIABETE MELLITO has none,
    // and INSUFFICIENZA RENALE has S then H.
    const auto voci = CatalogoPatologie(rif);
    auto trova = [&](const char* nome) {
        return std::find_if(voci.begin(), voci.end(), [&](const auto& v) { return v.nome == nome; });
    };
    // ASSERT rather than EXPECT, because the next line dereferences the iterator.
    ASSERT_NE(trova("DIABETE MELLITO"), voci.end());
    EXPECT_TRUE(trova("DIABETE MELLITO")->gradi.empty());
    ASSERT_NE(trova("INSUFFICIENZA RENALE"), voci.end());
    EXPECT_EQ(trova("INSUFFICIENZA RENALE")->gradi, (std::vector<std::string>{"S", "H"}));
    // Only real pathologies: no states, no derived entries, no names above code 100.
    for (const char* assente : {"GRAVIDANZA", "DIETA IPOSODICA", "FOSFORO CONTROLLATO", "DIETA IPERPROTEICA"})
        EXPECT_EQ(trova(assente), voci.end()) << assente;
    // Each name once, in alphabetical order.
    for (size_t i = 1; i < voci.size(); ++i)
        EXPECT_LT(voci[i - 1].nome, voci[i].nome);
}

// Both renal pathologies are refused from 10 to 18 years inclusive. The cases at 9 and 19 show the
// edges, and a non-renal pathology stays allowed at every age tested.
TEST_F(SceltaPatologie, RenaliNonDai10Ai18Anni)
{
    struct Caso {
        const char* eta;
        bool ammessa;
    };
    for (const Caso& c : {Caso{"9", true}, Caso{"10", false}, Caso{"18", false}, Caso{"19", true}}) {
        const ModuloPaziente m = Donna(c.eta);
        EXPECT_EQ(PatologiaAmmessa(m, "INSUFFICIENZA RENALE"), c.ammessa) << c.eta;
        EXPECT_EQ(PatologiaAmmessa(m, "NEFROSI GLOMERULOPATICA"), c.ammessa) << c.eta;
        EXPECT_TRUE(PatologiaAmmessa(m, "DIABETE MELLITO")) << c.eta;
    }
}

// ApplicaPatologie drops a row that is not allowed (the renal one at age 15) and blanks an unknown
// grade while keeping its row (GASTRITE with "X" becomes ""). It keeps a repeated name once, in
// first position, and copies the clinical values into the state.
TEST_F(SceltaPatologie, GrigliaEValoriClinici)
{
    ModuloPaziente m = Donna("15");
    StatoDieta st;
    ValoriClinici v;
    v.Glicemia = 180;
    v.GlicemiaBasale = true;
    const bool cambiata = ApplicaPatologie(m, st,
                                           {{"DIABETE MELLITO", ""},
                                            {"INSUFFICIENZA RENALE", "H"}, // ruled out at 15
                                            {"GASTRITE", "X"},             // no such grade
                                            {"DIABETE MELLITO", ""}},      // repeated
                                           v);
    EXPECT_TRUE(cambiata);
    ASSERT_EQ(m.Patologie.size(), 2u);
    EXPECT_EQ(m.Patologie[0].nome, "DIABETE MELLITO");
    EXPECT_EQ(m.Patologie[1].nome, "GASTRITE");
    EXPECT_EQ(m.Patologie[1].grado, "");
    EXPECT_EQ(st.Glicemia, 180);
    EXPECT_TRUE(st.GlicemiaBasale);
    EXPECT_TRUE(st.PatologieCambiate);

    st.PatologieCambiate = false;
    // Applying the form's own list with the same values is no change, so neither the return value
    // nor the flag rises.
    EXPECT_FALSE(ApplicaPatologie(m, st, m.Patologie, v));
    EXPECT_FALSE(st.PatologieCambiate);

    // The order is part of the choice: the first pathology drives the needs.
    const std::vector<RigaPatologia> inverse{m.Patologie[1], m.Patologie[0]};
    // The same two rows in reverse order count as a change.
    EXPECT_TRUE(ApplicaPatologie(m, st, inverse, v));
    EXPECT_EQ(m.Patologie[0].nome, "GASTRITE");

    st.PatologieCambiate = false;
    v.Colesterolo = 260;
    // Only a clinical value differs (Colesterolo 260), and it still counts as a change.
    EXPECT_TRUE(ApplicaPatologie(m, st, m.Patologie, v));
    EXPECT_EQ(st.Colesterolo, 260);
}

TEST_F(SceltaPatologie, AlPiuVentiPatologie)
{
    ModuloPaziente m = Donna("40");
    StatoDieta st;
    std::vector<RigaPatologia> righe;
    // Each catalogue entry is added with its first grade when it has any, so no row is dropped for
    // a bad grade and only the cap can cut the list.
    for (const auto& voce : CatalogoPatologie(rif))
        righe.push_back({voce.nome, voce.gradi.empty() ? "" : voce.gradi.front()});
    // This guarantees the catalogue holds more than kMassimoPatologie entries, so the cap below is
    // actually exercised.
    ASSERT_GT(righe.size(), kMassimoPatologie);
    ApplicaPatologie(m, st, righe, {});
    // Rows beyond kMassimoPatologie are left out of the form.
    EXPECT_EQ(m.Patologie.size(), kMassimoPatologie);
}

} // namespace
} // namespace alvora
