#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vezba/Tekstovi.h"
#include "vezba/Vezba.h"

namespace vezba {

// The grading of a student's whole table against the procedure, row by row
// by position (the row number cell is not graded).
//
// A register cell is right when it equals the register, blanks at its ends
// let pass; a non-empty cell of only "0" and "1" shorter than the register
// gets its leading zeros back (spreadsheets drop them); an empty or missing
// cell is wrong. A cell the procedure shows as "*" is not graded. A comment
// is right when IstiKomentar says so against the row's comment or its
// translation (prevedeniKomentari, one per row, where given); an empty one
// is not graded.
struct Ocena {
    struct PogresanRegistar {
        std::size_t registar = 0;
        // Bit 0 the least significant, the highest first.
        std::vector<std::size_t> bitovi;
    };
    struct PogresanRed {
        std::size_t red = 0;
        // In column order.
        std::vector<PogresanRegistar> registri;
        bool pogresanKomentar = false;
    };

    std::vector<PogresanRed> pogresni;
    std::size_t tacnih = 0;
    // Every row of the procedure, row 0 included.
    std::size_t redova = 0;
    // The rows of the table.
    std::size_t procitanih = 0;

    // Every row right, none missing or extra.
    [[nodiscard]] bool SveTacno() const { return procitanih == redova && tacnih == redova; }

    // One line per wrong row: "Red k: pogrešni A (bitovi 2, 0), P (bitovi
    // 3)" with ", pogrešan komentar" after it when the comment is wrong too,
    // or "Red k: pogrešan komentar"; then "Nedostaju redovi i do j." or
    // "Višak redova: i do j." where the counts differ; last "Tačno: k od N
    // redova.". The register names come from the vezba graded.
    [[nodiscard]] std::vector<std::string> Linije(const Vezba& vezba,
                                                  const Prevodilac& prevedi = BezPrevoda) const;
    // The lines, each ended by "\n".
    [[nodiscard]] std::string Tekst(const Vezba& vezba,
                                    const Prevodilac& prevedi = BezPrevoda) const;
};

[[nodiscard]] Ocena Oceni(const Vezba& vezba, const std::vector<std::vector<std::string>>& redovi,
                          const std::vector<std::string>& prevedeniKomentari = {});

}  // namespace vezba
