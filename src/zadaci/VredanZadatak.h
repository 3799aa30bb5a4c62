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

// Whether a task is worth doing on paper. Division and remainder: |B| at
// least 2, a quotient of magnitude at least 2 (both the true one and the one
// P ends with), and at least one step that succeeds and one that restores.
// Multiplication: the multiplier B's magnitude with at least two 1 bits and
// one 0 bit among its n - 1, and the multiplicand A's magnitude at least 2,
// so that the additions add something. The operands must fit the word size;
// two's complement multiplication, which the program does not offer, is
// never worth doing.
[[nodiscard]] bool VredanZadatak(const proracun::Zadatak& zadatak);

}  // namespace zadaci
