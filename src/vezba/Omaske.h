#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "proracun/Zadatak.h"
#include "vezba/ProveraReda.h"
#include "vezba/Redovi.h"

namespace vezba {

// A row and its neighbours, every register with the value the procedure
// holds there (Vezba's states), registers in column order.
struct Okolina {
    proracun::Zapis zapis = proracun::Zapis::ZnakIAp;
    VrstaReda vrsta = VrstaReda::Nepoznata;
    const std::vector<std::string>* prethodni = nullptr;
    // The row before the previous one; null for row 1. In the two's
    // complement division's success and failure rows it holds A as it was
    // before the operation.
    const std::vector<std::string>* dvaRanije = nullptr;
    const std::vector<std::string>* tacan = nullptr;
    // Null for the last row.
    const std::vector<std::string>* sledeci = nullptr;
    // Which registers the next row shows as bits; empty for the last row.
    std::vector<bool> sledeciPrikazuje;
    // The registers' numbers; C is only in multiplication.
    std::size_t m = 0;
    std::size_t c = 0;
    std::size_t a = 0;
    std::size_t p = 0;
    bool imaC = false;
    // The algorithms chosen: Booth's multiplication, whose P-1 is register
    // p1, and the non-restoring division.
    bool butovo = false;
    bool bezRestauracije = false;
    std::size_t p1 = 0;
};

// One way a slip may look: for each register the texts it allows (an empty
// list allows any text).
struct Kandidat {
    Omaska omaska = Omaska::Nema;
    std::vector<std::vector<std::string>> dozvoljeno;

    // Whether every register holds a text the slip allows; a register the
    // row shows as "*" left empty or as "*" says nothing either way.
    [[nodiscard]] bool Dozvoljava(const std::vector<std::string>& registri,
                                  const std::vector<bool>& prikazuje) const;
};

// The slips that can happen in the row, in the order they are tried: where
// one row fits several, the first is the one whose message holds whatever
// the student meant.
[[nodiscard]] std::vector<Kandidat> Kandidati(const Okolina& okolina);

}  // namespace vezba
