/*
 * Checks the two's complement word outside division: setting and reading values, range, negation,
 * resizing, addition, subtraction and copying. Results are compared as bit strings and as
 * integers. Several tests first run a division or remainder just to leave a trace in the operand,
 * then use that trace as a probe: refused values, narrowing, copying and negation must keep it,
 * while an accepted new value clears it. Sums and differences carry none.
 */
#include "twos_complement/PotpuniKomplement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/Provera.h"

namespace {

using provera::Greska001;
using provera::Greska006;
using provera::Greska007;
using provera::Poruka;
using provera::Tekst;

constexpr auto Broj = &provera::Napravi<PotpuniKomplement>;

TEST(PotpuniKomplement, SetValueGivesTheWholeWord) {
    struct Slucaj {
        std::int32_t n, v;
        std::string tekst;
    };
    const Slucaj slucajevi[] = {
        {8, -5, "11111011"},
        {8, 0, "00000000"},
        {8, -128, "10000000"},
        {8, 127, "01111111"},
        {4, -3, "1101"},
        {32, std::numeric_limits<std::int32_t>::min(), "1" + std::string(31, '0')},
        {32, std::numeric_limits<std::int32_t>::max(), "0" + std::string(31, '1')},
    };
    for (const Slucaj& s : slucajevi) {
        const PotpuniKomplement broj = Broj(s.n, s.v);
        EXPECT_EQ(Tekst(broj), s.tekst);
        EXPECT_EQ(broj.VratiVrednost(), s.v);
        EXPECT_EQ(broj.VratiTacnuVrednost(), s.v);
        EXPECT_EQ(broj.VratiVelicinu(), s.n);
    }
}

TEST(PotpuniKomplement, RefusedValueChangesNothing) {
    PotpuniKomplement a = Broj(8, -5);
    (void)(a / Broj(8, 2));
    const std::string trag = a.VratiPostupak();
    // Guards the comparisons below, which would prove nothing if the trace were empty from the
    // start.
    ASSERT_FALSE(trag.empty());
    // 128 and -129 are the nearest values outside the 8-bit range of -128 to 127.
    for (const std::int32_t v : {128, -129, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(Poruka([&] { a.PostaviVrednost(v); }), Greska006) << v;
        EXPECT_EQ(Tekst(a), "11111011");
        EXPECT_EQ(a.VratiPostupak(), trag);
    }
    a.PostaviVrednost(1);
    EXPECT_EQ(a.VratiPostupak(), "");
}

TEST(PotpuniKomplement, RangeFollowsWordSize) {
    struct Slucaj {
        std::int32_t n;
        double max;
    };
    for (const Slucaj& s :
         {Slucaj{4, 7.0}, Slucaj{8, 127.0}, Slucaj{16, 32767.0}, Slucaj{32, 2147483647.0}}) {
        const PotpuniKomplement broj(s.n);
        EXPECT_EQ(broj.Max(), s.max);
        // The range has one more negative value than positive: -8 to 7 at 4 bits. A double holds
        // the 32-bit limits exactly, so plain equality is enough.
        EXPECT_EQ(broj.Min(), -s.max - 1.0);
    }
}

TEST(PotpuniKomplement, NegationInPlace) {
    struct Slucaj {
        std::int32_t v;
        const char* tekst;
    };
    // Negation inverts the bits and adds 1: 0011 becomes 1100, then 1101. For -8, 1000 becomes
    // 0111 and then 1000 again, so the minimum is its own negation and is not refused.
    for (const Slucaj& s : {Slucaj{3, "1101"}, Slucaj{0, "0000"}, Slucaj{-8, "1000"},
                            Slucaj{-1, "0001"}, Slucaj{7, "1001"}}) {
        PotpuniKomplement broj = Broj(4, s.v);
        broj.Komplementiraj();
        EXPECT_EQ(Tekst(broj), s.tekst) << s.v;
        EXPECT_EQ(Tekst(-Broj(4, s.v)), s.tekst);
    }
    // A word of zero bits can be constructed, but there is nothing in it to negate.
    PotpuniKomplement prazan(0);
    EXPECT_EQ(Poruka([&] { prazan.Komplementiraj(); }), Greska001);
}

TEST(PotpuniKomplement, ChangeSize) {
    // Widening repeats the sign bit, so 1101 becomes 11111101 and the value stays -3.
    PotpuniKomplement uzi = Broj(4, -3);
    uzi.PromeniVelicinu(8);
    EXPECT_EQ(Tekst(uzi), "11111101");
    EXPECT_EQ(uzi.VratiPostupak(), "");

    // Narrowing keeps the low bits and refuses nothing: -100 is 10011100, whose low four bits 1100
    // are -4. The trace survives, although its rows were written for 8 bits.
    PotpuniKomplement siri = Broj(8, -100);
    (void)(siri % Broj(8, 3));
    const std::string trag = siri.VratiPostupak();
    siri.PromeniVelicinu(4);
    EXPECT_EQ(Tekst(siri), "1100");
    EXPECT_EQ(siri.VratiVrednost(), -4.0);
    EXPECT_EQ(siri.VratiPostupak(), trag);
    siri.PromeniVelicinu(4);
    EXPECT_EQ(siri.VratiPostupak(), trag);

    PotpuniKomplement pet = Broj(8, 5);
    pet.PromeniVelicinu(4);
    EXPECT_EQ(Tekst(pet), "0101");
    pet.PromeniVelicinu(32);
    EXPECT_EQ(pet.VratiTacnuVrednost(), 5);

    // A word may be wider than 32 bits. The exact value can still be read, as the added bits only
    // repeat the sign.
    PotpuniKomplement najmanji = Broj(32, std::numeric_limits<std::int32_t>::min());
    najmanji.PromeniVelicinu(40);
    EXPECT_EQ(najmanji.VratiTacnuVrednost(), std::numeric_limits<std::int32_t>::min());
}

TEST(PotpuniKomplement, AdditionAndSubtractionAtFourBits) {
    struct Slucaj {
        std::int32_t a, b;
        bool zbir;
        // A null pointer marks an operation that must be refused.
        const char* ocekivano;
    };
    // 5 + 3 = 8 exceeds 7 and is refused, yet -8 + -1 = -9 wraps to 7. Subtraction adds the
    // negated operand, so 3 - (-8) becomes 3 + (-8) = -5, which is 1011.
    for (const Slucaj& s :
         {Slucaj{5, 2, true, "0111"}, Slucaj{5, 3, true, nullptr}, Slucaj{-8, -1, true, "0111"},
          Slucaj{-3, 5, true, "0010"}, Slucaj{2, 5, false, "1101"}, Slucaj{5, 0, false, "0101"},
          Slucaj{-1, -8, false, "0111"}, Slucaj{3, -8, false, "1011"},
          Slucaj{4, -4, false, nullptr}}) {
        const PotpuniKomplement a = Broj(4, s.a);
        const PotpuniKomplement b = Broj(4, s.b);
        const auto racunaj = [&] { return s.zbir ? a + b : a - b; };
        if (s.ocekivano == nullptr) {
            EXPECT_EQ(Poruka(racunaj), Greska007) << s.a << " " << s.b;
        } else {
            EXPECT_EQ(Tekst(racunaj()), s.ocekivano) << s.a << " " << s.b;
            EXPECT_EQ(racunaj().VratiPostupak(), "");
        }
    }
}

// Every pair at four and eight bits: only a sum above Max() is refused, a
// sum below Min() wraps; a - b is a + (-b), and -Min() is Min().
TEST(PotpuniKomplement, AdditionAndSubtractionMatchIntegers) {
    for (const std::int32_t n : {4, 8}) {
        const std::int32_t max = (1 << (n - 1)) - 1;
        const std::int32_t min = -max - 1;
        // One addition of 2^n is enough, as the lowest sum is twice min: at 4 bits -9 becomes 7
        // and -16 becomes 0. Sums above max never get here.
        const auto omotaj = [&](std::int32_t v) { return v < min ? v + (1 << n) : v; };
        for (std::int32_t x = min; x <= max; ++x) {
            const PotpuniKomplement a = Broj(n, x);
            for (std::int32_t y = min; y <= max; ++y) {
                const PotpuniKomplement b = Broj(n, y);
                const std::int32_t zbir = x + y;
                if (zbir > max) {
                    ASSERT_EQ(Poruka([&] { (void)(a + b); }), Greska007) << x << " " << y;
                } else {
                    ASSERT_EQ((a + b).VratiTacnuVrednost(), omotaj(zbir)) << x << " " << y;
                }
                // Negating min gives min, so 0 - (-8) at 4 bits is expected to be -8 and not a
                // refusal.
                const std::int32_t razlika = x + (y == min ? min : -y);
                if (razlika > max) {
                    ASSERT_EQ(Poruka([&] { (void)(a - b); }), Greska007) << x << " " << y;
                } else {
                    ASSERT_EQ((a - b).VratiTacnuVrednost(), omotaj(razlika)) << x << " " << y;
                }
            }
        }
    }
}

TEST(PotpuniKomplement, CopiesAreDeepAndCarryTheTrace) {
    PotpuniKomplement a = Broj(8, 100);
    (void)(a / Broj(8, 7));
    // Starts with another width and value, so the assignment has to replace the size as well as
    // the bits and the trace.
    PotpuniKomplement cilj = Broj(4, 1);
    cilj = a;
    EXPECT_EQ(cilj.VratiVelicinu(), 8);
    EXPECT_EQ(cilj.VratiPostupak(), a.VratiPostupak());
    EXPECT_EQ((-a).VratiPostupak(), a.VratiPostupak());
    // If the copy shared its bits with a, this write would show up in cilj.
    a.PostaviVrednost(-1);
    EXPECT_EQ(cilj.VratiTacnuVrednost(), 100);
}

}  // namespace
