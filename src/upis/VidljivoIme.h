#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace upis {

// A file's name as it may be printed: every control character (C0, DEL and
// C1) and every byte that is not part of valid UTF-8 written as a visible
// \xNN, so that no name can move the cursor, repaint a terminal or break a
// line it stands in; a backslash stays as it is.
[[nodiscard]] std::string VidljivoIme(std::string_view bajtovi);

// The length of the valid UTF-8 sequence the bytes begin with (1 to 4), 0
// where they begin with none.
[[nodiscard]] std::size_t DuzinaZnakaUtf8(std::string_view bajtovi) noexcept;

// Whether the bytes are valid UTF-8.
[[nodiscard]] bool JeUtf8(std::string_view bajtovi) noexcept;

}  // namespace upis
