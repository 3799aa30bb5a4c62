#pragma once

// The command line's exit statuses: a run that did what was asked, one that
// failed (bad operands, an error of the arithmetic, a failed write, a graded
// table with a wrong row), and a usage error (the arguments, or a file that
// is no table).
namespace komandna_linija::status {

constexpr int Uspeh = 0;
constexpr int Neuspeh = 1;
constexpr int LosaUpotreba = 2;

}  // namespace komandna_linija::status
