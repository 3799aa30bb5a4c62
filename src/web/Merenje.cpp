/*
 * Times repeated runs of one task: the uncounted runs go first, then a steady clock brackets the
 * counted ones, and the elapsed time is divided by their number.
 */
#include "web/Merenje.h"

#include <chrono>
#include <variant>

#include "web/Unos.h"

namespace web {

namespace {

// One run; the count of its rows keeps the optimizer from dropping it.
std::size_t Racun(const proracun::Zadatak& zadatak) {
    const proracun::Ishod ishod = proracun::Izracunaj(zadatak);
    const auto* izvestaj = std::get_if<proracun::Izvestaj>(&ishod);
    return izvestaj != nullptr ? izvestaj->redovi.size() + izvestaj->oznake.size() : 0;
}

}  // namespace

double NanosekundiPoRacunu(const proracun::Zadatak& zadatak, Ponavljanja ponavljanja) {
    // Being volatile, the sum has to be read and stored on every pass, so the row counts feeding
    // it are needed.
    volatile std::size_t zbir = 0;
    for (std::int32_t i = 0; i < ponavljanja.zagrevanja; ++i) {
        zbir = zbir + Racun(zadatak);
    }
    const auto pocetak = std::chrono::steady_clock::now();
    for (std::int32_t i = 0; i < ponavljanja.merenih; ++i) {
        zbir = zbir + Racun(zadatak);
    }
    const std::chrono::duration<double, std::nano> trajanje =
        std::chrono::steady_clock::now() - pocetak;
    // 5,000,000 ns over 1000 counted runs gives 5000; merenih must be positive for a finite mean.
    return trajanje.count() / ponavljanja.merenih;
}

}  // namespace web
