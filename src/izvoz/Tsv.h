#pragma once

#include <string>

#include "proracun/Izvestaj.h"

namespace izvoz {

// Tab-separated values, the clipboard's text: the header line, then the
// rows; cells joined by a tab, lines ended by "\n". No panel lines.
[[nodiscard]] std::string Tsv(const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
