#pragma once

#include <string>
#include <vector>

#include "proracun/Izvestaj.h"

namespace proracun {

// The panel's lines in the report's words: each line's parts filled into
// the report's template for it (Izvestaj::sablonPanela, or
// sablonPraznogPanela for a line with its name only), %1 the name, %2 the
// value and %3 the bits. The writers, the window and the page all print
// these, so a translation changes the templates and the names, never a
// line.
[[nodiscard]] std::string TekstPanela(const Izvestaj& izvestaj, const RedPanela& red);
[[nodiscard]] std::vector<std::string> Panel(const Izvestaj& izvestaj);

}  // namespace proracun
