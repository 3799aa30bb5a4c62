#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The procedure trace: rows of 7-bit ASCII text, each ended by "\n".
//
// A row is its register fields (a register's binary text or "*"), each
// followed by one blank, then a comment. Multiplication rows have four fields
// (M C A P), division and remainder rows three (M A P).
namespace postupak {

inline constexpr std::int32_t PoljaMnozenja = 4;
inline constexpr std::int32_t PoljaDeljenja = 3;

// Appends one row to trag: the fields joined by single blanks, then the
// comment literal, which begins with a blank and ends with "\n".
void DodajRed(std::string& trag, std::initializer_list<std::string_view> polja,
              std::string_view komentar);

// Numbers the rows: row i becomes "i " followed by the row without its "\n".
// The text after the last "\n" is kept as a final entry (for a well-formed
// trace just "k "), which is never shown; an empty trace gives {"0 "}.
[[nodiscard]] std::vector<std::string> Numerisi(std::string_view trag);

// Cuts a numbered row into at most brojPolja + 2 cells: the row number, the
// brojPolja register fields, and the rest of the row (the comment) unchanged.
// Two adjacent blanks give an empty cell; a short row gives fewer cells.
[[nodiscard]] std::vector<std::string> Iseci(std::string_view red, std::int32_t brojPolja);

}  // namespace postupak
