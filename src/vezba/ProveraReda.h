#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vezba {

// One row as the student filled it in: one text per register of the table,
// in column order (M, C, A, P in multiplication; M, A, P in division), and
// the chosen comment (empty for no choice). A register the row shows as "*"
// is given, not asked: its text is not read, and it may be left out when no
// later register follows it.
struct UnosReda {
    std::vector<std::string> registri;
    std::string komentar;
};

// The usual slips, in the order they are tried.
enum class Omaska {
    Nema,
    // A restoring row kept A as the failed subtraction left it.
    NijeVracen,
    // An addition computed as a subtraction, and the reverse.
    OduzetoUmestoSabiranja,
    SabranoUmestoOduzimanja,
    // A shift the other way.
    PogresanSmer,
    // A bit crossing from one register into the next lost.
    BitNijePrenet,
    // The sign-and-magnitude division's shift row with P shifted already.
    PPomerenPrerano,
    // The previous row's registers again, where the step changes them.
    PrethodniRed,
    // The next row's registers: a step skipped.
    SledeciRed,
};

// The slip's message for the student (UTF-8); empty for Omaska::Nema.
[[nodiscard]] std::string_view PorukaOmaske(Omaska omaska);

// The check of one row. The registers are in column order, as in UnosReda.
struct ProveraReda {
    // Empty where the row shows "*"; otherwise as long as the register, the
    // most significant bit first, "1" at each wrong bit and "0" elsewhere.
    // A text shorter than the register is wrong at the missing positions,
    // a longer one at every bit.
    std::vector<std::string> pogresniBitovi;
    bool komentarTacan = false;
    // The first slip the registers match; only when some register is wrong.
    Omaska omaska = Omaska::Nema;
    // PorukaOmaske(omaska).
    std::string poruka;

    // The registers with a wrong bit, in column order.
    [[nodiscard]] std::vector<std::size_t> PogresniRegistri() const;
    [[nodiscard]] bool RegistriTacni() const { return PogresniRegistri().empty(); }
    [[nodiscard]] bool Tacan() const { return komentarTacan && RegistriTacni(); }
};

}  // namespace vezba
