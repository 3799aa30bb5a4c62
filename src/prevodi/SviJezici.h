#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text of the core (a table's comment) in every language the program
// speaks, whatever language is in force: for a grading that takes a
// comment written in any of them.
namespace prevodi {

// The Serbian Cyrillic and the English translation of the text, in UTF-8;
// none where a language has no translation of it. Needs a
// QCoreApplication.
[[nodiscard]] std::vector<std::string> NaDrugimJezicima(std::string_view tekst);

}  // namespace prevodi
