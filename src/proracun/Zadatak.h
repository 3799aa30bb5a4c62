#pragma once

#include <cstdint>

namespace proracun {

enum class Zapis { ZnakIAp, PotpuniKomplement };

enum class Operacija { Mnozenje, Deljenje, Moduo };

// One operation to run: A op B in the given representation and word size
// (4, 8, 16 or 32 bits). The values are already read; whether they fit the
// word size is the run's to decide.
struct Zadatak {
    Zapis zapis = Zapis::ZnakIAp;
    std::int32_t velicina = 8;
    Operacija operacija = Operacija::Mnozenje;
    std::int32_t a = 0;
    std::int32_t b = 0;
};

}  // namespace proracun
