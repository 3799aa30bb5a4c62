/*
 * Checks the marks that show which bits of a register changed from one trace row to another.
 * Redovi turns a trace into rows of cells, OznaciPromene answers with rows of the same shape, and
 * Registri strips the outer cells for comparison. A mark has a 1 where the bit differs from the
 * value that register last showed, and is empty where the row shows "*".
 */
#include "registers/Promene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registers/Postupak.h"
#include "sign_magnitude/ZnakIAp.h"

namespace {

using postupak::Celije;

std::vector<Celije> Redovi(const std::string& trag, std::int32_t brojPolja) {
    std::vector<Celije> redovi;
    const std::vector<std::string> numerisani = postupak::Numerisi(trag);
    // Numerisi ends with the remainder after the last line feed, which is not a row, so the loop
    // stops one entry early.
    for (std::size_t i = 0; i + 1 < numerisani.size(); ++i) {
        redovi.push_back(postupak::Iseci(numerisani[i], brojPolja));
    }
    return redovi;
}

// The register marks of each row, number and comment left out.
std::vector<Celije> Registri(const std::vector<Celije>& oznake, std::int32_t brojPolja) {
    std::vector<Celije> registri;
    for (const Celije& red : oznake) {
        // Each row must hold at least brojPolja + 1 cells, or this range would run past its end.
        registri.emplace_back(red.begin() + 1, red.begin() + 1 + brojPolja);
    }
    return registri;
}

// 7 \ 2 at 4 bits, worked by hand: "*" rows are skipped when comparing, so
// row 5's P is compared with row 3's.
TEST(Promene, DivisionMarksSkipRowsThatHideARegister) {
    ZnakIAp a(4);
    ZnakIAp b(4);
    a.PostaviVrednost(7);
    b.PostaviVrednost(2);
    const std::vector<Celije> redovi = Redovi((a / b).VratiPostupak(), postupak::PoljaDeljenja);
    const std::vector<Celije> oznake = postupak::OznaciPromene(redovi, postupak::PoljaDeljenja);
    ASSERT_EQ(oznake.size(), 7u);
    // Row 5 of the trace reads 010 011 101. Its middle field is compared with 001 from row 4,
    // giving 010, and its last with 110 from row 3, giving 011.
    EXPECT_EQ(Registri(oznake, 3), (std::vector<Celije>{
                                       {"000", "000", "000"},
                                       {"000", "001", "000"},
                                       {"000", "000", "001"},
                                       {"000", "010", "000"},
                                       {"", "010", ""},
                                       {"000", "010", "011"},
                                       {"", "010", ""},
                                   }));
    for (const Celije& red : oznake) {
        // The row number differs in each row, yet it gets no mark, and neither does the comment.
        EXPECT_EQ(red.front(), "");
        EXPECT_EQ(red.back(), "");
    }
}

// 5 X 3 at 4 bits: C is a register of its own, one bit wide.
TEST(Promene, MultiplicationMarksCoverTheCarry) {
    const std::string trag =
        "101 0 000 011 Pocetno stanje\n"
        "101 1 101 011 A = A+M\n"
        "101 0 110 101 Pomeranje udesno\n";
    const std::vector<Celije> oznake =
        postupak::OznaciPromene(Redovi(trag, postupak::PoljaMnozenja), postupak::PoljaMnozenja);
    // In the last row the carry falls from 1 to 0, 101 becomes 110 and 011 becomes 101, which
    // gives the marks 1, 011 and 110.
    EXPECT_EQ(Registri(oznake, 4), (std::vector<Celije>{
                                       {"000", "0", "000", "000"},
                                       {"000", "1", "101", "000"},
                                       {"000", "1", "011", "110"},
                                   }));
}

TEST(Promene, ARegisterFirstShownLateHasNothingToCompareWith) {
    const std::vector<Celije> redovi{{"0", "*", "01", "*", "a"}, {"1", "10", "11", "*", "b"}};
    // The first field shows 10 with no earlier value, so its marks are 00, while the second goes
    // from 01 to 11 and gets 10. The third is never shown and stays empty.
    EXPECT_EQ(postupak::OznaciPromene(redovi, 3),
              (std::vector<Celije>{{"", "", "00", "", ""}, {"", "00", "10", "", ""}}));
}

TEST(Promene, ShortRowsGetFewerMarks) {
    const std::vector<Celije> redovi{{"0", "1"}, {"1"}, {"2", "0", "1"}};
    EXPECT_EQ(postupak::OznaciPromene(redovi, 3),
              (std::vector<Celije>{{"", "0"}, {""}, {"", "1", "0"}}));
}

}  // namespace
