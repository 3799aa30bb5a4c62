#include "proracun/ProcitajBroj.h"

#include <array>
#include <cstddef>

namespace proracun {

namespace {

// The white space characters in their UTF-8 form. Text that is not UTF-8
// matches none of them, nor a sign or a digit, so it is refused.
constexpr std::array<std::string_view, 25> Razmaci = {
    "\x09",         "\x0A",         "\x0B",         "\x0C",         "\x0D",         " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80"};

// Moves i past the white space that starts there.
void PreskociRazmake(std::string_view tekst, std::size_t& i) {
    bool dalje = true;
    while (dalje) {
        dalje = false;
        for (const std::string_view razmak : Razmaci) {
            if (tekst.substr(i).starts_with(razmak)) {
                i += razmak.size();
                dalje = true;
                break;
            }
        }
    }
}

}  // namespace

std::optional<std::int32_t> ProcitajBroj(std::string_view tekst) {
    std::size_t i = 0;
    PreskociRazmake(tekst, i);
    bool negativan = false;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        negativan = tekst[i] == '-';
        ++i;
    }
    constexpr std::int64_t Osnova = 10;
    const std::int64_t granica = negativan ? 2147483648LL : 2147483647LL;
    const std::size_t prvaCifra = i;
    std::int64_t vrednost = 0;
    while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') {
        vrednost = vrednost * Osnova + (tekst[i] - '0');
        if (vrednost > granica) {
            return std::nullopt;
        }
        ++i;
    }
    if (i == prvaCifra) {
        return std::nullopt;
    }
    PreskociRazmake(tekst, i);
    if (i != tekst.size()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negativan ? -vrednost : vrednost);
}

}  // namespace proracun
