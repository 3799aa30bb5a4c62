#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The changed-bit marks of a procedure whose rows are cut into cells (cell 0
// the row number, cells 1 to brojPolja the registers, then the comment).
namespace postupak {

using Celije = std::vector<std::string>;

// One mark text per cell of every row. A register cell showing bits gets a
// text as long as its own, "1" at each bit that differs from the same bit of
// the same register in the nearest earlier row that shows that register, "0"
// elsewhere; where no earlier row shows it, all "0". A "*" cell, the row
// number and the comment get an empty text. Short rows get fewer marks.
[[nodiscard]] std::vector<Celije> OznaciPromene(const std::vector<Celije>& redovi,
                                                std::int32_t brojPolja);

}  // namespace postupak
