// Multiplication of two's complement numbers by Booth's algorithm on the
// registers M (multiplicand), A (high half of the product), P (multiplier,
// then the low half) and the one-bit P-1.
#include "registers/Postupak.h"
#include "twos_complement/PotpuniKomplement.h"

PotpuniKomplement PotpuniKomplement::operator*(const PotpuniKomplement& y) {
    const std::int32_t n = registar.VratiVelicinu();

    // M and A carry a guard bit, so that A - M of the least multiplicand
    // (-2^(n-1) subtracted from 0 gives 2^(n-1)) and every partial product
    // fit without overflow.
    NeoznaceniBroj M = registar;
    M.PromeniVelicinu(n + 1);
    M[n] = registar.PoslednjiBit();
    NeoznaceniBroj minusM = !M;
    NeoznaceniBroj jedan(n + 1);
    jedan[0] = true;
    minusM.DodajPoModulu(jedan);

    NeoznaceniBroj A(n + 1);
    NeoznaceniBroj P = y.registar;
    bool p1 = false;

    const std::string tekstM = static_cast<std::string>(M);
    std::string tekstA;
    std::string tekstP;
    const auto dodajRed = [&](std::string_view komentar) {
        A.UpisiTekst(tekstA);
        P.UpisiTekst(tekstP);
        postupak::DodajRed(postupak, {tekstM, tekstA, tekstP, p1 ? "1" : "0"}, komentar);
    };

    postupak.clear();
    // 2n + 1 rows of four fields and a comment of up to 30 characters.
    constexpr std::int32_t KomentarIRazmaci = 36;
    postupak.reserve(static_cast<std::size_t>(2 * n + 1) *
                     static_cast<std::size_t>(3 * n + KomentarIRazmaci));
    dodajRed(" Pocetno stanje\n");
    for (std::int32_t korak = 0; korak < n; ++korak) {
        // The pair (P0, P-1): 10 begins a run of ones, 01 ends one.
        const bool p0 = P.PrviBit();
        if (p0 && !p1) {
            A.DodajPoModulu(minusM);
            dodajRed(" A = A-M\n");
        } else if (!p0 && p1) {
            A.DodajPoModulu(M);
            dodajRed(" A = A+M\n");
        } else {
            dodajRed(" Bez akcije\n");
        }
        // A, P and P-1 shift right as one register; A's top bit stays.
        p1 = p0;
        P.Pomeri(-1);
        P[n - 1] = A.PrviBit();
        const bool znak = A[n];
        A.Pomeri(-1);
        A[n] = znak;
        dodajRed(" Aritmeticko pomeranje udesno\n");
    }

    // The product is A (without its guard bit, which equals the sign by
    // now) followed by P.
    PotpuniKomplement proizvod(2 * n);
    for (std::int32_t i = 0; i < n; ++i) {
        proizvod.registar[i] = P[i];
        proizvod.registar[n + i] = A[i];
    }
    proizvod.postupak = postupak;
    return proizvod;
}
