/*
 * Leaves the layout to Redovi, passing a callback that appends a cell's text unquoted.
 */
#include "izvoz/Tsv.h"

#include "izvoz/Delovi.h"

namespace izvoz {

std::string Tsv(const proracun::Izvestaj& izvestaj) {
    return Redovi(izvestaj, '\t', "\n",
                  [](std::string& izlaz, const std::string& celija) { izlaz += celija; });
}

}  // namespace izvoz
