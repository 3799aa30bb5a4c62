/*
 * Sorts its own copy of the measures, leaving the caller's order alone: 4, 1, 2, 3 gives 2.5.
 */
#include "Medijana.h"

#include <algorithm>
#include <cstddef>

double Medijana(std::vector<double> vrednosti) {
    std::sort(vrednosti.begin(), vrednosti.end());
    const std::size_t n = vrednosti.size();
    if (n == 0) {
        return 0;
    }
    return n % 2 == 1 ? vrednosti[n / 2] : (vrednosti[n / 2 - 1] + vrednosti[n / 2]) / 2;
}
