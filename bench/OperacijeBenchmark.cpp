// Time per operation, trace included, for both number classes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "sign_magnitude/ZnakIAp.h"
#include "twos_complement/PotpuniKomplement.h"

namespace {

enum class Operacija { Mnozenje, Deljenje, Ostatak };

template <typename Broj>
Broj Napravi(std::int32_t n, std::int32_t v) {
    Broj broj(n);
    broj.PostaviVrednost(v);
    return broj;
}

// Operands with bits set across the whole word, so every step does work.
std::int32_t Deljenik(std::int32_t n) { return n == 8 ? -117 : -2011437963; }
std::int32_t Delilac(std::int32_t n) { return n == 8 ? 13 : 48271; }

template <typename Broj, Operacija op>
void Izmeri(benchmark::State& stanje) {
    const auto n = static_cast<std::int32_t>(stanje.range(0));
    Broj a = Napravi<Broj>(n, Deljenik(n));
    const Broj b = Napravi<Broj>(n, Delilac(n));
    for (auto _ : stanje) {
        if constexpr (op == Operacija::Mnozenje) {
            benchmark::DoNotOptimize(a * b);
        } else if constexpr (op == Operacija::Deljenje) {
            benchmark::DoNotOptimize(a / b);
        } else {
            benchmark::DoNotOptimize(a % b);
        }
    }
}

BENCHMARK(Izmeri<ZnakIAp, Operacija::Mnozenje>)->Name("ZnakIAp/Mnozenje")->Arg(8)->Arg(32);
BENCHMARK(Izmeri<ZnakIAp, Operacija::Deljenje>)->Name("ZnakIAp/Deljenje")->Arg(8)->Arg(32);
BENCHMARK(Izmeri<ZnakIAp, Operacija::Ostatak>)->Name("ZnakIAp/Ostatak")->Arg(8)->Arg(32);
BENCHMARK(Izmeri<PotpuniKomplement, Operacija::Deljenje>)
    ->Name("PotpuniKomplement/Deljenje")
    ->Arg(8)
    ->Arg(32);
BENCHMARK(Izmeri<PotpuniKomplement, Operacija::Ostatak>)
    ->Name("PotpuniKomplement/Ostatak")
    ->Arg(8)
    ->Arg(32);

}  // namespace

namespace {

// The yardstick: writing a finished 32-bit trace row by row into a new text,
// which every operation above does at the least.
void PisanjePostupka(benchmark::State& stanje) {
    PotpuniKomplement a = Napravi<PotpuniKomplement>(32, Deljenik(32));
    const std::string trag = (a / Napravi<PotpuniKomplement>(32, Delilac(32))).VratiPostupak();
    for (auto _ : stanje) {
        std::string tekst;
        std::size_t pocetak = 0;
        while (pocetak < trag.size()) {
            const std::size_t kraj = trag.find('\n', pocetak) + 1;
            tekst.append(trag, pocetak, kraj - pocetak);
            pocetak = kraj;
        }
        benchmark::DoNotOptimize(tekst);
    }
}

BENCHMARK(PisanjePostupka)->Name("PisanjePostupka/32");

}  // namespace
