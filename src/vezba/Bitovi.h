#pragma once

#include <string>
#include <string_view>

// Register texts as the procedure shows them: "0" and "1", the most
// significant bit first, one character per bit. Every function keeps the
// width of its input; arithmetic is modulo 2 to the width. The texts are
// the procedure's own (at most 32 bits, only "0" and "1"): callers never
// pass a student's text here.
namespace vezba::bitovi {

[[nodiscard]] std::string Zbir(std::string_view a, std::string_view b);
[[nodiscard]] std::string Razlika(std::string_view a, std::string_view b);

// Every bit the other way round.
[[nodiscard]] std::string Komplement(std::string_view tekst);
// The sum over one bit more: the carry first, then the sum's own bits.
[[nodiscard]] std::string ZbirSPrenosom(std::string_view a, std::string_view b);
// Whether every bit is 0.
[[nodiscard]] bool Nula(std::string_view tekst);

// One place toward the most significant end: the top bit is lost and
// ulazi comes in at bit 0.
[[nodiscard]] std::string Ulevo(std::string_view tekst, char ulazi = '0');
// One place toward bit 0: bit 0 is lost and ulazi comes in at the top.
[[nodiscard]] std::string Udesno(std::string_view tekst, char ulazi = '0');

// The text with its top bit (first character) or bit 0 (last) set to bit.
[[nodiscard]] std::string SaNajvisim(std::string tekst, char bit);
[[nodiscard]] std::string SaNajnizim(std::string tekst, char bit);

}  // namespace vezba::bitovi
