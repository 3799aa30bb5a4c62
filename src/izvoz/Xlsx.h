#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "moduli/Modul.h"
#include "proracun/Izvestaj.h"

namespace izvoz {

// The module that holds the writer (libxlsxwriter), loaded at the first
// workbook; the page's build writes no workbook and has none.
extern const moduli::Modul ModulPisacaXlsx;

// An Excel workbook (.xlsx), the bytes of the whole file, with one sheet
// named by the report ("Postupak" as a run writes it): the three panel lines in column A of rows 1
// to 3, row 4 empty, the header row in bold in row 5 and the procedure's rows from row 6. The row
// number is a number; every other cell is a string, the registers' ("*" included) in a fixed-width
// font, so that "0010" stays "0010" in a spreadsheet, with the bits the row changed in bold. Each
// column is as wide as its longest table cell (the panel lines run over
// the empty cells to their right), counted in characters; the rows above
// the table's first row stay in view when it scrolls. Register and comment
// cells have the text format ("@"). A blank worksheet (a register cell left
// empty) has every table cell framed, its empty ones written with their
// format, and rows 20 points high. Every sheet prints on A4 one page wide
// (landscape where the table is wider than high), the header row on every
// page, the panel and the table its print area.
//
// libxlsxwriter writes to a file: the workbook is put together in the
// folder privremeni and read back, and the folder keeps nothing. Throws
// Greska with the reason when it cannot.
[[nodiscard]] std::string Xlsx(const proracun::Izvestaj& izvestaj,
                               const std::filesystem::path& privremeni);

// One sheet of a workbook of several (an exam's tasks): its name, the lines
// written in column A above its panel (the task's title), and its procedure,
// laid out below them as the one sheet of a procedure is.
struct ListKnjige {
    std::string ime;
    std::vector<std::string> iznad;
    proracun::Izvestaj izvestaj;
};

// A workbook of those sheets, in order; sheet names must be distinct and
// valid in Excel (at most 31 characters, none of []:*?/\).
[[nodiscard]] std::string Xlsx(const std::vector<ListKnjige>& listovi,
                               const std::filesystem::path& privremeni);

// The folder for Xlsx: /dev/shm, held in memory, where it is a folder that
// may be written; otherwise the system's temporary folder.
[[nodiscard]] std::filesystem::path PrivremeniFolder();

}  // namespace izvoz
