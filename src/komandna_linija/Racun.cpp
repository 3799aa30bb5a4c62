/*
 * Reads both operand texts as numbers, then either runs the calculation or returns the task
 * without running it, with the same fields in the same order.
 */
#include "komandna_linija/Racun.h"

#include <cstdint>
#include <optional>

#include "unos/ProcitajBroj.h"

namespace komandna_linija {

proracun::Ishod Izracunaj(const Argumenti& argumenti) {
    const std::optional<std::int32_t> a = ProcitajBroj(argumenti.a());
    // A is checked before B, so when both are bad the message names A.
    if (!a) {
        return proracun::Poruka::LosUnos("A");
    }
    const std::optional<std::int32_t> b = ProcitajBroj(argumenti.b());
    if (!b) {
        return proracun::Poruka::LosUnos("B");
    }
    return proracun::Izracunaj({argumenti.zapis(), argumenti.velicina(), argumenti.operacija(), *a,
                                *b, argumenti.algoritam()});
}

std::optional<proracun::Zadatak> ProcitajZadatak(const Argumenti& argumenti) {
    const std::optional<std::int32_t> a = ProcitajBroj(argumenti.a());
    const std::optional<std::int32_t> b = ProcitajBroj(argumenti.b());
    // The test is on the optionals, not their values, so an operand of 0 passes.
    if (!a || !b) {
        return std::nullopt;
    }
    return proracun::Zadatak{
        argumenti.zapis(),    argumenti.velicina(), argumenti.operacija(), *a, *b,
        argumenti.algoritam()};
}

}  // namespace komandna_linija
