#pragma once

#include <cstdint>

#include "proracun/Zadatak.h"

namespace zadaci {

// What a division's (or a remainder's: the same rows) procedure does with
// the task's operands, worked out with integer arithmetic rather than on
// the registers: how many of its steps succeed (P0<-1), how many restore
// (P0<-0), and the value P holds at the end. Sign and magnitude divides the
// magnitudes, so its steps are the quotient's bits; two's complement is
// followed step by step, as its procedure compares values, not bits. The
// operands must fit the word size.
struct KoraciDeljenja {
    int uspesnih = 0;
    int neuspesnih = 0;
    std::int64_t kolicnik = 0;
};

[[nodiscard]] KoraciDeljenja PrebrojKorake(const proracun::Zadatak& zadatak);

// The steps of the non-restoring division of the task's magnitudes that add
// M (those after a step that left A negative), worked out with integers.
[[nodiscard]] int KoraciSabiranja(const proracun::Zadatak& zadatak);

// Whether a task is worth doing on paper. Division and remainder: |B| at
// least 2, a quotient of magnitude at least 2 (both the true one and the one
// P ends with), and at least one step that succeeds and one that restores.
// Multiplication: the multiplier B's magnitude with at least two 1 bits and
// one 0 bit among its n - 1, and the multiplicand A's magnitude at least 2,
// so that the additions add something. Booth's multiplication: the
// multiplier's bits, with P-1 = 0 below them, hold both a pair (P0, P-1) =
// (1, 0), which subtracts, and a pair (0, 1), which adds, and the
// multiplicand's magnitude is at least 2. Non-restoring division: the
// division's rules, and at least one step that adds M besides the first,
// which always subtracts. The operands must fit the word size; two's
// complement multiplication without Booth's algorithm, which the program
// does not offer, is never worth doing.
[[nodiscard]] bool VredanZadatak(const proracun::Zadatak& zadatak);

}  // namespace zadaci
