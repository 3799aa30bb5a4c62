#include "window/vezba/SlucajanZadatak.h"

#include <algorithm>
#include <cstdint>

namespace {

// The greatest magnitude a positive and a negative value may have.
struct Opseg {
    std::int64_t pozitivan = 0;
    std::int64_t negativan = 0;
};

// A value of magnitude najmanje or more within the range, with a sign
// chosen by a fair coin.
std::int32_t Vrednost(const Opseg& opseg, std::int64_t najmanje, std::mt19937& generator) {
    const bool negativan = std::bernoulli_distribution(0.5)(generator);
    const std::int64_t velicina = std::uniform_int_distribution<std::int64_t>(
        negativan ? std::max<std::int64_t>(najmanje, 1) : najmanje,
        negativan ? opseg.negativan : opseg.pozitivan)(generator);
    return static_cast<std::int32_t>(negativan ? -velicina : velicina);
}

}  // namespace

SlucajanZadatak SlucajanZadatak::Izvuci(proracun::Zapis zapis, std::int32_t velicina,
                                        std::mt19937& generator) {
    // Two's complement holds one negative value more than positive ones.
    Opseg opseg;
    opseg.pozitivan = (std::int64_t{1} << (velicina - 1)) - 1;
    opseg.negativan =
        zapis == proracun::Zapis::PotpuniKomplement ? opseg.pozitivan + 1 : opseg.pozitivan;
    SlucajanZadatak zadatak;
    zadatak.a = Vrednost(opseg, 0, generator);
    zadatak.b = Vrednost(opseg, 2, generator);
    return zadatak;
}
