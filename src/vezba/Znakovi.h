#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vezba {

// One UTF-8 character at the start of a text.
struct Znak {
    char32_t kod = 0;
    // Its bytes; 0 when the text does not start with a well-formed
    // character (shortest form only, no surrogates, nothing above U+10FFFF)
    // or is empty.
    std::size_t duzina = 0;
};

[[nodiscard]] Znak ProcitajZnak(std::string_view tekst) noexcept;

// The character as UTF-8 (a code point the caller keeps in range).
void DodajZnak(std::string& tekst, char32_t kod);

// The character in lower case: ASCII, the Latin letters Serbian writes
// (Č, Ć, Đ, Š, Ž) and the Cyrillic alphabet; any other stays.
[[nodiscard]] char32_t MaloSlovo(char32_t kod) noexcept;

// The text with MaloSlovo on every character; bytes that are not UTF-8 stay.
[[nodiscard]] std::string MalimSlovima(std::string_view tekst);

// A text echoed in a message: cut after 40 characters, "…" after the cut.
// Bytes that are not UTF-8 count one each.
[[nodiscard]] std::string Skraceno(std::string_view tekst);

}  // namespace vezba
