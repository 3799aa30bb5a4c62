// Multiplication of two's complement numbers by Booth's algorithm on the
// registers M (multiplicand), A (high half of the product), P (multiplier,
// then the low half) and the one-bit P-1.
//
// The registers live in machine words while the procedure runs, and their
// bits are written into the trace four at a time: a 32-bit run writes 65
// rows of about 130 characters, and writing them is most of its work.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "twos_complement/PotpuniKomplement.h"

namespace {

// Four bits at a time: a table of 16 groups, small beside the program.
constexpr std::int32_t BitaUGrupi = 4;
constexpr std::uint64_t MaskaGrupe = 0xFU;
constexpr std::size_t Grupa = 16;

// The four characters of each group's bits, the most significant first,
// group after group.
constexpr std::array<char, Grupa* BitaUGrupi> Tabela = [] {
    std::array<char, Grupa * BitaUGrupi> tabela{};
    for (std::size_t grupa = 0; grupa < Grupa; ++grupa) {
        for (std::size_t i = 0; i < BitaUGrupi; ++i) {
            tabela.at(grupa * BitaUGrupi + i) =
                ((grupa >> (BitaUGrupi - 1 - i)) & 1U) != 0 ? '1' : '0';
        }
    }
    return tabela;
}();
constexpr std::string_view ZnakoviGrupe(Tabela.data(), Tabela.size());

// Writes the low `sirina` bits of v at mesto, the most significant first,
// and returns the place after them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a value and its width.
std::string::iterator UpisiBitove(std::string::iterator mesto, std::uint64_t v,
                                  std::int32_t sirina) {
    std::int32_t ostalo = sirina;
    for (; ostalo % BitaUGrupi != 0; --ostalo) {
        *mesto++ = ((v >> (ostalo - 1)) & 1U) != 0 ? '1' : '0';
    }
    for (; ostalo > 0; ostalo -= BitaUGrupi) {
        const std::uint64_t grupa = (v >> (ostalo - BitaUGrupi)) & MaskaGrupe;
        mesto = std::copy_n(ZnakoviGrupe.begin() + static_cast<std::ptrdiff_t>(grupa * BitaUGrupi),
                            BitaUGrupi, mesto);
    }
    return mesto;
}

std::string::iterator Upisi(std::string::iterator mesto, std::string_view tekst) {
    return std::copy(tekst.begin(), tekst.end(), mesto);
}

constexpr std::string_view Pocetno = " Pocetno stanje\n";
constexpr std::string_view Oduzimanje = " A = A-M\n";
constexpr std::string_view Sabiranje = " A = A+M\n";
constexpr std::string_view BezAkcije = " Bez akcije\n";
constexpr std::string_view Pomeranje = " Aritmeticko pomeranje udesno\n";

}  // namespace

PotpuniKomplement PotpuniKomplement::operator*(const PotpuniKomplement& y) {
    const std::int32_t n = registar.VratiVelicinu();
    const std::uint64_t maskaA = (std::uint64_t{2} << n) - 1;  // n + 1 bits
    const std::uint64_t maskaP = (std::uint64_t{1} << n) - 1;

    // M and A carry a guard bit, so that A - M of the least multiplicand
    // (-2^(n-1) subtracted from 0 gives 2^(n-1)) and every partial product
    // fit: A stays within -2^(n-1)..2^(n-1) before each shift.
    const std::int64_t m = VratiTacnuVrednost();
    std::int64_t a = 0;
    std::uint64_t p = static_cast<std::uint64_t>(y.VratiTacnuVrednost()) & maskaP;
    std::uint64_t p1 = 0;

    // Every row has the same fields: M, A (n + 1 bits each), P (n bits),
    // P-1 and four blanks; only the comments differ.
    const std::size_t polja = (3 * static_cast<std::size_t>(n)) + 2 + 4;
    std::size_t duzina = polja + Pocetno.size();
    for (std::int32_t korak = 0; korak < n; ++korak) {
        const std::uint64_t par =
            ((p >> korak) & 1U) << 1U | (korak == 0 ? 0U : (p >> (korak - 1)) & 1U);
        duzina += 2 * polja + Pomeranje.size() +
                  (par == 2   ? Oduzimanje.size()
                   : par == 1 ? Sabiranje.size()
                              : BezAkcije.size());
    }
    // Written in place: the text is made once at its length.
    postupak.resize(duzina);
    auto mesto = postupak.begin();
    std::string tekstM(static_cast<std::size_t>(n) + 1, '0');
    UpisiBitove(tekstM.begin(), static_cast<std::uint64_t>(m) & maskaA, n + 1);
    const auto red = [&](std::string_view komentar) {
        mesto = Upisi(mesto, tekstM);
        *mesto++ = ' ';
        mesto = UpisiBitove(mesto, static_cast<std::uint64_t>(a) & maskaA, n + 1);
        *mesto++ = ' ';
        mesto = UpisiBitove(mesto, p, n);
        *mesto++ = ' ';
        *mesto++ = p1 != 0 ? '1' : '0';
        mesto = Upisi(mesto, komentar);
    };

    red(Pocetno);
    for (std::int32_t korak = 0; korak < n; ++korak) {
        // The pair (P0, P-1): 10 begins a run of ones, 01 ends one.
        const std::uint64_t p0 = p & 1U;
        if (p0 == 1 && p1 == 0) {
            a -= m;
            red(Oduzimanje);
        } else if (p0 == 0 && p1 == 1) {
            a += m;
            red(Sabiranje);
        } else {
            red(BezAkcije);
        }
        // A, P and P-1 shift right as one register; A's top bit stays
        // (the shift of a signed value keeps its sign).
        p1 = p0;
        p = (p >> 1U) | ((static_cast<std::uint64_t>(a) & 1U) << (n - 1));
        a >>= 1;
        red(Pomeranje);
    }

    // The product is A (without its guard bit, which equals the sign by
    // now) followed by P.
    PotpuniKomplement proizvod(2 * n);
    const auto bitovi = (static_cast<std::uint64_t>(a) << n) | p;
    for (std::int32_t i = 0; i < 2 * n; ++i) {
        proizvod.registar[i] = ((bitovi >> i) & 1U) != 0;
    }
    proizvod.postupak = postupak;
    return proizvod;
}
