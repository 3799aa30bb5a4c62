#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace proracun {

// Reads a typed operand from UTF-8 text, the same way for the window, the
// command line and the page: optional white space, one optional "+" or "-",
// one or more ASCII digits, optional white space, and a value inside the
// signed 32-bit range. Anything else is no number, text that is not UTF-8
// included.
//
// White space is what QChar::isSpace takes for it: tab, line feed, vertical
// tab, form feed, carriage return, U+0085, and Unicode's space, line and
// paragraph separators (U+0020, U+00A0, U+1680, U+2000 to U+200A, U+2028,
// U+2029, U+202F, U+205F, U+3000).
[[nodiscard]] std::optional<std::int32_t> ProcitajBroj(std::string_view tekst);

}  // namespace proracun
