#pragma once

#include <string>

#include "proracun/Izvestaj.h"

namespace izvoz {

// Comma-separated values after RFC 4180: the header line, then the rows,
// each line ended by CRLF. A cell is quoted (its quotes doubled) only when
// it holds a comma, a quote or a line break. No panel lines.
[[nodiscard]] std::string Csv(const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
