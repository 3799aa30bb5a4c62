#pragma once

#include <string>
#include <string_view>

#include "proracun/Izvestaj.h"

namespace izvoz {

// Markdown: the three panel lines as one paragraph (each line ended by two
// blanks, a hard line break), an empty line, then a pipe table with the
// header row and its "---" line. Register cells ("*" included) are code
// spans; elsewhere the characters Markdown would read as markup are escaped.
[[nodiscard]] std::string Markdown(const proracun::Izvestaj& izvestaj);

// A text with the characters Markdown reads as markup (\\ ` * _ |) escaped.
[[nodiscard]] std::string MarkdownIzbegnuto(std::string_view tekst);

}  // namespace izvoz
