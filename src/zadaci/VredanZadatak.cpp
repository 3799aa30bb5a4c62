#include "zadaci/VredanZadatak.h"

#include <bit>
#include <cstdlib>

namespace zadaci {

namespace {

using proracun::Operacija;
using proracun::Zapis;

// An n-bit register's bits, held in the low n bits.
struct Registar {
    std::int32_t n;

    [[nodiscard]] std::uint64_t Maska() const { return (std::uint64_t{1} << n) - 1; }
    [[nodiscard]] std::uint64_t Bitovi(std::int64_t vrednost) const {
        return static_cast<std::uint64_t>(vrednost) & Maska();
    }
    [[nodiscard]] std::int64_t Vrednost(std::uint64_t bitovi) const {
        const std::uint64_t znak = std::uint64_t{1} << (n - 1);
        return (bitovi & znak) != 0 ? static_cast<std::int64_t>(bitovi) - (std::int64_t{1} << n)
                                    : static_cast<std::int64_t>(bitovi);
    }
    [[nodiscard]] bool Negativan(std::uint64_t bitovi) const {
        return (bitovi >> (n - 1) & 1U) != 0;
    }
};

// Two's complement restoring division as the program performs it: A and P
// shift left as one register, A - M when M and A have the same sign (or one
// is 0), else A + M; the step succeeds when A keeps its sign, or becomes 0
// from below with no dividend bit left to come in, and a differing sign of
// dividend and divisor negates P at the end.
KoraciDeljenja PotpuniKomplement(const proracun::Zadatak& zadatak) {
    const Registar r{zadatak.velicina};
    const std::int64_t m = zadatak.b;
    std::uint64_t a = zadatak.a < 0 ? r.Maska() : 0;
    std::uint64_t p = r.Bitovi(zadatak.a);
    KoraciDeljenja koraci;
    for (std::int32_t korak = 1; korak <= r.n; ++korak) {
        a = r.Bitovi(static_cast<std::int64_t>(a << 1U | (r.Negativan(p) ? 1U : 0U)));
        p = r.Bitovi(static_cast<std::int64_t>(p << 1U));
        const std::int64_t pre = r.Vrednost(a);
        const std::int64_t posle = m * pre >= 0 ? pre - m : pre + m;
        const std::int64_t vrednostP = r.Vrednost(p);
        const bool ostatakPrazan = (p >> static_cast<unsigned>(korak)) == 0;
        if ((pre > 0 && posle >= 0) || (pre < 0 && (posle < 0 || (posle == 0 && ostatakPrazan))) ||
            (posle == 0 && vrednostP == 0)) {
            a = r.Bitovi(posle);
            p |= 1U;
            ++koraci.uspesnih;
        } else {
            ++koraci.neuspesnih;
        }
    }
    koraci.kolicnik = r.Vrednost(p);
    if (std::int64_t{zadatak.a} * m < 0) {
        koraci.kolicnik = r.Vrednost(r.Bitovi(-koraci.kolicnik));
    }
    return koraci;
}

// Sign and magnitude divides the magnitudes over n - 1 steps, one quotient
// bit each: a 1 where the subtraction succeeds.
KoraciDeljenja ZnakIAp(const proracun::Zadatak& zadatak) {
    const std::int64_t kolicnik = std::llabs(zadatak.a) / std::llabs(zadatak.b);
    const int jedinica = std::popcount(static_cast<std::uint64_t>(kolicnik));
    KoraciDeljenja koraci;
    koraci.uspesnih = jedinica;
    koraci.neuspesnih = zadatak.velicina - 1 - jedinica;
    koraci.kolicnik = (zadatak.a < 0) != (zadatak.b < 0) ? -kolicnik : kolicnik;
    return koraci;
}

// Booth's pairs (P0, P-1) over the multiplier's n bits, P-1 = 0 below bit 0.
bool ImaObaParaButa(const proracun::Zadatak& zadatak) {
    const Registar r{zadatak.velicina};
    const std::uint64_t p = r.Bitovi(zadatak.b);
    const std::uint64_t ispod = p << 1U & r.Maska();  // P-1 of every step
    const bool oduzima = (p & ~ispod) != 0;
    const bool sabira = (~p & ispod & r.Maska()) != 0;
    return oduzima && sabira;
}

}  // namespace

int KoraciSabiranja(const proracun::Zadatak& zadatak) {
    const std::int32_t w = zadatak.velicina - 1;
    const std::int64_t m = std::llabs(zadatak.b);
    const std::int64_t p = std::llabs(zadatak.a);
    std::int64_t a = 0;
    int sabiranja = 0;
    for (std::int32_t korak = 0; korak < w; ++korak) {
        const bool negativan = a < 0;
        a = 2 * a + (p >> (w - 1 - korak) & 1);
        a += negativan ? m : -m;
        sabiranja += negativan ? 1 : 0;
    }
    return sabiranja;
}

KoraciDeljenja PrebrojKorake(const proracun::Zadatak& zadatak) {
    if (zadatak.b == 0) {
        return {};
    }
    return zadatak.zapis == Zapis::PotpuniKomplement ? PotpuniKomplement(zadatak)
                                                     : ZnakIAp(zadatak);
}

bool VredanZadatak(const proracun::Zadatak& zadatak) {
    const std::int64_t a = std::llabs(zadatak.a);
    const std::int64_t b = std::llabs(zadatak.b);
    if (proracun::JeButovo(zadatak)) {
        return a >= 2 && ImaObaParaButa(zadatak);
    }
    if (zadatak.operacija == Operacija::Mnozenje) {
        const int jedinica = std::popcount(static_cast<std::uint64_t>(b));
        return zadatak.zapis == Zapis::ZnakIAp && a >= 2 && jedinica >= 2 &&
               jedinica < zadatak.velicina - 1;
    }
    if (b < 2 || a / b < 2) {
        return false;
    }
    const KoraciDeljenja koraci = PrebrojKorake(zadatak);
    if (proracun::JeBezRestauracije(zadatak) && KoraciSabiranja(zadatak) < 1) {
        return false;
    }
    return koraci.uspesnih >= 1 && koraci.neuspesnih >= 1 && std::llabs(koraci.kolicnik) >= 2;
}

}  // namespace zadaci
