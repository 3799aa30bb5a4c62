#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vezba/Vezba.h"

namespace vezba {

// The grading of a student's whole table against the procedure, row by row
// by position (the row number cell is not graded).
//
// A register cell is right when it equals the register, blanks at its ends
// let pass; a non-empty cell of only "0" and "1" shorter than the register
// gets its leading zeros back (spreadsheets drop them); an empty cell is
// wrong. A cell the procedure shows as "*" is not graded. A comment is right
// when IstiKomentar says so; an empty one is not graded.
struct Ocena {
    // One line per wrong row: "Red k: pogrešni A (bitovi 2, 0), P (bitovi
    // 3)" with ", pogrešan komentar" after it when the comment is wrong too,
    // or "Red k: pogrešan komentar"; then "Nedostaju redovi i do j." or
    // "Višak redova: i do j." where the counts differ; last "Tačno: k od N
    // redova.", N every row of the procedure, row 0 included.
    std::vector<std::string> linije;
    std::size_t tacnih = 0;
    std::size_t redova = 0;
    bool istiBrojRedova = false;

    // Every row right, none missing or extra.
    [[nodiscard]] bool SveTacno() const { return istiBrojRedova && tacnih == redova; }
    // The lines, each ended by "\n".
    [[nodiscard]] std::string Tekst() const;
};

[[nodiscard]] Ocena Oceni(const Vezba& vezba, const std::vector<std::vector<std::string>>& redovi);

}  // namespace vezba
