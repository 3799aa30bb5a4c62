#pragma once

#include <string>
#include <vector>

#include "komandna_linija/Argumenti.h"
#include "vezba/Ocena.h"
#include "vezba/Tabela.h"
#include "vezba/Vezba.h"

namespace komandna_linija {

// What the program answers: the text for standard output, the one for
// standard error, and the exit status.
struct Odgovor {
    std::string izlaz;
    std::string greska;
    int status = 0;
};

// Grades the tables in the files --proveri names against the procedure of
// A OP B: the grading's lines on standard output, each file's ending with
// its own "Tačno: ..." line, and every line prefixed with the file's path
// and ": " when there are more files than one. A folder stands for its
// .csv, .tsv, .xlsx and .ods files (either case), in name order, without
// its subfolders. A file that cannot be read or is no table gets a message
// naming it on standard error, and the others are still graded. With
// --ocene, the grades as CSV: a header, then per file its path, its right
// rows, the procedure's rows and the percentage rounded to a whole number
// (empty counts for a file not graded).
//
// Status 0 when every table is right, 1 when any is wrong (or the grades'
// file cannot be written), 2 when any file cannot be read or is no table.
// Operands that are no numbers or that the run refuses give the window's
// message (status 1, 2 when a file failed too).
[[nodiscard]] Odgovor ProveriTabelu(const Argumenti& argumenti);

// A table's rows graded against the procedure of vezba as ProveriTabelu
// grades them (a comment right in any of the program's languages; citanje
// as vezba::Oceni takes it: a table without its "Br." column, a workbook
// that held the bits as numbers), and the grading's lines in the language
// in force.
[[nodiscard]] vezba::Ocena OceniRedove(const vezba::Vezba& vezba, const vezba::Redovi& redovi,
                                       vezba::Citanje citanje = {});
[[nodiscard]] std::vector<std::string> LinijeOcene(const vezba::Ocena& ocena,
                                                   const vezba::Vezba& vezba, bool objasni = false);

}  // namespace komandna_linija
