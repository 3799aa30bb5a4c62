#pragma once

#include <string_view>

namespace vezba {

// The text without the blanks and tabs at either end: what a student or a
// spreadsheet puts around a cell or a comment is no part of it.
[[nodiscard]] std::string_view BezRazmakaNaKrajevima(std::string_view tekst) noexcept;

}  // namespace vezba
