/*
 * Checks the non-restoring division of sign-and-magnitude numbers in two ways: the quotient and
 * remainder against the class's own / and %, and the written record of steps against
 * ModelBezRestauracije, which works on plain integers. Two records written out by hand fix the
 * exact text. ProveriDeljenje makes both comparisons for one pair, and the last two tests feed it
 * all pairs at 4 and 8 bits and random ones at 16 and 32. Only magnitudes go through the steps, so
 * signs show in the results and not in the record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "sign_magnitude/ZnakIAp.h"
#include "support/Provera.h"

namespace {

using provera::BrojRedova;
using provera::Greska8;
using provera::Poruka;
using provera::Tekst;

constexpr auto Broj = &provera::Napravi<ZnakIAp>;

// The low `sirina` bits of v, the most significant first.
std::string Bitovi(std::int64_t v, std::int32_t sirina) {
    std::string tekst;
    for (std::int32_t i = sirina - 1; i >= 0; --i) {
        // The cast gives a negative v its two's complement bits, so -1 at five bits is 11111.
        tekst += ((static_cast<std::uint64_t>(v) >> i) & 1U) != 0 ? '1' : '0';
    }
    return tekst;
}

// A second model of the non-restoring procedure, from its description
// alone, on integers: A is a signed value shown with w + 2 bits, P holds w
// bits; each step shifts A P left, then subtracts M where A was not
// negative before the shift and adds it where it was, then sets P0 to 1
// where A is not negative; a negative A is corrected at the end.
std::string ModelBezRestauracije(std::int32_t w, std::int64_t m, std::int64_t p) {
    std::int64_t a = 0;
    std::string trag;
    // Captures by reference, so each call writes M, A and P as they are at that moment.
    const auto red = [&](const char* komentar) {
        trag +=
            Bitovi(m, w + 2) + ' ' + Bitovi(a, w + 2) + ' ' + Bitovi(p, w) + ' ' + komentar + '\n';
    };
    red("Pocetno stanje");
    for (std::int32_t i = 0; i < w; ++i) {
        const bool bioNegativan = a < 0;
        // The top bit of P enters A here, before the next line shifts it out of P and masks it
        // away.
        a = 2 * a + ((p >> (w - 1)) & 1);
        // The shift leaves 0 in the lowest bit, so a step that ends with A negative has nothing to
        // set and only writes its row.
        p = (p << 1) & ((std::int64_t{1} << w) - 1);
        red("Pomeranje ulevo");
        if (bioNegativan) {
            a += m;
            red("A = A+M");
        } else {
            a -= m;
            red("A = A-M");
        }
        if (a >= 0) {
            p |= 1;
            red("P0<-1");
        } else {
            red("P0<-0");
        }
    }
    // A negative A is one M too low to be a remainder. Adding M mends it, and the quotient in P is
    // already right.
    if (a < 0) {
        a += m;
        red("Korekcija ostatka: A = A+M");
    }
    return trag;
}

TEST(ZnakIApDeljenjeBezRestauracije, SevenByTwoTrace) {
    ZnakIAp a = Broj(4, 7);
    const ZnakIAp b = Broj(4, 2);
    const ZnakIAp kolicnik = a.KolicnikBezRestauracije(b);
    const ZnakIAp ostatak = a.OstatakBezRestauracije(b);
    EXPECT_EQ(Tekst(kolicnik), "0 011");
    EXPECT_EQ(Tekst(ostatak), "0 001");
    const std::string trag =
        "00010 00000 111 Pocetno stanje\n"
        "00010 00001 110 Pomeranje ulevo\n"
        "00010 11111 110 A = A-M\n"
        "00010 11111 110 P0<-0\n"
        "00010 11111 100 Pomeranje ulevo\n"
        "00010 00001 100 A = A+M\n"
        "00010 00001 101 P0<-1\n"
        "00010 00011 010 Pomeranje ulevo\n"
        "00010 00001 010 A = A-M\n"
        "00010 00001 011 P0<-1\n";
    EXPECT_EQ(kolicnik.VratiPostupak(), trag);
    EXPECT_EQ(ostatak.VratiPostupak(), trag);
    // Both operations go through the same steps, so the two results carry equal records, and the
    // dividend keeps one as well.
    EXPECT_EQ(a.VratiPostupak(), trag);
}

TEST(ZnakIApDeljenjeBezRestauracije, NegativeRemainderIsCorrected) {
    ZnakIAp a = Broj(4, -4);
    const ZnakIAp ostatak = a.OstatakBezRestauracije(Broj(4, 3));
    EXPECT_EQ(Tekst(ostatak), "1 001");
    EXPECT_EQ(ostatak.VratiPostupak(),
              "00011 00000 100 Pocetno stanje\n"
              "00011 00001 000 Pomeranje ulevo\n"
              "00011 11110 000 A = A-M\n"
              "00011 11110 000 P0<-0\n"
              "00011 11100 000 Pomeranje ulevo\n"
              "00011 11111 000 A = A+M\n"
              "00011 11111 000 P0<-0\n"
              "00011 11110 000 Pomeranje ulevo\n"
              "00011 00001 000 A = A+M\n"
              "00011 00001 001 P0<-1\n");
    // Here the correction is needed. For 4 by 5, A goes 1 - 5 = -4, then -8 + 5 = -3, then -6 + 5
    // = -1, and at last -1 + 5 = 4. That makes eleven rows, and the count shows that the new
    // record replaced the earlier one.
    EXPECT_EQ(Tekst(a.KolicnikBezRestauracije(Broj(4, -5))), "0 000");
    EXPECT_EQ(BrojRedova(a.VratiPostupak()), 11);
}

TEST(ZnakIApDeljenjeBezRestauracije, ZeroDivisorAsTheRestoringDivision) {
    ZnakIAp a = Broj(4, -5);
    EXPECT_EQ(Poruka([&] { (void)a.KolicnikBezRestauracije(Broj(4, 0)); }), Greska8);
    // A zero with a minus sign is refused like a plain zero.
    EXPECT_EQ(Poruka([&] { (void)a.KolicnikBezRestauracije(-Broj(4, 0)); }), Greska8);
    EXPECT_EQ(a.VratiPostupak(), "");
    EXPECT_EQ(Tekst(a.OstatakBezRestauracije(Broj(4, 0))), "1 101");
}

// Quotient and remainder, signs included (-0 too), are the restoring
// division's, and every row is the model's.
void ProveriDeljenje(std::int32_t n, std::int32_t x, std::int32_t y) {
    ZnakIAp a = Broj(n, x);
    const ZnakIAp b = Broj(n, y);
    // One of the n bits is the sign, so the model works with n - 1. It also runs for a zero
    // divisor, since the remainder is still written step by step: nothing is subtracted and A ends
    // up as the whole dividend.
    const std::string model = ModelBezRestauracije(n - 1, std::abs(y), std::abs(x));
    if (y == 0) {
        ASSERT_EQ(Poruka([&] { (void)a.KolicnikBezRestauracije(b); }), Greska8);
    } else {
        const ZnakIAp kolicnik = a.KolicnikBezRestauracije(b);
        // Compared as text because the values alone would not tell -0 from 0.
        ASSERT_EQ(Tekst(kolicnik), Tekst(a / b)) << n << ": " << x << " / " << y;
        ASSERT_EQ(kolicnik.VratiTacnuVrednost(), x / y);
        ASSERT_EQ(kolicnik.VratiPostupak(), model) << n << ": " << x << " / " << y;
    }
    const ZnakIAp ostatak = a.OstatakBezRestauracije(b);
    ASSERT_EQ(Tekst(ostatak), Tekst(a % b)) << n << ": " << x << " % " << y;
    ASSERT_EQ(ostatak.VratiPostupak(), model) << n << ": " << x << " % " << y;
}

TEST(ZnakIApDeljenjeBezRestauracije, EveryPairAtFourAndEightBitsMatchesRestoringAndModel) {
    for (const std::int32_t n : {4, 8}) {
        const std::int32_t max = (1 << (n - 1)) - 1;
        provera::SviParovi(-max, max,
                           [n](std::int32_t x, std::int32_t y) { ProveriDeljenje(n, x, y); });
    }
}

TEST(ZnakIApDeljenjeBezRestauracije, RandomPairsAtSixteenAndThirtyTwoBits) {
    for (const std::int32_t n : {16, 32}) {
        // Shifted in 64 bits, because at n = 32 the value 2^31 does not fit std::int32_t until 1
        // is taken off.
        const std::int32_t max = static_cast<std::int32_t>((std::int64_t{1} << (n - 1)) - 1);
        provera::SlucajniParovi(-max, max, {-max, -1, 0, 1, max},
                                [n](std::int32_t x, std::int32_t y) { ProveriDeljenje(n, x, y); });
    }
}

}  // namespace
