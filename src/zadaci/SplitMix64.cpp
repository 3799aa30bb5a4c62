/*
 * Turns seed text into a 64-bit state by hashing its bytes, then makes each number by adding a
 * fixed step to the state and mixing a copy, so the mixing never feeds back into the state and
 * equal seeds give equal sequences.
 */
#include "zadaci/SplitMix64.h"

#include <random>

namespace zadaci {

namespace {

constexpr std::uint64_t FnvPocetak = 0xCBF29CE484222325ULL;
constexpr std::uint64_t FnvProst = 0x100000001B3ULL;
constexpr std::uint64_t ZlatniKorak = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t PrviMnozilac = 0xBF58476D1CE4E5B9ULL;
constexpr std::uint64_t DrugiMnozilac = 0x94D049BB133111EBULL;
constexpr unsigned PrviPomak = 30;
constexpr unsigned DrugiPomak = 27;
constexpr unsigned TreciPomak = 31;

}  // namespace

std::uint64_t SplitMix64::Fnv1a64(std::string_view bajtovi) noexcept {
    std::uint64_t hes = FnvPocetak;
    for (const char znak : bajtovi) {
        // Where char is signed, a byte of 0x80 or above would sign-extend and flip the hash's
        // upper bits too without this cast.
        hes ^= static_cast<unsigned char>(znak);
        hes *= FnvProst;
    }
    return hes;
}

SplitMix64 SplitMix64::IzTeksta(std::string_view seme) noexcept {
    return SplitMix64(Fnv1a64(seme));
}

SplitMix64 SplitMix64::Svez() {
    std::random_device izvor;
    constexpr unsigned Pola = 32;
    // Each draw is widened first, since shifting a 32-bit value by 32 is undefined.
    return SplitMix64(std::uint64_t{izvor()} << Pola ^ std::uint64_t{izvor()});
}

std::uint64_t SplitMix64::Sledeci() noexcept {
    stanje_ += ZlatniKorak;
    std::uint64_t z = stanje_;
    z = (z ^ (z >> PrviPomak)) * PrviMnozilac;
    z = (z ^ (z >> DrugiPomak)) * DrugiMnozilac;
    return z ^ (z >> TreciPomak);
}

std::uint64_t SplitMix64::Do(std::uint64_t granica) noexcept { return Sledeci() % granica; }

}  // namespace zadaci
