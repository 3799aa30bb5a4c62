/*
 * Works on a copy of the report, so the one passed in keeps its answers while the copy loses the
 * result and the later rows' cells.
 */
#include "vezba/Listic.h"

#include <string_view>

namespace vezba {

proracun::Izvestaj PrazanListic(const proracun::Izvestaj& izvestaj) {
    proracun::Izvestaj listic = izvestaj;
    constexpr std::string_view Jednako = " = ";
    if (!listic.panel.empty()) {
        std::string& rezultat = listic.panel.back();
        const std::size_t jednako = rezultat.find(Jednako);
        if (jednako != std::string::npos) {
            rezultat.resize(jednako + Jednako.size());
        }
    }
    // Cells are emptied, not removed, so each row keeps its column count; oznake is indexed by the
    // same row numbers as redovi.
    for (std::size_t red = 1; red < listic.redovi.size(); ++red) {
        for (std::size_t celija = 1; celija < listic.redovi[red].size(); ++celija) {
            listic.redovi[red][celija].clear();
        }
        for (std::string& oznaka : listic.oznake[red]) {
            oznaka.clear();
        }
    }
    return listic;
}

}  // namespace vezba
