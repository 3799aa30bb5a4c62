#pragma once

#include <cstdint>

namespace proracun {

enum class Zapis { ZnakIAp, PotpuniKomplement };

enum class Operacija { Mnozenje, Deljenje, Moduo };

// The algorithms chosen beside the default ones, both off by default:
// Booth's multiplication in two's complement (without it, two's complement
// offers no multiplication) and non-restoring division and remainder in sign
// and magnitude (two's complement always divides restoring).
struct Algoritam {
    bool but = false;
    bool bezRestauracije = false;

    bool operator==(const Algoritam&) const = default;
};

// One operation to run: A op B in the given representation and word size
// (4, 8, 16 or 32 bits). The values are already read; whether they fit the
// word size is the run's to decide.
struct Zadatak {
    Zadatak() = default;
    // The algorithm last, and the default ones when it is left out.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): A op B in order.
    constexpr Zadatak(Zapis zapis_, std::int32_t velicina_, Operacija operacija_, std::int32_t a_,
                      std::int32_t b_, Algoritam algoritam_ = {})
        : zapis(zapis_),
          velicina(velicina_),
          operacija(operacija_),
          a(a_),
          b(b_),
          algoritam(algoritam_) {}

    Zapis zapis = Zapis::ZnakIAp;
    std::int32_t velicina = 8;
    Operacija operacija = Operacija::Mnozenje;
    std::int32_t a = 0;
    std::int32_t b = 0;
    Algoritam algoritam;
};

// True where the task runs Booth's multiplication.
[[nodiscard]] constexpr bool JeButovo(const Zadatak& zadatak) {
    return zadatak.zapis == Zapis::PotpuniKomplement && zadatak.operacija == Operacija::Mnozenje &&
           zadatak.algoritam.but;
}

// True where the task divides (or takes the remainder) without restoring.
[[nodiscard]] constexpr bool JeBezRestauracije(const Zadatak& zadatak) {
    return zadatak.zapis == Zapis::ZnakIAp && zadatak.operacija != Operacija::Mnozenje &&
           zadatak.algoritam.bezRestauracije;
}

}  // namespace proracun
