#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "proracun/Zadatak.h"

namespace vezba {

// The comments a procedure of this representation and operation can give
// its rows after row 0, each once, in a fixed order that does not depend on
// the operands, so that offering the list gives nothing away. Row 0's
// "Pocetno stanje" is not in it: that row is always given. The algorithms
// chosen (Booth's multiplication, non-restoring division) have lists of
// their own; two's complement multiplication without Booth's has no
// procedure and gives an empty list.
[[nodiscard]] std::vector<std::string> Komentari(proracun::Zapis zapis,
                                                 proracun::Operacija operacija,
                                                 proracun::Algoritam algoritam = {});

// Whether a comment someone typed is the row's comment: letters in either
// case (Cyrillic too), blanks, full stops and commas anywhere ("A=A+M" is
// "A = A+M", "P0<-0 Restauracija" is "P0<-0. Restauracija"), Serbian Latin
// without its diacritics ("Pocetno" for "Početno", "dj" or "d" for "đ"),
// the Cyrillic letters that look like Latin ones (А В Е К М Н О Р С Т Х,
// either case) for those, and the procedure's own misspelling "Oduziomanje"
// for "Oduzimanje" are all let pass.
[[nodiscard]] bool IstiKomentar(std::string_view upisan, std::string_view tacan);

}  // namespace vezba
