#pragma once

#include <QString>

// The long texts of the help menu, each exactly as the message box shows it,
// in the language in force.
namespace tekstovi {

// The About box: the program and its authors, no closing line break.
[[nodiscard]] QString TekstAutora();

// The help for sign-and-magnitude numbers, ended by one line break.
[[nodiscard]] QString TekstZnakIAp();

// The help for two's complement numbers, ended by one line break.
[[nodiscard]] QString TekstPotpuniKomplement();

// The help for Booth's multiplication, ended by one line break.
[[nodiscard]] QString TekstButovogMnozenja();

// The help for non-restoring division, ended by one line break.
[[nodiscard]] QString TekstDeljenjaBezRestauracije();

}  // namespace tekstovi
