#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace izvoz {

// Calls deo(text, marked) for each run of a cell's text whose characters are
// all marked ("1" in oznake) or all unmarked, in order. Characters past the
// end of oznake count as unmarked, so an empty oznake gives the whole text.
template <typename F>
void ZaDelove(std::string_view tekst, std::string_view oznake, F&& deo) {
    std::size_t pocetak = 0;
    while (pocetak < tekst.size()) {
        const auto oznacen = [&](std::size_t i) { return i < oznake.size() && oznake[i] == '1'; };
        const bool oznaceno = oznacen(pocetak);
        std::size_t kraj = pocetak + 1;
        while (kraj < tekst.size() && oznacen(kraj) == oznaceno) {
            ++kraj;
        }
        deo(tekst.substr(pocetak, kraj - pocetak), oznaceno);
        pocetak = kraj;
    }
}

}  // namespace izvoz
