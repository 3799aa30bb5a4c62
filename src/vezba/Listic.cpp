#include "vezba/Listic.h"

#include <string_view>

namespace vezba {

proracun::Izvestaj PrazanListic(const proracun::Izvestaj& izvestaj) {
    proracun::Izvestaj listic = izvestaj;
    constexpr std::string_view Rezultat = "Rezultat = ";
    for (std::string& linija : listic.panel) {
        if (linija.starts_with(Rezultat)) {
            linija = Rezultat;
        }
    }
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
