#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vezba/Tekstovi.h"

namespace vezba {

// How the cells of a table file are separated.
enum class VrstaTabele {
    // Commas, cells with a comma, quote, CR or LF in quotes ("" for a quote).
    Csv,
    // Tabs, no quoting.
    Tsv,
    // TSV when the first line has a tab, else CSV.
    PoPrvomRedu,
};

enum class GreskaTabele { Nema, NijeUtf8, KontrolniZnak, BezRedova };

// A student's table as read from a file's bytes.
struct Tabela {
    GreskaTabele greska = GreskaTabele::Nema;
    // The line (from 1) of a byte that is not UTF-8 or of a control character.
    std::size_t redGreske = 0;
    // The control character's code.
    char32_t znak = 0;
    // The data rows, each its cells, as the file has them; rows of nothing
    // but empty or blank cells are left out, and so is the header line.
    std::vector<std::vector<std::string>> redovi;
};

// Reads any bytes without failing: a UTF-8 byte-order mark at the start is
// skipped; the bytes must be UTF-8 without control characters other than
// tab, CR and LF (C0, DEL and C1 are refused) and hold at least one line
// with something in it (a header alone is a table without rows). Lines end at LF, CR LF or CR
// (outside CSV quotes). The first line is the header, and is left out, when its first cell is "Br."
// (letters in either case, blanks at the ends let pass).
[[nodiscard]] Tabela ProcitajTabelu(std::string_view bajtovi, VrstaTabele vrsta);

// Why the bytes are no table, for "... nije tabela: " and the reason, e.g.
// "tekst nije u kodu UTF-8 (red 3)"; empty for GreskaTabele::Nema.
[[nodiscard]] std::string OpisGreske(const Tabela& tabela, const Prevodilac& prevedi = BezPrevoda);

}  // namespace vezba
