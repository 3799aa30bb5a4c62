#pragma once

#include <vector>

// The middle value of the measures (the mean of the two middle ones for an
// even count); 0 for none.
[[nodiscard]] double Medijana(std::vector<double> vrednosti);
