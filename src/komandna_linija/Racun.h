#pragma once

#include "komandna_linija/Argumenti.h"
#include "proracun/Izracunaj.h"

namespace komandna_linija {

// The operation the arguments name (Nacin::Racun), run as the window runs
// it: the operand texts read as numbers first, a text that is none giving
// the window's message for it.
[[nodiscard]] proracun::Ishod Izracunaj(const Argumenti& argumenti);

}  // namespace komandna_linija
