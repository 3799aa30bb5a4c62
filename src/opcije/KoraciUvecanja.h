#pragma once

#include <algorithm>
#include <array>

// The window's zoom steps, in percent, smallest first. Free of Qt, so that
// the command line can check a step before any window exists.
inline constexpr std::array<int, 5> KoraciUvecanja{100, 125, 150, 175, 200};

[[nodiscard]] constexpr bool JeKorakUvecanja(int procenat) noexcept {
    return std::find(KoraciUvecanja.begin(), KoraciUvecanja.end(), procenat) !=
           KoraciUvecanja.end();
}
