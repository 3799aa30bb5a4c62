/*
 * Checks the lines of text that describe a representation at a given word size: its name, the
 * size, the smallest and largest value, and the operations allowed. Linije joins two steps,
 * building the rows and turning them into text, so the first three tests compare finished lines.
 * The last test looks at a row's template and number before they are joined.
 */
#include "proracun/Informacije.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using proracun::Zapis;

std::vector<std::string> Linije(Zapis zapis, std::int32_t velicina) {
    return proracun::TekstoviInformacija(proracun::Informacije(zapis, velicina));
}

TEST(Informacije, SignAndMagnitudeAtEightBitsAllowsAllThreeOperations) {
    EXPECT_EQ(Linije(Zapis::ZnakIAp, 8),
              (std::vector<std::string>{"Nacin zapisivanja:", "Znak a apsolutna vrednost",
                                        "Velicina = 8 BITA", "Min = -127", "Max = 127",
                                        "Dozvoljene operacije: X(množenje),",
                                        " \\(Deljenje), M(moduo ili ostatak)."}));
}

TEST(Informacije, TwosComplementAtThirtyTwoBitsReachesTheWholeRange) {
    EXPECT_EQ(
        Linije(Zapis::PotpuniKomplement, 32),
        (std::vector<std::string>{
            "Nacin zapisivanja:", "Potpuni komplement", "Velicina = 32 BITA", "Min = -2147483648",
            "Max = 2147483647", "Dozvoljene operacije: \\(Deljenje),", " M(moduo ili ostatak)."}));
}

// One of the four bits is the sign, so three are left for the magnitude, which reaches 2^3 - 1 = 7
// on either side of zero.
TEST(Informacije, SignAndMagnitudeAtFourBitsHasTheSymmetricRange) {
    const std::vector<std::string> redovi = Linije(Zapis::ZnakIAp, 4);
    EXPECT_EQ(redovi.at(3), "Min = -7");
    EXPECT_EQ(redovi.at(4), "Max = 7");
}

// A translation gets the words and the number apart, never a line to take
// apart again.
TEST(Informacije, GivesTheNumberApartFromTheWords) {
    const std::vector<proracun::RedInformacija> redovi =
        proracun::Informacije(Zapis::PotpuniKomplement, 16);
    EXPECT_EQ(redovi.at(2).sablon, "Velicina = %1 BITA");
    EXPECT_EQ(redovi.at(2).broj, "16");
    EXPECT_EQ(redovi.at(3).broj, "-32768");
    // A row without a number, such as the representation's name, leaves broj empty.
    EXPECT_EQ(redovi.at(1).broj, "");
    EXPECT_EQ(proracun::TekstInformacije(redovi.at(4), "Max. = %1"), "Max. = 32767");
}

}  // namespace
