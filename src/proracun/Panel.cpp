/*
 * Fills a template in one pass from left to right, appending either a part or the template's own
 * character. Inserted text is never searched for placeholders, so a name containing "%2" would
 * print as it is.
 */
#include "proracun/Panel.h"

#include <cstddef>

namespace proracun {

std::string TekstPanela(const Izvestaj& izvestaj, const RedPanela& red) {
    const std::string& sablon = red.prazan ? izvestaj.sablonPraznogPanela : izvestaj.sablonPanela;
    std::string tekst;
    for (std::size_t i = 0; i < sablon.size(); ++i) {
        // At the last character '\0' stands for the missing next one, so a final '%' is copied as
        // text.
        const char znak = i + 1 < sablon.size() ? sablon[i + 1] : '\0';
        const std::string* deo = sablon[i] != '%' ? nullptr
                                 : znak == '1'    ? &red.ime
                                 : znak == '2'    ? &red.vrednost
                                 : znak == '3'    ? &red.binarno
                                                  : nullptr;
        if (deo != nullptr) {
            tekst += *deo;
            // Skips the digit as well: "%10" gives the name followed by "0", while "%4" is copied
            // unchanged.
            ++i;
        } else {
            tekst += sablon[i];
        }
    }
    return tekst;
}

std::vector<std::string> Panel(const Izvestaj& izvestaj) {
    std::vector<std::string> linije;
    linije.reserve(izvestaj.panel.size());
    for (const RedPanela& red : izvestaj.panel) {
        linije.push_back(TekstPanela(izvestaj, red));
    }
    return linije;
}

}  // namespace proracun
