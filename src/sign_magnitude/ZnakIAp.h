#pragma once

#include <cstdint>
#include <string>

#include "registers/NeoznaceniBroj.h"
#include "registers/Niz.h"

// A signed whole number of word size n in sign-and-magnitude form: one sign
// bit (0 positive, 1 negative) and an (n-1)-bit unsigned magnitude.
//
// The range is -(2^(n-1)-1)..2^(n-1)-1; zero has two forms, +0 and -0. The
// word size is not stored: it is the magnitude's width plus one. Operands of
// one operation must have the same word size. A product has word size 2n-1.
// *, / and % replace the left operand's trace with the procedure and give
// the result a copy of it. Errors are Greska; an error changes nothing.
class ZnakIAp {
public:
    explicit ZnakIAp(std::int32_t n);

    // Throws GRESKA 001 when |v| does not fit n-1 bits (-2^31 included);
    // the number is then left unchanged. Empties the trace.
    void PostaviVrednost(std::int32_t v);

    // The magnitude, negated when the sign bit is 1 (-0 reads as -0.0).
    [[nodiscard]] double VratiVrednost() const;

    // The exact value (magnitudes of up to 63 bits); -0 gives 0.
    [[nodiscard]] std::int64_t VratiTacnuVrednost() const;

    // Throws GRESKA 005 when n < 1; otherwise keeps the sign and the low
    // n-1 magnitude bits. The trace is untouched.
    void PromeniVelicinu(std::int32_t n);
    [[nodiscard]] std::int32_t VratiVelicinu() const noexcept;

    [[nodiscard]] double Max() const;
    [[nodiscard]] double Min() const;

    // Complement of the whole word (sign included); trace copied.
    [[nodiscard]] ZnakIAp operator!() const;
    // A copy with the sign inverted; trace copied.
    [[nodiscard]] ZnakIAp operator-() const;
    // Sum and difference with an empty trace; GRESKA 003 when the magnitude
    // needs more than n-1 bits. Equal magnitudes of opposite signs give a
    // zero with the right operand's sign.
    [[nodiscard]] ZnakIAp operator+(const ZnakIAp& y) const;
    [[nodiscard]] ZnakIAp operator-(const ZnakIAp& y) const;

    // Shift-and-add product of word size 2n-1.
    [[nodiscard]] ZnakIAp operator*(const ZnakIAp& y);
    // Restoring division; / throws GRESKA 8 for a zero divisor (either sign),
    // % by zero returns the dividend.
    [[nodiscard]] ZnakIAp operator/(const ZnakIAp& y);
    [[nodiscard]] ZnakIAp operator%(const ZnakIAp& y);

    // The division procedure on the magnitudes, recorded in this number's
    // trace; writes the final M, A, P into the magnitudes of delilac,
    // ostatak and kolicnik. Signs and this number's value are untouched.
    void Deljenje(ZnakIAp& delilac, ZnakIAp& ostatak, ZnakIAp& kolicnik);

    // Non-restoring division: the quotient and the remainder, signs
    // included, are those of / and %, and so are the errors (GRESKA 8 for
    // a zero divisor of the quotient only). The trace shows M and A with
    // n + 1 bits (a sign and a guard bit above the magnitude's n - 1) and
    // P with n - 1 bits, in 1 + 3(n - 1) rows and a last correction row
    // where the remainder came out negative.
    [[nodiscard]] ZnakIAp KolicnikBezRestauracije(const ZnakIAp& y);
    [[nodiscard]] ZnakIAp OstatakBezRestauracije(const ZnakIAp& y);

    // The non-restoring procedure on the magnitudes, as Deljenje.
    void DeljenjeBezRestauracije(ZnakIAp& delilac, ZnakIAp& ostatak, ZnakIAp& kolicnik);

    // "0 " or "1 ", then the magnitude's bits, most significant first.
    explicit operator std::string() const;

    [[nodiscard]] std::string VratiPostupak() const { return postupak; }

private:
    // A division procedure on the magnitudes: Deljenje or
    // DeljenjeBezRestauracije.
    using NacinDeljenja = void (ZnakIAp::*)(ZnakIAp&, ZnakIAp&, ZnakIAp&);
    // The quotient (GRESKA 8 for a zero divisor) and the remainder (the
    // dividend for one) of this number by y, the signs from the sign bits.
    [[nodiscard]] ZnakIAp Kolicnik(const ZnakIAp& y, NacinDeljenja nacin);
    [[nodiscard]] ZnakIAp Ostatak(const ZnakIAp& y, NacinDeljenja nacin);

    std::string postupak;
    NeoznaceniBroj apsolutnaVrednost;
    Niz znak;
};
