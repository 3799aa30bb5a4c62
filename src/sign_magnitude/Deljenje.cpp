// Division of sign-and-magnitude numbers: restoring division of the
// magnitudes on the registers M, A and P; the signs come from the sign bits.
#include "registers/Greska.h"
#include "registers/Postupak.h"
#include "sign_magnitude/ZnakIAp.h"

ZnakIAp ZnakIAp::Kolicnik(const ZnakIAp& y, NacinDeljenja nacin) {
    if (y.apsolutnaVrednost.VratiTacnuVrednost() == 0) {
        throw Greska("GRESKA 8: Deljenje nulom nije moguce!!!");
    }
    ZnakIAp kolicnik(*this);
    ZnakIAp ostatak(VratiVelicinu());
    ZnakIAp delilac(y);
    kolicnik.znak[0] = znak[0] != y.znak[0];
    (this->*nacin)(delilac, ostatak, kolicnik);
    kolicnik.postupak = postupak;
    return kolicnik;
}

ZnakIAp ZnakIAp::Ostatak(const ZnakIAp& y, NacinDeljenja nacin) {
    // No zero test: every step then subtracts 0 and the remainder is the dividend.
    ZnakIAp kolicnik(*this);
    ZnakIAp ostatak(VratiVelicinu());
    ZnakIAp delilac(y);
    ostatak.znak[0] = znak[0];
    (this->*nacin)(delilac, ostatak, kolicnik);
    ostatak.postupak = postupak;
    return ostatak;
}

ZnakIAp ZnakIAp::operator/(const ZnakIAp& y) { return Kolicnik(y, &ZnakIAp::Deljenje); }

ZnakIAp ZnakIAp::operator%(const ZnakIAp& y) { return Ostatak(y, &ZnakIAp::Deljenje); }

void ZnakIAp::Deljenje(ZnakIAp& delilac, ZnakIAp& ostatak, ZnakIAp& kolicnik) {
    const NeoznaceniBroj M = delilac.apsolutnaVrednost;
    NeoznaceniBroj A = ostatak.apsolutnaVrednost;
    NeoznaceniBroj P = kolicnik.apsolutnaVrednost;
    const std::int32_t w = M.VratiVelicinu();

    const std::string tekstM = static_cast<std::string>(M);
    std::string tekstA;
    std::string tekstP;
    const auto dodajRed = [&](std::string_view komentar) {
        A.UpisiTekst(tekstA);
        P.UpisiTekst(tekstP);
        postupak::DodajRed(postupak, {tekstM, tekstA, tekstP}, komentar);
    };

    postupak.clear();
    // 2w + 1 rows of three fields and a comment of up to 52 characters.
    constexpr std::int32_t KomentarIRazmaci = 56;
    postupak.reserve(static_cast<std::size_t>(2 * w + 1) *
                     static_cast<std::size_t>(3 * w + KomentarIRazmaci));
    dodajRed(" Pocetno stanje\n");
    for (std::int32_t korak = 0; korak < w; ++korak) {
        // A and P shift left as one 2w-bit register; the row shows A shifted
        // and P not yet.
        A.Pomeri(1);
        A[0] = P.PoslednjiBit();
        dodajRed(" Pomeranje ulevo\n");
        P.Pomeri(1);
        // Comparing first gives the outcome the register's refusal would.
        if (!(A < M)) {
            A = A - M;
            A.UpisiTekst(tekstA);
            postupak::DodajRed(postupak, {"*", tekstA, "*"}, " P0<-1 Oduzimanje uspesno.\n");
            P[0] = true;
        } else {
            dodajRed(" P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.\n");
        }
    }

    delilac.apsolutnaVrednost = M;
    ostatak.apsolutnaVrednost = std::move(A);
    kolicnik.apsolutnaVrednost = std::move(P);
}
