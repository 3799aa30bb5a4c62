/*
 * Walks a byte string one UTF-8 character at a time, to make it printable or to test it. Both
 * loops rely on one decoding helper, whose length 0 means that no valid character starts here.
 * Each pass either returns or cuts at least one byte off the front, so the loops end.
 */
#include "upis/VidljivoIme.h"

#include <array>
#include <cstdint>

#include "vezba/Znakovi.h"

namespace upis {

namespace {

// The length of the valid UTF-8 sequence at the start of the bytes (its
// code point in tacka), 0 where there is none.
std::size_t DuzinaZnaka(std::string_view bajtovi, std::uint32_t& tacka) noexcept {
    const vezba::Znak znak = vezba::ProcitajZnak(bajtovi);
    tacka = znak.kod;
    return znak.duzina;
}

void DodajBajt(std::string& izlaz, unsigned char bajt) {
    constexpr std::array<char, 16> Cifre{'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    constexpr unsigned Pola = 4;
    constexpr unsigned Maska = 0x0FU;
    izlaz += "\\x";
    // High half first: 0x1B gives 1 and 11, written as \x1b.
    izlaz += Cifre.at(bajt >> Pola);
    izlaz += Cifre.at(bajt & Maska);
}

}  // namespace

std::string VidljivoIme(std::string_view bajtovi) {
    std::string izlaz;
    // A lower bound, since an escaped byte grows to four characters.
    izlaz.reserve(bajtovi.size());
    while (!bajtovi.empty()) {
        std::uint32_t tacka = 0;
        const std::size_t duzina = DuzinaZnaka(bajtovi, tacka);
        constexpr std::uint32_t Razmak = 0x20U;
        constexpr std::uint32_t Brisanje = 0x7FU;
        constexpr std::uint32_t KrajC1 = 0x9FU;
        // A C1 character is valid UTF-8 in two bytes, so U+0085 comes out as \xc2\x85.
        if (duzina == 0 || tacka < Razmak || (tacka >= Brisanje && tacka <= KrajC1)) {
            // A bad byte is escaped alone, so that a valid character right after it is still read
            // whole.
            const std::size_t bajtova = duzina == 0 ? 1 : duzina;
            for (std::size_t i = 0; i < bajtova; ++i) {
                DodajBajt(izlaz, static_cast<unsigned char>(bajtovi[i]));
            }
            bajtovi.remove_prefix(bajtova);
            continue;
        }
        izlaz.append(bajtovi.substr(0, duzina));
        bajtovi.remove_prefix(duzina);
    }
    return izlaz;
}

std::size_t DuzinaZnakaUtf8(std::string_view bajtovi) noexcept {
    std::uint32_t tacka = 0;
    return bajtovi.empty() ? 0 : DuzinaZnaka(bajtovi, tacka);
}

bool JeUtf8(std::string_view bajtovi) noexcept {
    while (!bajtovi.empty()) {
        std::uint32_t tacka = 0;
        const std::size_t duzina = DuzinaZnaka(bajtovi, tacka);
        if (duzina == 0) {
            return false;
        }
        bajtovi.remove_prefix(duzina);
    }
    return true;
}

}  // namespace upis
