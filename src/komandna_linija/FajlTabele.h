#pragma once

#include <QString>
#include <cstddef>

#include "vezba/Tabela.h"

namespace komandna_linija {

// A student's table file read: its rows, or why it has none.
struct FajlTabele {
    vezba::Redovi redovi;
    // The message naming the file as given, for standard error; empty when
    // the file was read.
    QString greska;
    // A line the grading prints before its own (a text read in another
    // code than UTF-8), empty when there is none.
    QString napomena;
    // Read as a workbook (.xlsx, .ods).
    bool radnaSveska = false;
    // ProcitajTabeluFajla: the table has no "Br." column (vezba::Tabela).
    bool bezBroja = false;
    // A workbook that holds bits as numbers, their leading zeros dropped
    // (ProcitanaSveska::brojeviBitova).
    bool brojeviBitova = false;
    // A workbook's sheets read (all of them, where all were asked for).
    std::size_t listova = 0;
};

// Every row of the file, as ProcitajRedove or ProcitajRadnuSvesku gives
// them: a zip (whatever its name) is a workbook, a name ending in .csv or
// .tsv (either case) is read as such, any other as its table reads best; a
// text that is not UTF-8 is read in the code page IzKodneStrane finds, and
// napomena says which.
// A file that cannot be read keeps the system's reason, a workbook whose
// reader cannot be loaded names the module and why; one larger than
// 1 MiB, or whose text is no table, says why; a workbook that cannot be
// opened "nema tabelu postupka". sviListovi: a workbook's every sheet, one
// after another (an exam's tasks), not only its first.
[[nodiscard]] FajlTabele ProcitajFajlTabele(const QString& ime, bool sviListovi = false);

// The table of a file: ProcitajFajlTabele, then vezba::NadjiTabelu; the
// rows are the table's, after its header. A file without a header or a
// row 0 "nema tabelu postupka".
[[nodiscard]] FajlTabele ProcitajTabeluFajla(const QString& ime);

// The same for a file already read by ProcitajFajlTabele.
[[nodiscard]] FajlTabele TabelaFajla(const QString& ime, FajlTabele fajl);

}  // namespace komandna_linija
