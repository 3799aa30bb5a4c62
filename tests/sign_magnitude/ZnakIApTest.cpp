/*
 * Checks the sign and magnitude number apart from multiplication and division: setting values,
 * range, change of width, addition, subtraction, negation, complement and copying. The sign is a
 * bit of its own, so the range is symmetric and zero exists as both +0 and -0. Because the two
 * zeros compare equal as numbers, the tests tell them apart by the text form or by signbit.
 * Several tests first multiply or divide to give a number a trace, then check whether the next
 * operation keeps or clears it.
 */
#include "sign_magnitude/ZnakIAp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "support/Provera.h"

namespace {

using provera::Greska001;
using provera::Greska003;
using provera::Greska005;
using provera::Poruka;
using provera::Tekst;

constexpr auto Broj = &provera::Napravi<ZnakIAp>;

// PostaviVrednost takes an integer, which has no negative zero, so -0 is made by negating +0.
ZnakIAp MinusNula(std::int32_t n) { return -Broj(n, 0); }

TEST(ZnakIAp, SetValueGivesSignBlankAndMagnitude) {
    struct Slucaj {
        std::int32_t v;
        const char* tekst;
    };
    for (const Slucaj& s : {Slucaj{-5, "1 0000101"}, Slucaj{0, "0 0000000"},
                            Slucaj{127, "0 1111111"}, Slucaj{-127, "1 1111111"}}) {
        const ZnakIAp broj = Broj(8, s.v);
        EXPECT_EQ(Tekst(broj), s.tekst);
        EXPECT_EQ(broj.VratiVrednost(), s.v);
        EXPECT_EQ(broj.VratiTacnuVrednost(), s.v);
    }
}

TEST(ZnakIAp, RefusedValueChangesNothing) {
    ZnakIAp a = Broj(8, -5);
    const ZnakIAp b = Broj(8, 3);
    (void)(a * b);
    const std::string trag = a.VratiPostupak();
    // With an empty trace the comparison in the loop could not show that a refused value leaves it
    // alone.
    ASSERT_FALSE(trag.empty());
    // 128 and -128 lie just outside the 7 magnitude bits. The smallest 32-bit integer has no
    // positive counterpart in that type, so a range check that negated it first would overflow.
    for (const std::int32_t v : {128, -128, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(Poruka([&] { a.PostaviVrednost(v); }), Greska001) << v;
        EXPECT_EQ(Tekst(a), "1 0000101");
        EXPECT_EQ(a.VratiPostupak(), trag);
    }
    // Refused at every width, the widest operand included.
    ZnakIAp siroki(32);
    EXPECT_EQ(Poruka([&] { siroki.PostaviVrednost(std::numeric_limits<std::int32_t>::min()); }),
              Greska001);
    EXPECT_EQ(siroki.VratiTacnuVrednost(), 0);

    a.PostaviVrednost(7);
    // An accepted value clears the trace, since the old steps no longer belong to the number.
    EXPECT_EQ(a.VratiPostupak(), "");
}

TEST(ZnakIAp, RangeFollowsWordSize) {
    struct Slucaj {
        std::int32_t n;
        double max;
    };
    for (const Slucaj& s :
         {Slucaj{4, 7.0}, Slucaj{8, 127.0}, Slucaj{16, 32767.0}, Slucaj{32, 2147483647.0}}) {
        const ZnakIAp broj(s.n);
        EXPECT_EQ(broj.VratiVelicinu(), s.n);
        EXPECT_EQ(broj.Max(), s.max);
        // With a separate sign bit there is no extra negative value: 8 bits reach -127, not -128.
        EXPECT_EQ(broj.Min(), -s.max);
    }
    EXPECT_EQ(Tekst(Broj(32, 2147483647)), "0 " + std::string(31, '1'));
    EXPECT_EQ(Tekst(Broj(32, -2147483647)), "1 " + std::string(31, '1'));
}

TEST(ZnakIAp, ChangeSizeKeepsSignAndLowMagnitudeBits) {
    ZnakIAp broj = Broj(8, 127);
    EXPECT_EQ(Poruka([&] { broj.PromeniVelicinu(0); }), Greska005);
    EXPECT_EQ(Tekst(broj), "0 1111111");
    broj.PromeniVelicinu(4);
    // Narrowing drops high magnitude bits without an error, so 127 becomes 7.
    EXPECT_EQ(Tekst(broj), "0 111");
    EXPECT_EQ(broj.VratiVelicinu(), 4);

    ZnakIAp negativan = Broj(4, -5);
    (void)(negativan / Broj(4, 2));
    const std::string trag = negativan.VratiPostupak();
    negativan.PromeniVelicinu(8);
    // The new zeros go between the sign and the old magnitude, so the value is still -5. Unlike
    // setting a value, changing the width keeps the trace.
    EXPECT_EQ(Tekst(negativan), "1 0000101");
    EXPECT_EQ(negativan.VratiPostupak(), trag);
}

TEST(ZnakIAp, AdditionAndSubtractionAtFourBits) {
    struct Slucaj {
        ZnakIAp a;
        ZnakIAp b;
        bool zbir;
        // A null pointer means that the operation must overflow.
        const char* ocekivano;
    };
    // 5 + 3 and 5 - (-3) both reach 8, past the limit of 7. Subtraction acts as addition of b with
    // its sign flipped, and equal magnitudes of opposite sign give a zero with that sign: 3 - 3 is
    // 3 + (-3), hence "1 000".
    const Slucaj slucajevi[] = {
        {Broj(4, 5), Broj(4, 3), true, nullptr},    {Broj(4, 5), Broj(4, -3), false, nullptr},
        {Broj(4, -2), Broj(4, 5), true, "0 011"},   {Broj(4, 2), Broj(4, -5), true, "1 011"},
        {Broj(4, 3), Broj(4, -3), true, "1 000"},   {Broj(4, -3), Broj(4, 3), true, "0 000"},
        {Broj(4, 0), Broj(4, 0), false, "1 000"},   {Broj(4, 3), Broj(4, 3), false, "1 000"},
        {Broj(4, -3), Broj(4, -3), false, "0 000"},
    };
    for (const Slucaj& s : slucajevi) {
        // Wrapped in a lambda so that Poruka can run the operation and catch its error.
        const auto racunaj = [&] { return s.zbir ? s.a + s.b : s.a - s.b; };
        if (s.ocekivano == nullptr) {
            EXPECT_EQ(Poruka(racunaj), Greska003);
        } else {
            EXPECT_EQ(Tekst(racunaj()), s.ocekivano);
            EXPECT_EQ(racunaj().VratiPostupak(), "");
        }
    }
}

// Every pair at four and eight bits, -0 included, against native integers:
// the value, the overflow, and the sign a zero carries (a tie goes to b).
TEST(ZnakIAp, AdditionAndSubtractionMatchIntegers) {
    for (const std::int32_t n : {4, 8}) {
        const std::int32_t max = (1 << (n - 1)) - 1;
        std::vector<ZnakIAp> brojevi;
        for (std::int32_t v = -max; v <= max; ++v) {
            brojevi.push_back(Broj(n, v));
        }
        // Together with -0 the list holds every bit pattern of the width, 16 at 4 bits and 256 at
        // 8.
        brojevi.push_back(MinusNula(n));
        for (const ZnakIAp& a : brojevi) {
            for (const ZnakIAp& b : brojevi) {
                for (const bool zbir : {true, false}) {
                    const std::int64_t x = a.VratiTacnuVrednost();
                    const std::int64_t y = zbir ? b.VratiTacnuVrednost() : -b.VratiTacnuVrednost();
                    const bool znakA = std::signbit(a.VratiVrednost());
                    // The sign b has after a subtraction flips it. It comes from the sign bit
                    // because for a zero b the integer y has no sign to show.
                    const bool znakB = std::signbit(b.VratiVrednost()) != !zbir;
                    const auto racunaj = [&] { return zbir ? a + b : a - b; };
                    // Operands of opposite sign cannot overflow, because the result is no larger
                    // in magnitude than the larger operand.
                    if (znakA == znakB && std::abs(x + y) > max) {
                        EXPECT_EQ(Poruka(racunaj), Greska003) << x << " " << y;
                        continue;
                    }
                    const ZnakIAp r = racunaj();
                    ASSERT_EQ(r.VratiTacnuVrednost(), x + y) << x << " " << y;
                    if (x + y == 0) {
                        // Equal signs can only sum to zero when both operands are zero, and the
                        // zero then keeps that sign. Otherwise it takes b's sign, as in 0 + (-0) =
                        // -0.
                        const bool znakNule = znakA == znakB ? znakA : znakB;
                        EXPECT_EQ(std::signbit(r.VratiVrednost()), znakNule) << x << " " << y;
                    }
                }
            }
        }
    }
}

TEST(ZnakIAp, ComplementAndNegation) {
    // Complement inverts the sign bit along with the magnitude, so 0 101 becomes 1 010 and 5 turns
    // into -2.
    EXPECT_EQ(Tekst(!Broj(4, 5)), "1 010");
    EXPECT_EQ(Tekst(!MinusNula(4)), "0 111");
    const ZnakIAp nula = Broj(4, 0);
    const ZnakIAp minusNula = -nula;
    EXPECT_EQ(Tekst(minusNula), "1 000");
    EXPECT_TRUE(std::signbit(minusNula.VratiVrednost()));
    EXPECT_EQ(minusNula.VratiTacnuVrednost(), 0);
    EXPECT_EQ(Tekst(nula), "0 000");

    // Negation and complement carry the trace over.
    ZnakIAp a = Broj(4, 3);
    (void)(a * Broj(4, 2));
    EXPECT_EQ((-a).VratiPostupak(), a.VratiPostupak());
    EXPECT_EQ((!a).VratiPostupak(), a.VratiPostupak());
}

TEST(ZnakIAp, CopiesAreDeepAndAssignmentTakesTheWordSize) {
    ZnakIAp cilj = Broj(4, 1);
    ZnakIAp a = Broj(4, -7);
    cilj = a * Broj(4, 6);
    // The target started at 4 bits and takes the product's width, 2 * 4 - 1 = 7.
    EXPECT_EQ(cilj.VratiVelicinu(), 7);
    EXPECT_EQ(Tekst(cilj), "1 101010");

    ZnakIAp kopija(cilj);
    cilj.PostaviVrednost(5);
    // Setting 5 rewrote the bits of cilj and cleared its trace, so both would show up here and
    // below if the copy shared them.
    EXPECT_EQ(Tekst(kopija), "1 101010");
    EXPECT_EQ(kopija.VratiPostupak(), a.VratiPostupak());
}

}  // namespace
