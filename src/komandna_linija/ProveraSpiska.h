#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "komandna_linija/ProveraZadataka.h"
#include "komandna_linija/Spisak.h"

namespace komandna_linija {

// Whose work a file is (with a class list) and whether its tasks are the
// draw of the seed they should come from: the student's index, or with no
// list the one seed --seme gives.
struct Pripadnost {
    // The student's place in the list, nullopt for none.
    std::optional<std::size_t> redSpiska;
    QString student;
    QString indeks;
    // The seed as the gradebook shows it, empty where there is none.
    QString seme;
    // The line that flags the file, empty for none: "Zadaci nisu iz semena
    // 2023/0123." or that no student of the list has it.
    QString upozorenje;
};

// For each file (imena, their paths; ocene, their grading by their own
// task lines, nullopt for a file not so graded) whose work it is and
// whether its tasks are from the seed. A file not graded is still matched
// by its name, and never flagged.
[[nodiscard]] std::vector<Pripadnost> Pripadnosti(
    const Spisak* spisak, const std::optional<QString>& seme, const std::vector<QString>& imena,
    const std::vector<std::optional<OcenaZadataka>>& ocene);

// The list's student i, no file's flag.
[[nodiscard]] Pripadnost Studenta(const Spisak& spisak, std::size_t i);

// Each student of the list with no file: "Nema rada: Ana Anić (2023/0123).".
[[nodiscard]] QString NemaRada(const Spisak::Student& student);

}  // namespace komandna_linija
