// The window's start in each language: made, put in the language as
// --jezik does, shown and painted once. Serbian Latin is the start every
// other language is measured against.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "prevodi/Jezik.h"
#include "window/prozor/Prozor.h"

namespace {

void PocetakProzora(benchmark::State& stanje, prevodi::Jezik jezik) {
    for (auto _ : stanje) {
        Prozor prozor;
        prozor.PostaviJezik(jezik);
        prozor.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(prozor.windowTitle());
    }
}

BENCHMARK_CAPTURE(PocetakProzora, SrLatn, prevodi::Jezik::SrLatn)
    ->Name("Pocetak/SrLatn")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PocetakProzora, SrCyrl, prevodi::Jezik::SrCyrl)
    ->Name("Pocetak/SrCyrl")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PocetakProzora, En, prevodi::Jezik::En)
    ->Name("Pocetak/En")
    ->Unit(benchmark::kMillisecond);

}  // namespace
