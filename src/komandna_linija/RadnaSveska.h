#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "moduli/Modul.h"
#include "vezba/Tabela.h"

namespace komandna_linija {

// The module that holds the reader (CitacRadneSveske) and libzip.
extern const moduli::Modul ModulCitacaRadnihSvesaka;

// A workbook read: its rows, or why it gives none.
struct ProcitanaSveska {
    enum class Greska {
        Nema,
        // An archive without the sheet it names (or any), or no workbook.
        NemaLista,
        // Not a whole zip archive, a part that cannot be unpacked, or XML
        // that is broken (deo names the part, where there is one).
        Ostecena,
        // Reading it would take more than granica MiB (deo names a part
        // larger than a part may be, where that is why).
        Prevelika,
    };
    vezba::Redovi redovi;
    Greska greska = Greska::Nema;
    std::string deo;
    std::size_t granica = 0;
    // A cell after the first column is a number of only 0s and 1s: the
    // spreadsheet took a register's bits for a number and dropped their
    // leading zeros.
    bool brojeviBitova = false;
    // The sheets read: with every sheet asked for, the workbook's count.
    std::size_t listova = 0;
};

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
// not XML, or a part that unpacks to more than the program reads; and why
// (NemaLista too while the module of the reader, CitacRadneSveske, cannot be
// loaded). Reading holds at most 256 MiB (a part at most 64 MiB), counted
// before a repeated row, cell or shared string is written out, and takes
// a time linear in the bytes it unpacks.
[[nodiscard]] ProcitanaSveska ProcitajRadnuSvesku(std::string_view bajtovi,
                                                  bool sviListovi = false);

}  // namespace komandna_linija
