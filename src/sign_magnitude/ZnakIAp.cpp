/*
 * Does sign-and-magnitude arithmetic by handling the sign bit and the unsigned magnitude apart.
 * Addition compares the signs and then adds or subtracts the magnitudes, and subtraction is
 * addition of the negated operand. A magnitude that is too big is detected by the magnitude
 * register, whose Greska passes through to the caller.
 */
#include "sign_magnitude/ZnakIAp.h"

#include <cmath>
#include <limits>

#include "registers/Greska.h"

// Word size 8 gives 7 magnitude bits and a separate one-cell sign; both start at 0, so the number
// is +0.
ZnakIAp::ZnakIAp(std::int32_t n) : apsolutnaVrednost(n - 1), znak(1) {}

void ZnakIAp::PostaviVrednost(std::int32_t v) {
    // The magnitude of -2^31 is no 32-bit value and fits no word size the
    // program uses, so it is refused like any other magnitude that is too big.
    if (v == std::numeric_limits<std::int32_t>::min()) {
        throw Greska("GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!");
    }
    // Set the magnitude aside first: a refused value must leave the sign too.
    NeoznaceniBroj nova(apsolutnaVrednost.VratiVelicinu());
    // The negation cannot overflow, because the least int32 was refused above.
    nova.PostaviVrednost(v < 0 ? -v : v);
    apsolutnaVrednost = std::move(nova);
    // Setting 0 gives +0, even when the number was negative before.
    znak[0] = v < 0;
    postupak.clear();
}

double ZnakIAp::VratiVrednost() const {
    const double velicina = apsolutnaVrednost.VratiVrednost();
    return znak[0] ? -velicina : velicina;
}

std::int64_t ZnakIAp::VratiTacnuVrednost() const {
    const auto velicina = static_cast<std::int64_t>(apsolutnaVrednost.VratiTacnuVrednost());
    return znak[0] ? -velicina : velicina;
}

void ZnakIAp::PromeniVelicinu(std::int32_t n) {
    if (n < 1) {
        throw Greska(
            "GRESKA 005: Velicina broja zapisanog u obliku Znak i Apsolutna vrednost nemoze da "
            "bude manji od 1");
    }
    // High magnitude bits are dropped without an error: -9 cut to word size 4 keeps 001 and reads
    // as -1.
    apsolutnaVrednost.PromeniVelicinu(n - 1);
}

std::int32_t ZnakIAp::VratiVelicinu() const noexcept {
    return apsolutnaVrednost.VratiVelicinu() + 1;
}

// Word size 8 has 7 magnitude bits, so the result is 2^7 - 1 = 127; Min mirrors it with -127.
double ZnakIAp::Max() const { return std::ldexp(1.0, apsolutnaVrednost.VratiVelicinu()) - 1.0; }

double ZnakIAp::Min() const { return 1.0 - std::ldexp(1.0, apsolutnaVrednost.VratiVelicinu()); }

ZnakIAp ZnakIAp::operator!() const {
    ZnakIAp rezultat(*this);
    rezultat.apsolutnaVrednost = !apsolutnaVrednost;
    // The sign flips along with the magnitude: at word size 4, +2 (0 010) becomes -5 (1 101).
    rezultat.znak = !znak;
    return rezultat;
}

ZnakIAp ZnakIAp::operator-() const {
    ZnakIAp rezultat(*this);
    rezultat.znak[0] = !znak[0];
    return rezultat;
}

ZnakIAp ZnakIAp::operator+(const ZnakIAp& y) const {
    ZnakIAp rezultat(VratiVelicinu());
    // Only this branch can overflow: at word size 4, 5 + 4 needs a fourth magnitude bit and gives
    // GRESKA 003.
    if (znak[0] == y.znak[0]) {
        rezultat.apsolutnaVrednost = apsolutnaVrednost + y.apsolutnaVrednost;
        rezultat.znak[0] = znak[0];
    } else if (y.apsolutnaVrednost < apsolutnaVrednost) {
        // The larger magnitude stands on the left, so GRESKA 004 cannot occur: (-5) + (+3) gives 5
        // - 3 with the left sign, -2.
        rezultat.apsolutnaVrednost = apsolutnaVrednost - y.apsolutnaVrednost;
        rezultat.znak[0] = znak[0];
    } else {
        // A tie goes to the right operand: (+3) + (-3) is -0.
        rezultat.apsolutnaVrednost = y.apsolutnaVrednost - apsolutnaVrednost;
        rezultat.znak[0] = y.znak[0];
    }
    return rezultat;
}

// 3 - 3 becomes (+3) + (-3), a tie, and so ends as -0.
ZnakIAp ZnakIAp::operator-(const ZnakIAp& y) const { return *this + (-y); }

ZnakIAp::operator std::string() const {
    return (znak[0] ? "1 " : "0 ") + static_cast<std::string>(apsolutnaVrednost);
}
