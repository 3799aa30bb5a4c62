#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "komandna_linija/FajlTabele.h"
#include "proracun/Zadatak.h"
#include "vezba/Ocena.h"

namespace komandna_linija {

// The grading of a filled-in exam sheet by the tasks its title lines
// "Zadatak k (...)" name: every line of each task's grading after
// "Zadatak k: ", then "Tačno: k od N redova." over the rows of every task.
struct OcenaZadataka {
    std::vector<std::string> linije;
    // The rows right and the rows of every task, for the grades' file.
    vezba::Ocena ukupno;
    // Each task's rows right and rows, in the file's order, for the
    // gradebook's columns.
    struct Zadatak {
        std::int32_t broj = 0;
        std::size_t tacnih = 0;
        std::size_t redova = 0;
        // The task its title line names.
        proracun::Zadatak zadatak;
    };
    std::vector<Zadatak> zadaci;
    // Every task right, no row of any missing or extra.
    bool sveTacno = true;
    // The cells of the rows before the first title line (the name line),
    // one after another with a blank between, where a student's index is
    // found.
    std::string uvod;
};

// The file's rows (a workbook's every sheet) cut at its title lines, each
// part's table (found as in a file of one table) graded against its task,
// comments right in any of the program's languages; a part without a
// table has every row missing, and a task the run refuses says so after its
// "Zadatak k: ". nullopt when the file cannot be read or has no title line.
// greska, where given, gets the message of a file whose sheets cannot all
// be read (damaged, or past the bounds), though its first could.
[[nodiscard]] std::optional<OcenaZadataka> OceniZadatkeFajla(const QString& ime,
                                                             bool objasni = false,
                                                             QString* greska = nullptr);

// The same for a file already read, every sheet, by ProcitajFajlTabele.
[[nodiscard]] std::optional<OcenaZadataka> OceniZadatke(const FajlTabele& fajl, bool objasni,
                                                        QString* greska);

// For a file graded without A OP B that names no task.
[[nodiscard]] QString NemaZadataka(const QString& ime);

}  // namespace komandna_linija
