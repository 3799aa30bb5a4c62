#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "proracun/Izvestaj.h"

namespace izvoz {

// The formats a procedure can be written in: text, and the xlsx workbook.
enum class Format { Tekst, Tsv, Csv, Markdown, Html, Latex, Xlsx };

// The command line's names: "tekst", "tsv", "csv", "md", "html", "tex",
// "xlsx".
[[nodiscard]] std::optional<Format> FormatPoImenu(std::string_view ime);

// A file name's extension without its dot: "txt", "tsv", "csv", "md",
// "html", "tex", "xlsx"; letters in either case.
[[nodiscard]] std::optional<Format> FormatPoNastavku(std::string_view nastavak);

// The procedure in the format, the HTML one as a whole document; the xlsx
// workbook's bytes, which may throw Greska (see Xlsx).
[[nodiscard]] std::string Zapisi(Format format, const proracun::Izvestaj& izvestaj);

}  // namespace izvoz
