#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vezba {

// One row as the student filled it in: one text per register of the table,
// in column order (M, C, A, P in multiplication; M, A, P in division), and
// the chosen comment (empty for no choice). A register the row shows as "*"
// is right left empty, as "*", or with the value the step leaves in it; it
// may be left out when no later register follows it.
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
    // Sign-and-magnitude multiplication: the sum where P0 is 0, no sum
    // where P0 is 1, the sum right with C wrong, C left 1 by the shift.
    SabranoBezPotrebe,
    NijeSabrano,
    PrenosUC,
    CNijeObrisan,
    // Sign-and-magnitude division: a failed subtraction kept, or P0 set to
    // 1 in it; a successful one taken back, P0 left 0 after a success.
    NeuspehKaoUspeh,
    UspehKaoNeuspeh,
    P0NijePostavljen,
    // Two's complement division: a successful step restored, where A kept
    // its sign or became 0, or became 0 from a negative A with no 1 of the
    // dividend left to come in; a failed step kept with P0 <- 1, where A
    // changed its sign, became 0 from a negative A with a 1 of the
    // dividend still to come in, or was 0 before the operation.
    KorakJeUspeo,
    KorakJeUspeoIzNegativnog,
    KorakNijeUspeo,
    KorakNijeUspeoIzNegativnog,
    KorakNijeUspeoOdNule,
    // Two's complement division: M subtracted where A and M have different
    // signs, and added where they have the same (the rule said with it).
    RazlicitZnakSabira,
    IstiZnakOduzima,
    // Two's complement sign row: P as its complement, P with its sign bit
    // changed, P not negated.
    KomplementBezJedinice,
    PromenjenZnakovniBit,
    NijeNegiran,
    // Booth's multiplication: the pair 10 not subtracted, 01 not added, 00
    // or 11 not left alone; A's top bit not kept by the shift; P-1 not
    // given P0's old bit.
    ButOduzima,
    ButSabira,
    ButBezAkcije,
    NajvisiBitNijeSacuvan,
    PMinus1NijeStariP0,
    // Non-restoring division: A added to where it was not negative before
    // the shift, subtracted from where it was; P0 wrong for A's sign; A
    // restored; a negative remainder not corrected.
    NenegativanOduzima,
    NegativanSabira,
    NenegativanP0Jedan,
    NegativanP0Nula,
    BezRestauracijeNeVraca,
    OstatakNijeKorigovan,
    // The previous row's registers again, where the step changes them.
    PrethodniRed,
    // The next row's registers: a step skipped.
    SledeciRed,
};

// The slip's message for the student (UTF-8); empty for Omaska::Nema.
[[nodiscard]] std::string_view PorukaOmaske(Omaska omaska);

// What a register's text is against the register.
enum class StanjeRegistra {
    Tacan,
    // As long as the register, with the wrong bits its mask marks.
    PogresniBitovi,
    // Left empty where the row shows bits.
    Prazan,
    // Shorter or longer than the register (its length in ProveraReda::duzine).
    Kratak,
    Dug,
};

// The check of one row. The registers are in column order, as in UnosReda.
//
// A text of bits shorter than its register is not compared: kratki names
// every such register, its mask marks nothing, and no slip is named; the
// exercise then takes the row as not checked (no try, no marks), the
// grading says the short cells beside the other registers' faults.
struct ProveraReda {
    // Empty where the row shows "*" and the text is empty or "*";
    // otherwise as long as the register, the most significant bit first,
    // "1" at each wrong bit and "0" elsewhere. A text longer than the
    // register, or an empty one, is wrong at every bit.
    std::vector<std::string> pogresniBitovi;
    // Each register's state and the length of its text.
    std::vector<StanjeRegistra> stanja;
    std::vector<std::size_t> duzine;
    // The registers whose text is shorter than the register, not empty.
    std::vector<std::size_t> kratki;
    bool komentarTacan = false;
    bool komentarUpisan = false;
    // The first slip the registers match; only when every wrong register
    // has a text of its length.
    Omaska omaska = Omaska::Nema;
    // PorukaOmaske(omaska).
    std::string poruka;

    // The registers in the state, in column order.
    [[nodiscard]] std::vector<std::size_t> Registri(StanjeRegistra stanje) const;
    // The registers with a wrong bit, of their own length, in column order.
    [[nodiscard]] std::vector<std::size_t> PogresniRegistri() const {
        return Registri(StanjeRegistra::PogresniBitovi);
    }
    // The first register that is not right, in column order; none when
    // only the comment is wrong.
    [[nodiscard]] std::optional<std::size_t> PrviPogresan() const;
    [[nodiscard]] bool Potpun() const { return kratki.empty(); }
    [[nodiscard]] bool RegistriTacni() const;
    [[nodiscard]] bool Tacan() const { return komentarTacan && RegistriTacni(); }
};

}  // namespace vezba
