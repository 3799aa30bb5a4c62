#pragma once

#include <string>

#include "proracun/Izvestaj.h"

namespace izvoz {

// Plain text: the three panel lines, an empty line, then the header and the
// rows with every column padded with blanks to its widest cell and one blank
// between columns; the comment comes last, unpadded. Lines end with "\n".
[[nodiscard]] std::string Tekst(const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
