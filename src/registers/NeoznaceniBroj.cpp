/*
 * Does the arithmetic one bit at a time over niz, from bit 0 up with a carry or a borrow, while
 * comparison goes from the top down. velicina repeats the length of niz and bounds the loops, so
 * the two must change together.
 */
#include "registers/NeoznaceniBroj.h"

#include <cmath>

#include "registers/Greska.h"

// niz is declared before velicina in the class, so it is already built when its length is read.
NeoznaceniBroj::NeoznaceniBroj(std::int32_t n) : niz(n), velicina(niz.vratiDuzinu()) {}

void NeoznaceniBroj::PostaviVrednost(std::int32_t v) {
    // The limit is computed as a double because 2^32 would not fit in 32 bits. At width 4 it is
    // 15, so 16 is refused. Both checks come before niz is cleared, which keeps the old value on
    // an error.
    if (static_cast<double>(v) > std::ldexp(1.0, velicina) - 1.0) {
        throw Greska("GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!");
    }
    if (v < 0) {
        throw Greska("GRESKA 002: Negativna vrednost neoznacenog broja nije moguca!!!");
    }
    // The loop stops once v reaches 0, so the higher bits must be cleared beforehand: storing 5
    // writes only 1, 0, 1.
    niz.Nula();
    for (std::int32_t i = 0; i < velicina && v != 0; ++i) {
        niz[i] = (v % 2) != 0;
        v /= 2;
    }
}

double NeoznaceniBroj::VratiVrednost() const {
    double vrednost = 0.0;
    double stepen = 1.0;  // 2^i, exact at every width a register can have
    for (std::int32_t i = 0; i < velicina; ++i) {
        if (niz[i]) {
            vrednost += stepen;
        }
        stepen *= 2.0;
    }
    return vrednost;
}

std::uint64_t NeoznaceniBroj::VratiTacnuVrednost() const {
    std::uint64_t vrednost = 0;
    // Stops at 64 because shifting a 64-bit value by 64 or more is undefined; higher bits are left
    // out.
    for (std::int32_t i = 0; i < velicina && i < 64; ++i) {
        if (niz[i]) {
            vrednost |= std::uint64_t{1} << i;
        }
    }
    return vrednost;
}

void NeoznaceniBroj::PromeniVelicinu(std::int32_t n) {
    niz.postaviDuzinu(n);
    velicina = niz.vratiDuzinu();
}

NeoznaceniBroj NeoznaceniBroj::operator!() const {
    NeoznaceniBroj rezultat(velicina);
    rezultat.niz = !niz;
    return rezultat;
}

NeoznaceniBroj NeoznaceniBroj::operator+(const NeoznaceniBroj& y) const {
    NeoznaceniBroj r(velicina);
    bool c = false;
    for (std::int32_t i = 0; i < velicina; ++i) {
        const bool a = niz[i];
        const bool b = y.niz[i];
        r.niz[i] = (a != b) != c;  // a XOR b XOR the carry
        // A carry leaves the bit when at least two of a, b and c are 1. At width 4, 1111 + 0001
        // carries through every bit and ends with c set, which is the overflow.
        c = (a && b) || (c && (a || b));
    }
    if (c) {
        throw Greska("GRESKA 003:Prekoracenje pri sabiranju neoznacenih celih brojeva!!!");
    }
    return r;
}

void NeoznaceniBroj::DodajPoModulu(const NeoznaceniBroj& y) noexcept {
    bool c = false;
    for (std::int32_t i = 0; i < velicina; ++i) {
        // Both bits are read before niz[i] is written, so y may be this same register, which then
        // doubles modulo its range.
        const bool a = niz[i];
        const bool b = y.niz[i];
        niz[i] = (a != b) != c;
        c = (a && b) || (c && (a || b));
    }
}

NeoznaceniBroj NeoznaceniBroj::operator-(const NeoznaceniBroj& y) const {
    // This check guarantees that no borrow is left after the top bit, so d needs no test after the
    // loop. Equal operands pass and give 0.
    if (*this < y) {
        throw Greska(
            "GRESKA 004:Umanjilac veci od umanjenika kod oduzimanja neoznacenih brojeva!!!");
    }
    NeoznaceniBroj r(velicina);
    bool d = false;
    for (std::int32_t i = 0; i < velicina; ++i) {
        const bool a = niz[i];
        const bool b = y.niz[i];
        r.niz[i] = (a != b) != d;  // a XOR b XOR the borrow
        // For 0100 - 0001 the borrow starts at bit 0, passes bit 1 and is absorbed by the 1 at bit
        // 2, giving 0011.
        d = (!a && b) || (d && (!a || b));
    }
    return r;
}

bool NeoznaceniBroj::operator<(const NeoznaceniBroj& y) const noexcept {
    for (std::int32_t i = velicina - 1; i >= 0; --i) {
        if (niz[i] != y.niz[i]) {
            // The highest differing bit decides: if y has the 1 there, this register is smaller.
            return y.niz[i];
        }
    }
    return false;
}

NeoznaceniBroj NeoznaceniBroj::operator<<(std::int32_t k) { return Pomeri(k); }

NeoznaceniBroj& NeoznaceniBroj::Pomeri(std::int32_t k) noexcept {
    // The << of Niz changes niz itself, so its returned reference can be ignored.
    niz << k;
    return *this;
}

NeoznaceniBroj::operator std::string() const { return static_cast<std::string>(niz); }
