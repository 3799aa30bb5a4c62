/*
 * Checks the product of two PotpuniKomplement numbers in two ways: its value against 64-bit
 * integer multiplication, and its row-by-row trace against a separate model written with plain
 * integers. Bitovi prints a value as bits for both the model and the product checks, and
 * ModelBooth builds the whole expected trace as one string. One trace is also spelled out by hand,
 * so the model is not the sole witness. Four and eight bits are covered exhaustively, sixteen and
 * thirty-two by extremes and seeded random pairs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/Provera.h"
#include "twos_complement/PotpuniKomplement.h"

namespace {

using provera::BrojRedova;
using provera::Tekst;

constexpr auto Broj = &provera::Napravi<PotpuniKomplement>;

// The low `sirina` bits of v, the most significant first.
std::string Bitovi(std::int64_t v, std::int32_t sirina) {
    std::string tekst;
    for (std::int32_t i = sirina - 1; i >= 0; --i) {
        // The cast to unsigned keeps the two's complement pattern and makes the shift bring in
        // zeros, so a negative v prints correctly: -6 at 8 bits gives 11111010.
        tekst += ((static_cast<std::uint64_t>(v) >> i) & 1U) != 0 ? '1' : '0';
    }
    return tekst;
}

// A second model of Booth's procedure, from its description alone: A and M
// are integers of n + 1 bits, P an integer of n bits, the pair (P0, P-1)
// picks the operation and A P P-1 shift right arithmetically as a whole.
std::string ModelBooth(std::int32_t n, std::int64_t m, std::int64_t p) {
    const std::int64_t modA = std::int64_t{1} << (n + 1);
    const std::int64_t modP = std::int64_t{1} << n;
    std::int64_t a = 0;  // as a signed value of n + 1 bits
    // The mask turns a negative multiplier into its n-bit pattern: -2 at 4 bits becomes 14, or
    // 1110.
    std::int64_t pBitovi = p & (modP - 1);
    std::int64_t p1 = 0;
    std::string trag;
    const auto red = [&](const char* komentar) {
        trag += Bitovi(m, n + 1) + ' ' + Bitovi(a, n + 1) + ' ' + Bitovi(pBitovi, n) + ' ' +
                (p1 != 0 ? '1' : '0') + ' ' + komentar + '\n';
    };
    // Wraps v into the signed range of n + 1 bits. The remainder of a negative number is negative
    // in C++, hence the added modA and second %. At n = 4, -3 becomes 29 and then, being at least
    // 16, -3 again, while 8 stays 8.
    const auto svedi = [&](std::int64_t v) {
        v = ((v % modA) + modA) % modA;
        return v >= modA / 2 ? v - modA : v;
    };
    red("Pocetno stanje");
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int64_t p0 = pBitovi & 1;
        if (p0 == 1 && p1 == 0) {
            a = svedi(a - m);
            red("A = A-M");
        } else if (p0 == 0 && p1 == 1) {
            a = svedi(a + m);
            red("A = A+M");
        } else {
            red("Bez akcije");
        }
        p1 = p0;
        // The low bit of A enters P at the top, so this must come before A itself is shifted. With
        // A 11101 and P 0111, P becomes 1011 and A then 11110.
        pBitovi = (pBitovi >> 1) | ((a & 1) << (n - 1));
        a >>= 1;  // arithmetic on a signed value: the sign is kept
        red("Aritmeticko pomeranje udesno");
    }
    return trag;
}

// The multiplier 1110 gives one subtraction, at its lowest 1, and no action for the other bits.
// The last row holds A 11111 and P 1010; without the guard bit they join into 11111010, which is
// -6. The left operand must report the same trace as the product.
TEST(PotpuniKomplementMnozenje, ThreeTimesMinusTwoTrace) {
    PotpuniKomplement a = Broj(4, 3);
    const PotpuniKomplement proizvod = a * Broj(4, -2);
    EXPECT_EQ(Tekst(proizvod), "11111010");
    EXPECT_EQ(proizvod.VratiTacnuVrednost(), -6);
    const std::string trag =
        "00011 00000 1110 0 Pocetno stanje\n"
        "00011 00000 1110 0 Bez akcije\n"
        "00011 00000 0111 0 Aritmeticko pomeranje udesno\n"
        "00011 11101 0111 0 A = A-M\n"
        "00011 11110 1011 1 Aritmeticko pomeranje udesno\n"
        "00011 11110 1011 1 Bez akcije\n"
        "00011 11111 0101 1 Aritmeticko pomeranje udesno\n"
        "00011 11111 0101 1 Bez akcije\n"
        "00011 11111 1010 1 Aritmeticko pomeranje udesno\n";
    EXPECT_EQ(proizvod.VratiPostupak(), trag);
    EXPECT_EQ(a.VratiPostupak(), trag);
}

// The guard bit makes the least multiplicand exact: 0 - (-8) is 8, which
// no 4-bit A could hold.
TEST(PotpuniKomplementMnozenje, LeastValuesAreExact) {
    for (const std::int32_t n : {4, 8, 16, 32}) {
        // Computed in 64 bits because at n = 32 the negation of min, 2^31, does not fit in an
        // int32. The square, 2^62, still fits in int64.
        const std::int64_t min = -(std::int64_t{1} << (n - 1));
        PotpuniKomplement a = Broj(n, static_cast<std::int32_t>(min));
        const PotpuniKomplement kvadrat = a * Broj(n, static_cast<std::int32_t>(min));
        EXPECT_EQ(kvadrat.VratiVelicinu(), 2 * n);
        EXPECT_EQ(kvadrat.VratiTacnuVrednost(), min * min) << n;
        EXPECT_EQ(BrojRedova(kvadrat.VratiPostupak()), 1 + 2 * n);
        const PotpuniKomplement puta = a * Broj(n, static_cast<std::int32_t>(-min - 1));
        EXPECT_EQ(puta.VratiTacnuVrednost(), min * (-min - 1)) << n;
    }
}

TEST(PotpuniKomplementMnozenje, EveryPairAtFourAndEightBitsMatchesIntegersAndModel) {
    for (const std::int32_t n : {4, 8}) {
        const std::int32_t min = -(1 << (n - 1));
        provera::SviParovi(min, -min - 1, [n](std::int32_t x, std::int32_t y) {
            PotpuniKomplement a = Broj(n, x);
            const PotpuniKomplement proizvod = a * Broj(n, y);
            // An ASSERT inside the lambda returns from the lambda alone, so the remaining pairs
            // still run and each failing pair is reported.
            ASSERT_EQ(proizvod.VratiTacnuVrednost(), std::int64_t{x} * y) << x << " x " << y;
            ASSERT_EQ(Tekst(proizvod), Bitovi(std::int64_t{x} * y, 2 * n));
            ASSERT_EQ(proizvod.VratiPostupak(), ModelBooth(n, x, y)) << x << " x " << y;
            ASSERT_EQ(a.VratiVrednost(), x);
        });
    }
}

TEST(PotpuniKomplementMnozenje, RandomPairsAtSixteenAndThirtyTwoBits) {
    for (const std::int32_t n : {16, 32}) {
        const std::int64_t min = -(std::int64_t{1} << (n - 1));
        const auto najmanji = static_cast<std::int32_t>(min);
        const auto najveci = static_cast<std::int32_t>(-min - 1);
        provera::SlucajniParovi(najmanji, najveci, {najmanji, -1, 0, 1, najveci},
                                [n](std::int32_t x, std::int32_t y) {
                                    PotpuniKomplement a = Broj(n, x);
                                    const PotpuniKomplement proizvod = a * Broj(n, y);
                                    // x is widened before multiplying; an int32 product would
                                    // overflow for the extremes.
                                    ASSERT_EQ(proizvod.VratiTacnuVrednost(), std::int64_t{x} * y);
                                    ASSERT_EQ(proizvod.VratiPostupak(), ModelBooth(n, x, y));
                                });
    }
}

}  // namespace
