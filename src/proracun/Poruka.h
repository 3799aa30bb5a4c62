#pragma once

#include <string>

namespace proracun {

// A message for the user, exactly as the window shows it: the text and the
// message box's caption, both UTF-8. The factories hold the program's texts
// so that the window and the command line say the same thing.
struct Poruka {
    std::string tekst;
    std::string naslov;

    bool operator==(const Poruka&) const = default;

    // An operand text that is no number; ime is "A" or "B".
    [[nodiscard]] static Poruka LosUnos(const std::string& ime);
    // An error of the arithmetic, with its own message text.
    [[nodiscard]] static Poruka GreskaRacuna(const std::string& tekst);
    // Two's complement numbers cannot be multiplied yet.
    [[nodiscard]] static Poruka MnozenjeUPotpunomKomplementu();
    // Step mode has just shown the procedure's last row.
    [[nodiscard]] static Poruka PoslednjiKorak();
};

}  // namespace proracun
