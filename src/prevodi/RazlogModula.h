#pragma once

#include <QString>
#include <optional>

#include "izvoz/Format.h"
#include "moduli/Modul.h"

namespace prevodi {

// Why the module cannot be loaded, in the language in force (context
// "moduli"): its file missing, a library it needs missing, or the loader's
// own words; empty when it loads. Asked before a workbook is written or
// read, so that the message names the module rather than the workbook.
[[nodiscard]] std::optional<QString> RazlogModula(const moduli::Modul& modul);

// Why a file of the format cannot be written: for a workbook whose writer's
// module does not load, "Xlsx nije napisan: " and the module's reason;
// empty for any other format or where the module loads.
[[nodiscard]] std::optional<QString> PisacNeucitan(izvoz::Format format);

// The same for a module already known not to load.
[[nodiscard]] QString RazlogModula(const moduli::NeucitanModul& neucitan);

}  // namespace prevodi
