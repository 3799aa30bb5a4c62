#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "proracun/Izvestaj.h"
#include "proracun/Poruka.h"

// The texts of the Qt-free layers, which stay Serbian Latin there and are
// translated where they are shown: the core's (the table's comments, the
// error messages "GRESKA ...") in the context "jezgro", the run's (the
// panel's lines, the table's headers, the messages) in "proracun".
namespace prevodi {

// Every text of each layer, as the layer writes it; lupdate finds them here.
[[nodiscard]] std::span<const char* const> TekstoviJezgra();
[[nodiscard]] std::span<const char* const> TekstoviProracuna();
// The writers' own (izvoz::NaslovPitanja, izvoz::PogresanRegistar), in the
// context "izvoz".
[[nodiscard]] std::span<const char* const> TekstoviIzvoza();

// A text of either layer, of the exercise (TekstoviVezbe), of the writers
// (TekstoviIzvoza) or the workbook writer's error, in the language in force; any other text as it
// is. The text is UTF-8.
[[nodiscard]] QString Prevedi(std::string_view tekst);

// The report's panel lines in the language in force, made from their
// parts with the translated templates and names.
[[nodiscard]] std::vector<std::string> Panel(const proracun::Izvestaj& izvestaj);

// The report with its panel lines, headers and comments in the language in
// force; the bits and the marks stay.
[[nodiscard]] proracun::Izvestaj Prevedi(const proracun::Izvestaj& izvestaj);

// The message's text and caption in the language in force.
[[nodiscard]] proracun::Poruka Prevedi(const proracun::Poruka& poruka);

}  // namespace prevodi
