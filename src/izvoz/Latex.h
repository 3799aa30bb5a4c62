#pragma once

#include <string>

#include "proracun/Izvestaj.h"

namespace izvoz {

// A LaTeX fragment for \input. It opens with one "% \usepackage..." line
// for each package it needs (longtable, and fontenc with T2A when a text is
// in Cyrillic), so that a preamble holding those lines compiles it. Then the three panel lines, broken at a blank
// where one is too long for the line, and a longtable whose header row
// repeats on every page. The table fits the text width of an A4 portrait
// page with 2 cm margins at every word size: wide registers are set
// smaller (down to \scriptsize, never below), and the comment column takes
// the width that is left, wrapping, top-aligned, so that a row's number and
// registers stay on its first line.
//
// Register cells are in \texttt{} with the bits the row changed underlined
// (an underline needs no font of its own and stays visible when small);
// every character LaTeX reserves is escaped, "<" and ">" (as in "P0<-1")
// as \textless{} and \textgreater{}.
[[nodiscard]] std::string Latex(const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
