/*
 * Checks / and % on numbers in sign and magnitude, both the results and the trace of the division
 * steps. The two operators run the same procedure on the magnitudes and differ in which register
 * they return and in how they set its sign. The trace is stored in the left operand as well as in
 * the result, while the operands keep their values. Small cases are compared with traces written
 * out in full, and ProveriDeljenje then compares many pairs with native integer arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "sign_magnitude/ZnakIAp.h"
#include "support/Provera.h"

namespace {

using provera::BrojRedova;
using provera::Greska8;
using provera::Poruka;
using provera::Tekst;

// A pointer to the instantiated helper, so that a test gives only the width and the value.
constexpr auto Broj = &provera::Napravi<ZnakIAp>;

// The fields are the divisor, the partial remainder and the dividend, which gives way to the
// quotient bit by bit. A left shift row shows the remainder already shifted but the last field
// still as it was: the third shift gives 011 beside the old 101. Subtracting 010 then leaves 001,
// and the last field becomes 011, hidden behind "*". So 7 / 2 ends with quotient 3 and remainder
// 1.
const std::string SedamKrozDva =
    "010 000 111 Pocetno stanje\n"
    "010 001 111 Pomeranje ulevo\n"
    "010 001 110 P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.\n"
    "010 011 110 Pomeranje ulevo\n"
    "* 001 * P0<-1 Oduzimanje uspesno.\n"
    "010 011 101 Pomeranje ulevo\n"
    "* 001 * P0<-1 Oduzimanje uspesno.\n";

// The signs appear nowhere in the rows: every sign combination of 7 and 2,
// quotient and remainder alike, writes the same trace.
TEST(ZnakIApDeljenje, SignsComeFromSignBitsAndRowsFromMagnitudes) {
    struct Slucaj {
        std::int32_t a, b;
        // True takes the quotient from a / b, false the remainder from a % b.
        bool kolicnik;
        const char* tekst;
    };
    // The remainder follows the dividend so that a = quotient * b + remainder holds: -7 = 3 * (-2)
    // + (-1).
    for (const Slucaj& s : {Slucaj{7, 2, true, "0 011"}, Slucaj{-7, 2, true, "1 011"},
                            Slucaj{7, -2, true, "1 011"}, Slucaj{-7, -2, true, "0 011"},
                            Slucaj{7, 2, false, "0 001"}, Slucaj{-7, 2, false, "1 001"},
                            Slucaj{7, -2, false, "0 001"}, Slucaj{-7, -2, false, "1 001"}}) {
        ZnakIAp a = Broj(4, s.a);
        const ZnakIAp b = Broj(4, s.b);
        const ZnakIAp r = s.kolicnik ? a / b : a % b;
        EXPECT_EQ(Tekst(r), s.tekst) << s.a << " " << s.b;
        EXPECT_EQ(r.VratiPostupak(), SedamKrozDva);
        EXPECT_EQ(a.VratiPostupak(), SedamKrozDva);
        EXPECT_EQ(a.VratiTacnuVrednost(), s.a);
    }
}

TEST(ZnakIApDeljenje, ZeroResultsKeepTheirSign) {
    ZnakIAp minusJedan = Broj(4, -1);
    const ZnakIAp kolicnik = minusJedan / Broj(4, 2);
    // The quotient's magnitude is 0, but the signs of -1 and 2 differ, so the sign bit stays set
    // and the result is -0.
    EXPECT_EQ(Tekst(kolicnik), "1 000");
    EXPECT_EQ(kolicnik.VratiPostupak(),
              "010 000 001 Pocetno stanje\n"
              "010 000 001 Pomeranje ulevo\n"
              "010 000 010 P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.\n"
              "010 000 010 Pomeranje ulevo\n"
              "010 000 100 P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.\n"
              "010 001 100 Pomeranje ulevo\n"
              "010 001 000 P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.\n");
    ZnakIAp minusCetiri = Broj(4, -4);
    EXPECT_EQ(Tekst(minusCetiri % Broj(4, 2)), "1 000");
}

TEST(ZnakIApDeljenje, DivisionByZeroChangesNothing) {
    ZnakIAp a = Broj(4, 5);
    (void)(a * Broj(4, 3));
    // The multiplication above gives a a trace of its own, so a refused division that cleared or
    // replaced it would be noticed.
    const std::string trag = a.VratiPostupak();
    const ZnakIAp nula = Broj(4, 0);
    // A divisor of -0 must be refused like +0, so the sign bit may not take part in the test for
    // zero.
    for (const ZnakIAp& b : {nula, -nula}) {
        EXPECT_EQ(Poruka([&] { (void)(a / b); }), Greska8);
        EXPECT_EQ(a.VratiPostupak(), trag);
        EXPECT_EQ(a.VratiTacnuVrednost(), 5);
    }
}

TEST(ZnakIApDeljenje, RemainderByZeroIsTheDividend) {
    ZnakIAp a = Broj(4, 5);
    // No error is raised here: subtracting 000 succeeds at each step, so the dividend's bits 101
    // move unchanged into the remainder.
    const ZnakIAp ostatak = a % Broj(4, 0);
    EXPECT_EQ(Tekst(ostatak), "0 101");
    EXPECT_EQ(ostatak.VratiPostupak(),
              "000 000 101 Pocetno stanje\n"
              "000 001 101 Pomeranje ulevo\n"
              "* 001 * P0<-1 Oduzimanje uspesno.\n"
              "000 010 011 Pomeranje ulevo\n"
              "* 010 * P0<-1 Oduzimanje uspesno.\n"
              "000 101 111 Pomeranje ulevo\n"
              "* 101 * P0<-1 Oduzimanje uspesno.\n");
    ZnakIAp negativan = Broj(8, -100);
    EXPECT_EQ(Tekst(negativan % -Broj(8, 0)), "1 1100100");
}

TEST(ZnakIApDeljenje, SmallerDividendAndEightBits) {
    struct Slucaj {
        std::int32_t n, a, b;
        const char* kolicnik;
        const char* ostatak;
    };
    for (const Slucaj& s :
         {Slucaj{4, 2, 7, "0 000", "0 010"}, Slucaj{8, 100, 7, "0 0001110", "0 0000010"}}) {
        ZnakIAp a = Broj(s.n, s.a);
        const ZnakIAp b = Broj(s.n, s.b);
        EXPECT_EQ(Tekst(a / b), s.kolicnik);
        EXPECT_EQ(Tekst(a % b), s.ostatak);
    }
}

TEST(ZnakIApDeljenje, RowCountAndFieldsFollowWordSize) {
    for (const std::int32_t n : {4, 8, 16, 32}) {
        ZnakIAp a = Broj(n, 6);
        const ZnakIAp kolicnik = a / Broj(n, -1);
        const std::string trag = kolicnik.VratiPostupak();
        // Each of the n - 1 magnitude bits takes a shift row and a subtraction row, and the
        // starting row comes on top: 2 * (n - 1) + 1, or 7 rows at 4 bits.
        EXPECT_EQ(BrojRedova(trag), 2 * n - 1) << n;
        // A field of n - 1 zeros, from which the operands' magnitudes are made by replacing the
        // low digits. At 4 bits w.substr(3) is empty and "110" fills the field; a smaller width
        // would make substr throw.
        const std::string w(static_cast<std::size_t>(n - 1), '0');
        EXPECT_EQ(trag.substr(0, trag.find('\n')),
                  w.substr(1) + "1 " + w + " " + w.substr(3) + "110 Pocetno stanje");
        EXPECT_EQ(kolicnik.VratiTacnuVrednost(), -6);
    }
}

TEST(ZnakIApDeljenje, DivisorKeepsValueAndTrace) {
    ZnakIAp a = Broj(8, 50);
    ZnakIAp b = Broj(8, -6);
    (void)(b * a);
    const std::string tragB = b.VratiPostupak();
    (void)(a / b);
    (void)(a % b);
    EXPECT_EQ(b.VratiTacnuVrednost(), -6);
    // The trace that b got as a left operand must survive its use as a divisor.
    EXPECT_EQ(b.VratiPostupak(), tragB);
    EXPECT_EQ(a.VratiTacnuVrednost(), 50);
    // A number divided by itself.
    EXPECT_EQ((a / a).VratiTacnuVrednost(), 1);
    EXPECT_EQ((a % a).VratiTacnuVrednost(), 0);
}

// Quotient toward zero with the sign of a XOR b, remainder with the
// dividend's sign; a zero divisor is refused by / and returns a from %.
void ProveriDeljenje(std::int32_t n, std::int32_t x, std::int32_t y) {
    ZnakIAp a = Broj(n, x);
    const ZnakIAp b = Broj(n, y);
    if (y == 0) {
        // A failed ASSERT leaves only this function, so the loops that call it go on with the next
        // pair.
        ASSERT_EQ(Poruka([&] { (void)(a / b); }), Greska8);
        ASSERT_EQ(Tekst(a % b), Tekst(a));
        return;
    }
    const ZnakIAp kolicnik = a / b;
    // Integer division in C++ also truncates toward zero, so -7 / 2 gives -3 on both sides.
    ASSERT_EQ(kolicnik.VratiTacnuVrednost(), x / y) << n << ": " << x << " / " << y;
    // The integer value cannot tell -0 from 0, so the sign is read from the floating point value.
    ASSERT_EQ(std::signbit(kolicnik.VratiVrednost()), (x < 0) != (y < 0));
    const std::string trag = a.VratiPostupak();
    ASSERT_EQ(kolicnik.VratiPostupak(), trag);
    ASSERT_EQ(BrojRedova(trag), 2 * n - 1);

    const ZnakIAp ostatak = a % b;
    ASSERT_EQ(ostatak.VratiTacnuVrednost(), x % y) << n << ": " << x << " % " << y;
    ASSERT_EQ(std::signbit(ostatak.VratiVrednost()), x < 0);
    // trag was taken after the division, so this also shows that % writes the same rows as /.
    ASSERT_EQ(ostatak.VratiPostupak(), trag);
}

TEST(ZnakIApDeljenje, EveryPairAtFourAndEightBitsMatchesIntegers) {
    for (const std::int32_t n : {4, 8}) {
        const std::int32_t max = (1 << (n - 1)) - 1;
        provera::SviParovi(-max, max,
                           [n](std::int32_t x, std::int32_t y) { ProveriDeljenje(n, x, y); });
    }
}

TEST(ZnakIApDeljenje, RandomPairsAtSixteenAndThirtyTwoBits) {
    for (const std::int32_t n : {16, 32}) {
        // The shift is done in 64 bits because 1 << 31 does not fit in a 32-bit integer. The range
        // starts at -max, which keeps out the one 32-bit value whose division by -1 would
        // overflow.
        const std::int32_t max = static_cast<std::int32_t>((std::int64_t{1} << (n - 1)) - 1);
        provera::SlucajniParovi(-max, max, {-max, -1, 0, 1, max},
                                [n](std::int32_t x, std::int32_t y) { ProveriDeljenje(n, x, y); });
    }
}

}  // namespace
