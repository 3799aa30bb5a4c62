#pragma once

#include <optional>
#include <string_view>

#include "moduli/Modul.h"
#include "vezba/Tabela.h"

namespace komandna_linija {

// The module that holds the reader (CitacRadneSveske) and libzip.
extern const moduli::Modul ModulCitacaRadnihSvesaka;

// Whether the bytes are a zip archive, as every .xlsx and .ods file is.
[[nodiscard]] bool JeZip(std::string_view bajtovi) noexcept;

// The first sheet of a workbook (with sviListovi every sheet, one after
// another, in the workbook's order), an Office Open XML (.xlsx) or an
// OpenDocument (.ods) one, told apart by what the archive holds: its rows
// of cells as the spreadsheet shows them, from the sheet's first column.
// Strings (shared, inline, rich text as its plain text) as they are, a
// number as its text (.xlsx: the value stored, 10 for a cell 10; .ods: the
// text shown); an empty cell between two others is an empty string, rows
// of empty or blank cells are left out, and so are notes. Empty when the
// bytes are no workbook that can be opened: not a zip, a sheet missing or
// not XML, or a part that unpacks to more than the program reads; empty
// too while the module of the reader (CitacRadneSveske) cannot be loaded.
[[nodiscard]] std::optional<vezba::Redovi> ProcitajRadnuSvesku(std::string_view bajtovi,
                                                               bool sviListovi = false);

}  // namespace komandna_linija
