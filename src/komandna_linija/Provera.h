#pragma once

#include <string>

#include "komandna_linija/Argumenti.h"

namespace komandna_linija {

// What the program answers: the text for standard output, the one for
// standard error, and the exit status.
struct Odgovor {
    std::string izlaz;
    std::string greska;
    int status = 0;
};

// Grades the table in the file --proveri names against the procedure of
// A OP B: the grading's lines on standard output, status 0 when every row
// is right and none is missing or extra, else 1. Operands that are no
// numbers or that the run refuses give the window's message (status 1); a
// file that cannot be read or is no table, a message naming it (status 2).
// A file ending in .csv or .tsv (either case) is read as such, any other
// as its first line shows.
[[nodiscard]] Odgovor ProveriTabelu(const Argumenti& argumenti);

}  // namespace komandna_linija
