#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "registers/Promene.h"

namespace proracun {

// One line of the operands-and-result panel as its parts: the operand's
// name ("A", "B", "Rezultat", in the report's language), its value in
// decimal and its bits. A blank worksheet's result line keeps its name
// only (prazan).
struct RedPanela {
    std::string ime;
    std::string vrednost;
    std::string binarno;
    bool prazan = false;
};

// What a successful run shows: the operands-and-result panel and the
// procedure table. Texts are UTF-8 (the arithmetic's own are 7-bit ASCII).
//
// Every row has the same cells as the header: cell 0 the row number, cells
// 1 to brojPolja the registers (a register's bits or "*"), then the comment.
// oznake has one entry per cell of every row: for a register cell showing
// bits a text as long as the cell's, "1" at each bit the row changed;
// empty for "*", the row number and the comment.
struct Izvestaj {
    // The lines of A, B and the result, as parts; proracun::Panel gives
    // them as text ("A = 5 binarno 00000101"), from the templates below.
    std::vector<RedPanela> panel;
    // "Br.", "M", "C" (multiplication only), "A", "P", "Komentar"; Booth's
    // multiplication has "P-1" after "P" in place of "C".
    std::vector<std::string> zaglavlja;
    std::vector<postupak::Celije> redovi;
    std::vector<postupak::Celije> oznake;
    std::int32_t brojPolja = 0;
    // What the writers name the procedure by: the HTML document's title and
    // language tag (BCP 47), and the xlsx workbook's one sheet. A run writes
    // them in Serbian Latin script; a translation of the report changes them.
    std::string naslov = "Postupak izračunavanja";
    std::string jezik = "sr-Latn";
    std::string imeLista = "Postupak";
    // A panel line's words, %1 the name, %2 the value and %3 the bits; a
    // line with its name only. A translation of the report changes them.
    std::string sablonPanela = "%1 = %2 binarno %3";
    std::string sablonPraznogPanela = "%1 = ";

    [[nodiscard]] bool JeRegistar(std::size_t celija) const {
        return celija >= 1 && celija <= static_cast<std::size_t>(brojPolja);
    }
};

}  // namespace proracun
