#pragma once

#include <optional>

#include "komandna_linija/Argumenti.h"
#include "proracun/Izracunaj.h"
#include "proracun/Zadatak.h"

namespace komandna_linija {

// The operation the arguments name (Nacin::Racun), run as the window runs
// it: the operand texts read as numbers first, a text that is none giving
// the window's message for it.
[[nodiscard]] proracun::Ishod Izracunaj(const Argumenti& argumenti);

// The task the arguments name, its operands read as numbers; nullopt when
// an operand is none (Izracunaj says which).
[[nodiscard]] std::optional<proracun::Zadatak> ProcitajZadatak(const Argumenti& argumenti);

}  // namespace komandna_linija
