#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "proracun/Zadatak.h"

namespace proracun {

// The information panel's lines for a representation and a word size (4,
// 8, 16 or 32 bits), UTF-8, without line ends: the representation's name,
// the word size, the least and the greatest value, and the operations it
// allows, in two lines: with Booth's algorithm (algoritam.but) two's
// complement allows what sign and magnitude does.
[[nodiscard]] std::vector<std::string> Informacije(Zapis zapis, std::int32_t velicina,
                                                   Algoritam algoritam = {});

}  // namespace proracun
