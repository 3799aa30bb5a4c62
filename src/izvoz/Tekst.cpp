/*
 * Lays a report out as aligned text in two passes: the first measures the header and the rows, the
 * second pads cells to those widths. Measuring must finish before the header is written, since the
 * last row can still widen a column. Panel lines do not affect the widths.
 */
#include "izvoz/Tekst.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "proracun/Panel.h"

namespace izvoz {

namespace {

// Characters, not bytes: a UTF-8 continuation byte (10xxxxxx) adds nothing.
std::size_t Sirina(const std::string& tekst) {
    constexpr unsigned GornjaDvaBita = 0xC0U;
    constexpr unsigned Nastavak = 0x80U;
    // "č" is the bytes C4 8D: C4 masks to C0 and counts, 8D masks to 80 and does not, so the width
    // is 1.
    return static_cast<std::size_t>(std::count_if(tekst.begin(), tekst.end(), [](char znak) {
        return (static_cast<unsigned char>(znak) & GornjaDvaBita) != Nastavak;
    }));
}

void DodajRed(std::string& izlaz, const std::vector<std::string>& celije,
              const std::vector<std::size_t>& sirine) {
    for (std::size_t i = 0; i < celije.size(); ++i) {
        if (i > 0) {
            izlaz += ' ';
        }
        izlaz += celije[i];
        if (i + 1 < celije.size()) {
            // The subtraction is unsigned: a width smaller than the cell's would wrap to a huge
            // count, so sirine must come from measuring this row too.
            izlaz.append(sirine[i] - Sirina(celije[i]), ' ');
        }
    }
    izlaz += '\n';
}

}  // namespace

std::string Tekst(const proracun::Izvestaj& izvestaj) {
    std::vector<std::size_t> sirine(izvestaj.zaglavlja.size(), 0);
    const auto izmeri = [&sirine](const std::vector<std::string>& celije) {
        for (std::size_t i = 0; i < celije.size() && i < sirine.size(); ++i) {
            sirine[i] = std::max(sirine[i], Sirina(celije[i]));
        }
    };
    izmeri(izvestaj.zaglavlja);
    for (const auto& red : izvestaj.redovi) {
        izmeri(red);
    }

    std::string izlaz;
    for (const std::string& linija : proracun::Panel(izvestaj)) {
        izlaz += linija;
        izlaz += '\n';
    }
    izlaz += '\n';
    DodajRed(izlaz, izvestaj.zaglavlja, sirine);
    for (const auto& red : izvestaj.redovi) {
        DodajRed(izlaz, red, sirine);
    }
    return izlaz;
}

}  // namespace izvoz
