#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vezba/ProveraReda.h"
#include "vezba/Tekstovi.h"
#include "vezba/Vezba.h"

// The words of the exercise, of the grading and of the quiz, made from
// what the check found (never from another sentence) in the language the
// Prevodilac gives: the window's, the command line's and the page's
// catalogue alike.
namespace vezba {

// "a", "a i b", "a, b i c".
[[nodiscard]] std::string Nabroj(const std::vector<std::string>& delovi, const Prevodilac& prevedi);

// A row's faults in words, one sentence after another: the wrong registers
// with their wrong bits ("Pogrešan je A (bit 0)." or "Pogrešni su: A
// (bitovi 2 i 0) i P (bit 1)."), each register left empty ("A nije
// upisan."), each of another length than its register ("A ima 7 bitova,
// upisano je 8."), the comment ("Komentar nije upisan." or "Komentar nije
// tačan."); the slip after them with saOmaskom. Empty for a right row.
[[nodiscard]] std::string Greske(const Vezba& vezba, const ProveraReda& provera,
                                 const Prevodilac& prevedi, const PrevodilacBroja& prevediBroj,
                                 bool saOmaskom);

// The slip's message in the language; empty for none.
[[nodiscard]] std::string Objasnjenje(const ProveraReda& provera, const Prevodilac& prevedi);

// The exercise's verdict: for a row with a field too short, only those
// fields' messages; "Tačno." for a right row; else "Netačno. " and the
// faults with the slip.
[[nodiscard]] std::string Presuda(const Vezba& vezba, const ProveraReda& provera,
                                  const Prevodilac& prevedi, const PrevodilacBroja& prevediBroj);

// A grading line of a wrong row: "Red k: " and the faults, without the slip.
[[nodiscard]] std::string LinijaOcene(const Vezba& vezba, std::size_t red,
                                      const ProveraReda& provera, const Prevodilac& prevedi,
                                      const PrevodilacBroja& prevediBroj);

// The hints on row red: the step and why ("Ovaj korak: A = A+M, jer je P0
// = 1."), and the registers it changes ("Menja se: P.", "Menjaju se: A i
// P.", "Ne menja se nijedan registar.").
[[nodiscard]] std::string PrviSavet(const Vezba& vezba, std::size_t red, const Prevodilac& prevedi);
[[nodiscard]] std::string DrugiSavet(const Vezba& vezba, std::size_t red,
                                     const Prevodilac& prevedi);

}  // namespace vezba
