/*
 * Does register arithmetic on texts of bits. Sums and differences go through 64-bit unsigned
 * numbers: Vrednost reads the texts, and KaoUzor writes back as many low bits as its pattern is
 * wide, which is what makes the result modulo 2 to the width. Shifts, the complement and the bit
 * setters work on the characters alone.
 */
#include "vezba/Bitovi.h"

#include <cstdint>

namespace vezba::bitovi {

namespace {

constexpr std::size_t BitaUReci = 64;

// The text's value; a text of up to 64 characters.
std::uint64_t Vrednost(std::string_view tekst) {
    // The value doubles with each character: "0101" goes 0, 1, 2, 5.
    std::uint64_t vrednost = 0;
    for (const char bit : tekst) {
        vrednost = (vrednost << 1U) | (bit == '1' ? 1U : 0U);
    }
    return vrednost;
}

// The low bits of vrednost as a text as wide as uzor.
std::string KaoUzor(std::uint64_t vrednost, std::string_view uzor) {
    const std::size_t sirina = uzor.size();
    std::string tekst(sirina, '0');
    // Shifting a 64-bit value by 64 or more is undefined, so places beyond that keep their '0'.
    for (std::size_t i = 0; i < sirina && i < BitaUReci; ++i) {
        if (((vrednost >> i) & 1U) != 0) {
            tekst[sirina - 1 - i] = '1';
        }
    }
    return tekst;
}

}  // namespace

std::string Zbir(std::string_view a, std::string_view b) {
    return KaoUzor(Vrednost(a) + Vrednost(b), a);
}

std::string Razlika(std::string_view a, std::string_view b) {
    // A negative difference wraps: "0010" - "0011" is 2^64 - 1, whose low four bits are "1111".
    return KaoUzor(Vrednost(a) - Vrednost(b), a);
}

std::string Komplement(std::string_view tekst) {
    std::string komplement(tekst);
    for (char& bit : komplement) {
        bit = bit == '1' ? '0' : '1';
    }
    return komplement;
}

std::string ZbirSPrenosom(std::string_view a, std::string_view b) {
    // The longer pattern makes room for the carry: "1111" + "0001" gives "10000".
    return KaoUzor(Vrednost(a) + Vrednost(b), std::string(a.size() + 1, '0'));
}

bool Nula(std::string_view tekst) { return tekst.find('1') == std::string_view::npos; }

std::string Ulevo(std::string_view tekst, char ulazi) {
    if (tekst.empty()) {
        return {};
    }
    std::string pomeren(tekst.substr(1));
    pomeren += ulazi;
    return pomeren;
}

std::string Udesno(std::string_view tekst, char ulazi) {
    // Without this an empty text would come back one character wide.
    if (tekst.empty()) {
        return {};
    }
    std::string pomeren(1, ulazi);
    pomeren += tekst.substr(0, tekst.size() - 1);
    return pomeren;
}

std::string SaNajvisim(std::string tekst, char bit) {
    if (!tekst.empty()) {
        tekst.front() = bit;
    }
    return tekst;
}

std::string SaNajnizim(std::string tekst, char bit) {
    if (!tekst.empty()) {
        tekst.back() = bit;
    }
    return tekst;
}

}  // namespace vezba::bitovi
