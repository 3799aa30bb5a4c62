#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "izvoz/Moodle.h"
#include "proracun/Izvestaj.h"
#include "proracun/Zadatak.h"
#include "vezba/Tekstovi.h"

namespace izvoz {

// The formats a procedure can be written in: text, the xlsx workbook, and
// the Moodle quiz.
enum class Format { Tekst, Tsv, Csv, Markdown, Html, Latex, Xlsx, Moodle };

// The command line's names: "tekst", "tsv", "csv", "md", "html", "tex",
// "xlsx", "moodle".
[[nodiscard]] std::optional<Format> FormatPoImenu(std::string_view ime);

// A file name's extension without its dot: "txt", "tsv", "csv", "md",
// "html", "tex", "xlsx", "xml" (the Moodle quiz); letters in either case.
[[nodiscard]] std::optional<Format> FormatPoNastavku(std::string_view nastavak);

// The format's extension without its dot, as FormatPoNastavku reads it:
// "txt" for tekst, "xml" for the Moodle quiz, else the format's name.
[[nodiscard]] std::string_view Nastavak(Format format);

// The procedure in the format, the HTML one as a whole document; the xlsx
// workbook's bytes, which may throw Greska (see Xlsx). A Moodle quiz needs
// the task itself (the overload below): from the report alone it is a quiz
// of no question.
[[nodiscard]] std::string Zapisi(Format format, const proracun::Izvestaj& izvestaj);

// The task's procedure (izvestaj, translated) in the format: the Moodle quiz
// holds it as its one question "Zadatak 1 (pk 8 -100 / 7)" (NaslovPitanja
// through prevedi), in the category named by the part in parentheses;
// every other format as the overload above writes it.
[[nodiscard]] std::string Zapisi(Format format, const proracun::Zadatak& zadatak,
                                 const proracun::Izvestaj& izvestaj,
                                 const vezba::Prevodilac& prevedi,
                                 VrstaKviza kviz = VrstaKviza::Pun);

// The title of a single task's question, %1 its number, %2 the task in the
// command line's syntax.
inline constexpr const char* NaslovPitanja = "Zadatak %1 (%2)";

}  // namespace izvoz
