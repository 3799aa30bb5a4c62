/*
 * Runs whole tasks through proracun::Izracunaj and checks the Ishod that comes back: either an
 * Izvestaj with the panel, headers, rows and marks of changed bits, or a Poruka that refuses the
 * task. Tests that look at the numbers left behind lend their own through Sest, while others use
 * the call that takes the task alone. KaoIzvestaj opens the outcome where a report is expected.
 * The last test compares the result line with native arithmetic.
 */
#include "proracun/Izracunaj.h"
#include "proracun/Panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "support/Provera.h"

namespace {

using proracun::Izvestaj;
using proracun::Operacija;
using proracun::Poruka;
using proracun::Zadatak;
using proracun::Zapis;

// Six numbers of 8 bits, as the window makes them at start-up.
struct Sest {
    ZnakIAp aZAp{8}, bZAp{8}, rezultatZAp{8};
    PotpuniKomplement aPK{8}, bPK{8}, rezultatPK{8};

    // The run writes into these members, so what one call leaves is there for the next; the test
    // of a failed run relies on it.
    proracun::Ishod Izracunaj(const Zadatak& zadatak) {
        return proracun::Izracunaj(zadatak, {aZAp, bZAp, rezultatZAp, aPK, bPK, rezultatPK});
    }
};

// On a message it records a failure with the message's text, and then std::get throws, so the test
// stops there. The reference points into ishod: a caller that passes a temporary has to copy the
// report in the same statement, as the Booth test does.
const Izvestaj& KaoIzvestaj(const proracun::Ishod& ishod) {
    if (const auto* poruka = std::get_if<Poruka>(&ishod)) {
        ADD_FAILURE() << "unexpected message: " << poruka->tekst;
    }
    return std::get<Izvestaj>(ishod);
}

TEST(Izracunaj, ProductAtFourBitsGivesThePanelTheHeaderAndTheCutRows) {
    Sest brojevi;
    const proracun::Ishod ishod =
        brojevi.Izracunaj({Zapis::ZnakIAp, 4, Operacija::Mnozenje, 5, -3});
    const Izvestaj& izvestaj = KaoIzvestaj(ishod);

    EXPECT_EQ(proracun::Panel(izvestaj),
              (std::vector<std::string>{"A = 5 binarno 0 101", "B = -3 binarno 1 011",
                                        "Rezultat = -15 binarno 1 001111"}));
    EXPECT_EQ(izvestaj.zaglavlja,
              (std::vector<std::string>{"Br.", "M", "C", "A", "P", "Komentar"}));
    // Only the registers M, C, A and P are counted, not the row number or the comment.
    EXPECT_EQ(izvestaj.brojPolja, 4);
    ASSERT_EQ(izvestaj.redovi.size(), 7U);
    EXPECT_EQ(izvestaj.redovi.front(),
              (postupak::Celije{"0", "101", "0", "000", "011", "Pocetno stanje"}));
    // A and P read together hold the magnitude of the product: 001 111 is 15. The sign is not in
    // the rows, only in the panel's 1 001111.
    EXPECT_EQ(izvestaj.redovi.back(),
              (postupak::Celije{"6", "101", "0", "001", "111", "Pomeranje udesno"}));
    // Row 1 adds M to A: only A's bits 101 changed.
    EXPECT_EQ(izvestaj.oznake.at(1), (postupak::Celije{"", "000", "0", "101", "000", ""}));
    // The numbers given in were brought to the word size and keep the run's values.
    EXPECT_EQ(brojevi.aZAp.VratiVelicinu(), 4);
    EXPECT_EQ(brojevi.rezultatZAp.VratiTacnuVrednost(), -15);
}

TEST(Izracunaj, BoothHasPMinusOneInPlaceOfC) {
    const proracun::Algoritam but{.but = true};
    const Izvestaj izvestaj = KaoIzvestaj(
        proracun::Izracunaj({Zapis::PotpuniKomplement, 4, Operacija::Mnozenje, 3, -2, but}));
    EXPECT_EQ(proracun::Panel(izvestaj).back(), "Rezultat = -6 binarno 11111010");
    EXPECT_EQ(izvestaj.zaglavlja,
              (std::vector<std::string>{"Br.", "M", "A", "P", "P-1", "Komentar"}));
    EXPECT_EQ(izvestaj.brojPolja, 4);
    // The start, and then two rows for each of the four bits of P: the choice made for A and the
    // shift.
    ASSERT_EQ(izvestaj.redovi.size(), 9U);
    // P starts as 1110, which is -2. In the first step its lowest bit and P-1 are both 0, so A
    // stays 0 and the shift leaves P at 0111. Now the pair is 1 and 0, which asks for A-M: 0 - 3 =
    // -3, or 11101 in five bits.
    EXPECT_EQ(izvestaj.redovi.at(3),
              (postupak::Celije{"3", "00011", "11101", "0111", "0", "A = A-M"}));
    // The shift after it moves A, P and P-1 at once.
    EXPECT_EQ(izvestaj.oznake.at(4), (postupak::Celije{"", "00000", "00011", "1100", "1", ""}));
    // Without Booth's algorithm two's complement still has no multiplication,
    // and the choice of it changes nothing for division.
    EXPECT_EQ(std::get<Poruka>(
                  proracun::Izracunaj({Zapis::PotpuniKomplement, 4, Operacija::Mnozenje, 3, -2})),
              Poruka::MnozenjeUPotpunomKomplementu());
    EXPECT_EQ(std::get<Izvestaj>(proracun::Izracunaj(
                                     {Zapis::PotpuniKomplement, 4, Operacija::Deljenje, 7, 2, but}))
                  .redovi,
              std::get<Izvestaj>(
                  proracun::Izracunaj({Zapis::PotpuniKomplement, 4, Operacija::Deljenje, 7, 2}))
                  .redovi);
}

TEST(Izracunaj, NonRestoringOnlyInSignAndMagnitudeDivision) {
    const proracun::Algoritam bez{.bezRestauracije = true};
    for (const Operacija operacija : {Operacija::Deljenje, Operacija::Moduo}) {
        const Izvestaj izvestaj =
            KaoIzvestaj(proracun::Izracunaj({Zapis::ZnakIAp, 4, operacija, -4, 3, bez}));
        EXPECT_EQ(izvestaj.zaglavlja, (std::vector<std::string>{"Br.", "M", "A", "P", "Komentar"}));
        // The start and three rows for each of the three magnitude bits: the shift, the addition
        // or subtraction, and the setting of P0. Dividing 4 by 3 ends with A = 1, so there is no
        // row for a correction.
        ASSERT_EQ(izvestaj.redovi.size(), 10U);
        // The shift brings the top bit of 100 into A, and 1 - 3 = -2 is 11110 in five bits.
        EXPECT_EQ(izvestaj.redovi.at(2),
                  (postupak::Celije{"2", "00011", "11110", "000", "A = A-M"}));
        EXPECT_EQ(proracun::Panel(izvestaj).back(), operacija == Operacija::Deljenje
                                                        ? "Rezultat = -1 binarno 1 001"
                                                        : "Rezultat = -1 binarno 1 001");
    }
    EXPECT_EQ(
        std::get<Poruka>(proracun::Izracunaj({Zapis::ZnakIAp, 4, Operacija::Deljenje, 4, 0, bez}))
            .tekst,
        provera::Greska8);
    // Multiplication and two's complement divide as before.
    for (const Zadatak& zadatak :
         {Zadatak{Zapis::ZnakIAp, 8, Operacija::Mnozenje, 5, -3, bez},
          Zadatak{Zapis::PotpuniKomplement, 8, Operacija::Moduo, -7, 2, bez}}) {
        // The same task is run again with the choice cleared, and equal rows show that the choice
        // had no effect on it.
        Zadatak bezIzbora = zadatak;
        bezIzbora.algoritam = {};
        EXPECT_EQ(std::get<Izvestaj>(proracun::Izracunaj(zadatak)).redovi,
                  std::get<Izvestaj>(proracun::Izracunaj(bezIzbora)).redovi);
    }
}

TEST(Izracunaj, DivisionHasThreeRegisterFieldsAndNoC) {
    Sest brojevi;
    const proracun::Ishod ishod =
        brojevi.Izracunaj({Zapis::PotpuniKomplement, 8, Operacija::Deljenje, -7, 2});
    const Izvestaj& izvestaj = KaoIzvestaj(ishod);
    // The quotient is cut towards zero, -3 and not -4, and 11111101 is -3 in eight bits.
    EXPECT_EQ(proracun::Panel(izvestaj).back(), "Rezultat = -3 binarno 11111101");
    EXPECT_EQ(izvestaj.zaglavlja, (std::vector<std::string>{"Br.", "M", "A", "P", "Komentar"}));
    EXPECT_EQ(izvestaj.brojPolja, 3);
    EXPECT_EQ(izvestaj.redovi.size(), 26U);
    // The cells, the marks and the headers go by the same index, so a row and its marks need
    // exactly as many entries as there are headers, empty ones included. The first cell repeats
    // the row's own index, counted from 0.
    for (std::size_t i = 0; i < izvestaj.redovi.size(); ++i) {
        EXPECT_EQ(izvestaj.redovi[i].size(), 5U);
        EXPECT_EQ(izvestaj.redovi[i].front(), std::to_string(i));
        EXPECT_EQ(izvestaj.oznake[i].size(), 5U);
    }
}

// One task that is refused and the whole message expected for it. ime becomes part of the test's
// name, so it must differ from case to case and hold only letters, digits and underscores.
struct Odbijanje {
    const char* ime;
    Zadatak zadatak;
    Poruka poruka;
};

// GoogleTest finds this by its name and uses it to show the parameter; without it a failure would
// print the struct as raw bytes.
void PrintTo(const Odbijanje& slucaj, std::ostream* izlaz) { *izlaz << slucaj.ime; }

class OdbijanjeTest : public ::testing::TestWithParam<Odbijanje> {};

TEST_P(OdbijanjeTest, ComesBackAsTheWindowsMessage) {
    Sest brojevi;
    const proracun::Ishod ishod = brojevi.Izracunaj(GetParam().zadatak);
    // Asserted and not merely expected, since std::get in the next statement throws when the
    // outcome holds a report.
    ASSERT_TRUE(std::holds_alternative<Poruka>(ishod));
    EXPECT_EQ(std::get<Poruka>(ishod), GetParam().poruka);
}

// Has to stay above the table: both are filled at start-up in the order of their definitions, and
// the table copies this string.
const std::string NaslovGreske = "Greska Pri unosu broja";

// The range cases sit one step outside the limits at 4 bits: sign and magnitude ends at 7, so 8 is
// refused, and two's complement starts at -8, so -9 is.
const Odbijanje odbijanja[] = {
    {"ValueTooLargeForTheWordSize",
     {Zapis::ZnakIAp, 4, Operacija::Mnozenje, 8, 1},
     {provera::Greska001, NaslovGreske}},
    {"TwosComplementValueOutOfRange",
     {Zapis::PotpuniKomplement, 4, Operacija::Deljenje, 1, -9},
     {provera::Greska006, NaslovGreske}},
    {"DivisionByZero",
     {Zapis::PotpuniKomplement, 8, Operacija::Deljenje, 5, 0},
     {provera::Greska8, NaslovGreske}},
    {"TwosComplementMultiplicationIsRefusedWithTheNotice",
     {Zapis::PotpuniKomplement, 8, Operacija::Mnozenje, 2, 3},
     {"Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata u kasnijim "
      "verzijama.",
      "Obaveštenje"}},
};

INSTANTIATE_TEST_SUITE_P(Izracunaj, OdbijanjeTest, ::testing::ValuesIn(odbijanja),
                         [](const auto& info) { return std::string(info.param.ime); });

TEST(Izracunaj, AFailedRunKeepsThePreviousResultAndTheOperandsSetSoFar) {
    Sest brojevi;
    (void)brojevi.Izracunaj({Zapis::ZnakIAp, 8, Operacija::Mnozenje, 5, -3});
    (void)brojevi.Izracunaj({Zapis::ZnakIAp, 8, Operacija::Mnozenje, 7, 200});
    // The second task breaks off at its second operand, because 200 is above the 127 that eight
    // bits allow. By then 7 is already stored as the first operand, while the result still comes
    // from 5 * -3.
    EXPECT_EQ(brojevi.aZAp.VratiTacnuVrednost(), 7);
    EXPECT_EQ(brojevi.rezultatZAp.VratiTacnuVrednost(), -15);
}

// Every pair at 4 bits, each operation in each representation, against
// native arithmetic: the result line and the rows follow the operation asked.
TEST(Izracunaj, ResultLineMatchesNativeArithmeticForEveryPairAtFourBits) {
    // min is the lowest operand of the representation at 4 bits. The highest is 7 in both, so it
    // is not kept here.
    struct Slucaj {
        Zapis zapis;
        Operacija operacija;
        std::int32_t min;
    };
    for (const Slucaj slucaj : {Slucaj{Zapis::ZnakIAp, Operacija::Mnozenje, -7},
                                Slucaj{Zapis::ZnakIAp, Operacija::Deljenje, -7},
                                Slucaj{Zapis::ZnakIAp, Operacija::Moduo, -7},
                                Slucaj{Zapis::PotpuniKomplement, Operacija::Deljenje, -8},
                                Slucaj{Zapis::PotpuniKomplement, Operacija::Moduo, -8}}) {
        // One set of numbers serves all pairs of a case, so each run also has to cope with what
        // the previous pair left in them.
        Sest brojevi;
        provera::SviParovi(slucaj.min, 7, [&](std::int32_t x, std::int32_t y) {
            SCOPED_TRACE(testing::Message()
                         << x << " op" << static_cast<int>(slucaj.operacija) << " " << y);
            const proracun::Ishod ishod =
                brojevi.Izracunaj({slucaj.zapis, 4, slucaj.operacija, x, y});
            const bool deli = slucaj.operacija != Operacija::Mnozenje;
            // Only division refuses a zero divisor; the remainder goes on to the comparison below.
            // The return leaves the lambda, that is, this one pair.
            if (deli && y == 0 && slucaj.operacija == Operacija::Deljenje) {
                EXPECT_TRUE(std::holds_alternative<Poruka>(ishod));
                return;
            }
            // The remainder of this same pair is 0, which fits, so only the quotient is expected
            // to be refused.
            if (slucaj.zapis == Zapis::PotpuniKomplement && x == -8 && y == -1 &&
                slucaj.operacija == Operacija::Deljenje) {
                EXPECT_TRUE(std::holds_alternative<Poruka>(ishod));  // 8 does not fit
                return;
            }
            std::int64_t ocekivan = static_cast<std::int64_t>(x) * y;
            if (slucaj.operacija == Operacija::Deljenje) {
                ocekivan = x / y;
            } else if (slucaj.operacija == Operacija::Moduo) {
                // Native x % 0 is undefined, so zero is handled first: the expected remainder is
                // then the dividend itself, for example 5 for 5 and 0.
                ocekivan = y == 0 ? x : x % y;
            }
            const Izvestaj& izvestaj = KaoIzvestaj(ishod);
            EXPECT_EQ(izvestaj.panel.at(2).ime, "Rezultat");
            EXPECT_EQ(izvestaj.panel.at(2).vrednost, std::to_string(ocekivan));
            EXPECT_FALSE(izvestaj.redovi.empty());
        });
    }
}

}  // namespace
