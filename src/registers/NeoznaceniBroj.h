#pragma once

#include <cstdint>
#include <string>

#include "registers/Niz.h"

// An unsigned binary number of fixed width: a register.
//
// Bit 0 is the least significant bit, bit velicina-1 (PoslednjiBit) the most
// significant. The value lies in 0..2^velicina-1 and never wraps: a carry out
// of + and a larger right operand of - are errors (Greska with the message
// text), and an error leaves this register and both operands unchanged.
// Both operands of + and - must have the same width; bit indices and shift
// counts are not checked.
class NeoznaceniBroj {
public:
    explicit NeoznaceniBroj(std::int32_t n = 0);
    NeoznaceniBroj(const NeoznaceniBroj& other) = default;
    NeoznaceniBroj(NeoznaceniBroj&& other) noexcept = default;
    NeoznaceniBroj& operator=(const NeoznaceniBroj& other) = default;
    NeoznaceniBroj& operator=(NeoznaceniBroj&& other) noexcept = default;
    virtual ~NeoznaceniBroj() = default;

    // Throws GRESKA 001 when v exceeds 2^velicina-1, GRESKA 002 when v < 0.
    void PostaviVrednost(std::int32_t v);

    // The value as a double, adding 2^i for each set bit in increasing i:
    // exact up to 53 bits.
    [[nodiscard]] double VratiVrednost() const;

    // The exact value; meaningful for widths up to 64 bits.
    [[nodiscard]] std::uint64_t VratiTacnuVrednost() const;

    // Changes the width, keeping the n least significant bits.
    void PromeniVelicinu(std::int32_t n);
    [[nodiscard]] std::int32_t VratiVelicinu() const noexcept { return velicina; }

    [[nodiscard]] bool PoslednjiBit() const noexcept { return niz[velicina - 1]; }
    [[nodiscard]] bool PrviBit() const noexcept { return niz[0]; }

    bool& operator[](std::int32_t i) noexcept { return niz[i]; }
    bool operator[](std::int32_t i) const noexcept { return niz[i]; }

    void Nula() noexcept { niz.Nula(); }

    // One's complement: a new register, this one unchanged.
    [[nodiscard]] NeoznaceniBroj operator!() const;

    // Ripple-carry sum of this width; throws GRESKA 003 on a carry out.
    [[nodiscard]] NeoznaceniBroj operator+(const NeoznaceniBroj& y) const;

    // this := (this + y) modulo 2^velicina, in place: the ripple-carry sum
    // whose carry out of the top bit is dropped, where + would refuse it.
    // Two's complement sums are made this way.
    void DodajPoModulu(const NeoznaceniBroj& y) noexcept;

    // Ripple-borrow difference; throws GRESKA 004 when y is larger.
    [[nodiscard]] NeoznaceniBroj operator-(const NeoznaceniBroj& y) const;

    // Compares the values bit by bit from the top, so it is exact at every
    // width (a product register has 62 bits, beyond what a double holds).
    [[nodiscard]] bool operator<(const NeoznaceniBroj& y) const noexcept;

    // Shifts THIS register in place (k > 0 toward the top, k < 0 toward bit 0)
    // and returns a copy of the shifted register. The procedures rely on the
    // in-place effect and usually ignore the copy.
    NeoznaceniBroj operator<<(std::int32_t k);

    // The same shift in place, without the copy: for the procedures' inner loops.
    NeoznaceniBroj& Pomeri(std::int32_t k) noexcept;

    // velicina characters '0'/'1', the most significant bit first.
    explicit operator std::string() const;
    // The same text written into tekst, reusing its storage.
    void UpisiTekst(std::string& tekst) const { niz.UpisiTekst(tekst); }

private:
    Niz niz;
    std::int32_t velicina;
};
