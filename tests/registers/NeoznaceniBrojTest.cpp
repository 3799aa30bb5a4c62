/*
 * Checks an unsigned register of a chosen width: its range, arithmetic, shifts, resizing and
 * copying. Registar makes one from a width and a value, Tekst gives its bits with the highest
 * first, and Poruka gives the text of the error a call ends with. Addition comes in two kinds: +
 * reports a carry out of the top bit as an error, while DodajPoModulu drops it and changes the
 * register it is called on. Small widths are tried with every value, and 62 bits show where a
 * double is no longer exact.
 */
#include "registers/NeoznaceniBroj.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "registers/Greska.h"
#include "support/Provera.h"

namespace {

using provera::Greska001;
using provera::Greska002;
using provera::Greska003;
using provera::Greska004;
using provera::Poruka;
using provera::Tekst;

constexpr auto Registar = &provera::Napravi<NeoznaceniBroj>;

TEST(NeoznaceniBroj, SetValueChecksRangeAndKeepsOldValueOnError) {
    NeoznaceniBroj r = Registar(4, 15);
    EXPECT_EQ(Tekst(r), "1111");
    r.PostaviVrednost(9);
    // 16 is the first value past four bits. Both refused calls must leave the 9 set before them,
    // which the text 1001 confirms.
    EXPECT_EQ(Poruka([&] { r.PostaviVrednost(16); }), Greska001);
    EXPECT_EQ(Poruka([&] { r.PostaviVrednost(-1); }), Greska002);
    EXPECT_EQ(Tekst(r), "1001");
}

TEST(NeoznaceniBroj, RangeAtTheEdgeWidths) {
    // A register of no bits holds only 0, so 1 is already too large for it.
    NeoznaceniBroj prazan(0);
    prazan.PostaviVrednost(0);
    EXPECT_EQ(prazan.VratiVrednost(), 0.0);
    EXPECT_EQ(Poruka([&] { prazan.PostaviVrednost(1); }), Greska001);

    // At 31 bits the largest value is also the largest std::int32_t, so no argument can be too
    // large and only negative ones are refused.
    NeoznaceniBroj siroki(31);
    siroki.PostaviVrednost(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(siroki.VratiVrednost(), 2147483647.0);
    EXPECT_EQ(siroki.VratiTacnuVrednost(), 2147483647u);
    EXPECT_EQ(Poruka([&] { siroki.PostaviVrednost(std::numeric_limits<std::int32_t>::min()); }),
              Greska002);
}

TEST(NeoznaceniBroj, EveryValueRoundTripsAtEightBits) {
    NeoznaceniBroj r(8);
    for (std::int32_t v = 0; v < 256; ++v) {
        r.PostaviVrednost(v);
        ASSERT_EQ(r.VratiVrednost(), static_cast<double>(v));
        ASSERT_EQ(r.VratiTacnuVrednost(), static_cast<std::uint64_t>(v));
        // The first bit is the lowest and the last bit the highest, worth 1 and 128 at eight bits.
        ASSERT_EQ(r.PrviBit(), (v & 1) != 0);
        ASSERT_EQ(r.PoslednjiBit(), (v & 128) != 0);
    }
}

// Every pair at 4 and 8 bits against native unsigned arithmetic.
TEST(NeoznaceniBroj, AdditionAndSubtractionMatchNativeArithmetic) {
    for (const std::int32_t w : {4, 8}) {
        const std::int32_t granica = 1 << w;
        for (std::int32_t x = 0; x < granica; ++x) {
            for (std::int32_t y = 0; y < granica; ++y) {
                const NeoznaceniBroj a = Registar(w, x);
                const NeoznaceniBroj b = Registar(w, y);
                if (x + y < granica) {
                    ASSERT_EQ((a + b).VratiTacnuVrednost(), static_cast<std::uint64_t>(x + y));
                } else {
                    ASSERT_EQ(Poruka([&] { (void)(a + b); }), Greska003) << x << "+" << y;
                }
                if (x >= y) {
                    ASSERT_EQ((a - b).VratiTacnuVrednost(), static_cast<std::uint64_t>(x - y));
                } else {
                    ASSERT_EQ(Poruka([&] { (void)(a - b); }), Greska004) << x << "-" << y;
                }
                // The addition goes into a copy because it changes its own object, and a is still
                // compared with x below. At 4 bits, 15 + 1 gives 0 here, where + reports an error.
                NeoznaceniBroj zbir = a;
                zbir.DodajPoModulu(b);
                ASSERT_EQ(zbir.VratiTacnuVrednost(), static_cast<std::uint64_t>((x + y) % granica));
                ASSERT_EQ(zbir.VratiVelicinu(), w);
                ASSERT_EQ(a.VratiTacnuVrednost(), static_cast<std::uint64_t>(x));
                ASSERT_EQ(b.VratiTacnuVrednost(), static_cast<std::uint64_t>(y));
                ASSERT_EQ(a.VratiVelicinu(), w);
            }
        }
    }
}

TEST(NeoznaceniBroj, AdditionCarryIsAnErrorNotAWrap) {
    // A carry from bit to bit is no error, as in 0111 + 0001; only one that leaves the top bit is,
    // as in 1111 + 0001 or 1000 + 1000.
    EXPECT_EQ(Tekst(Registar(4, 7) + Registar(4, 1)), "1000");
    EXPECT_EQ(Poruka([] { (void)(Registar(4, 15) + Registar(4, 1)); }), Greska003);
    EXPECT_EQ(Poruka([] { (void)(Registar(4, 8) + Registar(4, 8)); }), Greska003);
}

TEST(NeoznaceniBroj, SubtractionCompareIsExactAtSixtyTwoBits) {
    // Two values that a double cannot tell apart.
    NeoznaceniBroj veci(62);
    // The values are 2^61 + 1 and 2^61. A double keeps 53 significant bits, so both would become
    // 2^61 and a comparison through it would call them equal.
    NeoznaceniBroj manji(62);
    veci[61] = true;
    veci[0] = true;
    manji[61] = true;
    EXPECT_EQ(Tekst(veci - manji), std::string(61, '0') + "1");
    EXPECT_EQ(Poruka([&] { (void)(manji - veci); }), Greska004);
    EXPECT_TRUE(manji < veci);
    EXPECT_FALSE(veci < manji);
    EXPECT_FALSE(veci < veci);
}

TEST(NeoznaceniBroj, ComplementOfZeroCannotTakeOneMore) {
    const NeoznaceniBroj nula(4);
    // The complement is a new number and nula keeps its zeros. Adding 1 to 1111 would need a fifth
    // bit.
    const NeoznaceniBroj jedinice = !nula;
    EXPECT_EQ(Tekst(jedinice), "1111");
    EXPECT_EQ(Tekst(nula), "0000");
    EXPECT_EQ(Poruka([&] { (void)(jedinice + Registar(4, 1)); }), Greska003);
}

TEST(NeoznaceniBroj, ShiftWorksInPlaceAndReturnsACopy) {
    NeoznaceniBroj r = Registar(4, 6);
    const NeoznaceniBroj kopija = r << 1;
    EXPECT_EQ(Tekst(r), "1100");
    EXPECT_EQ(Tekst(kopija), "1100");
    // The shift before has changed r itself, so 0110 is set again. A negative count shifts the
    // other way: -1 gives 0011.
    r.PostaviVrednost(6);
    (void)(r << -1);
    EXPECT_EQ(Tekst(r), "0011");
}

TEST(NeoznaceniBroj, TextAndEndBits) {
    EXPECT_EQ(Tekst(Registar(5, 6)), "00110");
    const NeoznaceniBroj osam = Registar(4, 8);
    EXPECT_TRUE(osam.PoslednjiBit());
    EXPECT_FALSE(osam.PrviBit());
}

TEST(NeoznaceniBroj, ResizeKeepsTheLowBits) {
    NeoznaceniBroj veci = Registar(4, 11);
    // Widening adds zeros above 1011. Narrowing drops the high bits without an error, so 1011 cut
    // to two bits is 11, or 3.
    veci.PromeniVelicinu(6);
    EXPECT_EQ(Tekst(veci), "001011");
    EXPECT_EQ(veci.VratiVelicinu(), 6);

    NeoznaceniBroj manji = Registar(4, 11);
    manji.PromeniVelicinu(2);
    EXPECT_EQ(Tekst(manji), "11");
    EXPECT_EQ(manji.VratiVrednost(), 3.0);
}

TEST(NeoznaceniBroj, ValueOfSixtyTwoBitsIsExactAsInteger) {
    NeoznaceniBroj r(62);
    for (std::int32_t i = 0; i < 62; ++i) {
        r[i] = true;
    }
    EXPECT_EQ(r.VratiTacnuVrednost(), (std::uint64_t{1} << 62) - 1);
    // 2^62 - 1 needs 62 significant bits, so as a double it rounds up to 2^62; the integer above
    // stays exact.
    EXPECT_EQ(r.VratiVrednost(), 4611686018427387904.0);
}

TEST(NeoznaceniBroj, CopiesAreIndependent) {
    NeoznaceniBroj a = Registar(8, 200);
    NeoznaceniBroj b(3);
    // The target takes over the width as well as the bits, going from 3 bits to 8.
    b = a;
    a.PostaviVrednost(1);
    EXPECT_EQ(b.VratiVelicinu(), 8);
    EXPECT_EQ(b.VratiVrednost(), 200.0);
    NeoznaceniBroj& isti = b;
    // Assigns b to itself through a reference; the value must survive that too.
    b = isti;
    EXPECT_EQ(b.VratiVrednost(), 200.0);
}

}  // namespace
