#pragma once

#include <QString>

#include "upis/CeoUpis.h"

namespace prevodi {

// Why a whole write failed, in the language in force: the system's reason
// (RazlogSistema), or that the target is no regular file and was not
// replaced, naming it (control characters shown escaped).
[[nodiscard]] QString RazlogUpisa(const upis::Neuspeh& neuspeh);

}  // namespace prevodi
