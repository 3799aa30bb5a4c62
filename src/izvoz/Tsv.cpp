#include "izvoz/Tsv.h"

#include <cstddef>
#include <vector>

namespace izvoz {

namespace {

void DodajRed(std::string& izlaz, const std::vector<std::string>& celije) {
    for (std::size_t i = 0; i < celije.size(); ++i) {
        if (i > 0) {
            izlaz += '\t';
        }
        izlaz += celije[i];
    }
    izlaz += '\n';
}

}  // namespace

std::string Tsv(const proracun::Izvestaj& izvestaj) {
    std::string izlaz;
    DodajRed(izlaz, izvestaj.zaglavlja);
    for (const auto& red : izvestaj.redovi) {
        DodajRed(izlaz, red);
    }
    return izlaz;
}

}  // namespace izvoz
