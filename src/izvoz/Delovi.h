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

// Whether the report is a blank worksheet: a row has a register cell left
// empty to be filled in (a run's report shows bits or "*" in every one).
[[nodiscard]] inline bool JePrazanListic(const proracun::Izvestaj& izvestaj) {
    for (const auto& red : izvestaj.redovi) {
        for (std::size_t i = 0; i < red.size(); ++i) {
            if (izvestaj.JeRegistar(i) && red[i].empty()) {
                return true;
            }
        }
    }
    return false;
}

// The characters (code points) of a UTF-8 text: its width in a table.
[[nodiscard]] inline std::size_t BrojZnakova(std::string_view tekst) {
    std::size_t znakova = 0;
    for (const char bajt : tekst) {
        constexpr unsigned char Nastavak = 0xC0U;
        constexpr unsigned char OznakaNastavka = 0x80U;
        znakova += (static_cast<unsigned char>(bajt) & Nastavak) != OznakaNastavka ? 1 : 0;
    }
    return znakova;
}

// The text with &, < and > as entities, enough for an element's text in
// HTML and in XML alike; with navodnici " too, for an attribute's value.
inline void DodajEntitete(std::string& izlaz, std::string_view tekst, bool navodnici) {
    for (const char znak : tekst) {
        switch (znak) {
            case '&':
                izlaz += "&amp;";
                break;
            case '<':
                izlaz += "&lt;";
                break;
            case '>':
                izlaz += "&gt;";
                break;
            case '"':
                izlaz += navodnici ? "&quot;" : "\"";
                break;
            default:
                izlaz += znak;
        }
    }
}

}  // namespace izvoz
