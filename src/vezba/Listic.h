#pragma once

#include "proracun/Izvestaj.h"

namespace vezba {

// The procedure as a blank worksheet: the panel's A and B lines, and the
// result's line ("Rezultat = ... binarno ...", the last, in any language)
// cut after its " = "; row 0 whole; every later row with its
// number and every other cell empty (marks too). The header stays.
[[nodiscard]] proracun::Izvestaj PrazanListic(const proracun::Izvestaj& izvestaj);

}  // namespace vezba
