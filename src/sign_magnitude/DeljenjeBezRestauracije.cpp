// Non-restoring division of sign-and-magnitude numbers: the magnitudes are
// divided on the registers M, A and P without restoring A after a failed
// subtraction; the next step adds M instead. The signs come from the sign
// bits, as in the restoring division.
#include "registers/Postupak.h"
#include "sign_magnitude/ZnakIAp.h"

ZnakIAp ZnakIAp::KolicnikBezRestauracije(const ZnakIAp& y) {
    return Kolicnik(y, &ZnakIAp::DeljenjeBezRestauracije);
}

ZnakIAp ZnakIAp::OstatakBezRestauracije(const ZnakIAp& y) {
    return Ostatak(y, &ZnakIAp::DeljenjeBezRestauracije);
}

void ZnakIAp::DeljenjeBezRestauracije(ZnakIAp& delilac, ZnakIAp& ostatak, ZnakIAp& kolicnik) {
    const std::int32_t w = delilac.apsolutnaVrednost.VratiVelicinu();
    // A is a two's complement register of w + 2 bits: its sign, and a guard
    // bit so that 2A + 1 of a partial remainder below M is never cut. M is
    // shown at A's width, its top bits 0.
    NeoznaceniBroj M = delilac.apsolutnaVrednost;
    M.PromeniVelicinu(w + 2);
    NeoznaceniBroj minusM = !M;
    NeoznaceniBroj jedan(w + 2);
    jedan[0] = true;
    minusM.DodajPoModulu(jedan);
    NeoznaceniBroj A(w + 2);
    NeoznaceniBroj P = kolicnik.apsolutnaVrednost;

    const std::string tekstM = static_cast<std::string>(M);
    std::string tekstA;
    std::string tekstP;
    const auto dodajRed = [&](std::string_view komentar) {
        A.UpisiTekst(tekstA);
        P.UpisiTekst(tekstP);
        postupak::DodajRed(postupak, {tekstM, tekstA, tekstP}, komentar);
    };
    const auto negativan = [&A, w] { return A[w + 1]; };

    postupak.clear();
    // 3w + 2 rows of three fields and a comment of up to 27 characters.
    constexpr std::int32_t KomentarIRazmaci = 32;
    postupak.reserve(static_cast<std::size_t>(3 * w + 2) *
                     static_cast<std::size_t>(3 * w + KomentarIRazmaci));
    dodajRed(" Pocetno stanje\n");
    for (std::int32_t korak = 0; korak < w; ++korak) {
        // The sign before the shift decides the operation; the guard bit
        // keeps it through the shift.
        const bool bioNegativan = negativan();
        A.Pomeri(1);
        A[0] = P.PoslednjiBit();
        P.Pomeri(1);
        dodajRed(" Pomeranje ulevo\n");
        if (bioNegativan) {
            A.DodajPoModulu(M);
            dodajRed(" A = A+M\n");
        } else {
            A.DodajPoModulu(minusM);
            dodajRed(" A = A-M\n");
        }
        if (negativan()) {
            dodajRed(" P0<-0\n");
        } else {
            P[0] = true;
            dodajRed(" P0<-1\n");
        }
    }
    if (negativan()) {
        A.DodajPoModulu(M);
        dodajRed(" Korekcija ostatka: A = A+M\n");
    }

    // The remainder is now 0 <= A < M (or the dividend itself for M = 0)
    // and fits the magnitude's w bits.
    A.PromeniVelicinu(w);
    ostatak.apsolutnaVrednost = std::move(A);
    kolicnik.apsolutnaVrednost = std::move(P);
}
