#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vezba/Tekstovi.h"

namespace vezba {

// Rows of cells, each cell's text as the file has it.
using Redovi = std::vector<std::vector<std::string>>;

// How the cells of a table file are separated.
enum class VrstaTabele {
    // Commas or semicolons (a spreadsheet in a Serbian locale writes
    // those), cells with the separator, a quote, CR or LF in quotes (""
    // for a quote), as RFC 4180 has them.
    Csv,
    // Tabs, no quoting.
    Tsv,
    // Any of the three.
    PoPrvomRedu,
};

enum class GreskaTabele { Nema, NijeUtf8, KontrolniZnak, BezRedova, NemaTabele };

// A student's table as read from a file.
struct Tabela {
    GreskaTabele greska = GreskaTabele::Nema;
    // The line (from 1) of a byte that is not UTF-8 or of a control character.
    std::size_t redGreske = 0;
    // The control character's code.
    char32_t znak = 0;
    // ProcitajRedove: every row of the file. NadjiTabelu, ProcitajTabelu:
    // the table's rows, after its header. Rows of nothing but empty or
    // blank cells are left out.
    Redovi redovi;
    // NadjiTabelu: the header's first cell is the register M, the table has
    // no "Br." column; each row was given an empty first cell in its place.
    bool bezBroja = false;
};

// Cuts any bytes into rows without failing: a UTF-8 byte-order mark at the
// start is skipped; the bytes must be UTF-8 without control characters
// other than tab, CR and LF (C0, DEL and C1 are refused) and hold at least
// one row with something in it. Lines end at LF, CR LF or CR (outside CSV
// quotes). Where the kind leaves the separator open, it is the one under
// which NadjiTabelu finds a table whose first row (the header, or row 0)
// has the most cells; commas when none does.
[[nodiscard]] Tabela ProcitajRedove(std::string_view bajtovi, VrstaTabele vrsta);

// Whether the row is a table's header in any of the program's languages:
// its first cell "Br." ("Бр.", "No."), or its first or second "M", the
// first register, which no row of bits can hold (letters in either case,
// blanks at the ends let pass).
[[nodiscard]] bool JeZaglavlje(const std::vector<std::string>& red);

// The table among the rows: what follows its header row, or without a
// header, the rows from the first whose first cell is 0; rows before it
// (panel lines, a name) are no part of it. A header alone is a table
// without rows. GreskaTabele::BezRedova when there are no rows at all,
// NemaTabele when neither a header nor a row 0 is there.
[[nodiscard]] Tabela NadjiTabelu(Redovi redovi);

// ProcitajRedove, then NadjiTabelu.
[[nodiscard]] Tabela ProcitajTabelu(std::string_view bajtovi, VrstaTabele vrsta);

// Why the bytes are no table, for "... nije tabela: " and the reason, e.g.
// "tekst nije u kodu UTF-8 (red 3)"; empty for GreskaTabele::Nema and for
// NemaTabele, which has a sentence of its own.
[[nodiscard]] std::string OpisGreske(const Tabela& tabela, const Prevodilac& prevedi = BezPrevoda);

}  // namespace vezba
