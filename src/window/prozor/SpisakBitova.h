#pragma once

#include <QString>

// Bits named in words, as a screen reader says them: the numbers of the
// bits marked "1" in a mask written most significant bit first (bit 0 the
// last character), the highest first, "6, 5 i 0" in the language in force.
// Empty where no bit is marked.
namespace spisak_bitova {

[[nodiscard]] QString Nabroj(const QString& maska);
// How many bits the mask marks.
[[nodiscard]] qsizetype Broj(const QString& maska);

}  // namespace spisak_bitova
