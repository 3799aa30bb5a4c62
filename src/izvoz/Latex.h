#pragma once

#include <string>

#include "proracun/Izvestaj.h"

namespace izvoz {

// A LaTeX fragment for \input. It opens with one comment line "% \..." for
// each line its preamble needs, naming each package once: graphicx and
// longtable; when a text is in Cyrillic, iftex, and one line that gives
// pdflatex fontenc with T2A and xelatex and lualatex fontspec with the
// DejaVu fonts. Then the three panel lines, kept together and broken at a
// blank (or after every eighth bit) where one is too long for the line,
// and the table.
//
// The layout is decided when the document is compiled, so that one
// fragment fits any page, column, frame or box: the table is set at the
// largest of \normalsize, \small, \footnotesize and \scriptsize at which it
// fits \linewidth, and scaled to the line below that; it is a longtable,
// whose header row repeats on every page, where it can break across pages,
// a tabular elsewhere; one too wide for a column of two spans the page.
// The comment column takes the width that is left, never less than its
// widest word, wrapping, top-aligned, so that a row's number and registers
// stay on its first line.
//
// A worksheet (a report with an empty register cell, as PrazanListic makes
// it) has rules between all rows and columns, and its empty rows are at
// least 7 mm high; the register columns keep the width of their bits.
//
// Register cells are in \texttt{} with the bits the row changed underlined
// (an underline needs no font of its own and stays visible when small);
// every character LaTeX reserves is escaped, "<" and ">" (as in "P0<-1")
// as \textless{} and \textgreater{}.
[[nodiscard]] std::string Latex(const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
