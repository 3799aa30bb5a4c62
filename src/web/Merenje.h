#pragma once

#include <cstdint>

#include "proracun/Zadatak.h"

namespace web {

// How many runs a measurement counts, after how many left uncounted.
struct Ponavljanja {
    std::int32_t merenih = 0;
    std::int32_t zagrevanja = 0;
};

// The mean time of one whole run of the task (proracun::Izracunaj: the
// arithmetic, its trace, the report and the marks, with the six numbers
// made at the word size), in nanoseconds. The same code measures the
// page's WebAssembly and the native build, so the two can be compared.
[[nodiscard]] double NanosekundiPoRacunu(const proracun::Zadatak& zadatak, Ponavljanja ponavljanja);

}  // namespace web
