/*
 * Walks the rows from first to last and compares each register cell with the text last seen in the
 * same column. Those earlier texts are held as pointers into redovi, so redovi must stay unchanged
 * during the call.
 */
#include "registers/Promene.h"

#include <cstddef>

namespace postupak {

std::vector<Celije> OznaciPromene(const std::vector<Celije>& redovi, std::int32_t brojPolja) {
    const auto polja = static_cast<std::size_t>(brojPolja);
    // The last text each register showed; empty until a row shows it.
    std::vector<const std::string*> prethodni(polja + 1, nullptr);
    std::vector<Celije> oznake;
    oznake.reserve(redovi.size());
    for (const Celije& red : redovi) {
        Celije oznakeReda(red.size());
        for (std::size_t i = 1; i <= polja && i < red.size(); ++i) {
            const std::string& bitovi = red[i];
            // Skipping before prethodni is updated keeps the earlier bits for the next comparison:
            // 0110, "*", 0011 marks the third row 0101.
            if (bitovi == "*") {
                continue;
            }
            std::string& oznaka = oznakeReda[i];
            oznaka.assign(bitovi.size(), '0');
            if (const std::string* ranije = prethodni[i]) {
                for (std::size_t j = 0; j < bitovi.size() && j < ranije->size(); ++j) {
                    if (bitovi[j] != (*ranije)[j]) {
                        oznaka[j] = '1';
                    }
                }
            }
            prethodni[i] = &bitovi;
        }
        oznake.push_back(std::move(oznakeReda));
    }
    return oznake;
}

}  // namespace postupak
