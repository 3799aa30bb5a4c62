#pragma once

#include <span>

// The browser page's own texts (web/), in the context "stranica": its
// labels, choices, buttons with their access keys, the names a screen
// reader hears, its messages and the title. The page looks them up by this
// context and source in the catalogue that scripts/web.sh makes of
// translations/*.ts. The page's own sources are their one place: the list
// (TekstoviStranice.cpp) is made from them by web/alati/tekstoviStranice.mjs,
// which scripts/prevodi.sh runs, so that lupdate keeps them in those files
// beside the window's.
namespace prevodi {

// Every text of the page, as the page writes it in Serbian Latin.
[[nodiscard]] std::span<const char* const> TekstoviStranice();

}  // namespace prevodi
