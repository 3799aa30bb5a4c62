/*
 * Hands the shared row writer a comma, CRLF and a cell function that quotes where needed.
 */
#include "izvoz/Csv.h"

#include "izvoz/Delovi.h"

namespace izvoz {

namespace {

void DodajCeliju(std::string& izlaz, const std::string& celija) {
    if (celija.find_first_of(",\"\r\n") == std::string::npos) {
        izlaz += celija;
        return;
    }
    izlaz += '"';
    // An inner quote is written twice: a"b comes out as "a""b".
    for (const char znak : celija) {
        if (znak == '"') {
            izlaz += '"';
        }
        izlaz += znak;
    }
    izlaz += '"';
}

}  // namespace

std::string Csv(const proracun::Izvestaj& izvestaj) {
    return Redovi(izvestaj, ',', "\r\n", DodajCeliju);
}

}  // namespace izvoz
