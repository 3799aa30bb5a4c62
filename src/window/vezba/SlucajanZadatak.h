#pragma once

#include <cstdint>
#include <random>

#include "proracun/Zadatak.h"

// Two operands for a task to practise on, for the representation and the
// word size (4, 8, 16 or 32) given: each in the representation's range, each
// negative with probability one half, and |B| at least 2, so that B is never
// 0 and the procedure is never trivial. Every such pair runs without an
// error in every operation the representation has (|B| >= 2 also keeps the
// least two's complement value from being divided by -1).
struct SlucajanZadatak {
    std::int32_t a = 0;
    std::int32_t b = 0;

    [[nodiscard]] static SlucajanZadatak Izvuci(proracun::Zapis zapis, std::int32_t velicina,
                                                std::mt19937& generator);
};
