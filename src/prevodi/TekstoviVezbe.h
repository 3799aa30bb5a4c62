#pragma once

#include <span>

// The exercise's texts (src/vezba), Serbian Latin there, translated where
// they are shown in the context "vezba": the grading's sentences, with %1,
// %2, ... for what the exercise fills in, and the slips' messages.
namespace prevodi {

// Every text of the exercise, as it writes it; lupdate finds them here.
[[nodiscard]] std::span<const char* const> TekstoviVezbe();

}  // namespace prevodi
