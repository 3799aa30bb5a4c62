/*
 * Marks the messages of the exercise for lupdate in the context "vezba": verdicts on a row,
 * summaries, complaints about a table that was read, the reasons for a step ("jer ...") and hints
 * at a particular mistake. The macros reduce to the plain Serbian Latin text, so no translating
 * happens here. Prevedi in TekstoviJezgra.cpp asks for this context third, after "proracun" and
 * "jezgro", with the text itself as the key. A message is therefore translated only while its
 * wording here, its wording where it is produced and its source in the catalogue are the same.
 */
#include "prevodi/TekstoviVezbe.h"

#include <QtGlobal>
#include <array>

namespace prevodi {

namespace {

// The count has to follow the list: a 97th text does not compile until it is raised, while
// removing one without lowering it leaves a null pointer at the end. Rows marked with
// QT_TRANSLATE_N_NOOP have a plural form chosen by %n, for which translate must be given the
// number. One call can choose by one number only, so the form that goes with %2 is split into rows
// of its own: "bit", "bita" and "bitova". Other messages likewise have a singular and a plural
// row, such as "Nedostaje red %1." and "Nedostaju redovi %1.".
constexpr std::array<const char*, 96> Vezbe{
    QT_TRANSLATE_NOOP("vezba", "Tačno."),
    QT_TRANSLATE_NOOP("vezba", "Netačno."),
    QT_TRANSLATE_NOOP("vezba", "Pogrešan je %1."),
    QT_TRANSLATE_NOOP("vezba", "Pogrešni su: %1."),
    QT_TRANSLATE_NOOP("vezba", "%1 (bit %2)"),
    QT_TRANSLATE_NOOP("vezba", "%1 (bitovi %2)"),
    QT_TRANSLATE_NOOP("vezba", "%1 nije upisan."),
    QT_TRANSLATE_NOOP("vezba", "Komentar nije tačan."),
    QT_TRANSLATE_NOOP("vezba", "Komentar nije upisan."),
    QT_TRANSLATE_NOOP("vezba", "Red %1: %2"),
    QT_TRANSLATE_NOOP("vezba", "Ovaj korak: %1, %2"),
    QT_TRANSLATE_NOOP("vezba", "Ne menja se nijedan registar."),
    QT_TRANSLATE_NOOP("vezba", "Menja se: %1."),
    QT_TRANSLATE_NOOP("vezba", "Menjaju se: %1."),
    QT_TRANSLATE_NOOP("vezba",
                      "Vežba je gotova: %1 koraka, tačnih iz prvog pokušaja %2, pokušaja %3, "
                      "saveta %4, pokazanih redova %5."),
    QT_TRANSLATE_NOOP("vezba", "Pogrešno iz prvog pokušaja: red %1."),
    QT_TRANSLATE_NOOP("vezba", "Pogrešno iz prvog pokušaja: redovi %1."),
    QT_TRANSLATE_NOOP("vezba", "Red %1: %2 nije niz bitova (\"%3\")."),
    QT_TRANSLATE_NOOP("vezba", "Nedostaje red %1."),
    QT_TRANSLATE_NOOP("vezba", "Nedostaju redovi %1."),
    QT_TRANSLATE_NOOP("vezba", "Višak redova: %1."),
    QT_TRANSLATE_NOOP("vezba", "Višak reda %1."),
    QT_TRANSLATE_NOOP("vezba", "%1 i %2"),
    QT_TRANSLATE_NOOP("vezba", "%1 do %2"),
    QT_TRANSLATE_N_NOOP("vezba", "Tačno: %1 od %n redova."),
    QT_TRANSLATE_NOOP("vezba",
                      "Kolone registara su verovatno otvorene kao brojevi; otvorite ih kao tekst."),
    QT_TRANSLATE_NOOP("vezba", "Vodeće nule su vraćene: kolone su bile otvorene kao brojevi."),
    QT_TRANSLATE_NOOP("vezba", "Tabela nema kolonu Br.; redovi su upareni po redosledu."),
    QT_TRANSLATE_NOOP("vezba", "tekst nije u kodu UTF-8 (red %1)"),
    QT_TRANSLATE_NOOP("vezba", "kontrolni znak %1 u redu %2"),
    QT_TRANSLATE_NOOP("vezba", "nema nijednog reda"),
    QT_TRANSLATE_N_NOOP("vezba", "%1 ima 1 bit, upisano je %n."),
    QT_TRANSLATE_N_NOOP("vezba", "%1 ima %2 bit, upisano je %n."),
    QT_TRANSLATE_N_NOOP("vezba", "%1 ima %2 bita, upisano je %n."),
    QT_TRANSLATE_N_NOOP("vezba", "%1 ima %2 bitova, upisano je %n."),
    QT_TRANSLATE_NOOP("vezba", "jer je P0 = 1."),
    QT_TRANSLATE_NOOP("vezba", "jer je P0 = 0."),
    QT_TRANSLATE_NOOP("vezba", "jer se posle svakog bita množioca C, A i P pomeraju udesno."),
    QT_TRANSLATE_NOOP("vezba", "jer svaki korak deljenja počinje pomeranjem A i P ulevo."),
    QT_TRANSLATE_NOOP("vezba",
                      "jer svaki korak deljenja počinje pomeranjem ulevo: A dobija najviši bit P, "
                      "a P se pomera u redu koji postavlja P0."),
    QT_TRANSLATE_NOOP("vezba", "jer A nije manji od M."),
    QT_TRANSLATE_NOOP("vezba", "jer je A manji od M."),
    QT_TRANSLATE_NOOP("vezba", "jer A i M imaju isti znak."),
    QT_TRANSLATE_NOOP("vezba", "jer je A ili M jednak 0."),
    QT_TRANSLATE_NOOP("vezba", "jer A i M imaju različit znak."),
    QT_TRANSLATE_NOOP("vezba", "jer A posle operacije ima znak kao pre nje ili je 0."),
    QT_TRANSLATE_NOOP("vezba", "jer A posle operacije ima drugi znak."),
    QT_TRANSLATE_NOOP("vezba", "jer je A pre operacije bio 0."),
    QT_TRANSLATE_NOOP("vezba", "jer znak deljenika i delioca nije isti."),
    QT_TRANSLATE_NOOP(
        "vezba",
        "jer je A iz negativnog postao 0, a bitovi deljenika koji još ulaze u A su svi 0."),
    QT_TRANSLATE_NOOP("vezba",
                      "jer je A iz negativnog postao 0, a u A ulaze još jedinice deljenika."),
    QT_TRANSLATE_NOOP("vezba", "jer je P0 P-1 = 10."),
    QT_TRANSLATE_NOOP("vezba", "jer je P0 P-1 = 01."),
    QT_TRANSLATE_NOOP("vezba", "jer je P0 P-1 = 00 ili 11."),
    QT_TRANSLATE_NOOP("vezba",
                      "jer se posle svakog para bitova A, P i P-1 aritmetički pomeraju udesno."),
    QT_TRANSLATE_NOOP("vezba", "jer A pre pomeranja nije bio negativan."),
    QT_TRANSLATE_NOOP("vezba", "jer je A pre pomeranja bio negativan."),
    QT_TRANSLATE_NOOP("vezba", "jer A nije negativan."),
    QT_TRANSLATE_NOOP("vezba", "jer je A negativan."),
    QT_TRANSLATE_NOOP("vezba", "jer je A na kraju negativan."),
    QT_TRANSLATE_NOOP("vezba", "A nije vraćen na vrednost pre oduzimanja."),
    QT_TRANSLATE_NOOP("vezba", "Umesto A+M je računato A-M."),
    QT_TRANSLATE_NOOP("vezba", "Umesto A-M je računato A+M."),
    QT_TRANSLATE_NOOP("vezba", "Pomeranje je u pogrešnom smeru."),
    QT_TRANSLATE_NOOP("vezba", "Bit koji prelazi iz jednog registra u drugi nije prenet."),
    QT_TRANSLATE_NOOP("vezba", "U ovom redu P se još ne pomera; pomera se u sledećem redu."),
    QT_TRANSLATE_NOOP("vezba", "P0 je 0, pa se u ovom koraku ne sabira."),
    QT_TRANSLATE_NOOP("vezba", "P0 je 1, pa se u ovom koraku sabira: A = A+M."),
    QT_TRANSLATE_NOOP("vezba", "Prenos zbira A+M upisuje se u C."),
    QT_TRANSLATE_NOOP("vezba", "Posle pomeranja C je 0."),
    QT_TRANSLATE_NOOP(
        "vezba", "A je manji od M, pa oduzimanje nije uspelo: A ostaje nepromenjen i P0 <- 0."),
    QT_TRANSLATE_NOOP("vezba", "A nije manji od M, pa je oduzimanje uspelo: A = A-M i P0 <- 1."),
    QT_TRANSLATE_NOOP("vezba", "Posle uspešnog oduzimanja P0 <- 1."),
    QT_TRANSLATE_NOOP("vezba",
                      "Korak je uspeo: A posle operacije ima znak kao pre nje ili je 0, pa P0 <- 1 "
                      "i A se ne vraća."),
    QT_TRANSLATE_NOOP("vezba",
                      "Korak je uspeo: A je iz negativnog postao 0, a bitovi deljenika koji još "
                      "ulaze u A su svi 0, pa P0 <- 1 i A se ne vraća."),
    QT_TRANSLATE_NOOP(
        "vezba", "Korak nije uspeo: A posle operacije ima drugi znak, pa se A vraća i P0 <- 0."),
    QT_TRANSLATE_NOOP("vezba",
                      "Korak nije uspeo: A je iz negativnog postao 0, a u A ulaze još jedinice "
                      "deljenika, pa se A vraća i P0 <- 0."),
    QT_TRANSLATE_NOOP("vezba",
                      "Korak nije uspeo: A je pre operacije bio 0, pa se A vraća i P0 <- 0."),
    QT_TRANSLATE_NOOP("vezba", "A i M su različitog znaka, pa se sabira: A = A+M."),
    QT_TRANSLATE_NOOP("vezba", "A i M su istog znaka, pa se oduzima: A = A-M."),
    QT_TRANSLATE_NOOP("vezba", "-P je komplement plus 1: posle komplementa dodaje se 1."),
    QT_TRANSLATE_NOOP("vezba",
                      "U potpunom komplementu -P se ne dobija promenom znakovnog bita, nego "
                      "komplementom plus 1."),
    QT_TRANSLATE_NOOP("vezba", "Znak deljenika i delioca nije isti, pa se P negira: P = -P."),
    QT_TRANSLATE_NOOP("vezba", "P0 P-1 = 10, pa se oduzima: A = A-M."),
    QT_TRANSLATE_NOOP("vezba", "P0 P-1 = 01, pa se sabira: A = A+M."),
    QT_TRANSLATE_NOOP("vezba", "P0 P-1 = 00 ili 11, pa A ostaje kakav je."),
    QT_TRANSLATE_NOOP("vezba", "Aritmetičko pomeranje čuva najviši bit A."),
    QT_TRANSLATE_NOOP("vezba", "P-1 dobija stari bit P0."),
    QT_TRANSLATE_NOOP("vezba", "A nije bio negativan, pa se oduzima: A = A-M."),
    QT_TRANSLATE_NOOP("vezba", "A je bio negativan, pa se sabira: A = A+M."),
    QT_TRANSLATE_NOOP("vezba", "A nije negativan, pa P0 <- 1."),
    QT_TRANSLATE_NOOP("vezba", "A je negativan, pa P0 <- 0."),
    QT_TRANSLATE_NOOP("vezba",
                      "Bez restauracije A se ne vraća: negativan A sledeći korak sabira sa M."),
    QT_TRANSLATE_NOOP("vezba", "Na kraju je A negativan, pa se ostatak koriguje."),
    QT_TRANSLATE_NOOP("vezba", "Upisan je prethodni red; ovaj korak menja registre."),
    QT_TRANSLATE_NOOP("vezba", "Ovo je red posle ovog; preskočen je jedan korak."),
};

}  // namespace

// A view of the static array, valid for the whole run, with nothing for the caller to free. All 96
// places are filled, so a loop over it meets no null pointer. The order carries no meaning for
// translation, because Prevedi finds a text by its wording and not by its place; rows can be moved
// or grouped freely. Changing a wording is different: the text is the key, so the translations
// filed under the old one no longer apply, and the message appears in Serbian Latin until the
// catalogues have the new one.
std::span<const char* const> TekstoviVezbe() { return Vezbe; }

}  // namespace prevodi
