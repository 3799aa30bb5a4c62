/*
 * Writes trace rows as plain text and cuts them apart again. DodajRed appends rows, Numerisi
 * splits the whole trace at its newlines and puts a number before each row, and Iseci cuts one
 * numbered row into cells. The blank is the only separator, so a register field must not contain
 * one.
 */
#include "registers/Postupak.h"

namespace postupak {

void DodajRed(std::string& trag, std::initializer_list<std::string_view> polja,
              std::string_view komentar) {
    bool prvo = true;
    for (const std::string_view polje : polja) {
        if (!prvo) {
            trag += ' ';
        }
        trag += polje;
        prvo = false;
    }
    trag += komentar;
}

// The trace "a\nb\n" gives "0 a", "1 b" and "2 ".
std::vector<std::string> Numerisi(std::string_view trag) {
    std::vector<std::string> redovi;
    std::string tekuci = "0 ";
    std::int32_t brojac = 1;
    for (const char znak : trag) {
        if (znak == '\n') {
            redovi.push_back(std::move(tekuci));
            // Gives the moved-from text a new value before it is used again; brojac is the number
            // of the row that starts here.
            tekuci = std::to_string(brojac) + ' ';
            ++brojac;
        } else {
            tekuci += znak;
        }
    }
    redovi.push_back(std::move(tekuci));
    return redovi;
}

// With brojPolja 2, "3 01 * A = A-M" gives "3", "01", "*" and "A = A-M".
std::vector<std::string> Iseci(std::string_view red, std::int32_t brojPolja) {
    std::vector<std::string> celije;
    std::size_t pocetak = 0;
    // The row number and the register fields end at a blank each; whatever
    // follows the last of those blanks is the comment, blanks and all.
    while (static_cast<std::int32_t>(celije.size()) <= brojPolja) {
        const std::size_t razmak = red.find(' ', pocetak);
        if (razmak == std::string_view::npos) {
            celije.emplace_back(red.substr(pocetak));
            return celije;
        }
        celije.emplace_back(red.substr(pocetak, razmak - pocetak));
        pocetak = razmak + 1;
    }
    celije.emplace_back(red.substr(pocetak));
    return celije;
}

}  // namespace postupak
