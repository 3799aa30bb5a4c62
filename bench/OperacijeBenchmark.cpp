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
// Booth's multiplication, whose 32-bit run is held against the floor below.
BENCHMARK(Izmeri<PotpuniKomplement, Operacija::Mnozenje>)
    ->Name("PotpuniKomplement/ButovoMnozenje")
    ->Arg(8)
    ->Arg(32);

// The non-restoring division of sign-and-magnitude magnitudes.
template <bool kolicnik>
void BezRestauracije(benchmark::State& stanje) {
    const auto n = static_cast<std::int32_t>(stanje.range(0));
    ZnakIAp a = Napravi<ZnakIAp>(n, Deljenik(n));
    const ZnakIAp b = Napravi<ZnakIAp>(n, Delilac(n));
    for (auto _ : stanje) {
        if constexpr (kolicnik) {
            benchmark::DoNotOptimize(a.KolicnikBezRestauracije(b));
        } else {
            benchmark::DoNotOptimize(a.OstatakBezRestauracije(b));
        }
    }
}

BENCHMARK(BezRestauracije<true>)->Name("ZnakIAp/DeljenjeBezRestauracije")->Arg(8)->Arg(32);
BENCHMARK(BezRestauracije<false>)->Name("ZnakIAp/OstatakBezRestauracije")->Arg(8)->Arg(32);

}  // namespace

namespace {

// Writes the finished trace row by row into a new text, as every operation
// does at the least.
void PrepisiRedove(benchmark::State& stanje, const std::string& trag) {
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

// The yardstick: a finished 32-bit trace written row by row into a new text.
void PisanjePostupka(benchmark::State& stanje) {
    PotpuniKomplement a = Napravi<PotpuniKomplement>(32, Deljenik(32));
    PrepisiRedove(stanje, (a / Napravi<PotpuniKomplement>(32, Delilac(32))).VratiPostupak());
}

// The same yardstick for Booth's 32-bit trace, of 65 rows with four fields.
void PisanjePostupkaButa(benchmark::State& stanje) {
    PotpuniKomplement a = Napravi<PotpuniKomplement>(32, Deljenik(32));
    PrepisiRedove(stanje, (a * Napravi<PotpuniKomplement>(32, Delilac(32))).VratiPostupak());
}

BENCHMARK(PisanjePostupka)->Name("PisanjePostupka/32");
BENCHMARK(PisanjePostupkaButa)->Name("PisanjePostupkaButa/32");

}  // namespace
