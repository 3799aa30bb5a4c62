#pragma once

#include <cstdint>
#include <string_view>

namespace zadaci {

// Sebastiano Vigna's SplitMix64: a 64-bit state that each number advances by
// the golden-ratio constant and then mixes. Chosen because anyone can redo it
// in a few lines of any language, so that an exam drawn from a seed can be
// drawn again on another machine and in every later version; the manual page
// gives the same steps.
class SplitMix64 {
public:
    explicit constexpr SplitMix64(std::uint64_t stanje) noexcept : stanje_(stanje) {}

    // The generator of a seed text: its state the 64-bit FNV-1a hash of the
    // text's bytes (UTF-8, as the command line and the page hold them).
    [[nodiscard]] static SplitMix64 IzTeksta(std::string_view seme) noexcept;

    // A generator in a state no one chose (std::random_device's), for draws
    // that need not be made again.
    [[nodiscard]] static SplitMix64 Svez();

    // FNV-1a, 64 bits: offset basis 0xCBF29CE484222325, prime 0x100000001B3,
    // each byte xored in before the multiplication.
    [[nodiscard]] static std::uint64_t Fnv1a64(std::string_view bajtovi) noexcept;

    // The next number; advances the state.
    [[nodiscard]] std::uint64_t Sledeci() noexcept;

    // The next number reduced modulo granica (which must be above 0): a value
    // in [0, granica). The remainder's bias, below 2^-32 for the ranges drawn
    // here, is the price of a rule anyone can redo.
    [[nodiscard]] std::uint64_t Do(std::uint64_t granica) noexcept;

    [[nodiscard]] std::uint64_t Stanje() const noexcept { return stanje_; }

private:
    std::uint64_t stanje_;
};

}  // namespace zadaci
