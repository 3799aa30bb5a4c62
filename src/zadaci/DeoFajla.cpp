/*
 * Cuts a file's rows into one part per title row in a single forward pass, keeping their order.
 * Podeli and Uvod share NaslovReda as the test for a title row, so the rows Uvod returns are the
 * very ones Podeli leaves out.
 */
#include "zadaci/DeoFajla.h"

#include <algorithm>
#include <optional>

namespace zadaci {

namespace {

bool Prazna(const std::string& celija) {
    return celija.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::optional<Naslov> NaslovReda(const std::vector<std::string>& red) {
    // The empty check has to come first, as begin() + 1 and front() both need a first cell.
    if (red.empty() || !std::all_of(red.begin() + 1, red.end(), Prazna)) {
        return std::nullopt;
    }
    return Naslov::Procitaj(red.front());
}

}  // namespace

std::vector<DeoFajla> DeoFajla::Podeli(const std::vector<std::vector<std::string>>& redovi) {
    std::vector<DeoFajla> delovi;
    for (const std::vector<std::string>& red : redovi) {
        if (const std::optional<Naslov> naslov = NaslovReda(red)) {
            delovi.push_back({*naslov, {}});
        } else if (!delovi.empty()) {
            delovi.back().redovi.push_back(red);
        }
    }
    return delovi;
}

std::vector<std::vector<std::string>> DeoFajla::Uvod(
    const std::vector<std::vector<std::string>>& redovi) {
    const auto naslov = std::find_if(redovi.begin(), redovi.end(),
                                     [](const auto& red) { return NaslovReda(red).has_value(); });
    return {redovi.begin(), naslov};
}

}  // namespace zadaci
