/*
 * Checks how a trace is put together and taken apart again. DodajRed appends rows to one string,
 * Numerisi splits that string at line feeds and puts an index before each piece, and Iseci cuts a
 * numbered piece into cells. The blank is the only separator, so the number of fields has to be
 * known to tell registers from the words of a comment.
 */
#include "registers/Postupak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Celije = std::vector<std::string>;

TEST(Postupak, RowIsFieldsJoinedByBlanksThenComment) {
    std::string trag;
    // The comment brings its own leading blank and line feed; DodajRed puts blanks only between
    // the fields.
    postupak::DodajRed(trag, {"011", "0", "000", "010"}, " Pocetno stanje\n");
    postupak::DodajRed(trag, {"*", "001", "*"}, " P0<-1 Oduzimanje uspesno.\n");
    EXPECT_EQ(trag, "011 0 000 010 Pocetno stanje\n* 001 * P0<-1 Oduzimanje uspesno.\n");
}

TEST(Postupak, NumberingGivesOneEntryPerRowPlusTheRemainder) {
    EXPECT_EQ(postupak::Numerisi(""), Celije{"0 "});
    EXPECT_EQ(postupak::Numerisi("a b\nc\n"), (Celije{"0 a b", "1 c", "2 "}));
    // Text after the last line feed forms the final entry.
    EXPECT_EQ(postupak::Numerisi("a\nrest"), (Celije{"0 a", "1 rest"}));
}

TEST(Postupak, RowNumbersHaveNoLeadingZeros) {
    std::string trag;
    for (int i = 0; i < 12; ++i) {
        trag += "x\n";
    }
    const Celije redovi = postupak::Numerisi(trag);
    // Twelve line feeds give thirteen entries, because the empty remainder after the last one is
    // numbered too.
    ASSERT_EQ(redovi.size(), 13u);
    EXPECT_EQ(redovi[9], "9 x");
    EXPECT_EQ(redovi[10], "10 x");
    EXPECT_EQ(redovi[12], "12 ");
}

TEST(Postupak, CuttingKeepsTheCommentWhole) {
    struct Case {
        const char* name;
        const char* red;
        // The row number is not counted in polja, so a full row gives polja + 2 cells.
        std::int32_t polja;
        Celije expected;
    };
    const Case cases[] = {
        {"multiplication row",
         "0 011 0 000 010 Pocetno stanje",
         4,
         {"0", "011", "0", "000", "010", "Pocetno stanje"}},
        {"division row",
         "0 010 000 111 Pocetno stanje",
         3,
         {"0", "010", "000", "111", "Pocetno stanje"}},
        {"multiplication row read as division",
         "0 011 0 000 010 Pocetno stanje",
         3,
         {"0", "011", "0", "000", "010 Pocetno stanje"}},
        {"plain text of five words", "7 w1 w2 w3 w4 w5", 3, {"7", "w1", "w2", "w3", "w4 w5"}},
        {"long comment",
         "4 * 001 * P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.",
         3,
         {"4", "*", "001", "*", "P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen."}},
        {"adjacent blanks give an empty cell", "1 a  b c", 3, {"1", "a", "", "b", "c"}},
        {"short row fills fewer cells", "3 a", 3, {"3", "a"}},
        {"final entry", "13 ", 3, {"13", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(postupak::Iseci(c.red, c.polja), c.expected);
    }
}

}  // namespace
