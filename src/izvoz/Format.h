#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "proracun/Izvestaj.h"

namespace izvoz {

// The text formats a procedure can be written in.
enum class Format { Tekst, Tsv, Csv, Markdown, Html, Latex };

// The command line's names: "tekst", "tsv", "csv", "md", "html", "tex".
[[nodiscard]] std::optional<Format> FormatPoImenu(std::string_view ime);

// A file name's extension without its dot: "txt", "tsv", "csv", "md",
// "html", "tex"; letters in either case.
[[nodiscard]] std::optional<Format> FormatPoNastavku(std::string_view nastavak);

// The procedure in the format, the HTML one as a whole document.
[[nodiscard]] std::string Zapisi(Format format, const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
