/*
 * Pins down division and remainder of two's complement words, including the text of the
 * step-by-step trace they leave. Both operators follow one shift, add-or-subtract and restore
 * procedure, and its trace ends up in the result and in the left operand, so left operands are
 * never const here. Hand-traced cases and refusals come first. ProveriDeljenje then compares
 * values, row counts and traces with C++ integer arithmetic, over the full ranges at 4 and 8 bits
 * and over random pairs at 16 and 32.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/Provera.h"
#include "twos_complement/PotpuniKomplement.h"

namespace {

using provera::BrojRedova;
using provera::Greska006;
using provera::Greska009;
using provera::Greska8;
using provera::Poruka;
using provera::Tekst;

// Width first, then value: Broj(4, -7) is the word 1001. Swapped arguments would still compile.
constexpr auto Broj = &provera::Napravi<PotpuniKomplement>;

TEST(PotpuniKomplementDeljenje, SevenByTwoTrace) {
    PotpuniKomplement a = Broj(4, 7);
    const PotpuniKomplement b = Broj(4, 2);
    const PotpuniKomplement kolicnik = a / b;
    const PotpuniKomplement ostatak = a % b;
    EXPECT_EQ(Tekst(kolicnik), "0011");
    EXPECT_EQ(Tekst(ostatak), "0001");
    // The fields are M, A and P. Each of the four bits takes three rows: shift A and P left as one
    // word, subtract M, then keep or restore A. In the first round 0000 - 0010 gives 1110, a
    // changed sign, so A is restored and P0 is 0. In the third, 0011 - 0010 = 0001 is kept and P0
    // becomes 1. At the end A is the remainder 0001 and P the quotient 0011.
    const std::string trag =
        "0010 0000 0111 Pocetno stanje\n"
        "0010 0000 1110 Pomeranje ulevo\n"
        "* 1110 * Oduzimanje A = A-M\n"
        "0010 0000 1110 P0<-0. Restauracija sadrzaja A\n"
        "0010 0001 1100 Pomeranje ulevo\n"
        "* 1111 * Oduzimanje A = A-M\n"
        "0010 0001 1100 P0<-0. Restauracija sadrzaja A\n"
        "0010 0011 1000 Pomeranje ulevo\n"
        "* 0001 * Oduzimanje A = A-M\n"
        "0010 0001 1001 P0<-1\n"
        "0010 0011 0010 Pomeranje ulevo\n"
        "* 0001 * Oduzimanje A = A-M\n"
        "0010 0001 0011 P0<-1\n";
    EXPECT_EQ(kolicnik.VratiPostupak(), trag);
    EXPECT_EQ(ostatak.VratiPostupak(), trag);
    EXPECT_EQ(a.VratiPostupak(), trag);
}

// A zero partial remainder with dividend bits still to come is restored, so
// the quotient rounds toward zero.
TEST(PotpuniKomplementDeljenje, NegativeDividendRoundsTowardZero) {
    // -7 is 1001, so A starts as 1111, the sign extended. The operand signs differ, hence A+M in
    // place of A-M. P ends as 0011 and one extra row negates it to 1101, which is -3; A is left as
    // 1111, the remainder -1.
    PotpuniKomplement a = Broj(4, -7);
    const PotpuniKomplement kolicnik = a / Broj(4, 2);
    EXPECT_EQ(Tekst(kolicnik), "1101");
    EXPECT_EQ(Tekst(a % Broj(4, 2)), "1111");
    EXPECT_EQ(kolicnik.VratiPostupak(),
              "0010 1111 1001 Pocetno stanje\n"
              "0010 1111 0010 Pomeranje ulevo\n"
              "* 0001 * Oduzimanje A = A+M\n"
              "0010 1111 0010 P0<-0. Restauracija sadrzaja A\n"
              "0010 1110 0100 Pomeranje ulevo\n"
              "* 0000 * Oduzimanje A = A+M\n"
              "0010 1110 0100 P0<-0. Restauracija sadrzaja A\n"
              "0010 1100 1000 Pomeranje ulevo\n"
              "* 1110 * Oduzimanje A = A+M\n"
              "0010 1110 1001 P0<-1\n"
              "0010 1101 0010 Pomeranje ulevo\n"
              "* 1111 * Oduzimanje A = A+M\n"
              "0010 1111 0011 P0<-1\n"
              "0010 1111 1101 Znak deljenika i delioca nije isti P = -P\n");
}

TEST(PotpuniKomplementDeljenje, EdgeCasesAtFourBits) {
    struct Slucaj {
        std::int32_t a, b;
        const char* kolicnik;
        const char* ostatak;
        // Four bits give 1 + 3 * 4 = 13 rows, and a 14th for the sign when one operand is negative
        // and the other positive. A zero dividend has no sign to differ, so 0 / -5 stays at 13.
        std::int64_t redova;
    };
    for (const Slucaj& s : {
             Slucaj{7, -2, "1101", "0001", 14},
             Slucaj{3, -5, "0000", "0011", 14},
             Slucaj{0, 5, "0000", "0000", 13},
             Slucaj{0, -5, "0000", "0000", 13},
             Slucaj{6, 3, "0010", "0000", 13},
             Slucaj{7, 7, "0001", "0000", 13},
             Slucaj{7, -8, "0000", "0111", 14},
             Slucaj{-8, 1, "1000", "0000", 14},
             Slucaj{-8, -8, "0001", "0000", 13},
             Slucaj{-6, -2, "0011", "0000", 13},
             Slucaj{-1, 7, "0000", "1111", 14},
         }) {
        PotpuniKomplement a = Broj(4, s.a);
        const PotpuniKomplement b = Broj(4, s.b);
        const PotpuniKomplement kolicnik = a / b;
        EXPECT_EQ(Tekst(kolicnik), s.kolicnik) << s.a << " / " << s.b;
        EXPECT_EQ(BrojRedova(kolicnik.VratiPostupak()), s.redova) << s.a << " / " << s.b;
        EXPECT_EQ(Tekst(a % b), s.ostatak) << s.a << " % " << s.b;
    }
    // The sign row is written even when the quotient is zero and negating it changes nothing.
    PotpuniKomplement triKrozMinusPet = Broj(4, 3);
    const std::string trag = (triKrozMinusPet / Broj(4, -5)).VratiPostupak();
    // The search starts at size() - 2 to step over the newline that ends the trace, so it finds
    // the one before the last row.
    EXPECT_EQ(trag.substr(trag.rfind('\n', trag.size() - 2) + 1),
              "1011 0011 0000 Znak deljenika i delioca nije isti P = -P\n");
}

TEST(PotpuniKomplementDeljenje, RefusedDivisionsChangeNothing) {
    struct Slucaj {
        std::int32_t a, b;
        const std::string& poruka;
    };
    for (const Slucaj& s : {Slucaj{5, 0, Greska8}, Slucaj{-8, -1, Greska009}}) {
        // The remainder by 3 gives a a trace first. With an empty one, a refusal that wiped the
        // trace would go unnoticed.
        PotpuniKomplement a = Broj(4, s.a);
        (void)(a % Broj(4, 3));
        const std::string trag = a.VratiPostupak();
        const PotpuniKomplement b = Broj(4, s.b);
        EXPECT_EQ(Poruka([&] { (void)(a / b); }), s.poruka);
        EXPECT_EQ(a.VratiTacnuVrednost(), s.a);
        EXPECT_EQ(a.VratiPostupak(), trag);
        EXPECT_EQ(b.VratiTacnuVrednost(), s.b);
    }
    PotpuniKomplement najmanji = Broj(4, -8);
    // Only the quotient is out of reach: -8 / -1 is 8, above the 4-bit maximum 7, while the
    // remainder 0 fits.
    EXPECT_EQ(Tekst(najmanji % Broj(4, -1)), "0000");
    PotpuniKomplement najmanji32 = Broj(32, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Poruka([&] { (void)(najmanji32 / Broj(32, -1)); }), Greska009);
}

TEST(PotpuniKomplementDeljenje, RemainderByZeroIsTheDividend) {
    PotpuniKomplement pet = Broj(4, 5);
    // With M zero, adding or subtracting it leaves A as it was, restored or not. Four shifts
    // therefore move the whole dividend into A, and the procedure still writes its full 13 rows.
    const PotpuniKomplement ostatak = pet % Broj(4, 0);
    EXPECT_EQ(Tekst(ostatak), "0101");
    EXPECT_EQ(BrojRedova(ostatak.VratiPostupak()), 13);
    PotpuniKomplement minusPet = Broj(4, -5);
    EXPECT_EQ(Tekst(minusPet % Broj(4, 0)), "1011");
}

TEST(PotpuniKomplementDeljenje, TooNarrowForTheProcedure) {
    PotpuniKomplement a = Broj(1, 0);
    // One bit holds just -1 and 0. The refusal must leave a without any rows.
    EXPECT_EQ(Poruka([&] { (void)(a % Broj(1, -1)); }), Greska006);
    EXPECT_EQ(a.VratiPostupak(), "");
}

TEST(PotpuniKomplementDeljenje, ThirtyTwoBits) {
    PotpuniKomplement a = Broj(32, 100);
    const PotpuniKomplement b = Broj(32, 7);
    const PotpuniKomplement kolicnik = a / b;
    EXPECT_EQ(kolicnik.VratiTacnuVrednost(), 14);
    EXPECT_EQ((a % b).VratiTacnuVrednost(), 2);
    const std::string trag = kolicnik.VratiPostupak();
    EXPECT_EQ(BrojRedova(trag), 97);
    // Every register field is 32 characters or "*".
    std::size_t pocetak = 0;
    // The loop relies on a newline after every row. Without one, kraj would be npos, kraj + 1
    // would wrap to 0 and the scan would start over.
    while (pocetak < trag.size()) {
        const std::size_t kraj = trag.find('\n', pocetak);
        std::size_t polje = pocetak;
        // Only the first three fields are registers; the comment after them has spaces of its own.
        for (int i = 0; i < 3; ++i) {
            const std::size_t razmak = trag.find(' ', polje);
            const std::size_t duzina = razmak - polje;
            EXPECT_TRUE(duzina == 32 || trag.substr(polje, duzina) == "*");
            polje = razmak + 1;
        }
        pocetak = kraj + 1;
    }
}

// Quotient toward zero, remainder with the dividend's sign; a zero divisor
// and Min() / -1 are refused by /, and % by zero returns the dividend.
void ProveriDeljenje(std::int32_t n, std::int32_t x, std::int32_t y) {
    // The ASSERT macros need a void function and return from this one only, so a failure ends the
    // check of this pair.
    PotpuniKomplement a = Broj(n, x);
    const PotpuniKomplement b = Broj(n, y);
    const std::int64_t redova = 1 + 3 * n + ((x < 0 && y > 0) || (x > 0 && y < 0) ? 1 : 0);
    // Set apart also because x / y and x % y on std::int32_t are undefined in C++ for the 32-bit
    // minimum and -1.
    const bool najmanjiKrozMinusJedan = y == -1 && x == a.Min();
    if (y == 0) {
        ASSERT_EQ(Poruka([&] { (void)(a / b); }), Greska8);
    } else if (najmanjiKrozMinusJedan) {
        ASSERT_EQ(Poruka([&] { (void)(a / b); }), Greska009);
    } else {
        const PotpuniKomplement kolicnik = a / b;
        ASSERT_EQ(kolicnik.VratiTacnuVrednost(), x / y) << n << ": " << x << " / " << y;
        ASSERT_EQ(BrojRedova(kolicnik.VratiPostupak()), redova);
        ASSERT_EQ(a.VratiPostupak(), kolicnik.VratiPostupak());
    }
    // Runs after a refused quotient too, since % accepts every pair, and must replace the trace
    // that / left in a.
    const PotpuniKomplement ostatak = a % b;
    const std::int64_t ocekivano = y == 0 ? x : (najmanjiKrozMinusJedan ? 0 : x % y);
    ASSERT_EQ(ostatak.VratiTacnuVrednost(), ocekivano) << n << ": " << x << " % " << y;
    ASSERT_EQ(BrojRedova(ostatak.VratiPostupak()), redova);
    ASSERT_EQ(a.VratiPostupak(), ostatak.VratiPostupak());
    ASSERT_EQ(a.VratiTacnuVrednost(), x);
}

TEST(PotpuniKomplementDeljenje, EveryPairAtFourAndEightBitsMatchesIntegers) {
    for (const std::int32_t n : {4, 8}) {
        const std::int32_t max = (1 << (n - 1)) - 1;
        provera::SviParovi(-max - 1, max,
                           [n](std::int32_t x, std::int32_t y) { ProveriDeljenje(n, x, y); });
    }
}

TEST(PotpuniKomplementDeljenje, RandomPairsAtSixteenAndThirtyTwoBits) {
    for (const std::int32_t n : {16, 32}) {
        // The shift is done in 64 bits because 2^31 does not fit std::int32_t; after subtracting 1
        // the result does.
        const std::int32_t max = static_cast<std::int32_t>((std::int64_t{1} << (n - 1)) - 1);
        const std::int32_t min = -max - 1;
        // The listed values include the zero divisor and the min, -1 pair, which random draws from
        // 2^32 values would hardly ever hit.
        provera::SlucajniParovi(min, max, {min, min + 1, -1, 0, 1, max},
                                [n](std::int32_t x, std::int32_t y) { ProveriDeljenje(n, x, y); });
    }
}

}  // namespace
