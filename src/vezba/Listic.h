#pragma once

#include "proracun/Izvestaj.h"

namespace vezba {

// The procedure as a blank worksheet: the panel's A and B lines, and the
// result's line (the last) with its name only ("Rezultat = "); row 0
// whole; every later row with its number and every other cell empty (marks
// too). The header stays.
[[nodiscard]] proracun::Izvestaj PrazanListic(const proracun::Izvestaj& izvestaj);

}  // namespace vezba
