#pragma once

#include <cstdint>
#include <string>

#include "registers/NeoznaceniBroj.h"

// A signed whole number of word size n in two's complement form, held in one
// n-bit register whose top bit is the sign bit.
//
// The range is -2^(n-1)..2^(n-1)-1 with one zero. Operands of one operation
// must have the same word size; division needs n >= 2. / and % replace the
// left operand's trace with the procedure and give the result a copy of it.
// Errors are Greska; an error changes nothing.
class PotpuniKomplement {
public:
    explicit PotpuniKomplement(std::int32_t n);

    // Throws GRESKA 006 when v is outside Min()..Max(). Empties the trace.
    void PostaviVrednost(std::int32_t v);

    [[nodiscard]] double VratiVrednost() const;
    // The exact value, for widths up to 64 bits.
    [[nodiscard]] std::int64_t VratiTacnuVrednost() const;

    // Negation in place: 0 stays 0, the least value stays itself.
    void Komplementiraj();

    // Narrowing keeps the low bits and the trace; widening keeps the value
    // (sign-extends) and empties the trace.
    void PromeniVelicinu(std::int32_t m);
    [[nodiscard]] std::int32_t VratiVelicinu() const noexcept;

    [[nodiscard]] double Max() const;
    [[nodiscard]] double Min() const;

    // Sum modulo 2^n with an empty trace. Only a sum above Max() is an error
    // (GRESKA 007); a sum below Min() wraps, which the division relies on.
    [[nodiscard]] PotpuniKomplement operator+(const PotpuniKomplement& y) const;
    // A copy, trace included, negated with Komplementiraj.
    [[nodiscard]] PotpuniKomplement operator-() const;
    // this + (-y), empty trace; GRESKA 007 as for +.
    [[nodiscard]] PotpuniKomplement operator-(const PotpuniKomplement& y) const;

    // Booth's multiplication: a product of word size 2n, exact for every
    // pair of operands, the least value included. The registers M and A
    // have a guard bit (n + 1 bits, sign-extended), P has n bits and P-1
    // one; the trace has the four fields M, A, P, P-1 in 1 + 2n rows.
    [[nodiscard]] PotpuniKomplement operator*(const PotpuniKomplement& y);

    // Restoring division, quotient toward zero and remainder with the
    // dividend's sign. / throws GRESKA 8 for a zero divisor and GRESKA 009
    // for Min() / -1; % by zero returns the dividend.
    [[nodiscard]] PotpuniKomplement operator/(const PotpuniKomplement& y);
    [[nodiscard]] PotpuniKomplement operator%(const PotpuniKomplement& y);

    // The division procedure: divisor M, partial remainder A, dividend and
    // quotient P, recorded in this number's trace.
    void Deljenje(PotpuniKomplement& M, PotpuniKomplement& A, PotpuniKomplement& P);

    // The register's bits, sign bit first.
    explicit operator std::string() const;

    [[nodiscard]] std::string VratiPostupak() const { return postupak; }

private:
    std::string postupak;
    NeoznaceniBroj registar;
};
