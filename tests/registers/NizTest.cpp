/*
 * Checks an array of bits through its text form, where cell 0 is the rightmost character. IzTeksta
 * builds an array from a string of 0s and 1s, a test applies an operation, and Tekst turns the
 * result back into a string to compare. Shifts work on the operand itself, while complement makes
 * a new array. Changes of length keep the low cells, and an array of length zero must work like
 * the others.
 */
#include "registers/Niz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds an array from its text form, most significant cell first.
Niz IzTeksta(const std::string& bitovi) {
    const auto n = static_cast<std::int32_t>(bitovi.size());
    Niz niz(n);
    for (std::int32_t i = 0; i < n; ++i) {
        // Text and cells run in opposite directions: for "0011", i = 0 reads the last character,
        // '1', and i = 3 reads the first, '0'.
        niz[i] = bitovi[static_cast<std::size_t>(n - 1 - i)] == '1';
    }
    return niz;
}

std::string Tekst(const Niz& niz) { return static_cast<std::string>(niz); }

TEST(Niz, NewArrayIsAllZeros) {
    const Niz niz(5);
    EXPECT_EQ(niz.vratiDuzinu(), 5);
    EXPECT_EQ(Tekst(niz), "00000");
}

TEST(Niz, CellZeroIsTheLastCharacter) {
    Niz niz(4);
    niz[0] = true;
    EXPECT_EQ(Tekst(niz), "0001");
    // Nula clears cell 0 again; without it the text below would be "1001".
    niz.Nula();
    niz[3] = true;
    EXPECT_EQ(Tekst(niz), "1000");
}

// Writing into a text that already holds something replaces all of it.
TEST(Niz, TextWrittenIntoAnExistingTextReplacesIt) {
    std::string tekst = "stari tekst, duzi od niza";
    IzTeksta("0110").UpisiTekst(tekst);
    EXPECT_EQ(tekst, "0110");
    Niz(0).UpisiTekst(tekst);
    EXPECT_EQ(tekst, "");
}

TEST(Niz, ShiftMovesInPlaceAndReturnsTheSameArray) {
    struct Case {
        const char* name;
        std::int32_t k;
        const char* expected;
    };
    const Case cases[] = {
        {"left by one", 1, "0110"},    {"right by one", -1, "0001"}, {"none", 0, "0011"},
        {"left by length", 4, "0000"}, {"right beyond", -9, "0000"}, {"left by two", 2, "1100"},
        {"right by two", -2, "0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Niz niz = IzTeksta("0011");
        Niz& vraceno = niz << c.k;
        EXPECT_EQ(&vraceno, &niz);
        EXPECT_EQ(Tekst(niz), c.expected);
    }
}

TEST(Niz, ShiftIsLogicalWithoutSignExtension) {
    Niz niz = IzTeksta("1010");
    niz << -1;
    // The top cell was 1, so a shift that copied the sign would give "1101" here.
    EXPECT_EQ(Tekst(niz), "0101");
    niz << 1;
    EXPECT_EQ(Tekst(niz), "1010");
}

TEST(Niz, ResizeKeepsTheLowCells) {
    Niz veci = IzTeksta("1011");
    veci.postaviDuzinu(6);
    EXPECT_EQ(Tekst(veci), "001011");

    Niz manji = IzTeksta("1011");
    manji.postaviDuzinu(2);
    EXPECT_EQ(Tekst(manji), "11");
    EXPECT_EQ(manji.vratiDuzinu(), 2);
}

TEST(Niz, ComplementReturnsNewArrayAndKeepsOperand) {
    const Niz niz = IzTeksta("0101");
    const Niz komplement = !niz;
    EXPECT_EQ(Tekst(komplement), "1010");
    EXPECT_EQ(Tekst(niz), "0101");

    const Niz prazan(0);
    EXPECT_EQ(Tekst(prazan), "");
    EXPECT_EQ((!prazan).vratiDuzinu(), 0);
}

TEST(Niz, CopiesAreDeep) {
    Niz original = IzTeksta("0110");
    Niz kopija(original);
    // The targets start with lengths 2 and 7, so assignment and kopiraj must take over the length
    // of the source as well as its cells.
    Niz dodeljen(2);
    dodeljen = original;
    Niz kopiran(7);
    kopiran.kopiraj(original);

    // Changed only after copying: cells shared with the source would make a copy read "0111".
    original[0] = true;
    for (const Niz* niz : {&kopija, &dodeljen, &kopiran}) {
        EXPECT_EQ(Tekst(*niz), "0110");
    }
    EXPECT_EQ(Tekst(original), "0111");
}

TEST(Niz, SelfAssignmentAndSelfCopyChangeNothing) {
    Niz niz = IzTeksta("1001");
    Niz& isti = niz;
    niz = isti;
    EXPECT_EQ(Tekst(niz), "1001");
    niz.kopiraj(isti);
    EXPECT_EQ(Tekst(niz), "1001");
}

TEST(Niz, ClearedArrayStaysUsable) {
    Niz niz = IzTeksta("111");
    niz.clear();
    EXPECT_EQ(niz.vratiDuzinu(), 0);
    EXPECT_EQ(Tekst(niz), "");
    niz.postaviDuzinu(3);
    // The three 1s held before clear must not come back when the array grows again.
    EXPECT_EQ(Tekst(niz), "000");
    niz.clear();
    niz = IzTeksta("10");
    EXPECT_EQ(Tekst(niz), "10");
}

}  // namespace
