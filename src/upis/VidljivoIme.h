#pragma once

#include <string>
#include <string_view>

namespace upis {

// A file's name as it may be printed: every control character (C0, DEL and
// C1) and every byte that is not part of valid UTF-8 written as a visible
// \xNN, so that no name can move the cursor, repaint a terminal or break a
// line it stands in; a backslash stays as it is.
[[nodiscard]] std::string VidljivoIme(std::string_view bajtovi);

// Whether the bytes are valid UTF-8.
[[nodiscard]] bool JeUtf8(std::string_view bajtovi) noexcept;

}  // namespace upis
