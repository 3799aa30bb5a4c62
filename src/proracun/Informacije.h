#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "proracun/Zadatak.h"

namespace proracun {

// One line of the information panel: its words (Serbian Latin, translated
// where they are shown, in the context "TekstInformacija"), with %1 where
// the number goes, and the number, empty for a line without one.
struct RedInformacija {
    std::string sablon;
    std::string broj;
};

// The information panel's lines for a representation and a word size (4,
// 8, 16 or 32 bits), UTF-8, without line ends: the representation's name,
// the word size, the least and the greatest value, and the operations it
// allows, in two lines: with Booth's algorithm (algoritam.but) two's
// complement allows what sign and magnitude does.
[[nodiscard]] std::vector<RedInformacija> Informacije(Zapis zapis, std::int32_t velicina,
                                                      Algoritam algoritam = {});

// The line in the words sablon (red.sablon or its translation), its number
// in place of %1.
[[nodiscard]] std::string TekstInformacije(const RedInformacija& red, std::string_view sablon);
// The lines in Serbian Latin.
[[nodiscard]] std::vector<std::string> TekstoviInformacija(
    const std::vector<RedInformacija>& redovi);

}  // namespace proracun
