/*
 * Copies a worked procedure and empties the cells a student is to fill in, leaving the original
 * untouched.
 */
#include "vezba/Listic.h"

namespace vezba {

proracun::Izvestaj PrazanListic(const proracun::Izvestaj& izvestaj) {
    proracun::Izvestaj listic = izvestaj;
    if (!listic.panel.empty()) {
        proracun::RedPanela& rezultat = listic.panel.back();
        rezultat.vrednost.clear();
        rezultat.binarno.clear();
        rezultat.prazan = true;
    }
    for (std::size_t red = 1; red < listic.redovi.size(); ++red) {
        for (std::size_t celija = 1; celija < listic.redovi[red].size(); ++celija) {
            listic.redovi[red][celija].clear();
        }
        // Indexed by the same row, so oznake needs at least as many entries as redovi.
        for (std::string& oznaka : listic.oznake[red]) {
            oznaka.clear();
        }
    }
    return listic;
}

}  // namespace vezba
