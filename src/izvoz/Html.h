#pragma once

#include <string>
#include <string_view>

#include "proracun/Izvestaj.h"

namespace izvoz {

// The table as HTML, the clipboard's form: a <table> with a header row of
// <th> cells in <thead> (repeated on every page of a PDF) and one <tr> per
// row. Register cells are in a monospace font,
// never wrapped, with the bits the row changed in <b>, and marked as text
// for spreadsheets (sdnum for LibreOffice, mso-number-format for the other
// office suite), so that "0011" stays "0011". Cells are escaped. A blank
// worksheet's rows are at least 2em high and its register cells at least
// 1.2em of their font wide per bit, for handwriting.
[[nodiscard]] std::string HtmlTabela(const proracun::Izvestaj& izvestaj);

// A whole UTF-8 HTML document: the panel lines in a <pre> (HtmlPanel), then
// the table as HtmlTabela writes it.
[[nodiscard]] std::string HtmlDokument(const proracun::Izvestaj& izvestaj);

// The panel lines in a <pre>, escaped, with its line end.
[[nodiscard]] std::string HtmlPanel(const proracun::Izvestaj& izvestaj);

// The document around a body of HTML (taken as it is), with the title and
// the language tag of the report opis, and a style that prints it on A4,
// repeats a table's header on every printed page and keeps a task's title,
// panel and table on one page where they fit on one; for a blank
// worksheet, the style also rules every cell on screen and on paper.
[[nodiscard]] std::string HtmlDokument(const proracun::Izvestaj& opis, std::string_view telo);

// A text with &, <, > and " escaped, for an element or an attribute.
[[nodiscard]] std::string HtmlIzbegnuto(std::string_view tekst);

}  // namespace izvoz
