#pragma once

#include <string>
#include <vector>

#include "zadaci/Naslov.h"

namespace zadaci {

// One task's part of a filled-in exam file: its title, read back, and the
// rows after the title line up to the next one (its panel lines and its
// table, as the file has them).
struct DeoFajla {
    Naslov naslov;
    std::vector<std::vector<std::string>> redovi;

    // A file's rows cut at its title lines: rows whose first cell is a
    // title (Naslov::Procitaj) and whose other cells are blank. Rows before
    // the first title (the name line) belong to no task. Empty when the file
    // has no title line.
    [[nodiscard]] static std::vector<DeoFajla> Podeli(
        const std::vector<std::vector<std::string>>& redovi);

    // The rows before the first title line (the name line, filled in or
    // not), every row when the file has none.
    [[nodiscard]] static std::vector<std::vector<std::string>> Uvod(
        const std::vector<std::vector<std::string>>& redovi);
};

}  // namespace zadaci
