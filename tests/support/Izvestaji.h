#pragma once

// A run in sign and magnitude at 4 bits, outside the window, for the tests
// that need a known procedure to write, copy or save.

#include <cstdint>
#include <variant>

#include "proracun/Izracunaj.h"

inline proracun::Izvestaj Izvestaj4Bita(proracun::Operacija operacija, std::int32_t a,
                                        std::int32_t b) {
    return std::get<proracun::Izvestaj>(
        proracun::Izracunaj({proracun::Zapis::ZnakIAp, 4, operacija, a, b}));
}

// 5 X -3, the product the writers' and the window's tests check by hand.
inline proracun::Izvestaj Proizvod4Bita() {
    return Izvestaj4Bita(proracun::Operacija::Mnozenje, 5, -3);
}
