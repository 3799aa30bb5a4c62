// Multiplication of sign-and-magnitude numbers: shift-and-add on the
// magnitudes in the registers M, C, A and P, the sign from the sign bits.
#include "registers/Postupak.h"
#include "sign_magnitude/ZnakIAp.h"

ZnakIAp ZnakIAp::operator*(const ZnakIAp& y) {
    const std::int32_t w = apsolutnaVrednost.VratiVelicinu();
    ZnakIAp proizvod(2 * w + 1);
    proizvod.znak[0] = znak[0] != y.znak[0];

    const NeoznaceniBroj& M = apsolutnaVrednost;
    NeoznaceniBroj C(1);
    NeoznaceniBroj A(w);
    NeoznaceniBroj P = y.apsolutnaVrednost;

    // M one bit wider, so that A + M keeps its carry in the top bit.
    NeoznaceniBroj siriM = M;
    siriM.PromeniVelicinu(w + 1);

    const std::string tekstM = static_cast<std::string>(M);
    std::string tekstA;
    std::string tekstP;
    const auto dodajRed = [&](std::string_view komentar) {
        A.UpisiTekst(tekstA);
        P.UpisiTekst(tekstP);
        postupak::DodajRed(postupak, {tekstM, C[0] ? "1" : "0", tekstA, tekstP}, komentar);
    };

    postupak.clear();
    // 2w + 1 rows of four fields and a short comment.
    constexpr std::int32_t KomentarIRazmaci = 24;
    postupak.reserve(static_cast<std::size_t>(2 * w + 1) *
                     static_cast<std::size_t>(3 * w + KomentarIRazmaci));
    dodajRed(" Pocetno stanje\n");
    for (std::int32_t korak = 0; korak < w; ++korak) {
        if (P.PrviBit()) {
            A.PromeniVelicinu(w + 1);
            A = A + siriM;
            C[0] = A[w];
            A.PromeniVelicinu(w);
            dodajRed(" A = A+M\n");
        } else {
            dodajRed(" Bez akcije\n");
        }
        // C, A and P shift right as one register of 2w + 1 bits.
        const bool izA = A.PrviBit();
        P.Pomeri(-1);
        P[w - 1] = izA;
        A.Pomeri(-1);
        A[w - 1] = C[0];
        C[0] = false;
        dodajRed(" Pomeranje udesno\n");
    }

    // The product's magnitude is A followed by P.
    NeoznaceniBroj& rezultat = proizvod.apsolutnaVrednost;
    for (std::int32_t i = 0; i < w; ++i) {
        rezultat[i] = P[i];
        rezultat[w + i] = A[i];
    }
    proizvod.postupak = postupak;
    return proizvod;
}
