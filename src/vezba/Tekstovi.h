#pragma once

#include <cstddef>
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

// A text whose words follow a count: the form for n in the language in
// force, %n in it replaced by n.
using PrevodilacBroja = std::function<std::string(const char* izvor, std::size_t n)>;

// The source text itself.
[[nodiscard]] std::string BezPrevoda(const char* izvor);
// The source text with n for %n (its words in the one form it has).
[[nodiscard]] std::string BezPrevodaBroja(const char* izvor, std::size_t n);

// The template with %1 to %9 replaced by the values in order.
[[nodiscard]] std::string Popuni(std::string_view sablon,
                                 std::initializer_list<std::string_view> vrednosti);

// Every text of the layer a Prevodilac is asked for, and the slips'
// messages, which the window translates; for the translators' list.
[[nodiscard]] std::span<const char* const> Tekstovi();

namespace tekstovi {
// The words of a row's check, the same in the exercise, the grading and
// the quiz: the verdict, the wrong registers with their wrong bits (one
// register, or several), an empty register, the comment.
inline constexpr const char* TacnoReda = "Tačno.";
inline constexpr const char* Netacno = "Netačno.";
inline constexpr const char* PogresanJe = "Pogrešan je %1.";
inline constexpr const char* PogresniSu = "Pogrešni su: %1.";
inline constexpr const char* Bit = "%1 (bit %2)";
inline constexpr const char* Bitovi = "%1 (bitovi %2)";
inline constexpr const char* NijeUpisan = "%1 nije upisan.";
inline constexpr const char* KomentarNijeTacan = "Komentar nije tačan.";
inline constexpr const char* KomentarNijeUpisan = "Komentar nije upisan.";
// A grading line: the row's number and the check's words.
inline constexpr const char* Red = "Red %1: %2";
// The hints: the step with its reason, the registers it changes.
inline constexpr const char* OvajKorak = "Ovaj korak: %1, %2";
inline constexpr const char* NeMenjaSe = "Ne menja se nijedan registar.";
inline constexpr const char* MenjaSe = "Menja se: %1.";
inline constexpr const char* MenjajuSe = "Menjaju se: %1.";
// The summary, and the rows whose first check was wrong.
inline constexpr const char* Gotova =
    "Vežba je gotova: %1 koraka, tačnih iz prvog pokušaja %2, pokušaja %3, saveta %4, "
    "pokazanih redova %5.";
inline constexpr const char* PogresanRed = "Pogrešno iz prvog pokušaja: red %1.";
inline constexpr const char* PogresniRedovi = "Pogrešno iz prvog pokušaja: redovi %1.";
inline constexpr const char* NijeNizBitova = "Red %1: %2 nije niz bitova (\"%3\").";
inline constexpr const char* Nedostaje = "Nedostaje red %1.";
inline constexpr const char* Nedostaju = "Nedostaju redovi %1.";
inline constexpr const char* Visak = "Višak redova: %1.";
// One extra row: its number, never read as a count of rows.
inline constexpr const char* VisakReda = "Višak reda %1.";
// Joins a list's last number, and a run of numbers.
inline constexpr const char* IPoslednji = "%1 i %2";
inline constexpr const char* Raspon = "%1 do %2";
// Its noun follows %n, the procedure's rows.
inline constexpr const char* Tacno = "Tačno: %1 od %n redova.";
inline constexpr const char* KaoBrojevi =
    "Kolone registara su verovatno otvorene kao brojevi; otvorite ih kao tekst.";
inline constexpr const char* VraceneNule =
    "Vodeće nule su vraćene: kolone su bile otvorene kao brojevi.";
inline constexpr const char* BezKoloneBroja =
    "Tabela nema kolonu Br.; redovi su upareni po redosledu.";
inline constexpr const char* NijeUtf8 = "tekst nije u kodu UTF-8 (red %1)";
inline constexpr const char* KontrolniZnak = "kontrolni znak %1 u redu %2";
inline constexpr const char* BezRedova = "nema nijednog reda";
// A field shorter than its register, by the number's grammatical form.
// A one-bit register apart, so that a language that says "21 bits" may.
// The register's width chooses the Serbian noun, the count typed (%n) the
// English verb ("1 was entered", "4 were entered").
inline constexpr const char* KratakJedanBit = "%1 ima 1 bit, upisano je %n.";
inline constexpr const char* KratakBit = "%1 ima %2 bit, upisano je %n.";
inline constexpr const char* KratakBita = "%1 ima %2 bita, upisano je %n.";
inline constexpr const char* KratakBitova = "%1 ima %2 bitova, upisano je %n.";
// Why a row's step is the one it is (Vezba::Razlog).
inline constexpr const char* RazlogSabiranja = "jer je P0 = 1.";
inline constexpr const char* RazlogBezAkcije = "jer je P0 = 0.";
inline constexpr const char* RazlogUdesno =
    "jer se posle svakog bita množioca C, A i P pomeraju udesno.";
inline constexpr const char* RazlogUlevo =
    "jer svaki korak deljenja počinje pomeranjem A i P ulevo.";
// Sign and magnitude shows P's shift in the row that sets P0.
inline constexpr const char* RazlogUlevoZnakIAp =
    "jer svaki korak deljenja počinje pomeranjem ulevo: A dobija najviši bit P, a P se pomera u "
    "redu koji postavlja P0.";
inline constexpr const char* RazlogUspesno = "jer A nije manji od M.";
inline constexpr const char* RazlogNeuspesno = "jer je A manji od M.";
inline constexpr const char* RazlogIstiZnak = "jer A i M imaju isti znak.";
inline constexpr const char* RazlogNula = "jer je A ili M jednak 0.";
inline constexpr const char* RazlogRazlicitZnak = "jer A i M imaju različit znak.";
inline constexpr const char* RazlogUspeh = "jer A posle operacije ima znak kao pre nje ili je 0.";
inline constexpr const char* RazlogNeuspeh = "jer A posle operacije ima drugi znak.";
inline constexpr const char* RazlogNeuspehOdNule = "jer je A pre operacije bio 0.";
inline constexpr const char* RazlogUspehIzNegativnog =
    "jer je A iz negativnog postao 0, a bitovi deljenika koji još ulaze u A su svi 0.";
inline constexpr const char* RazlogNeuspehIzNegativnog =
    "jer je A iz negativnog postao 0, a u A ulaze još jedinice deljenika.";
inline constexpr const char* RazlogZnak = "jer znak deljenika i delioca nije isti.";
// Booth's multiplication.
inline constexpr const char* RazlogButOduzima = "jer je P0 P-1 = 10.";
inline constexpr const char* RazlogButSabira = "jer je P0 P-1 = 01.";
inline constexpr const char* RazlogButBezAkcije = "jer je P0 P-1 = 00 ili 11.";
inline constexpr const char* RazlogAritmetickoUdesno =
    "jer se posle svakog para bitova A, P i P-1 aritmetički pomeraju udesno.";
// The non-restoring division.
inline constexpr const char* RazlogNenegativanOduzima = "jer A pre pomeranja nije bio negativan.";
inline constexpr const char* RazlogNegativanSabira = "jer je A pre pomeranja bio negativan.";
inline constexpr const char* RazlogNenegativan = "jer A nije negativan.";
inline constexpr const char* RazlogNegativan = "jer je A negativan.";
inline constexpr const char* RazlogKorekcija = "jer je A na kraju negativan.";
}  // namespace tekstovi

// The message for a field of kratak bits (fewer or more) where the
// register has sirina:
// "A ima 7 bitova, upisano je 3.", the form of "bit" chosen for sirina;
// the source text, through prevediBroj with the count typed.
[[nodiscard]] std::string PorukaKratkog(const PrevodilacBroja& prevediBroj, std::string_view ime,
                                        std::size_t sirina, std::size_t kratak);

}  // namespace vezba
