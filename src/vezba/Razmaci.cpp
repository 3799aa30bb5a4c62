/*
 * Strips blanks and tabs by narrowing the view, so the result points into the caller's text and
 * must not outlive it.
 */
#include "vezba/Razmaci.h"

namespace vezba {

std::string_view BezRazmakaNaKrajevima(std::string_view tekst) noexcept {
    const auto razmak = [](char znak) { return znak == ' ' || znak == '\t'; };
    while (!tekst.empty() && razmak(tekst.front())) {
        tekst.remove_prefix(1);
    }
    while (!tekst.empty() && razmak(tekst.back())) {
        tekst.remove_suffix(1);
    }
    return tekst;
}

}  // namespace vezba
