#pragma once

#include <string_view>

#include "proracun/Zadatak.h"

namespace vezba {

// The comments of the procedures' rows, as the table shows them (without
// the trace's leading blank).
namespace komentari {
inline constexpr std::string_view Pocetno = "Pocetno stanje";
// Sign-and-magnitude multiplication.
inline constexpr std::string_view Sabiranje = "A = A+M";
inline constexpr std::string_view PomeranjeUdesno = "Pomeranje udesno";
inline constexpr std::string_view BezAkcije = "Bez akcije";
// Both divisions.
inline constexpr std::string_view PomeranjeUlevo = "Pomeranje ulevo";
// Sign-and-magnitude division.
inline constexpr std::string_view Uspesno = "P0<-1 Oduzimanje uspesno.";
inline constexpr std::string_view Neuspesno = "P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.";
// Two's complement division.
inline constexpr std::string_view OduzimanjePK = "Oduzimanje A = A-M";
inline constexpr std::string_view SabiranjePK = "Oduzimanje A = A+M";
inline constexpr std::string_view UspehPK = "P0<-1";
inline constexpr std::string_view RestauracijaPK = "P0<-0. Restauracija sadrzaja A";
inline constexpr std::string_view ZnakPK = "Znak deljenika i delioca nije isti P = -P";
// Booth's multiplication ("A = A+M" and "Bez akcije" as above) and the
// non-restoring division ("Pomeranje ulevo", "A = A+M" and "P0<-1" as above).
inline constexpr std::string_view OduzimanjeAM = "A = A-M";
inline constexpr std::string_view AritmetickoUdesno = "Aritmeticko pomeranje udesno";
inline constexpr std::string_view NeuspehBezRestauracije = "P0<-0";
inline constexpr std::string_view Korekcija = "Korekcija ostatka: A = A+M";
}  // namespace komentari

// What a row's step does, told by its comment.
enum class VrstaReda {
    Pocetno,
    // A := A + M, and in the sign-and-magnitude multiplication its carry into C.
    Sabiranje,
    // A := A - M; in the sign-and-magnitude division also P0 <- 1, unseen.
    Oduzimanje,
    BezAkcije,
    // C, A and P one place toward bit 0, as one register.
    PomeranjeUdesno,
    // A and P one place up as one register; in the sign-and-magnitude
    // division the row shows A shifted and P not yet, P's shift shows in
    // the next row.
    PomeranjeUlevo,
    // A back to its value before the failed subtraction (in the
    // sign-and-magnitude division it never left it), P's shift with P0 = 0.
    Vracanje,
    // Two's complement and non-restoring: P0 <- 1.
    Uspeh,
    // Two's complement: P := -P.
    Znak,
    // Booth: A, P and P-1 one place toward bit 0 as one register, A's top
    // bit kept.
    AritmetickoUdesno,
    // Non-restoring: P0 <- 0, A left negative as the operation made it.
    Neuspeh,
    // Non-restoring, the last row: A := A + M of a negative remainder.
    Korekcija,
    // A comment of no procedure.
    Nepoznata,
};

[[nodiscard]] VrstaReda Vrsta(std::string_view komentar);

// Why a two's complement division's step succeeded or failed, from A
// before the operation (pre) and after it (posle); uspeh is what the
// procedure decided. A negative A that becomes 0 succeeds only with no 1
// of the dividend left to come in, and an A of 0 before the operation
// fails (unless the divisor and P are 0 too, where the result is 0 alike).
enum class IshodKoraka {
    IstiZnakIliNula,
    NulaIzNegativnog,
    DrugiZnak,
    NulaIzNegativnogSaJedinicama,
    OdNule,
};
[[nodiscard]] IshodKoraka Ishod(std::string_view pre, std::string_view posle, bool uspeh);

}  // namespace vezba
