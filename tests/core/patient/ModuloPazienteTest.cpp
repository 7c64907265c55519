/*
 * These tests cover UscitaEta, the age rules applied to the form and state, using the reference
 * database opened read-only from a test folder. Physiological states and the pregnancy month are
 * kept only from 10 to 69. From 10 to 18, two of the three pathology entries are removed together
 * with creatinine, lost protein and potassium. From 60 the activity choices drop from six to four,
 * without Moderata and Pesante.
 */
#include "core/patient/ModuloPaziente.h"
#include "core/patient/StatoDieta.h"
#include "core/store/Database.h"
#include "support/CartellaProva.h"

#include <gtest/gtest.h>

namespace alvora {
namespace {

TEST(UscitaEta, RegoleDellEta)
{
    prova::CartellaProva cartella;
    SQLite::Database rif = ApriDatabase(cartella / "ALVORA.MDB", ModoApertura::Lettura);
    struct Caso {
        const char* eta;
        bool statiRestano, renaliRestano;
        size_t vociAttivita;
    };
    for (const Caso& c : {Caso{"8", false, true, 6}, Caso{"9", false, true, 6}, Caso{"10", true, false, 6},
                          Caso{"18", true, false, 6}, Caso{"19", true, true, 6}, Caso{"60", true, true, 4},
                          Caso{"69", true, true, 4}, Caso{"70", false, true, 4}}) {
        ModuloPaziente m;
        StatoDieta st;
        m.Eta = c.eta;
        m.Stati = {"GRAVIDANZA", "ALLATTAMENTO"};
        m.Patologie = {{"INSUFFICIENZA RENALE", "S"}, {"DIABETE MELLITO", ""}, {"NEFROSI GLOMERULOPATICA", ""}};
        st.MeseGravidanza = 5;
        // Each of the three lab values is 2, so the sum of 6 shows that none of them was cleared.
        st.Creatinemia = st.ProteinePerse = st.Potassiemia = 2;
        UscitaEta(m, st, &rif);
        EXPECT_EQ(m.Stati.size(), c.statiRestano ? 2u : 0u) << c.eta;
        EXPECT_EQ(st.MeseGravidanza, c.statiRestano ? 5 : 0) << c.eta;
        EXPECT_EQ(m.Patologie.size(), c.renaliRestano ? 3u : 1u) << c.eta;
        EXPECT_EQ(st.Creatinemia + st.ProteinePerse + st.Potassiemia, c.renaliRestano ? 6 : 0) << c.eta;
        EXPECT_EQ(m.VociAttivita.size(), c.vociAttivita) << c.eta;
        for (const auto& voce : m.VociAttivita) {
            if (c.vociAttivita == 4) {
                EXPECT_TRUE(voce != "Moderata" && voce != "Pesante") << c.eta << ' ' << voce;
            }
        }
    }
}

} // namespace
} // namespace alvora
