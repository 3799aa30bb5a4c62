#include "proracun/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

proracun::Izvestaj TriReda() {
    proracun::Izvestaj izvestaj;
    izvestaj.panel = {{"A", "-5", "1 0101"}, {"B", "2", "0 0010"}, {"Rezultat", "-2", "1 0010"}};
    return izvestaj;
}

TEST(Panel, FillsEachLineFromItsParts) {
    EXPECT_EQ(proracun::Panel(TriReda()),
              (std::vector<std::string>{"A = -5 binarno 1 0101", "B = 2 binarno 0 0010",
                                        "Rezultat = -2 binarno 1 0010"}));
}

// A translation may put the parts in any order and words between them; a
// part's own "%" is never read as a place.
TEST(Panel, TakesTheTemplatesOfTheReportsLanguage) {
    proracun::Izvestaj izvestaj = TriReda();
    izvestaj.sablonPanela = "%3 (%1: %2%)";
    izvestaj.sablonPraznogPanela = "%1 =";
    izvestaj.panel.front().ime = "%2";
    izvestaj.panel.back().prazan = true;
    EXPECT_EQ(proracun::Panel(izvestaj),
              (std::vector<std::string>{"1 0101 (%2: -5%)", "0 0010 (B: 2%)", "Rezultat ="}));
}

}  // namespace
