#pragma once

// Procedures at small word sizes for the exercise's tests: one run, and
// every run of an algorithm over all pairs of operands at 4 bits.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "proracun/Izracunaj.h"
#include "vezba/Vezba.h"

namespace postupci {

// The report of a op b, or nothing where the run gives a message (a zero
// divisor, an overflow).
inline std::optional<proracun::Izvestaj> Izvestaj(proracun::Zapis zapis, proracun::Operacija op,
                                                  std::int32_t a, std::int32_t b,
                                                  std::int32_t velicina = 4,
                                                  proracun::Algoritam algoritam = {}) {
    proracun::Ishod ishod = proracun::Izracunaj({zapis, velicina, op, a, b, algoritam});
    if (auto* izvestaj = std::get_if<proracun::Izvestaj>(&ishod)) {
        return std::move(*izvestaj);
    }
    return std::nullopt;
}

inline vezba::Vezba Vezba(proracun::Zapis zapis, proracun::Operacija op, std::int32_t a,
                          std::int32_t b) {
    return {zapis, op, Izvestaj(zapis, op, a, b).value()};
}

struct Algoritam {
    const char* ime;
    proracun::Zapis zapis;
    proracun::Operacija operacija;
    // The algorithms chosen beside the default ones.
    proracun::Algoritam izbor;
};

inline constexpr proracun::Algoritam Podrazumevani{};
inline constexpr proracun::Algoritam But{.but = true};
inline constexpr proracun::Algoritam BezRestauracije{.bezRestauracije = true};

inline constexpr Algoritam Algoritmi[] = {
    {"sign and magnitude x", proracun::Zapis::ZnakIAp, proracun::Operacija::Mnozenje,
     Podrazumevani},
    {"sign and magnitude /", proracun::Zapis::ZnakIAp, proracun::Operacija::Deljenje,
     Podrazumevani},
    {"sign and magnitude mod", proracun::Zapis::ZnakIAp, proracun::Operacija::Moduo, Podrazumevani},
    {"two's complement /", proracun::Zapis::PotpuniKomplement, proracun::Operacija::Deljenje,
     Podrazumevani},
    {"two's complement mod", proracun::Zapis::PotpuniKomplement, proracun::Operacija::Moduo,
     Podrazumevani},
    {"Booth x", proracun::Zapis::PotpuniKomplement, proracun::Operacija::Mnozenje, But},
    {"non-restoring /", proracun::Zapis::ZnakIAp, proracun::Operacija::Deljenje, BezRestauracije},
    {"non-restoring mod", proracun::Zapis::ZnakIAp, proracun::Operacija::Moduo, BezRestauracije},
};

// Calls proveri(a, b, vezba) for every pair of operands of the word size
// the algorithm runs on (at 4 bits: sign and magnitude -7..7, two's
// complement -8..7).
template <typename F>
void SviParovi(const Algoritam& algoritam, F&& proveri, std::int32_t velicina = 4) {
    const std::int32_t najveci = (1 << (velicina - 1)) - 1;
    const std::int32_t najmanji =
        algoritam.zapis == proracun::Zapis::ZnakIAp ? -najveci : -najveci - 1;
    for (std::int32_t a = najmanji; a <= najveci; ++a) {
        for (std::int32_t b = najmanji; b <= najveci; ++b) {
            if (auto izvestaj = Izvestaj(algoritam.zapis, algoritam.operacija, a, b, velicina,
                                         algoritam.izbor)) {
                const vezba::Vezba vezba(algoritam.zapis, algoritam.operacija, *izvestaj,
                                         algoritam.izbor);
                proveri(a, b, vezba);
            }
        }
    }
}

// The row as the procedure gives it: its cells, "*" included, and comment.
inline vezba::UnosReda TacanUnos(const vezba::Vezba& vezba, std::size_t red) {
    vezba::UnosReda unos;
    for (std::size_t r = 0; r < vezba.BrojRegistara(); ++r) {
        unos.registri.push_back(vezba.Celija(red, r));
    }
    unos.komentar = vezba.Komentar(red);
    return unos;
}

}  // namespace postupci
