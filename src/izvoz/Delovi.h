#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "proracun/Izvestaj.h"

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

// The header line, then every row: each cell written by celija(izlaz, text),
// cells separated by razdvajac, every line ended by krajReda.
template <typename F>
[[nodiscard]] std::string Redovi(const proracun::Izvestaj& izvestaj, char razdvajac,
                                 std::string_view krajReda, F&& celija) {
    std::string izlaz;
    const auto red = [&](const std::vector<std::string>& celije) {
        for (std::size_t i = 0; i < celije.size(); ++i) {
            if (i > 0) {
                izlaz += razdvajac;
            }
            celija(izlaz, celije[i]);
        }
        izlaz += krajReda;
    };
    red(izvestaj.zaglavlja);
    for (const auto& celije : izvestaj.redovi) {
        red(celije);
    }
    return izlaz;
}

}  // namespace izvoz
