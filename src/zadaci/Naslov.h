#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "proracun/Zadatak.h"

namespace zadaci {

// A task's title line, "Zadatak 3 (pk 8 -100 / 7)": a word (the document's
// language's, "Task" in English), the task's number from 1, and in
// parentheses the task in the command line's own syntax, the same in every
// language, so that the grading can read the task back from a filled-in
// sheet.
struct Naslov {
    std::int32_t broj = 0;
    proracun::Zadatak zadatak;

    // "zn 4 5 x -3", "pk 8 -100 / 7", "pk 16 9 mod 4": -z's name, the word
    // size, A, the operator (x, / or mod) and B; then " but" for Booth's
    // multiplication, " bez-restauracije" for non-restoring division, as
    // the command line's options name them.
    [[nodiscard]] static std::string Oznaka(const proracun::Zadatak& zadatak);

    // The whole line: rec, the number and the Oznaka in parentheses.
    [[nodiscard]] std::string Tekst(std::string_view rec) const;

    // The title a line (a cell) holds, blanks around it allowed; nullopt when
    // it is none: any one word, a number of 1 or more, then the parentheses
    // exactly as Oznaka writes them, with a known representation, size and
    // operator and operands that are whole 32-bit numbers, and an algorithm's
    // word only where that algorithm runs.
    [[nodiscard]] static std::optional<Naslov> Procitaj(std::string_view linija);
};

}  // namespace zadaci
