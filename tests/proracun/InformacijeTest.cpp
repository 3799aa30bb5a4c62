/*
 * Checks the lines that describe a representation at a given word size: its name, the size, the
 * least and greatest value, and the operations allowed. The list is compared whole for 8 and 32
 * bits and by position for 4.
 */
#include "proracun/Informacije.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using proracun::Informacije;
using proracun::Zapis;

// One bit holds the sign, which leaves 7 for the magnitude: 2^7 - 1 = 127 either way.
TEST(Informacije, SignAndMagnitudeAtEightBitsAllowsAllThreeOperations) {
    EXPECT_EQ(Informacije(Zapis::ZnakIAp, 8),
              (std::vector<std::string>{"Nacin zapisivanja:", "Znak a apsolutna vrednost",
                                        "Velicina = 8 BITA", "Min = -127", "Max = 127",
                                        "Dozvoljene operacije: X(množenje),",
                                        " \\(Deljenje), M(moduo ili ostatak)."}));
}

// Multiplication is not among the operations here, and the minimum lies one further from zero than
// the maximum.
TEST(Informacije, TwosComplementAtThirtyTwoBitsReachesTheWholeRange) {
    EXPECT_EQ(
        Informacije(Zapis::PotpuniKomplement, 32),
        (std::vector<std::string>{
            "Nacin zapisivanja:", "Potpuni komplement", "Velicina = 32 BITA", "Min = -2147483648",
            "Max = 2147483647", "Dozvoljene operacije: \\(Deljenje),", " M(moduo ili ostatak)."}));
}

TEST(Informacije, SignAndMagnitudeAtFourBitsHasTheSymmetricRange) {
    const std::vector<std::string> redovi = Informacije(Zapis::ZnakIAp, 4);
    EXPECT_EQ(redovi.at(3), "Min = -7");
    EXPECT_EQ(redovi.at(4), "Max = 7");
}

}  // namespace
