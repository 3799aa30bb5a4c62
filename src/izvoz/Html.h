#pragma once

#include <string>

#include "proracun/Izvestaj.h"

namespace izvoz {

// The table as HTML, the clipboard's form: a <table> with a header row of
// <th> cells in <thead> (repeated on every page of a PDF) and one <tr> per
// row. Register cells are in a monospace font,
// never wrapped, with the bits the row changed in <b>, and marked as text
// for spreadsheets (sdnum for LibreOffice, mso-number-format for the other
// office suite), so that "0011" stays "0011". Cells are escaped.
[[nodiscard]] std::string HtmlTabela(const proracun::Izvestaj& izvestaj);

// A whole UTF-8 HTML document: the panel lines in a <pre>, then the table
// as HtmlTabela writes it.
[[nodiscard]] std::string HtmlDokument(const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
