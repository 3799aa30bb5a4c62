#include "izvoz/Csv.h"

#include <cstddef>
#include <vector>

namespace izvoz {

namespace {

void DodajCeliju(std::string& izlaz, const std::string& celija) {
    if (celija.find_first_of(",\"\r\n") == std::string::npos) {
        izlaz += celija;
        return;
    }
    izlaz += '"';
    for (const char znak : celija) {
        if (znak == '"') {
            izlaz += '"';
        }
        izlaz += znak;
    }
    izlaz += '"';
}

void DodajRed(std::string& izlaz, const std::vector<std::string>& celije) {
    for (std::size_t i = 0; i < celije.size(); ++i) {
        if (i > 0) {
            izlaz += ',';
        }
        DodajCeliju(izlaz, celije[i]);
    }
    izlaz += "\r\n";
}

}  // namespace

std::string Csv(const proracun::Izvestaj& izvestaj) {
    std::string izlaz;
    DodajRed(izlaz, izvestaj.zaglavlja);
    for (const auto& red : izvestaj.redovi) {
        DodajRed(izlaz, red);
    }
    return izlaz;
}

}  // namespace izvoz
