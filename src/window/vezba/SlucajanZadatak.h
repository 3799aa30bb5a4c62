#pragma once

#include <cstdint>

#include "proracun/Zadatak.h"
#include "zadaci/SplitMix64.h"

// Two operands for a task to practise on, for the representation, the word
// size (4, 8, 16 or 32), the operation and the algorithms given, worth doing by the rules an
// exam's tasks follow (zadaci::VredanZadatak): each in the representation's
// range, each negative with probability one half, B never 0 nor ±1, and a
// procedure with something to do in every step kind. Every such pair runs
// without an error in the operation it is drawn for.
struct SlucajanZadatak {
    std::int32_t a = 0;
    std::int32_t b = 0;

    [[nodiscard]] static SlucajanZadatak Izvuci(proracun::Zapis zapis, std::int32_t velicina,
                                                proracun::Operacija operacija,
                                                zadaci::SplitMix64& generator,
                                                proracun::Algoritam algoritam = {});
};
