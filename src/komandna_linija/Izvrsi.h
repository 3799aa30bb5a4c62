#pragma once

#include "komandna_linija/Argumenti.h"

namespace komandna_linija {

// Does what the arguments ask for on the command line, with no window: the
// help text or the version on standard output (status 0); a usage error's
// message and the usage line on standard error (status 2); or the run of
// the operation, whose procedure goes to standard output in the chosen
// format, or whole to the file -o names (status 0), and whose error (the
// window's message text) goes to standard error with nothing on standard
// output (status 1). A write that fails says "Ispis nije uspeo: " and why
// (status 1), and leaves an existing file as it was. Every text is in the
// language of the translator installed (Prevodilac), the procedure in every
// format too. Needs a QCoreApplication.
[[nodiscard]] int Izvrsi(const Argumenti& argumenti);

}  // namespace komandna_linija
