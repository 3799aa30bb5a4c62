#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The sentences this layer writes stay Serbian Latin here and are
// translated where they are shown: a caller passes a Prevodilac, which
// takes the Serbian source text (a template with %1, %2, ...) and gives it
// in the language in force; the layer fills in the numbers after that, so
// a translation may put them in any order.
namespace vezba {

using Prevodilac = std::function<std::string(const char* izvor)>;

// The source text itself.
[[nodiscard]] std::string BezPrevoda(const char* izvor);

// The template with %1 to %9 replaced by the values in order.
[[nodiscard]] std::string Popuni(std::string_view sablon,
                                 std::initializer_list<std::string_view> vrednosti);

// Every text of the layer a Prevodilac is asked for, and the slips'
// messages, which the window translates; for the translators' list.
[[nodiscard]] std::span<const char* const> Tekstovi();

namespace tekstovi {
inline constexpr const char* RedPogresni = "Red %1: pogrešni %2";
inline constexpr const char* RedPogresniIKomentar = "Red %1: pogrešni %2, pogrešan komentar";
inline constexpr const char* RedKomentar = "Red %1: pogrešan komentar";
inline constexpr const char* Bitovi = "%1 (bitovi %2)";
inline constexpr const char* Nedostaju = "Nedostaju redovi %1 do %2.";
inline constexpr const char* Visak = "Višak redova: %1 do %2.";
inline constexpr const char* Tacno = "Tačno: %1 od %2 redova.";
inline constexpr const char* NijeUtf8 = "tekst nije u kodu UTF-8 (red %1)";
inline constexpr const char* KontrolniZnak = "kontrolni znak %1 u redu %2";
inline constexpr const char* BezRedova = "nema nijednog reda";
}  // namespace tekstovi

}  // namespace vezba
