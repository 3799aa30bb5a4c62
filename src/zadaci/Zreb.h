#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "proracun/Zadatak.h"
#include "zadaci/SplitMix64.h"

namespace zadaci {

// The draw of tasks worth doing (VredanZadatak), the same on every machine
// for the same numbers of the generator. One task, with n the word size and
// h = 2^(n-1):
//   1. A's sign: negative when the next number is odd; then B's alike.
//   2. A's magnitude: the next number mod h; then B's alike. A negative
//      sign-and-magnitude value is -magnitude, a negative two's complement
//      one -1 - magnitude (down to -h), a positive one the magnitude.
//   3. While the pair is not worth doing, back to 2, keeping the signs; after
//      1000 pairs, back to 1.
// The signs are kept while the magnitudes are drawn again so that each
// operand is negative with probability one half exactly. The task carries
// the algorithms chosen (algoritam), which its rules follow. Multiplication
// in two's complement without Booth's algorithm, which the program does not
// offer, draws by division's rules.
[[nodiscard]] proracun::Zadatak IzvuciZadatak(proracun::Zapis zapis, std::int32_t velicina,
                                              proracun::Operacija operacija, SplitMix64& generator,
                                              proracun::Algoritam algoritam = {});

// An exam's tasks: broj of them from one generator made from the seed text
// (SplitMix64::IzTeksta), task k (from 1) with operation
// operacije[(k - 1) mod operacije.size()]. operacije must not be empty nor
// hold multiplication in two's complement without Booth's algorithm.
[[nodiscard]] std::vector<proracun::Zadatak> IzvuciZadatke(
    proracun::Zapis zapis, std::int32_t velicina, std::span<const proracun::Operacija> operacije,
    std::int32_t broj, std::string_view seme, proracun::Algoritam algoritam = {});

// Whether a sheet's tasks, in its order, are the draw from the seed text
// (IzvuciZadatke) at the first task's representation and size, task k's
// operation the sheet's own, with the algorithms any of its tasks runs:
// false for a sheet of mixed representations or sizes, of no task, or with
// a product in two's complement without Booth's algorithm.
[[nodiscard]] bool IzSemena(std::span<const proracun::Zadatak> zadaci, std::string_view seme);

// Every operation the representation offers, in the order the tasks take
// them by default: x, / and mod in sign and magnitude; / and mod in two's
// complement, and x first there too with Booth's algorithm.
[[nodiscard]] std::vector<proracun::Operacija> SveOperacije(proracun::Zapis zapis,
                                                            proracun::Algoritam algoritam = {});

}  // namespace zadaci
