#pragma once

#include <string>

#include "proracun/Izvestaj.h"

namespace izvoz {

// A LaTeX fragment for \input: the three panel lines, then a tabular with a
// column per cell. Register cells are in \texttt{} with the bits the row
// changed in \textbf{}; every character LaTeX reserves is escaped, "<" and
// ">" (as in "P0<-1") as \textless{} and \textgreater{}.
[[nodiscard]] std::string Latex(const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
