// Division of two's complement numbers: restoring shift-and-subtract on the
// registers M (divisor), A (partial remainder) and P (dividend, then quotient).
#include "registers/Greska.h"
#include "registers/Postupak.h"
#include "twos_complement/PotpuniKomplement.h"

namespace {

// True when bits od..n-1 of the register are all 0.
bool NuleOd(const NeoznaceniBroj& r, std::int32_t od) {
    for (std::int32_t i = od; i < r.VratiVelicinu(); ++i) {
        if (r[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

PotpuniKomplement PotpuniKomplement::operator/(const PotpuniKomplement& y) {
    if (y.VratiTacnuVrednost() == 0) {
        throw Greska("GRESKA 8: Deljenje nulom nije moguce!!!");
    }
    // The least value divided by -1 has no quotient of this width.
    if (VratiVrednost() == Min() && y.VratiTacnuVrednost() == -1) {
        throw Greska("GRESKA 009: Prekoracenje pri deljenju brojeva u potpunom komplementu!!!");
    }
    PotpuniKomplement P(*this);
    PotpuniKomplement A(registar.VratiVelicinu());
    PotpuniKomplement M(y);
    Deljenje(M, A, P);
    P.postupak = postupak;
    return P;
}

PotpuniKomplement PotpuniKomplement::operator%(const PotpuniKomplement& y) {
    // No zero test: every step then subtracts 0 and the remainder is the dividend.
    PotpuniKomplement P(*this);
    PotpuniKomplement A(registar.VratiVelicinu());
    PotpuniKomplement M(y);
    Deljenje(M, A, P);
    A.postupak = postupak;
    return A;
}

void PotpuniKomplement::Deljenje(PotpuniKomplement& M, PotpuniKomplement& A, PotpuniKomplement& P) {
    const std::int32_t n = M.registar.VratiVelicinu();
    PotpuniKomplement Pom(n);
    const std::int64_t m = M.VratiTacnuVrednost();
    const std::int64_t p = P.VratiTacnuVrednost();
    const bool znakoviRazliciti = (m < 0 && p > 0) || (m > 0 && p < 0);
    // Below two bits 1 is no value of this width: GRESKA 006, before any row.
    PotpuniKomplement jedan(n);
    jedan.PostaviVrednost(1);

    // A and P together hold the dividend as one 2n-bit number.
    if (P.registar.PoslednjiBit()) {
        A.registar = !A.registar;
    }

    // A - M is A + (-M), whose overflow test is made on that sum; -M is the
    // same at every step.
    const PotpuniKomplement minusM = -M;
    const std::string tekstM = static_cast<std::string>(M);
    std::string tekstA;
    std::string tekstP;
    const auto dodajRed = [&](std::string_view komentar) {
        A.registar.UpisiTekst(tekstA);
        P.registar.UpisiTekst(tekstP);
        postupak::DodajRed(postupak, {tekstM, tekstA, tekstP}, komentar);
    };
    const auto dodajRedA = [&](std::string_view komentar) {
        A.registar.UpisiTekst(tekstA);
        postupak::DodajRed(postupak, {"*", tekstA, "*"}, komentar);
    };

    postupak.clear();
    // 3n + 2 rows at most, of three fields and a comment of up to 44 characters.
    constexpr std::int32_t KomentarIRazmaci = 48;
    postupak.reserve(static_cast<std::size_t>(3 * n + 2) *
                     static_cast<std::size_t>(3 * n + KomentarIRazmaci));
    dodajRed(" Pocetno stanje\n");
    for (std::int32_t i = 1; i <= n; ++i) {
        // Shift A and P left as one register; P's top bit moves into A.
        A.registar.Pomeri(1);
        A.registar[0] = P.registar.PoslednjiBit();
        P.registar.Pomeri(1);
        dodajRed(" Pomeranje ulevo\n");

        Pom = A;
        const std::int64_t pom = Pom.VratiTacnuVrednost();
        if ((m < 0) == (pom < 0) || m == 0 || pom == 0) {
            A = A + minusM;
            dodajRedA(" Oduzimanje A = A-M\n");
        } else {
            A = A + M;
            dodajRedA(" Oduzimanje A = A+M\n");
        }

        // A step succeeds when A keeps its sign, or becomes 0 with no
        // dividend bit left to come in; the top n - i bits of P are those
        // not yet shifted into A.
        const std::int64_t a = A.VratiTacnuVrednost();
        const bool uspeh = (pom > 0 && a >= 0) ||
                           (pom < 0 && (a < 0 || (a == 0 && NuleOd(P.registar, i)))) ||
                           (a == 0 && P.VratiTacnuVrednost() == 0);
        if (uspeh) {
            P.registar[0] = true;
            dodajRed(" P0<-1\n");
        } else {
            A = Pom;
            dodajRed(" P0<-0. Restauracija sadrzaja A\n");
        }
    }

    if (znakoviRazliciti) {
        P = -P;
        dodajRed(" Znak deljenika i delioca nije isti P = -P\n");
    }
}
