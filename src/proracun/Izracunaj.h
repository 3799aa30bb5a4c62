#pragma once

#include <variant>

#include "proracun/Brojevi.h"
#include "proracun/Izvestaj.h"
#include "proracun/Poruka.h"
#include "proracun/Zadatak.h"

namespace proracun {

using Ishod = std::variant<Poruka, Izvestaj>;

// Runs one operation, as the window's operation button does: stores a and b
// into the operands of the representation in force (brought to the word size
// first), applies the operation and reads the operands and the result back
// into the panel lines and the result's trace into the table's rows.
//
// An error of the arithmetic (a value that does not fit, a division by zero)
// comes back as its message with the caption "Greska Pri unosu broja";
// multiplication in two's complement comes back as the window's notice.
// Nothing but Greska is caught.
[[nodiscard]] Ishod Izracunaj(const Zadatak& zadatak, const Brojevi& brojevi);

// The same run on six numbers of its own, made at the task's word size, for
// a caller that keeps no numbers between runs (the command line, the page,
// the grading).
[[nodiscard]] Ishod Izracunaj(const Zadatak& zadatak);

}  // namespace proracun
