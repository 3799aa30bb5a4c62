// The wrong texts a register's blank may name a slip for (the Moodle quiz's
// feedback), over every pair of operands at 4 bits.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Postupci.h"

namespace {

using proracun::Operacija;
using proracun::Zapis;
using vezba::Omaska;

// Every text is one the register can hold and is wrong there, each once
// with a slip; a "*" register has none.
TEST(OmaskeCelija, AreWrongTextsOfTheRegistersWidthEachOnce) {
    for (const postupci::Algoritam& algoritam : postupci::Algoritmi) {
        SCOPED_TRACE(algoritam.ime);
        postupci::SviParovi(algoritam, [](std::int32_t a, std::int32_t b, const vezba::Vezba& v) {
            for (std::size_t red = 1; red < v.BrojRedova(); ++red) {
                const auto omaske = v.OmaskeCelija(red);
                ASSERT_EQ(omaske.size(), v.BrojRegistara());
                for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
                    SCOPED_TRACE(testing::Message()
                                 << a << ", " << b << ", row " << red << ", register " << r);
                    if (!v.PrikazujeBitove(red, r)) {
                        EXPECT_TRUE(omaske[r].empty());
                    }
                    std::set<std::string> videni;
                    for (const vezba::OmaskaUCeliji& o : omaske[r]) {
                        EXPECT_EQ(o.tekst.size(), v.Sirina(r));
                        EXPECT_NE(o.tekst, v.Vrednost(red, r));
                        EXPECT_NE(o.omaska, Omaska::Nema);
                        EXPECT_TRUE(videni.insert(o.tekst).second) << o.tekst;
                    }
                }
            }
        });
    }
}

// 5 x -3 at 4 bits: row 1 adds M to A (000 + 101). A left 000 is the sum
// not made, tried first; 011, the subtraction made instead.
TEST(OmaskeCelija, NameTheSumNotMadeAndTheSubtractionInItsPlace) {
    const vezba::Vezba v = postupci::Vezba(Zapis::ZnakIAp, Operacija::Mnozenje, 5, -3);
    ASSERT_EQ(v.Komentar(1), "A = A+M");
    const auto omaske = v.OmaskeCelija(1);
    const std::size_t a = 2;
    ASSERT_EQ(v.ImeRegistra(a), "A");
    const auto omaska = [&](const std::string& tekst) {
        const auto nadjena = std::find_if(omaske[a].begin(), omaske[a].end(),
                                          [&](const auto& o) { return o.tekst == tekst; });
        return nadjena == omaske[a].end() ? Omaska::Nema : nadjena->omaska;
    };
    EXPECT_EQ(omaska("000"), Omaska::NijeSabrano);
    EXPECT_EQ(omaska("011"), Omaska::OduzetoUmestoSabiranja);
    // M is the same in every row: no slip changes it.
    EXPECT_TRUE(omaske[0].empty());
}

}  // namespace
