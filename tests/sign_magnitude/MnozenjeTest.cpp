/*
 * Checks multiplication in sign and magnitude, which adds and shifts the magnitudes and sets the
 * sign from the two sign bits. The product of two n-bit numbers has 2n - 1 bits, so it cannot
 * overflow. The steps are recorded as trace rows in both the product and the left operand. Short
 * traces are compared row by row, and ProveriProizvod then checks value, sign, width and row count
 * against 64-bit integer products.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "sign_magnitude/ZnakIAp.h"
#include "support/Provera.h"

namespace {

using provera::BrojRedova;
using provera::Tekst;

constexpr auto Broj = &provera::Napravi<ZnakIAp>;

TEST(ZnakIApMnozenje, FiveTimesThreeTrace) {
    ZnakIAp a = Broj(4, 5);
    const ZnakIAp proizvod = a * Broj(4, 3);
    EXPECT_EQ(Tekst(proizvod), "0 001111");
    // The fields are the multiplicand, the carry, the running sum and the multiplier. The
    // multiplier's lowest bit decides between adding and "Bez akcije", and then the last three
    // fields shift right as one. The product ends up across the last two: 001 111 is 15.
    EXPECT_EQ(proizvod.VratiPostupak(),
              "101 0 000 011 Pocetno stanje\n"
              "101 0 101 011 A = A+M\n"
              "101 0 010 101 Pomeranje udesno\n"
              "101 0 111 101 A = A+M\n"
              "101 0 011 110 Pomeranje udesno\n"
              "101 0 011 110 Bez akcije\n"
              "101 0 001 111 Pomeranje udesno\n");
}

TEST(ZnakIApMnozenje, CarryShowsInC) {
    ZnakIAp a = Broj(4, -7);
    const ZnakIAp proizvod = a * Broj(4, 6);
    EXPECT_EQ(Tekst(proizvod), "1 101010");
    EXPECT_EQ(proizvod.VratiVrednost(), -42.0);
    // The last addition is 011 + 111 = 1010, one bit too wide for the field, so the top bit goes
    // to the carry. The shift brings it back in, and 101 010 is 42.
    EXPECT_EQ(proizvod.VratiPostupak(),
              "111 0 000 110 Pocetno stanje\n"
              "111 0 000 110 Bez akcije\n"
              "111 0 000 011 Pomeranje udesno\n"
              "111 0 111 011 A = A+M\n"
              "111 0 011 101 Pomeranje udesno\n"
              "111 1 010 101 A = A+M\n"
              "111 0 101 010 Pomeranje udesno\n");
}

TEST(ZnakIApMnozenje, EdgeProducts) {
    struct Slucaj {
        std::int32_t n, a, b;
        const char* tekst;
    };
    // The largest magnitudes still fit in 2n - 2 bits: 7 * 7 = 49 is 110001, which fills all six
    // at 4 bits.
    for (const Slucaj& s : {Slucaj{4, -7, -7, "0 110001"}, Slucaj{8, 127, 127, "0 11111100000001"},
                            Slucaj{4, 0, -3, "1 000000"}}) {
        ZnakIAp a = Broj(s.n, s.a);
        EXPECT_EQ(Tekst(a * Broj(s.n, s.b)), s.tekst);
    }

    // A zero factor still adds wherever the multiplier has a 1, and the
    // product is -0.
    ZnakIAp nula = Broj(4, 0);
    const ZnakIAp proizvod = nula * Broj(4, -3);
    // -0 compares equal to 0, so only signbit can show the sign here.
    EXPECT_TRUE(std::signbit(proizvod.VratiVrednost()));
    EXPECT_EQ(proizvod.VratiTacnuVrednost(), 0);
    EXPECT_EQ(proizvod.VratiPostupak(),
              "000 0 000 011 Pocetno stanje\n"
              "000 0 000 011 A = A+M\n"
              "000 0 000 001 Pomeranje udesno\n"
              "000 0 000 001 A = A+M\n"
              "000 0 000 000 Pomeranje udesno\n"
              "000 0 000 000 Bez akcije\n"
              "000 0 000 000 Pomeranje udesno\n");
}

TEST(ZnakIApMnozenje, LargestProductIsExact) {
    ZnakIAp a = Broj(32, 2147483647);
    const ZnakIAp proizvod = a * Broj(32, -2147483647);
    EXPECT_EQ(proizvod.VratiVelicinu(), 63);
    // The magnitude is 2^62 - 2^32 + 1, which needs 62 significant bits. A double holds 53, so the
    // exact integer has to be compared.
    EXPECT_EQ(proizvod.VratiTacnuVrednost(), -4611686014132420609);
    EXPECT_EQ(Tekst(proizvod), "1 " + std::string(30, '1') + "0" + std::string(30, '0') + "1");
}

TEST(ZnakIApMnozenje, RowCountAndFieldWidthsFollowWordSize) {
    for (const std::int32_t n : {4, 8, 16, 32}) {
        ZnakIAp a = Broj(n, -3);
        const ZnakIAp proizvod = a * Broj(n, 5);
        const std::string trag = proizvod.VratiPostupak();
        // Each multiplier bit writes two rows, since a 0 bit still records "Bez akcije". The count
        // therefore depends on the width and not on the values.
        EXPECT_EQ(BrojRedova(trag), 2 * n - 1) << n;
        // Zeros for one field; replacing the low digits with 11 and 101 gives the magnitudes of -3
        // and 5 at each width.
        const std::string w(static_cast<std::size_t>(n - 1), '0');
        EXPECT_EQ(trag.substr(0, trag.find('\n')),
                  w.substr(2) + "11 0 " + w + " " + w.substr(3) + "101 Pocetno stanje");
    }
}

TEST(ZnakIApMnozenje, OperandsKeepTheirValuesAndTheLeftGetsTheTrace) {
    ZnakIAp a = Broj(8, -9);
    ZnakIAp b = Broj(8, 11);
    (void)(b * a);
    const std::string tragB = b.VratiPostupak();
    const ZnakIAp proizvod = a * b;
    EXPECT_EQ(a.VratiTacnuVrednost(), -9);
    EXPECT_EQ(b.VratiTacnuVrednost(), 11);
    EXPECT_EQ(a.VratiVelicinu(), 8);
    EXPECT_EQ(a.VratiPostupak(), proizvod.VratiPostupak());
    // b holds the trace of b * a, which being the right operand of a * b must not overwrite.
    EXPECT_EQ(b.VratiPostupak(), tragB);

    // A number times itself.
    const ZnakIAp kvadrat = a * a;
    // Both factors are one object, so the steps must not spoil the multiplier while they work on
    // the left operand.
    EXPECT_EQ(kvadrat.VratiTacnuVrednost(), 81);
}

void ProveriProizvod(std::int32_t n, std::int32_t x, std::int32_t y) {
    ZnakIAp a = Broj(n, x);
    const ZnakIAp b = Broj(n, y);
    const ZnakIAp proizvod = a * b;
    // One factor is widened before multiplying, because at 32 bits the product would overflow a
    // 32-bit integer.
    ASSERT_EQ(proizvod.VratiTacnuVrednost(), std::int64_t{x} * y) << n << ": " << x << " " << y;
    // A zero operand made from an integer is +0, so x < 0 and y < 0 match the sign bits even then.
    ASSERT_EQ(std::signbit(proizvod.VratiVrednost()), (x < 0) != (y < 0)) << x << " " << y;
    ASSERT_EQ(proizvod.VratiVelicinu(), 2 * n - 1);
    ASSERT_EQ(BrojRedova(proizvod.VratiPostupak()), 2 * n - 1);
}

TEST(ZnakIApMnozenje, EveryPairAtFourAndEightBitsMatchesIntegers) {
    for (const std::int32_t n : {4, 8}) {
        const std::int32_t max = (1 << (n - 1)) - 1;
        provera::SviParovi(-max, max,
                           [n](std::int32_t x, std::int32_t y) { ProveriProizvod(n, x, y); });
    }
}

TEST(ZnakIApMnozenje, RandomPairsAtSixteenAndThirtyTwoBits) {
    for (const std::int32_t n : {16, 32}) {
        const std::int32_t max = static_cast<std::int32_t>((std::int64_t{1} << (n - 1)) - 1);
        // The five listed values are also paired with each other, which guarantees the largest
        // products and the zero cases that random pairs could miss.
        provera::SlucajniParovi(-max, max, {-max, -1, 0, 1, max},
                                [n](std::int32_t x, std::int32_t y) { ProveriProizvod(n, x, y); });
    }
}

}  // namespace
